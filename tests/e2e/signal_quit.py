#!/usr/bin/env python3
"""Starts the real ostrel program on a saved game inside the X server named
by DISPLAY, moves its window, drags a piece with the mouse, sends SIGTERM as
a system shutting down does, and checks that the program ended as File > Exit
ends it: exit status 0, the move in the game file, the window's place and
the game in the settings.

usage: signal_quit.py PATH/TO/ostrel
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import play_save_quit as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
LEVEL_137 = os.path.join(HERE, "..", "..", "resources", "levels", "137.kvn")


def find_game_window():
    # The title ends with the program's name, whatever it shows before it.
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Ostrel$"],
                         capture_output=True, text=True).stdout.split()
    return out[0] if out else None


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    home = tempfile.mkdtemp(prefix="ostrel-e2e-signal-")
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(home, ".cache"))
    game_file = os.path.join(home, "saved.otr")
    shutil.copyfile(LEVEL_137, game_file)
    game = e2e.GAME = subprocess.Popen([program, game_file], env=env, stdout=subprocess.PIPE,
                                       stderr=subprocess.STDOUT)
    try:
        window = e2e.wait_for("the main window", find_game_window, timeout=90)
        xdotool = e2e.xdotool
        xdotool("windowmove", "--sync", window, 40, 30, check=False)
        xdotool("windowfocus", "--sync", window, check=False)
        previous = [None]

        def settled():
            image = e2e.Image(window)
            same = previous[0] is not None and image.raw == previous[0].raw
            previous[0] = image
            if not same:
                return None
            top, bottom = e2e.view_rows(image)
            blue = sum(e2e.is_piece_blue(image.at(x, y)) for y in range(top, bottom, 2)
                       for x in range(0, image.width, 2))
            return image if blue >= 200 else None
        image = e2e.wait_for("the saved game to turn into view", settled, timeout=120, step=0.5)
        win_x, win_y, win_w, win_h = e2e.geometry(window)
        if (win_x, win_y) != (40, 30):
            e2e.fail("the window did not move: at %d, %d" % (win_x, win_y))
        top, bottom = e2e.view_rows(image)
        scale = e2e.LEVEL_137_HEIGHT / (bottom - top)

        # Drag a piece 60 pixels right and 30 up.
        px, py = e2e.piece_point(image, top, bottom)
        sx, sy = win_x + px, win_y + py
        xdotool("mousemove", sx, sy)
        time.sleep(0.2)
        xdotool("mousedown", 1)
        for step in range(1, 7):
            xdotool("mousemove", sx + 10 * step, sy - 5 * step)
            time.sleep(0.05)
        xdotool("mouseup", 1)
        time.sleep(0.5)

        game.send_signal(signal.SIGTERM)
        e2e.wait_for_exit(game, "SIGTERM")

        saved = open(game_file, "rb").read()
        start = e2e.pieces_of(open(LEVEL_137).read())
        now = e2e.pieces_of(saved.decode(errors="replace"))
        if len(now) != 5:
            e2e.fail("the saved game does not hold five pieces:\n" + saved.decode(errors="replace"))
        moved = [i for i in range(5) if now[i][:2] != start[i][:2]]
        if len(moved) != 1:
            e2e.fail("expected one moved piece in the game file, found %s" % moved)
        i = moved[0]
        dx, dy = now[i][0] - start[i][0], now[i][1] - start[i][1]
        if abs(dx - 60 * scale) > 0.6 or abs(dy - 30 * scale) > 0.6:
            e2e.fail("piece %d moved by (%.2f, %.2f), the drag was (%.2f, %.2f)"
                     % (i + 1, dx, dy, 60 * scale, 30 * scale))
        leftovers = sorted(set(os.listdir(home)) - {".config", ".local", ".cache", "saved.otr", "Documents"})
        if leftovers:
            e2e.fail("files left beside the game: %s" % leftovers)

        conf = os.path.join(home, ".config", "Lumetra", "Ostrel.conf")
        if not os.path.exists(conf):
            e2e.fail("no settings written at " + conf)
        sections = e2e.read_settings(conf)
        placement = sections.get("window", {})
        try:
            left, top_, right, bottom_ = (int(placement[k]) for k in ("left", "top", "right", "bottom"))
        except KeyError as missing:
            e2e.fail("the window setting %s is missing: %s" % (missing, placement))
        if (left, top_, right - left, bottom_ - top_) != (win_x, win_y, win_w, win_h):
            e2e.fail("the stored window %s is not where the window was: %d, %d, %dx%d"
                     % (placement, win_x, win_y, win_w, win_h))
        if sections.get("Recent%20File%20List", {}).get("File1") != game_file:
            e2e.fail("the game file is not the current game file: %s" % sections.get("Recent%20File%20List"))
        if sections.get("user", {}).get("last_game") != "137":
            e2e.fail("last_game is not 137: %s" % sections.get("user"))
        print("ok: SIGTERM ended the program with status 0; piece %d moved by (%.2f, %.2f) in %s; "
              "window %d, %d, %dx%d in the settings" % (i + 1, dx, dy, game_file, win_x, win_y, win_w, win_h))
        return 0
    finally:
        e2e.stop(game, home)


if __name__ == "__main__":
    sys.exit(main())
