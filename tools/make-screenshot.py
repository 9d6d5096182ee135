#!/usr/bin/env python3
"""Draws docs/screenshot.png: a built-in level with some of its pieces put in
place, as the game shows it. The pieces are moved with `ostrel-cli play`
(turned back over first where the level turned them), the game is written out
and then drawn with `ostrel-cli render`.

usage: tools/make-screenshot.py [OSTREL_CLI] [--level ID] [--place N] [--out FILE]
"""
import argparse
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def tria_centroids(rows, cols):
    """Centroid of each tria by index, as the board lays out its lattice."""
    vrows, vcols = rows + 1, cols + 1
    h, w = vrows // 2, vcols // 2
    vertex = {}
    for r, i in enumerate(range(h, -h - 1, -1)):
        s = 0.5 if i % 2 == 0 else 0.0
        for c, k in enumerate(range(-w, w + 1)):
            vertex[r, c] = (k - 0.25 + s, 0.866 * i)
    centroids = {}
    for r in range(rows):
        d = 1 if r % 2 else 0
        u = 0 if r % 2 else 1
        for j in range(cols):
            down = [vertex[r, j], vertex[r, j + 1], vertex[r + 1, j + d]]
            up = [vertex[r, j + u], vertex[r + 1, j + 1], vertex[r + 1, j]]
            centroids[r * cols + j + 1] = down
            centroids[rows * cols + r * cols + j + 1] = up
    return {n: (sum(p[0] for p in c) / 3, sum(p[1] for p in c) / 3) for n, c in centroids.items()}


def attr(tag, name):
    match = re.search(name + r'="([^"]*)"', tag)
    return match.group(1) if match else "0"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli", nargs="?", default=str(ROOT / "build/release/cli/ostrel-cli"))
    parser.add_argument("--level", type=int, default=141)
    parser.add_argument("--place", type=int, default=5, help="how many pieces to put in place")
    parser.add_argument("--out", default=str(ROOT / "docs/screenshot.png"))
    parser.add_argument("--size", default="960x720")
    args = parser.parse_args()

    level = subprocess.run([args.cli, "write", "--level", str(args.level)], check=True,
                           capture_output=True, text=True).stdout
    board = re.search(r"<BOARD[^>]*>", level).group(0)
    centroids = tria_centroids(int(attr(board, "NUMROWS")), int(attr(board, "NUMCOLS")))
    operations = []
    pieces = re.findall(r"(<PIECE[^>]*>)(.*?)</PIECE>", level, re.S)
    for number, (tag, body) in enumerate(pieces[:args.place], start=1):
        parts = [int(n) for n in re.findall(r'INDEX="(\d+)"', body)]
        cx = sum(centroids[n][0] for n in parts) / len(parts)
        cy = sum(centroids[n][1] for n in parts) / len(parts)
        operations.append(f"select {number}")
        if attr(tag, "FLIPX") == "1":
            operations.append("flipx")
        if attr(tag, "FLIPY") == "1":
            operations.append("flipy")
        operations.append(f"drag {cx - float(attr(tag, 'POSX')):.4f} {cy - float(attr(tag, 'POSY')):.4f}")
        operations.append("drop")
    operations += ["select -5", "write"]
    played = subprocess.run([args.cli, "play", "--level", str(args.level)],
                            input=("\n".join(operations) + "\n").encode(), check=True, capture_output=True).stdout
    with tempfile.TemporaryDirectory() as scratch:
        game = Path(scratch) / "game.otr"
        game.write_bytes(played)
        state = subprocess.run([args.cli, "dump", str(game)], check=True, capture_output=True, text=True).stdout
        progress = re.search(r'"progress":(\w+)', state).group(1)
        print(f"level {args.level}: {args.place} pieces placed, {progress}% covered", flush=True)
        subprocess.run([args.cli, "render", str(game), "--out", args.out, "--size", args.size], check=True)
    print(f"wrote {args.out}")


if __name__ == "__main__":
    sys.exit(main())
