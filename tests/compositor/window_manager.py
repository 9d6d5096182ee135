#!/usr/bin/env python3
"""Plays the real ostrel program under a real X11 window manager inside the
X server named by DISPLAY (Xvfb, which has none of its own), driven by
xdotool as a player would:

- F11 asks the window manager for full screen: the window gets the
  _NET_WM_STATE_FULLSCREEN state, covers the screen with no frame, and its
  status bar lies inside the screen; F11 again gives back the window's size.
- New Game opens over the middle of the main window.
- After the window manager resizes the window, the board as the X server
  shows it equals a full redraw (View > Fit).

With "none" no window manager runs, and full screen is the window covering
the screen by itself (no window manager sets a state).

usage: window_manager.py openbox|xfwm4|none PATH/TO/ostrel [DIR]   (DIR keeps the screen's pictures)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import play_save_quit as e2e  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
LEVEL_137 = os.path.join(HERE, "..", "..", "resources", "levels", "137.kvn")
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
    "none": None,  # the bare X server: the window takes the screen itself
}


def root_property(name):
    return subprocess.run(["xprop", "-root", name], capture_output=True, text=True).stdout


def window_state(window):
    return subprocess.run(["xprop", "-id", window, "_NET_WM_STATE"], capture_output=True, text=True).stdout


def screen_size():
    out = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True).stdout.split()
    return int(out[0]), int(out[1])


def settled(window, ready=lambda image: True):
    """A picture of the window that one a moment later agrees with."""
    previous = [None]

    def same():
        image = e2e.Image(window)
        agree = previous[0] is not None and image.raw == previous[0].raw
        previous[0] = image
        return image if agree and ready(image) else None
    return same


def shows_board(image):
    top, bottom = e2e.view_rows(image)
    return sum(e2e.is_piece_blue(image.at(x, y)) for y in range(top, bottom, 2) for x in range(0, image.width, 2)) > 200


def differing_rows(a, b, top, bottom):
    width = min(a.width, b.width)
    return sum(a.at(x, y) != b.at(x, y) for y in range(top, bottom) for x in range(width))


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in WINDOW_MANAGERS:
        print(__doc__)
        return 2
    if not os.environ.get("OSTREL_WM_SESSION_BUS"):
        # A desktop session's bus, which xfwm4 needs for its settings
        # (xfconf) and which the game then meets as on a desktop.
        os.environ["OSTREL_WM_SESSION_BUS"] = "1"
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                       *sys.argv[1:]])
    name, program = sys.argv[1], os.path.abspath(sys.argv[2])
    keep = sys.argv[3] if len(sys.argv) > 3 else None

    def keep_screen(what):
        if keep:
            os.makedirs(keep, exist_ok=True)
            subprocess.run(["import", "-window", "root", os.path.join(keep, "%s-%s.png" % (name, what))], timeout=30)
    home = tempfile.mkdtemp(prefix="ostrel-wm-")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(home, ".cache"),
               LANGUAGE="en")
    os.makedirs(os.path.join(home, ".config", "Lumetra"))
    with open(os.path.join(home, ".config", "Lumetra", "Ostrel.conf"), "w") as f:
        f.write("[user]\nwelcome_shown=1\n")
    managed = WINDOW_MANAGERS[name] is not None
    manager = subprocess.Popen(WINDOW_MANAGERS[name], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL) if managed else None
    game = None
    try:
        if managed:
            e2e.wait_for(name + " to manage the screen",
                         lambda: "window id" in root_property("_NET_SUPPORTING_WM_CHECK"), timeout=30)
        game_file = os.path.join(home, "game.otr")
        shutil.copyfile(LEVEL_137, game_file)
        game = e2e.GAME = subprocess.Popen([program, game_file], env=env, stdout=subprocess.PIPE,
                                           stderr=subprocess.STDOUT)
        window = e2e.wait_for("the main window", lambda: e2e.find_window(e2e.MAIN_WINDOW), timeout=90)
        e2e.xdotool("windowfocus", "--sync", window, check=False)
        e2e.wait_for("the level to turn into view", settled(window, shows_board), timeout=120, step=0.3)
        windowed = e2e.geometry(window)
        screen = screen_size()

        # F11: the window manager's full screen.
        e2e.xdotool("key", "F11")
        if managed:
            e2e.wait_for("the full-screen state", lambda: "_NET_WM_STATE_FULLSCREEN" in window_state(window),
                         timeout=30)
        full = e2e.wait_for("the window to cover the screen",
                            lambda: (lambda g: g if g == (0, 0) + screen else None)(e2e.geometry(window)),
                            timeout=30)
        image = e2e.wait_for("the full-screen picture", settled(window, shows_board), timeout=30, step=0.3)
        keep_screen("fullscreen")
        top, bottom = e2e.view_rows(image)
        # The status bar's grey rows below the view, on the screen.
        below = [image.at(5, y) for y in range(bottom, image.height)]
        if len(below) < 15 or not all(sum(p) > 300 for p in below[2:-2]):
            e2e.fail("in full screen the view ends at row %d of %d; the status bar is not below it" %
                     (bottom, image.height))
        e2e.xdotool("key", "F11")
        e2e.wait_for("the full-screen state to go", lambda: "_NET_WM_STATE_FULLSCREEN" not in window_state(window),
                     timeout=30)
        if not managed:
            e2e.wait_for("the window's own place back", lambda: e2e.geometry(window) == windowed, timeout=30)
        e2e.wait_for("the window's own size back",
                     lambda: e2e.geometry(window)[2:] == windowed[2:], timeout=30)

        # New Game: over the middle of the main window.
        e2e.xdotool("key", "ctrl+n")
        dialog = e2e.wait_for("the New Game dialog", lambda: e2e.find_window("New Game"), timeout=30)
        time.sleep(0.5)
        keep_screen("new-game")
        dx, dy, dw, dh = e2e.geometry(dialog)
        mx, my, mw, mh = e2e.geometry(window)
        off = (dx + dw / 2 - (mx + mw / 2), dy + dh / 2 - (my + mh / 2))
        if abs(off[0]) > 30 or abs(off[1]) > 60:
            e2e.fail("the New Game dialog at %s is %s off the middle of the main window at %s" %
                     ((dx, dy, dw, dh), off, (mx, my, mw, mh)))
        e2e.xdotool("key", "Escape")
        e2e.wait_for("the New Game dialog to close", lambda: e2e.find_window("New Game") is None, timeout=30)
        # A bare X server gives the focus back to no window.
        e2e.xdotool("windowfocus", "--sync", window, check=False)

        # A resize by the window manager: the board is drawn again whole.
        e2e.xdotool("windowsize", "--sync", window, windowed[2] + 160, windowed[3] + 90, check=False)
        resized = e2e.wait_for("the resized window", settled(
            window, lambda image: image.width == windowed[2] + 160 and shows_board(image)), timeout=30, step=0.3)
        keep_screen("resized")
        e2e.xdotool("key", "ctrl+0")
        time.sleep(0.5)
        redrawn = e2e.wait_for("the full redraw", settled(window), timeout=30, step=0.3)
        top, bottom = e2e.view_rows(resized)
        stale = differing_rows(resized, redrawn, top, bottom)
        if stale:
            e2e.fail("after the resize %d pixels of the view differ from a full redraw" % stale)

        e2e.xdotool("key", "ctrl+q")
        e2e.wait_for_exit(game, "Ctrl+Q")
        print("ok (%s): full screen %s with the status bar inside; dialog %s off the middle; resize redrawn" %
              (name, full, off))
        return 0
    finally:
        if game is not None and game.poll() is None:
            game.kill()
            game.wait()
        if manager is not None:
            manager.terminate()
            manager.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
