#!/usr/bin/env python3
"""Writes the board texture: a 64 x 64, 24-bit, uncompressed BMP of mottled dark
red and brown tones (red 0-124, green 0-69 and mostly 0, blue 0). Deterministic."""
import math
import random
import struct
import sys

W = H = 64
rng = random.Random(150)

# A few soft blobs of value noise, summed, give the mottling.
def smooth_noise(cells):
    grid = [[rng.random() for _ in range(cells + 1)] for _ in range(cells + 1)]
    def at(x, y):
        fx, fy = x * cells / W, y * cells / H
        ix, iy = int(fx), int(fy)
        tx, ty = fx - ix, fy - iy
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        a = grid[iy][ix] * (1 - tx) + grid[iy][ix + 1] * tx
        b = grid[iy + 1][ix] * (1 - tx) + grid[iy + 1][ix + 1] * tx
        return a * (1 - ty) + b * ty
    return at

layers = [(smooth_noise(4), 0.5), (smooth_noise(8), 0.3), (smooth_noise(16), 0.2)]
rows = []
for y in range(H):
    row = bytearray()
    for x in range(W):
        v = sum(f(x, y) * w for f, w in layers)          # 0..1, around 0.5
        v = max(0.0, min(1.0, (v - 0.5) * 2.2 + 0.56))
        red = int(round(v * 124))
        # Brown where the red is strongest: a little green, zero elsewhere.
        green = int(round(max(0.0, v - 0.76) / 0.24 * 69))
        row += bytes((0, green, red))
    rows.append(bytes(row))

pixels = b"".join(rows)  # row 0 written first: it is the bottom row
header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
with open(sys.argv[1], "wb") as f:
    f.write(header + info + pixels)

reds = pixels[2::3]
greens = pixels[1::3]
print("red %d-%d mean %.1f, green %d-%d mean %.1f" % (min(reds), max(reds), sum(reds) / len(reds),
      min(greens), max(greens), sum(greens) / len(greens)))
