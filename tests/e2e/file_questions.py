#!/usr/bin/env python3
"""The game and its file, with the real ostrel program inside the X server
named by DISPLAY, driven by xdotool as a player would. One case a run:

  advance      a saved game nearly finished is finished with the keyboard; the
               board moves on to the next level; Ctrl+Q asks the save question
               and the file still holds its own puzzle
  new-game     a file opened, New Game on the next level, Ctrl+Q: the question;
               Esc keeps the game running; No exits and leaves the file as New
               Game saved it
  cancel-save  Ctrl+Q on a game without a file, Yes, then Cancel in Save As:
               the game still runs
  open-asks    File > Open on a game without a file asks first; Esc keeps the
               game and opens nothing; No opens the chosen file
  truncated    a saved game cut short opens with a message saying it can never
               be finished (and ostrel-cli check names the same problem)
  damaged      a game file with a NUL byte inside opens with that message as a
               game without a file of its own (the title says so): Ctrl+Q asks
               and No leaves the file byte for byte; started again, the
               program opens it from the recent list as such, and SIGTERM
               leaves it byte for byte too
  early-input  clicks and Space from the moment the window maps, then SIGTERM:
               the file still holds its own puzzle (many starts)
  two-windows  two programs on one saved game: the first saves its move; the
               second, asked on Ctrl+S whether to overwrite a file changed by
               another program, cancels, and on SIGTERM saves beside it: both
               games are kept
  two-signals  two programs on one saved game, a keyboard move in each, both
               ended by one kill: both games are on the disk, in the file and
               beside it (ROUNDS times, 3 unless given after the case)
  random-file  a random puzzle made in the game and saved; the program started
               again on the file names it as that random puzzle, its clock goes
               on from the time played, and a solve brings the next seed

usage: file_questions.py PATH/TO/ostrel PATH/TO/ostrel-cli CASE [ROUNDS]
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import play_save_quit as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
LEVEL_137 = os.path.join(HERE, "..", "..", "resources", "levels", "137.kvn")
LEVEL_140 = os.path.join(HERE, "..", "..", "resources", "levels", "140.kvn")


class Run:
    """One start of the program on a fresh home folder."""

    def __init__(self, program, home, args=()):
        env = dict(os.environ)
        env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(home, ".cache"))
        env.pop("XDG_DOCUMENTS_DIR", None)
        self.game = e2e.GAME = subprocess.Popen([program, *args], env=env, stdout=subprocess.PIPE,
                                                stderr=subprocess.STDOUT)

    def window_titled(self, pattern, timeout=60.0):
        """Waits for a visible window whose whole title matches pattern; its id."""
        def found():
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                                 capture_output=True, text=True).stdout.split()
            return out[0] if out else None
        return e2e.wait_for("a window titled " + pattern, found, timeout=timeout)

    def no_window_titled(self, pattern, timeout=20.0):
        def gone():
            return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                                  capture_output=True, text=True).stdout.strip() == ""
        e2e.wait_for("no window titled " + pattern, gone, timeout=timeout)

    def focus(self, window):
        e2e.xdotool("windowfocus", "--sync", window, check=False)
        time.sleep(0.2)

    def keys(self, *keys):
        e2e.xdotool("key", "--delay", "60", *keys)

    def question(self):
        """The save question's window (the message box carries the program's bare name)."""
        window = self.window_titled("^Ostrel$")
        self.focus(window)
        return window

    def still_running(self, after):
        time.sleep(0.5)
        if self.game.poll() is not None:
            e2e.fail("the program ended after " + after)

    def stop(self):
        if self.game.poll() is None:
            self.game.kill()
            self.game.wait()


def solved_positions(cli, *source):
    """The solver's places for each piece of a puzzle (a FILE, or --level ID):
    number -> (x, y, flipx, flipy)."""
    solve = subprocess.run([cli, "solve", *source], capture_output=True, text=True).stdout
    moves = {int(n): (x, y, fx, fy)
             for n, x, y, fx, fy in re.findall(r"^\s+(\d+): (-?[\d.]+) (-?[\d.]+) ([01]) ([01])$", solve, re.M)}
    if not moves:
        e2e.fail("ostrel-cli solve gave no moves:\n" + solve)
    return moves


def nearly_finished(cli, level_path, level):
    """The level's document with every piece lying where it belongs, not yet dropped."""
    return placed(open(level_path).read(), solved_positions(cli, "--level", str(level)))


def placed(text, places):
    """text with each PIECE tag moved to its place in places, in order."""
    number = [0]

    def place(match):
        number[0] += 1
        x, y, fx, fy = places[number[0]]
        return '<PIECE POSX="%s" POSY="%s" FLIPX="%s" FLIPY="%s">' % (x, y, fx, fy)
    text = re.sub(r'<PIECE POSX="[^"]*" POSY="[^"]*" FLIPX="[^"]*" FLIPY="[^"]*">', place, text)
    if number[0] != len(places):
        e2e.fail("the puzzle has %d pieces, the solver placed %d" % (number[0], len(places)))
    return text


def parts_of(text):
    """Each piece's tria indices, in order: what makes the puzzle the puzzle."""
    pieces = re.findall(r"<PIECE[^>]*>(.*?)</PIECE>", text, re.S)
    return [tuple(re.findall(r'INDEX="(\d+)"', piece)) for piece in pieces]


def board_tag(text):
    match = re.search(r'<BOARD NUMROWS="(\d+)" NUMCOLS="(\d+)"', text)
    return match.groups() if match else None


def same_puzzle(text, original):
    return board_tag(text) == board_tag(original) and parts_of(text) == parts_of(original)


def case_advance(program, cli, home):
    path = os.path.join(home, "nearly.otr")
    with open(path, "w") as f:
        f.write(nearly_finished(cli, LEVEL_137, 137))
    before = open(path, "rb").read()
    run = Run(program, home, [path])
    try:
        window = run.window_titled("^nearly.otr — Ostrel$")
        run.focus(window)
        time.sleep(1.0)  # the board turns into view
        # Each piece in turn, dropped where it lies: the last drop solves it.
        run.keys(*(["space", "Tab"] * 5), "space")
        window = run.window_titled("^Novice 2 — Ostrel$")
        run.focus(window)
        run.keys("ctrl+q")
        run.question()
        if open(path, "rb").read() != before:
            e2e.fail("closing after the advance wrote into the solved game's file")
        run.keys("alt+n")
        e2e.wait_for_exit(run.game, "No")
        if open(path, "rb").read() != before:
            e2e.fail("the solved game's file changed")
        print("ok: after the advance Ctrl+Q asked, and nearly.otr still holds its own game")
    finally:
        run.stop()


def case_new_game(program, cli, home):
    path = os.path.join(home, "opened.otr")
    shutil.copyfile(LEVEL_140, path)
    run = Run(program, home, [path])
    try:
        window = run.window_titled("^opened.otr — Ostrel$")
        run.focus(window)
        time.sleep(0.8)
        run.keys("ctrl+n")
        dialog = run.window_titled("^New Game$")
        run.focus(dialog)
        run.keys("Return")
        # The level after the one started last (137 from fresh settings).
        window = run.window_titled("^Novice 2 — Ostrel$")
        after_new_game = open(path, "rb").read()
        if not same_puzzle(after_new_game.decode(), open(LEVEL_140).read()):
            e2e.fail("New Game wrote another puzzle into opened.otr")
        run.focus(window)
        run.keys("ctrl+q")
        run.question()
        run.keys("Escape")
        run.no_window_titled("^Ostrel$")
        run.still_running("Esc in the save question")
        run.window_titled("^Novice 2 — Ostrel$")
        run.focus(window)
        run.keys("ctrl+q")
        run.question()
        run.keys("alt+n")
        e2e.wait_for_exit(run.game, "No")
        if open(path, "rb").read() != after_new_game:
            e2e.fail("opened.otr changed after New Game")
        print("ok: New Game kept opened.otr; Esc kept the game; No left the file as New Game saved it")
    finally:
        run.stop()


def case_cancel_save(program, cli, home):
    run = Run(program, home)
    try:
        window = run.window_titled("^Novice 1 — Ostrel$")
        run.focus(window)
        run.keys("ctrl+q")
        run.question()
        run.keys("Return")  # Yes, the default
        dialog = run.window_titled("^Save As$")
        run.focus(dialog)
        run.keys("Escape")
        run.no_window_titled("^Save As$")
        run.still_running("cancelling Save As")
        run.window_titled("^Novice 1 — Ostrel$")
        print("ok: Yes, then Cancel in Save As: the game still runs")
    finally:
        run.stop()


def case_open_asks(program, cli, home):
    other = os.path.join(home, "other.otr")
    shutil.copyfile(LEVEL_140, other)
    run = Run(program, home)
    try:
        window = run.window_titled("^Novice 1 — Ostrel$")
        for answer, title in (("Escape", "^Novice 1 — Ostrel$"), ("alt+n", "^other.otr — Ostrel$")):
            run.focus(window)
            run.keys("ctrl+o")
            dialog = run.window_titled("^Open$")
            run.focus(dialog)
            e2e.xdotool("type", "--delay", "20", other)
            run.keys("Return")
            run.question()
            run.keys(answer)
            run.no_window_titled("^Ostrel$")
            window = run.window_titled(title)
        print("ok: Open asked first; Esc kept Novice 1, No opened other.otr")
    finally:
        run.stop()


def case_early_input(program, cli, home):
    path = os.path.join(home, "early.otr")
    original = open(LEVEL_137).read()
    starts = 6
    for start in range(starts):
        shutil.copyfile(LEVEL_137, path)
        run = Run(program, home, [path])
        try:
            window = run.window_titled("Ostrel$", timeout=60)
            x, y, w, h = e2e.geometry(window)
            run.focus(window)
            # Clicks over the board and Space, from the first moment on.
            deadline = time.monotonic() + 1.5
            while time.monotonic() < deadline:
                e2e.xdotool("mousemove", x + w // 2, y + h // 2, "click", "1", check=False)
                e2e.xdotool("key", "space", check=False)
            run.game.send_signal(signal.SIGTERM)
            e2e.wait_for_exit(run.game, "SIGTERM")
        finally:
            run.stop()
        text = open(path).read()
        if not same_puzzle(text, original):
            e2e.fail("start %d: early.otr no longer holds its own puzzle:\n%s" % (start + 1, text))
    print("ok: %d starts with clicks and Space from the first moment; early.otr kept its puzzle" % starts)


def without_time(text):
    """A saved game without its time played."""
    return re.sub(r' PLAYED="\d+"', "", text)


def case_two_windows(program, cli, home):
    path = os.path.join(home, "g.otr")
    beside = os.path.join(home, "g (2).otr")
    shutil.copyfile(LEVEL_140, path)
    original = open(path).read()
    first = Run(program, home, [path])
    second = Run(program, home, [path])
    try:
        windows = e2e.wait_for("two windows on g.otr", lambda: (lambda found: found if len(found) == 2 else None)(
            subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^g.otr — Ostrel$"],
                           capture_output=True, text=True).stdout.split()), timeout=60.0)
        time.sleep(3.0)  # both boards turn into view
        # Each window moves its first piece, in another direction. (Focus and
        # keys go through the X server: either run's helpers reach both.)
        for window, step in ((windows[0], "shift+Right"), (windows[1], "shift+Down")):
            first.focus(window)
            first.keys("Tab", step, step, step)
        first.focus(windows[0])
        first.keys("ctrl+s")
        saved = e2e.wait_for("the first window's save", lambda: (lambda t: t if t != original else None)(
            open(path).read()), timeout=10.0)
        # The second window: Ctrl+S asks, Esc writes nothing.
        first.focus(windows[1])
        first.keys("ctrl+s")
        question = first.question()
        first.focus(question)
        first.keys("Escape")
        first.no_window_titled("^Ostrel$")
        time.sleep(0.5)
        if open(path).read() != saved:
            e2e.fail("the second window wrote over the first one's save")
        # Ended by a signal, nobody to ask: the second game goes beside it.
        for run in (second, first):
            run.game.send_signal(signal.SIGTERM)
            e2e.wait_for_exit(run.game, "SIGTERM")
        # Ending, the first window saves its own game again: only the time
        # played may have grown.
        if without_time(open(path).read()) != without_time(saved):
            e2e.fail("g.otr no longer holds the first window's save")
        if not os.path.exists(beside):
            e2e.fail("the second window's game was not saved beside g.otr: " + str(sorted(os.listdir(home))))
        games = (open(path).read(), open(beside).read())
        if games[0] == games[1] or original in games:
            e2e.fail("the two saved games are not the two windows' own")
        if not same_puzzle(games[1], original):
            e2e.fail("g (2).otr does not hold the same puzzle")
        print("ok: two windows on g.otr: the first's save kept, the second asked, cancelled, and saved beside")
    finally:
        first.stop()
        second.stop()


def case_random_file(program, cli, home):
    path = os.path.join(home, "r.otr")
    run = Run(program, home)
    try:
        window = run.window_titled("^Novice 1 — Ostrel$")
        run.focus(window)
        run.keys("ctrl+shift+n")
        dialog = run.window_titled("^Random Puzzle$")
        # OK takes Enter once the puzzle for the choices shown is made.
        def dialog_shown():
            return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Random Puzzle$"],
                                  capture_output=True, text=True).stdout.strip() != ""
        deadline = time.monotonic() + 60
        while dialog_shown():
            if time.monotonic() > deadline:
                e2e.fail("the Random Puzzle dialog took no Enter")
            run.focus(dialog)
            run.keys("Return")
            pressed = time.monotonic()
            while dialog_shown() and time.monotonic() < pressed + 1.5:
                time.sleep(0.1)
        run.question()  # Novice 1 is not kept
        run.keys("alt+n")
        window = run.window_titled(r"^Random .*, seed [0-9]+ — Ostrel$")
        run.focus(window)
        run.keys("ctrl+s")
        dialog = run.window_titled("^Save As$")
        run.focus(dialog)
        e2e.xdotool("type", "--delay", "20", path)
        run.keys("Return")
        window = run.window_titled(r"^r\.otr \(Random .*\) — Ostrel$")
        run.focus(window)
        run.keys("ctrl+q")
        e2e.wait_for_exit(run.game, "Ctrl+Q on a saved game")
    finally:
        run.stop()

    saved = open(path).read()
    notes = dict(re.findall(r'\b(RANDOMROWS|RANDOMCOLS|RANDOMCOUNT|SEED)="(\d+)"', saved))
    if len(notes) != 4:
        e2e.fail("the saved random puzzle does not say which it is:\n" + saved[:300])
    seed = int(notes["SEED"])
    # Every piece where the solver puts it, not yet dropped, and an hour
    # played: as if the player had nearly finished it before saving.
    moves = solved_positions(cli, path)
    text = placed(saved, moves)
    text = re.sub(r' PLAYED="\d+"', "", text).replace(' SEED="%d"' % seed, ' SEED="%d" PLAYED="3600"' % seed, 1)
    with open(path, "w") as f:
        f.write(text)

    run = Run(program, home, [path])
    try:
        window = run.window_titled(r"^r\.otr \(Random [0-9]+×[0-9]+, %s pieces, .*seed %d\) — Ostrel$"
                                   % (notes["RANDOMCOUNT"], seed))
        run.focus(window)
        time.sleep(6.0)  # the board turns into view (the clock waits), then a few seconds of play
        run.keys("ctrl+s")

        def played_now():
            found = re.search(r' PLAYED="(\d+)"', open(path).read())
            return found and 3600 < int(found.group(1)) <= 3600 + 120 and found
        played = e2e.wait_for("the time played saved beyond the hour", played_now, timeout=10.0)
        run.focus(window)
        run.keys(*(["space", "Tab"] * (len(moves) - 1)), "space")
        run.window_titled(r"^Random .*, seed %d — Ostrel$" % (seed + 1))
        print("ok: r.otr reopened as random seed %d, its clock went on (%s s), and the solve brought seed %d"
              % (seed, played.group(1), seed + 1))
    finally:
        run.stop()


def case_truncated(program, cli, home):
    path = os.path.join(home, "truncated.otr")
    text = open(LEVEL_137).read()
    with open(path, "w") as f:
        f.write(text[:text.index("</PIECE>") + len("</PIECE>\n")])
    # ostrel-cli check names the problem the game's message names.
    check = subprocess.run([cli, "check", path], capture_output=True, text=True).stdout
    if "trias not covered by any piece" not in check:
        e2e.fail("check does not name the problem:\n" + check)
    run = Run(program, home, [path])
    try:
        run.window_titled("^Unsaved game from damaged truncated.otr — Ostrel$")
        message = run.question()  # the message box, over the board that shows what the file holds
        run.focus(message)
        run.keys("Return")
        run.no_window_titled("^Ostrel$")
        run.still_running("the message")
        print("ok: a truncated game opened with a message; check says: " + check.strip()[:120])
    finally:
        run.stop()


def case_damaged(program, cli, home):
    path = os.path.join(home, "g.otr")
    text = subprocess.run([cli, "write", "--level", "141"], capture_output=True, check=True).stdout
    with open(path, "wb") as f:
        f.write(text[:200] + b"\0" + text[200:])
    before = open(path, "rb").read()
    title = "^Unsaved game from damaged g.otr — Ostrel$"
    # Named on the command line, then from the recent list at the next start.
    for args, end in (([path], "ctrl+q"), ([], "SIGTERM")):
        run = Run(program, home, args)
        try:
            window = run.window_titled(title)
            run.question()  # the message: it can never be finished
            run.keys("Return")
            run.no_window_titled("^Ostrel$")
            run.focus(window)
            run.keys("Tab", "shift+Right")  # a move: the game on the board is the player's
            if end == "ctrl+q":
                run.keys("ctrl+q")
                run.question()  # the game has no file: the save question
                run.keys("alt+n")
                e2e.wait_for_exit(run.game, "No")
            else:
                time.sleep(0.3)
                run.game.send_signal(signal.SIGTERM)
                e2e.wait_for_exit(run.game, "SIGTERM")
        finally:
            run.stop()
        if open(path, "rb").read() != before:
            e2e.fail("%s wrote over the damaged g.otr (%d bytes, was %d)" % (end, len(open(path, "rb").read()),
                                                                             len(before)))
    print("ok: a damaged g.otr opened as a game without a file; Ctrl+Q (No) and SIGTERM left it byte for byte")


def piece_places(text):
    return [(float(x), float(y)) for x, y in re.findall(r'<PIECE POSX="([^"]*)" POSY="([^"]*)"', text)]


def move_in(text, original):
    """Which way the piece moved most in a saved game has gone against the
    original ("right" or "down"; the pieces laid out around the board may
    shift a little as they load)."""
    dx, dy = max(((x - x0, y - y0) for (x, y), (x0, y0) in zip(piece_places(text), piece_places(original))),
                 key=lambda d: abs(d[0]) + abs(d[1]))
    if abs(dx) + abs(dy) < 0.5:
        return "none"
    return "right" if dx > abs(dy) else "down" if -dy > abs(dx) else "other"


def case_two_signals(program, cli, home, rounds=3):
    path = os.path.join(home, "game.otr")
    beside = os.path.join(home, "game (2).otr")
    original = open(LEVEL_140).read()
    for round_ in range(rounds):
        for name in os.listdir(home):
            if name.endswith(".otr"):
                os.remove(os.path.join(home, name))
        shutil.copyfile(LEVEL_140, path)
        runs = [Run(program, home, [path]), Run(program, home, [path])]
        try:
            windows = e2e.wait_for("two windows on game.otr", lambda: (lambda found: found if len(found) == 2 else None)(
                subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^game.otr — Ostrel$"],
                               capture_output=True, text=True).stdout.split()), timeout=60.0)
            time.sleep(1.0)  # both boards turn into view
            # Each window moves its first piece: one to the right, one down.
            for window, step in ((windows[0], "shift+Right"), (windows[1], "shift+Down")):
                runs[0].focus(window)
                runs[0].keys("Tab", step, step)
            time.sleep(0.2)
            subprocess.run(["kill", "-TERM", str(runs[0].game.pid), str(runs[1].game.pid)], check=True)
            for run in runs:
                e2e.wait_for_exit(run.game, "one kill for both")
        finally:
            for run in runs:
                run.stop()
        games = [open(p).read() for p in (path, beside) if os.path.exists(p)]
        moves = sorted(move_in(g, original) for g in games)
        if moves != ["down", "right"]:
            e2e.fail("round %d: the two games are not both on the disk: %s, with the moves %s"
                     % (round_ + 1, sorted(os.listdir(home)), moves))
    print("ok: %d rounds of two programs on game.otr ended by one kill: both moves kept, in the file and beside it"
          % rounds)


CASES = {"truncated": case_truncated, "damaged": case_damaged, "two-signals": case_two_signals, "advance": case_advance, "new-game": case_new_game, "cancel-save": case_cancel_save,
         "open-asks": case_open_asks, "early-input": case_early_input,
         "random-file": case_random_file, "two-windows": case_two_windows}


def main():
    if len(sys.argv) < 4 or sys.argv[3] not in CASES:
        print(__doc__)
        return 2
    program, cli = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    home = tempfile.mkdtemp(prefix="ostrel-e2e-file-")
    try:
        CASES[sys.argv[3]](program, cli, home, *map(int, sys.argv[4:5]))
    finally:
        shutil.rmtree(home, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
