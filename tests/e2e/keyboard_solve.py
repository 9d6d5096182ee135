#!/usr/bin/env python3
"""Starts the real ostrel program on a fresh home folder inside the X server
named by DISPLAY and solves level 137 with the keyboard alone: the moves come
from ostrel-cli solve, the pieces' starting places from ostrel-cli dump, and
each move becomes Tab presses (choose the piece), arrow keys (turn it over),
Shift+arrows (half a tria width, one tria row) and Space or Enter (drop).
Right after the last placement it undoes it (the level stays, the board turns
back), redoes it (the board is solved again), and checks that level 138 then
turns in, by the board's shape on screen and by the level stored at exit.

usage: keyboard_solve.py PATH/TO/ostrel PATH/TO/ostrel-cli [--keep DIR]
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import time

from play_save_quit import MAIN_WINDOW, Image, fail, find_window, wait_for, xdotool, view_rows
import play_save_quit

STEP_X = 0.5    # Shift+Left/Right: half a tria width
STEP_Y = 0.866  # Shift+Up/Down: one tria row


def is_board(p):
    """The board's texture: warm browns, red above green above blue (the red
    turn-over arrows have next to no green)."""
    r, g, b = p
    return r > 50 and r > g + 15 and g >= b and g >= 20


def board_shape(image):
    """Width and height, in pixels, of the board's textured area."""
    top, bottom = view_rows(image)
    xs, ys = [], []
    for y in range(top, bottom, 2):
        for x in range(0, image.width, 2):
            if is_board(image.at(x, y)):
                xs.append(x)
                ys.append(y)
    if len(xs) < 100:
        fail("no board to be seen")
    return max(xs) - min(xs), max(ys) - min(ys)


def is_free_piece(p):
    """A free piece: blue, or purple while it is the current one."""
    r, g, b = p
    return b > 150 and g < 90


def blue_count(image):
    top, bottom = view_rows(image)
    return sum(is_free_piece(image.at(x, y)) for y in range(top, bottom, 2) for x in range(0, image.width, 2))


def tab_order(placed, count):
    """The order Tab visits the pieces: those not placed, then the placed ones."""
    return [n for n in range(1, count + 1) if n not in placed] + sorted(placed)


def plan(cli, level):
    """The key presses that solve the level from its start, one list a move."""
    dump = json.loads(subprocess.run([cli, "dump", "--level", str(level)], capture_output=True, text=True,
                                     check=True).stdout)
    solve = subprocess.run([cli, "solve", "--level", str(level)], capture_output=True, text=True).stdout
    moves = [(int(n), float(x), float(y), fx == "1", fy == "1")
             for n, x, y, fx, fy in re.findall(r"^\s+(\d+): (-?[\d.]+) (-?[\d.]+) ([01]) ([01])$", solve, re.M)]
    if len(moves) != len(dump["pieces"]):
        fail("ostrel-cli solve gave %d moves for %d pieces:\n%s" % (len(moves), len(dump["pieces"]), solve))
    pieces = {p["number"]: p for p in dump["pieces"]}
    current = dump["current"]
    placed = set()
    plans = []
    for i, (number, x, y, flipx, flipy) in enumerate(moves):
        keys = []
        order = tab_order(placed, len(pieces))
        at = order.index(current) if current in order else -1
        keys += ["Tab"] * ((order.index(number) - at) % len(order))
        turns = []
        if pieces[number]["flipx"] != flipx:
            turns.append("Left")
        if pieces[number]["flipy"] != flipy:
            turns.append("Down")
        # After the first press the piece moves on the grid on which it fits,
        # so the nearest count of steps ends exactly on the solver's place.
        nx = round((x - pieces[number]["x"]) / STEP_X)
        ny = round((y - pieces[number]["y"]) / STEP_Y)
        steps = ["shift+" + ("Right" if nx > 0 else "Left")] * abs(nx) + \
                ["shift+" + ("Up" if ny > 0 else "Down")] * abs(ny)
        if not steps:
            steps = ["shift+Right", "shift+Left"]
        plans.append((number, keys, turns, steps, "space" if i % 2 == 0 else "Return"))
        placed.add(number)
        current = number
    return plans


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    program, cli = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    keep = sys.argv[4] if len(sys.argv) > 4 and sys.argv[3] == "--keep" else None
    plans = plan(cli, 137)
    home = tempfile.mkdtemp(prefix="ostrel-e2e-keys-")
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(home, ".cache"))
    game = play_save_quit.GAME = subprocess.Popen([program], env=env, stdout=subprocess.PIPE,
                                                  stderr=subprocess.STDOUT)
    try:
        window = wait_for("the main window", lambda: find_window(MAIN_WINDOW), timeout=90)
        xdotool("windowfocus", "--sync", window, check=False)
        previous = [None]

        def settled(least_blue=200):
            """A picture that stays the same for half a second and shows
            at least that many samples of free (blue) pieces."""
            image = Image(window)
            same = previous[0] is not None and image.raw == previous[0].raw
            previous[0] = image
            return image if same and blue_count(image) >= least_blue else None
        start = wait_for("level 137 to turn into view", settled, timeout=120, step=0.5)
        width, height = board_shape(start)
        if width < 2 * height:
            fail("level 137's board should be wide: %dx%d" % (width, height))

        for number, tabs, turns, steps, drop in plans:
            if tabs:
                xdotool("key", "--delay", "40", *tabs)
            for turn in turns:
                xdotool("key", turn)
                time.sleep(0.4)  # the turn-over runs for 60 ms
            xdotool("key", "--delay", "25", *steps)
            time.sleep(0.2)
            xdotool("key", drop)
            time.sleep(0.3)
        if keep:
            os.makedirs(keep, exist_ok=True)
            with open(os.path.join(keep, "keys-solved.ppm"), "wb") as f:
                f.write(Image(window).raw)
        # The last drop solved the board; while it turns away, Ctrl+Z.
        xdotool("key", "ctrl+z")
        previous[0] = None
        undone = wait_for("the board to turn back with the last piece free", lambda: settled(20), timeout=60,
                          step=0.5)
        width, height = board_shape(undone)
        if width < 2 * height:
            fail("after Undo the board is not level 137's any more: %dx%d" % (width, height))
        if keep:
            os.makedirs(keep, exist_ok=True)
            with open(os.path.join(keep, "keys-undone.ppm"), "wb") as f:
                f.write(undone.raw)

        xdotool("key", "ctrl+shift+z")
        time.sleep(1.5)  # the solved board turns away
        previous[0] = None
        nxt = wait_for("level 138 to turn in", settled, timeout=60, step=0.5)
        if keep:
            with open(os.path.join(keep, "keys-level138.ppm"), "wb") as f:
                f.write(nxt.raw)
        width, height = board_shape(nxt)
        if height < width:
            fail("after Redo the board should be level 138's, tall and narrow: %dx%d" % (width, height))

        # Quit; the game has no file of its own, so the question comes: No.
        xdotool("key", "ctrl+q")
        time.sleep(1.0)
        xdotool("key", "alt+n")  # Esc would be Cancel and keep the game running
        play_save_quit.wait_for_exit(game, "Ctrl+Q")
        conf = open(os.path.join(home, ".config", "Lumetra", "Ostrel.conf")).read()
        if not re.search(r"^last_game=138$", conf, re.M):
            fail("the level stored at exit is not 138:\n" + conf)
        print("ok: level 137 solved with %d key presses, the last placement undone and redone, level 138 reached"
              % sum(len(t) + len(u) + len(s) + 1 for _, t, u, s, _ in plans))
        return 0
    finally:
        play_save_quit.stop(game, home)


if __name__ == "__main__":
    sys.exit(main())
