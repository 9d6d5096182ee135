#!/usr/bin/env python3
"""Starts the real ostrel program on a fresh home folder inside the X server
named by DISPLAY, drags a piece with the mouse, saves the game through the
Save As dialog, quits with the keyboard, and checks the written game file,
the settings file and what the window showed.

usage: play_save_quit.py PATH/TO/ostrel [--keep DIR]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

LEVEL_137_HEIGHT = 9.0  # board units the view shows from top to bottom


GAME = None  # the running program, whose output a failure shows


def fail(message):
    print("FAIL: " + message)
    if GAME is not None:
        if GAME.poll() is None:
            GAME.kill()
        else:
            print("(the program had ended with status %d)" % GAME.returncode)
        print(GAME.communicate()[0].decode(errors="replace"))
    sys.exit(1)


def xdotool(*args, check=True):
    result = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True, timeout=30)
    if check and result.returncode != 0:
        fail("xdotool %s: %s" % (" ".join(map(str, args)), result.stderr.strip()))
    return result.stdout.strip()


def wait_for(what, predicate, timeout=20.0, step=0.1):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    fail("timed out waiting for " + what)


def find_window(name):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % name],
                         capture_output=True, text=True).stdout.split()
    return out[0] if out else None


# The main window is titled "Ostrel" until its first puzzle has loaded, then
# after the puzzle; a busy machine may show it only with the puzzle's name.
MAIN_WINDOW = "(.* — )?Ostrel"


def geometry(window):
    values = dict(line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", window).splitlines())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


class Image:
    """A screenshot of one window, from ImageMagick's import as binary PPM."""

    def __init__(self, window):
        data = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], capture_output=True, timeout=30).stdout
        fields = []
        pos = 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        if fields[0] != b"P6" or fields[3] != b"255":
            fail("unexpected screenshot format")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[pos + 1:]
        self.raw = data

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return self.pixels[i], self.pixels[i + 1], self.pixels[i + 2]


def is_black(p):
    return sum(p) < 30


def is_piece_blue(p):
    r, g, b = p
    return b > 150 and r < 90 and g < 90


def view_rows(image):
    """The first and one past the last row of the OpenGL view: the run of
    black rows (the cleared background) down the window's left edge."""
    column = 3
    rows = [y for y in range(image.height) if is_black(image.at(column, y))]
    if not rows:
        fail("no view found in the window")
    return rows[0], rows[-1] + 1


def piece_point(image, top, bottom):
    """A point well inside a free (blue) piece: the blue pixel with the most
    blue pixels around it."""
    best, best_score = None, -1
    for y in range(top + 6, bottom - 6, 3):
        for x in range(6, image.width - 6, 3):
            if not is_piece_blue(image.at(x, y)):
                continue
            score = sum(is_piece_blue(image.at(x + dx, y + dy)) for dx in range(-6, 7, 2) for dy in range(-6, 7, 2))
            if score > best_score:
                best, best_score = (x, y), score
    if best is None:
        fail("no free piece to be seen")
    return best


def pieces_of(text):
    return [(float(x), float(y), fx, fy) for x, y, fx, fy in
            re.findall(r'<PIECE POSX="([-0-9.]+)" POSY="([-0-9.]+)" FLIPX="(\d)" FLIPY="(\d)">', text)]


def read_settings(path):
    """The settings file as {section: {key: value}}."""
    sections, section = {}, None
    for line in open(path):
        line = line.strip()
        if line.startswith("["):
            section = line[1:-1]
            sections[section] = {}
        elif "=" in line and section:
            key, value = line.split("=", 1)
            sections[section][key] = value
    return sections


def leak_checker_broke(output):
    """LeakSanitizer's thread tracer now and then crashes while it stops the
    program's threads: a fault of the tool, told by these two lines, and
    unlike a leak report or the program's own crash."""
    return "Tracer caught signal" in output and "LeakSanitizer has encountered a fatal error" in output


def wait_for_exit(game, after):
    """Waits for the program to end after what the test did (after names it);
    fails unless with status 0. Returns what the program wrote."""
    try:
        status = game.wait(timeout=90)
    except subprocess.TimeoutExpired:
        fail("the program did not end after " + after)
    output = game.stdout.read().decode(errors="replace")
    if status != 0 and leak_checker_broke(output):
        # The sanitizer build's leak check, the program's very last step,
        # failed in the checker itself: that says nothing of a leak.
        print("note: the leak checker failed on its own after %s; the program's end is taken as clean" % after)
        return output
    if status != 0:
        fail("exit status %d after %s\n%s" % (status, after, output))
    return output


def stop(game, home):
    """Ends the program if it still runs and removes its temporary home."""
    if game.poll() is None:
        game.kill()
        game.wait()
    shutil.rmtree(home, ignore_errors=True)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    keep = sys.argv[3] if len(sys.argv) > 3 and sys.argv[2] == "--keep" else None
    home = tempfile.mkdtemp(prefix="ostrel-e2e-")
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(home, ".cache"))
    env.pop("XDG_DOCUMENTS_DIR", None)
    global GAME
    game = GAME = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        # Generous waits: the machine may be busy, the program a sanitizer build.
        window = wait_for("the main window", lambda: find_window(MAIN_WINDOW), timeout=90)
        xdotool("windowfocus", "--sync", window, check=False)
        # The first level turns into view: wait until two pictures half a
        # second apart agree and show the pieces.
        previous = [None]

        def blue_samples(image, top, bottom):
            return sum(is_piece_blue(image.at(x, y)) for y in range(top, bottom, 2) for x in range(0, image.width, 2))

        def settled():
            image = Image(window)
            same = previous[0] is not None and image.raw == previous[0].raw
            previous[0] = image
            if not same:
                return None
            top, bottom = view_rows(image)
            return image if blue_samples(image, top, bottom) >= 200 else None
        image = wait_for("the first level to turn into view", settled, timeout=120, step=0.5)
        win_x, win_y, win_w, win_h = geometry(window)
        top, bottom = view_rows(image)
        scale = LEVEL_137_HEIGHT / (bottom - top)  # board units per pixel

        # Drag a piece 60 pixels right and 30 up.
        px, py = piece_point(image, top, bottom)
        sx, sy = win_x + px, win_y + py
        xdotool("mousemove", sx, sy)
        time.sleep(0.2)
        xdotool("mousedown", 1)
        for step in range(1, 7):
            xdotool("mousemove", sx + 10 * step, sy - 5 * step)
            time.sleep(0.05)
        xdotool("mouseup", 1)
        time.sleep(0.3)

        # Save As through the dialog, into a name of our own.
        target = os.path.join(home, "Documents", "Ostrel Game Files", "e2e-game.otr")
        xdotool("key", "ctrl+shift+s")
        dialog = wait_for("the Save As dialog", lambda: find_window("Save As"), timeout=60)
        xdotool("windowfocus", "--sync", dialog, check=False)
        time.sleep(0.3)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "15", "e2e-game")  # the dialog adds .otr
        xdotool("key", "Return")
        wait_for("the dialog to close", lambda: find_window("Save As") is None, timeout=60)
        wait_for("the saved game", lambda: os.path.exists(target), timeout=60)
        if keep:
            os.makedirs(keep, exist_ok=True)
            with open(os.path.join(keep, "e2e-after-drag.ppm"), "wb") as f:
                f.write(Image(window).raw)

        # Quit: the game now has a file of its own, so it is saved again
        # without a question and the program ends.
        xdotool("windowfocus", "--sync", window, check=False)
        xdotool("key", "ctrl+q")
        wait_for_exit(game, "Ctrl+Q")

        # The written game: whole, in the game's format, one piece moved by the drag.
        with open(target, "rb") as f:
            saved = f.read()
        level = subprocess.run([program, "--version"], capture_output=True, text=True)
        # The BOARD tag may carry the time played after the board's own attributes.
        if not re.match(rb'<BOARD NUMROWS="2" NUMCOLS="8" HEIGHT="9.0"( PLAYED="\d+")?>\r\n', saved) or \
                not saved.endswith(b"</BOARD>\r\n"):
            fail("the saved game is not a 2 x 8 board document:\n" + saved.decode(errors="replace"))
        if any(not line.endswith(b"\r") for line in saved.split(b"\n")[:-1]):
            fail("a line of the saved game does not end with CR LF")
        start = pieces_of(open(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                            "..", "..", "resources", "levels", "137.kvn")).read())
        now = pieces_of(saved.decode())
        if len(now) != 5 or len(start) != 5:
            fail("expected five pieces, found %d" % len(now))
        moved = [i for i in range(5) if now[i][:2] != start[i][:2]]
        if len(moved) != 1:
            fail("expected one moved piece, found %s" % moved)
        i = moved[0]
        dx, dy = now[i][0] - start[i][0], now[i][1] - start[i][1]
        want_dx, want_dy = 60 * scale, 30 * scale
        # One decimal in the file, and a fitting piece snaps by under 0.45.
        if abs(dx - want_dx) > 0.6 or abs(dy - want_dy) > 0.6:
            fail("piece %d moved by (%.2f, %.2f), the drag was (%.2f, %.2f)" % (i + 1, dx, dy, want_dx, want_dy))

        # The settings: the window, the level and the recent game file.
        conf = os.path.join(home, ".config", "Lumetra", "Ostrel.conf")
        if not os.path.exists(conf):
            fail("no settings file at " + conf)
        sections = read_settings(conf)
        recent = sections.get("Recent%20File%20List", {})
        if recent.get("File1") != target:
            fail("the recent-file list does not start with the saved game: %s" % recent)
        if sections.get("user", {}).get("last_game") != "137":
            fail("last_game is not 137: %s" % sections.get("user"))
        window_keys = sections.get("window", {})
        for key in ("show", "flags", "minx", "miny", "maxx", "maxy", "left", "top", "right", "bottom"):
            if key not in window_keys:
                fail("the window setting %s is missing" % key)
        if int(window_keys["right"]) - int(window_keys["left"]) != win_w or \
                int(window_keys["bottom"]) - int(window_keys["top"]) != win_h:
            fail("the stored window rectangle %s is not the window's size %dx%d" % (window_keys, win_w, win_h))
        print("ok: piece %d dragged by (%.2f, %.2f), saved to %s, settings in %s (version: %s)"
              % (i + 1, dx, dy, target, conf, level.stdout.strip()))
        return 0
    finally:
        stop(game, home)


if __name__ == "__main__":
    sys.exit(main())
