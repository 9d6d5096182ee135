#!/usr/bin/env python3
"""Writes the About box picture: a 155 x 118, 256-colour, uncompressed BMP of
two green tria tiles with dark edges among dark blue lattice-point spheres on a
pale cyan ground, drawn flat in the board's own lattice. Deterministic.

Usage: make-about-picture.py OUTPUT.bmp"""
import math
import struct
import sys

W, H = 155, 118
SS = 4                      # subsamples per pixel along each axis
EDGE = 30.0                 # lattice edge in pixels
ROW = EDGE * math.sqrt(3) / 2
RADIUS = 4.6                # vertex sphere radius
GROUND = (204, 238, 240)
SPHERE = (22, 34, 128)
TILE = (46, 168, 62)
TILE_EDGE = (10, 58, 22)

# Lattice vertices: rows ROW apart, every other row shifted by half an edge,
# placed so that the two tiles sit in the middle of the picture.
ORIGIN = (W / 2 - EDGE, H / 2 - ROW / 2)


def vertex(col, row):
    x = ORIGIN[0] + col * EDGE + (EDGE / 2 if row % 2 else 0.0)
    return (x, ORIGIN[1] + row * ROW)


VERTICES = [vertex(c, r) for r in range(-3, 5) for c in range(-3, 6)]
# Two trias sharing an edge: one pointing down, the up-pointing one beside it.
TILES = [
    (vertex(0, 0), vertex(1, 0), vertex(0, 1)),
    (vertex(1, 0), vertex(1, 1), vertex(0, 1)),
]


def edge_distance(p, a, b):
    (px, py), (ax, ay), (bx, by) = p, a, b
    ex, ey = bx - ax, by - ay
    return ((px - ax) * ey - (py - ay) * ex) / math.hypot(ex, ey)


def tile_colour(p):
    for tri in TILES:
        ds = [edge_distance(p, tri[i], tri[(i + 1) % 3]) for i in range(3)]
        # Inside when on the same side of all three edges.
        if all(d >= 0 for d in ds) or all(d <= 0 for d in ds):
            inner = min(abs(d) for d in ds)
            if inner < 1.6:
                return TILE_EDGE
            shade = 0.82 + 0.18 * (1 - (p[1] - ORIGIN[1] + ROW) / (3 * ROW))
            return tuple(min(255, int(c * shade)) for c in TILE)
    return None


LIGHT = (-0.45, -0.55, 0.70)
_n = math.sqrt(sum(c * c for c in LIGHT))
LIGHT = tuple(c / _n for c in LIGHT)
HALF = (LIGHT[0], LIGHT[1], LIGHT[2] + 1)
_n = math.sqrt(sum(c * c for c in HALF))
HALF = tuple(c / _n for c in HALF)


def sphere_colour(p):
    for vx, vy in VERTICES:
        dx, dy = (p[0] - vx) / RADIUS, (p[1] - vy) / RADIUS
        r2 = dx * dx + dy * dy
        if r2 < 1:
            n = (dx, dy, math.sqrt(1 - r2))
            diffuse = max(0.0, sum(a * b for a, b in zip(n, LIGHT)))
            specular = max(0.0, sum(a * b for a, b in zip(n, HALF))) ** 24
            return tuple(min(255, int(c * (0.35 + 0.75 * diffuse) + 200 * specular)) for c in SPHERE)
    return None


def sample(p):
    return sphere_colour(p) or tile_colour(p) or GROUND


pixels = []
for y in range(H):
    row = []
    for x in range(W):
        acc = [0, 0, 0]
        for sy in range(SS):
            for sx in range(SS):
                c = sample((x + (sx + 0.5) / SS, y + (sy + 0.5) / SS))
                acc = [a + b for a, b in zip(acc, c)]
        row.append(tuple(int(round(a / (SS * SS))) for a in acc))
    pixels.append(row)

# A palette of at most 256 entries: coarsen the channels until the picture's
# colours fit.
step = 1
while True:
    def snap(c):
        return tuple(min(255, (v // step) * step + step // 2) for v in c)
    palette = sorted({snap(c) for row in pixels for c in row})
    if len(palette) <= 256:
        break
    step *= 2
index = {c: i for i, c in enumerate(palette)}

stride = (W + 3) & ~3
body = b"".join(bytes(index[snap(c)] for c in row) + bytes(stride - W) for row in reversed(pixels))
table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette) + bytes(4 * (256 - len(palette)))
offset = 14 + 40 + len(table)
header = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 8, 0, len(body), 2835, 2835, 256, 0)
with open(sys.argv[1], "wb") as out:
    out.write(header + info + table + body)
