#!/usr/bin/env python3
"""Plays the real ostrel program under a headless Wayland compositor, with
input sent through the compositor and pictures taken by it, as a player on a
Wayland desktop would meet the game.

usage: wayland_game.py mutter|weston PATH/TO/ostrel PATH/TO/ostrel-cli [--scale N] [--keep DIR]

mutter: level 137 from a file; the current piece is dragged with the mouse
onto its place on the board, where it snaps; the board as mutter shows it
then equals a full redraw (View > Fit); F11 fills the output and gives the
window back its size; New Game opens centred over the main window; Ctrl+S
saves the file, which holds the piece where it snapped; the designer opens
and a mouse stroke paints its canvas; SIGTERM ends the program, which keeps
the window's size and the position an X11 session stored.

weston: the first start, as mutter cannot show it without input: the welcome
card over the level that turned in, the board drawn as it is on any other
display.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from compositors import CompositorError, Mutter, Weston, wait_for

LEVEL_137_HEIGHT = 9.0  # board units the fitted view shows from top to bottom
# The current piece's place in one of the level's tilings, with its sides as
# the file turns it: ostrel-cli solve --level 137, piece 1.
PIECE = 1
PLACE = (-2.25, 0.00)

XK = {"Control_L": 0xffe3, "F11": 0xffc8, "Escape": 0xff1b, "q": 0x71, "s": 0x73, "n": 0x6e, "e": 0x65, "0": 0x30}


class Failure(Exception):
    pass


def is_black(p):
    return sum(p) < 30


def is_current(p):
    """The current piece glows purple."""
    r, g, b = p
    return r > 120 and b > 120 and g < 80


def is_piece_blue(p):
    r, g, b = p
    return b > 150 and r < 90 and g < 90


def is_piece(p):
    """A piece lying off the board, the current one or another."""
    return is_piece_blue(p) or is_current(p)


def longest_run(flags):
    best, start = (0, 0), None
    for i, flag in enumerate(list(flags) + [False]):
        if flag and start is None:
            start = i
        elif not flag and start is not None:
            if i - start > best[1] - best[0]:
                best = (start, i)
            start = None
    return best


def find_view(picture):
    """The game view's rectangle (left, top, right, bottom): the largest
    region of black, the cleared background around the board."""
    w, h = picture.width, picture.height
    step = max(2, w // 640)  # samples along a row: as many on a scaled output
    # A row of the view holds black on both sides of the board at least; a
    # row of text (a title, a menu) holds less.
    rows = [sum(is_black(picture.at(x, y)) for x in range(0, w, step)) * step >= 80 for y in range(h)]
    top, bottom = longest_run(rows)
    if bottom - top < 50:
        raise Failure("no game view to be seen")
    cols = [sum(is_black(picture.at(x, y)) for y in range(top, bottom, step)) * step >= 80 for x in range(w)]
    left, right = longest_run(cols)
    return left, top, right, bottom


def view_width(picture):
    left, _, right, _ = find_view(picture)
    return right - left


def best_point(picture, box, predicate, step=3):
    """The pixel inside box that predicate takes with the most such pixels around it."""
    left, top, right, bottom = box
    best, best_score = None, -1
    for y in range(top + 6, bottom - 6, step):
        for x in range(left + 6, right - 6, step):
            if not predicate(picture.at(x, y)):
                continue
            score = sum(predicate(picture.at(x + dx, y + dy)) for dx in range(-6, 7, 2) for dy in range(-6, 7, 2))
            if score > best_score:
                best, best_score = (x, y), score
    return best


def count(picture, box, predicate, step=2):
    left, top, right, bottom = box
    return sum(predicate(picture.at(x, y)) for y in range(top, bottom, step) for x in range(left, right, step))


def differing(a, b, box):
    left, top, right, bottom = box
    count = 0
    for y in range(top, bottom):
        start, end = (y * a.width + left) * 3, (y * a.width + right) * 3
        if a.rgb[start:end] != b.rgb[start:end]:  # most rows agree: only those that do not are walked
            count += sum(a.at(x, y) != b.at(x, y) for x in range(left, right))
    return count


def changed_box(before, after, scale):
    """The rectangle that a new window covers: the columns and rows where
    most pixels changed (a title bar that only greys its text is not one)."""
    w, h = before.width, before.height
    changed = lambda x, y: sum(abs(a - b) for a, b in zip(before.at(x, y), after.at(x, y))) > 40
    step = 2 * scale
    cols = [sum(changed(x, y) for y in range(0, h, step)) * step >= 60 * scale for x in range(w)]
    left, right = longest_run(cols)
    rows = [sum(changed(x, y) for x in range(left, right, step)) * step >= (right - left) * 0.3 for y in range(h)]
    top, bottom = longest_run(rows)
    return left, top, right, bottom


def settled_picture(compositor, what, ready, timeout=90):
    """A picture that a second one a moment later agrees with, and that ready takes."""
    previous = [None]

    def settled():
        picture = compositor.picture(settle=0.5)
        same = previous[0] is not None and picture.rgb == previous[0].rgb
        previous[0] = picture
        if not same:
            return None
        try:
            return picture if ready(picture) else None
        except Failure:  # no view yet
            return None
    return wait_for(what, settled, timeout=timeout, step=0.2)


def keep_picture(keep, name, picture):
    if keep:
        os.makedirs(keep, exist_ok=True)
        picture.save_png(os.path.join(keep, name + ".png"))


# The window's place as an X11 session left it, in the screen's pixels:
# a compositor tells no client where its window is, so the position is
# kept as it was and the size is the window's own.
PLACEMENT = (300, 200, 900, 700)


def settings_path(home):
    return os.path.join(home, ".config", "Lumetra", "Ostrel.conf")


def game_env(compositor, home, welcome):
    config = os.path.join(home, ".config")
    os.makedirs(os.path.join(config, "Lumetra"), exist_ok=True)
    if not welcome:
        left, top, width, height = PLACEMENT
        scale = compositor.scale
        with open(settings_path(home), "w") as f:
            f.write("[user]\nwelcome_shown=1\n[window]\nshow=1\nflags=0\nleft=%d\ntop=%d\nright=%d\nbottom=%d\n"
                    % (left, top, left + width * scale, top + height * scale))
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=config, XDG_DATA_HOME=os.path.join(home, ".local/share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), LANGUAGE="en")
    return compositor.client_env(env)


def wait_for_exit(game, after):
    try:
        status = game.wait(timeout=90)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after " + after)
    output = game.stdout.read().decode(errors="replace")
    if status != 0:
        # The sanitizer build's leak checker may fail in its own tracer
        # at the very end; that says nothing of the program.
        if "Tracer caught signal" in output and "LeakSanitizer has encountered a fatal error" in output:
            return output
        raise Failure("the program ended with status %d after %s:\n%s" % (status, after, output[-3000:]))
    return output


def play_on_mutter(compositor, program, cli, home, keep):
    scale = compositor.scale
    game_file = os.path.join(home, "game.otr")
    text = subprocess.run([cli, "write", "--level", "137"], capture_output=True, check=True).stdout.decode()
    # The current piece with the sides it has in the tiling, so that the
    # drag alone puts it in its place.
    pieces = list(re.finditer(r'<PIECE [^>]*>', text))
    first = pieces[PIECE - 1]
    tag = re.sub(r'FLIPX="\d"', 'FLIPX="0"', re.sub(r'FLIPY="\d"', 'FLIPY="0"', first.group(0)))
    text = text[:first.start()] + tag + text[first.end():]
    with open(game_file, "wb") as f:
        f.write(text.encode())
    start = json.loads(subprocess.run([cli, "dump", game_file], capture_output=True, check=True).stdout)
    origin = next(p for p in start["pieces"] if p["number"] == PIECE)

    game = subprocess.Popen([program, game_file], env=game_env(compositor, home, welcome=False),
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        picture = settled_picture(compositor, "the level to turn into view",
                                  lambda p: count(p, find_view(p), is_piece_blue) >= 200 / scale)
        keep_picture(keep, "mutter-start", picture)
        view = find_view(picture)
        units_per_pixel = LEVEL_137_HEIGHT / (view[3] - view[1])
        grip = best_point(picture, view, is_current)
        if grip is None:
            raise Failure("the current piece is not to be seen")
        dx = (PLACE[0] - origin["x"]) / units_per_pixel
        dy = -(PLACE[1] - origin["y"]) / units_per_pixel
        # The pointer moves in the screen cast stream's pixels, the picture's.
        to_stream = lambda p: p
        end = (grip[0] + dx, grip[1] + dy)
        compositor.move(*to_stream(grip))
        time.sleep(0.3)
        compositor.button(True)
        time.sleep(0.2)
        for i in range(1, 13):
            compositor.move(*to_stream((grip[0] + dx * i / 12, grip[1] + dy * i / 12)))
            time.sleep(0.05)
        dragging = compositor.picture(settle=0.5)
        keep_picture(keep, "mutter-drag", dragging)
        moved = differing(picture, dragging, view)
        if moved < 200:
            raise Failure("the piece did not follow the pointer (%d pixels of the view changed)" % moved)
        compositor.button(False)

        dropped = settled_picture(compositor, "the drop to be drawn", lambda p: True, timeout=30)
        keep_picture(keep, "mutter-dropped", dropped)
        compositor.press_keys(XK["Control_L"], XK["0"])  # View > Fit draws the whole scene again
        redrawn = settled_picture(compositor, "the full redraw", lambda p: True, timeout=30)
        stale = differing(dropped, redrawn, view)
        if stale:
            redrawn.save_png(os.path.join(home, "redrawn.png"))
            raise Failure("%d pixels of the view as mutter shows it differ from a full redraw" % stale)

        # F11: the view fills the output's width, the status bar stays on it.
        compositor.press_keys(XK["F11"])
        full = settled_picture(compositor, "full screen", lambda p: view_width(p) >
                               p.width * 0.97, timeout=30)
        keep_picture(keep, "mutter-fullscreen", full)
        full_view = find_view(full)
        if full_view[3] > full.height - 10 * scale or full_view[1] > 80 * scale:
            raise Failure("in full screen the view is at %s in a %dx%d output" % (full_view, full.width, full.height))
        compositor.press_keys(XK["F11"])
        back = settled_picture(compositor, "the window back from full screen",
                               lambda p: abs(view_width(p) - (view[2] - view[0])) <= 2 * scale,
                               timeout=30)

        # New Game: a dialog of the main window, over its middle.
        compositor.press_keys(XK["Control_L"], XK["n"])
        # Its preview turns the level round and round: no two pictures agree.
        time.sleep(1.5)
        dialog_shown = wait_for("the New Game dialog", lambda: (lambda p: p if differing_enough(
            back, p, (0, 0, p.width, p.height)) else None)(compositor.picture()), timeout=30)
        keep_picture(keep, "mutter-new-game", dialog_shown)
        box = changed_box(back, dialog_shown, scale)
        centre = ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)
        main_centre = ((view[0] + view[2]) / 2, (view[1] + view[3]) / 2)
        # Centred across the window; down it, a compositor may hold a
        # dialog a little above the middle, as mutter does.
        quarter = (view[3] - view[1]) / 4
        if abs(centre[0] - main_centre[0]) > 30 * scale or not view[1] + quarter <= centre[1] <= view[3] - quarter:
            raise Failure("the New Game dialog %s is centred at %s, the main window at %s"
                          % (box, centre, main_centre))
        compositor.press_keys(XK["Escape"])
        time.sleep(0.5)

        compositor.press_keys(XK["Control_L"], XK["s"])
        saved = wait_for("Ctrl+S to save the game", lambda: saved_game(cli, game_file, start), timeout=30)
        piece = next(p for p in saved["pieces"] if p["number"] == PIECE)
        if abs(piece["x"] - PLACE[0]) > 0.06 or abs(piece["y"] - PLACE[1]) > 0.06 or not piece["cover"]:
            raise Failure("piece %d was left at (%.2f, %.2f) covering %s; its place is %s"
                          % (PIECE, piece["x"], piece["y"], piece["cover"], PLACE))
        # The designer: its own window, whose canvas a mouse stroke paints.
        before_designer = compositor.picture(settle=0.5)
        compositor.press_keys(XK["Control_L"], XK["e"])
        designer = settled_picture(compositor, "the designer", lambda p: differing_enough(
            before_designer, p, (0, 0, p.width, p.height)), timeout=30)
        keep_picture(keep, "mutter-designer", designer)
        painted = paint_a_stroke(compositor, designer, changed_box(before_designer, designer, scale), scale)
        keep_picture(keep, "mutter-designer-painted", painted[0])
        if painted[1] < 100 * scale * scale:
            raise Failure("a stroke over the designer's canvas changed %d pixels" % painted[1])

        # The end a desktop's log-out gives: the program saves and ends.
        game.terminate()
        wait_for_exit(game, "SIGTERM")
        window = dict(re.findall(r"^(left|top|right|bottom)=(-?\d+)$",
                                 open(settings_path(home)).read().split("[window]")[1], re.M))
        left, top, width, height = PLACEMENT
        kept = (int(window["left"]), int(window["top"]), int(window["right"]) - int(window["left"]),
                int(window["bottom"]) - int(window["top"]))
        if kept != (left, top, width * compositor.scale, height * compositor.scale):
            raise Failure("the window's placement was stored as %s; it was %s at scale %d"
                          % (kept, PLACEMENT, compositor.scale))
        return ("piece %d dragged %.0f,%.0f px and snapped at (%.2f, %.2f); redraw equal; F11 full; dialog at %s; "
                "designer stroke %d px" % (PIECE, dx, dy, piece["x"], piece["y"], centre, painted[1]))
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


def saved_game(cli, game_file, start):
    """The game in the file once it is no longer the one written at the start."""
    saved = json.loads(subprocess.run([cli, "dump", game_file], capture_output=True, check=True).stdout)
    return saved if saved != start else None


def paint_a_stroke(compositor, designer, window, scale):
    """Drags across the middle of the designer's canvas, its largest stretch
    of one colour on the left of the window, and gives the picture after it
    and how many pixels of the window the stroke changed."""
    left, top, right, bottom = window
    middle_y = (top + bottom) // 2
    start = (left + (right - left) // 6, middle_y)
    end = (left + (right - left) // 2, middle_y)
    compositor.move(*start)
    time.sleep(0.2)
    compositor.button(True)
    for i in range(1, 11):
        compositor.move(start[0] + (end[0] - start[0]) * i / 10, middle_y)
        time.sleep(0.05)
    compositor.button(False)
    painted = settled_picture(compositor, "the stroke to be painted", lambda p: True, timeout=30)
    return painted, differing(designer, painted, window)


def differing_enough(before, after, view):
    left, top, right, bottom = view
    return sum(before.at(x, y) != after.at(x, y) for y in range(top, bottom, 4) for x in range(left, right, 4)) > 500


def is_card_title(p):
    """The welcome card's title is a warm yellow."""
    r, g, b = p
    return r > 200 and g > 170 and b < 140


def play_on_weston(compositor, program, cli, home, keep):
    scale = compositor.scale
    game = subprocess.Popen([program], env=game_env(compositor, home, welcome=True),
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        picture = settled_picture(compositor, "the first level under the welcome card",
                                  lambda p: (lambda view: count(p, view, is_piece_blue) >= 200 / scale and
                                             count(p, view, is_card_title) >= 20 / scale)(find_view(p)))
        keep_picture(keep, "weston-welcome", picture)
        view = find_view(picture)
        # The same scene drawn by the game's renderer without a window: the
        # pieces in the same places, the same share of the view.
        width, height = view[2] - view[0], view[3] - view[1]
        rendered_path = os.path.join(home, "rendered.png")
        subprocess.run([cli, "render", "--level", "137", "--out", rendered_path, "--select", "1",
                        "--size", "%dx%d" % (width, height)],
                       check=True, capture_output=True)
        from compositors import read_png
        rendered = read_png(rendered_path)
        shown = picture.crop(view[0], view[1], width, height)
        card = (width // 8, height // 4, width * 7 // 8, height * 3 // 4)  # what the card may cover
        outside = lambda x, y: not (card[0] <= x < card[2] and card[1] <= y < card[3])
        blue_shown = sum(is_piece(shown.at(x, y)) for y in range(0, height, 2) for x in range(0, width, 2)
                         if outside(x, y))
        blue_rendered = sum(is_piece(rendered.at(x, y)) for y in range(0, height, 2)
                            for x in range(0, width, 2) if outside(x, y))
        if blue_rendered == 0 or abs(blue_shown - blue_rendered) > 0.02 * blue_rendered:
            raise Failure("weston shows %d samples of pieces beside the card, the renderer draws %d"
                          % (blue_shown, blue_rendered))
        return "welcome card and level 137 shown; %d of %d samples of pieces as the renderer draws them" % (
            blue_shown, blue_rendered)
    finally:
        if game.poll() is None:
            game.terminate()
            try:
                game.wait(timeout=30)
            except subprocess.TimeoutExpired:
                game.kill()
                game.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("compositor", choices=["mutter", "weston"])
    parser.add_argument("program")
    parser.add_argument("cli")
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("--keep")
    args = parser.parse_args()
    program, cli = os.path.abspath(args.program), os.path.abspath(args.cli)
    home = tempfile.mkdtemp(prefix="ostrel-wayland-")
    if args.compositor == "mutter":
        # Mutter offers scale 2 only where the logical output stays at least 800x600.
        size = (1280 * args.scale, 1024 * args.scale) if args.scale > 1 else (1280, 1024)
        compositor = Mutter(width=size[0], height=size[1], scale=args.scale)
        play = play_on_mutter
    else:
        compositor = Weston(scale=args.scale)
        play = play_on_weston
    try:
        with compositor:
            try:
                result = play(compositor, program, cli, home, args.keep)
            except (Failure, CompositorError) as e:
                import traceback
                traceback.print_exc()
                print("FAIL (%s, scale %d): %s" % (args.compositor, args.scale, e))
                print("--- compositor log ---\n" + compositor.log_text())
                return 1
        print("ok (%s, scale %d): %s" % (args.compositor, args.scale, result))
        return 0
    finally:
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
