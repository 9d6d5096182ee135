#!/usr/bin/env python3
"""What a run of the real ostrel program leaves, and what the next start
says of it, inside the X server named by DISPLAY. One case a run:

  design    a design painted by mouse: Open Design asks the save question
            first and Esc keeps the design; SIGTERM saves it as a design file
            among the game files; the next start names that file and opens
            it in the designer, and nothing more is kept at its SIGTERM
  settings  a UTF-16 settings file is renamed aside whole and named; the
            settings' working copy lives beside them, and what a killed run
            left there (or in the temporary folder) is gone at the next start;
            under a file-size limit the settings cannot be written: at Ctrl+Q
            the player is told at once, at SIGTERM the next start tells it,
            once, and the old settings stay as they were

usage: run_end_notes.py PATH/TO/ostrel CASE
"""
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import play_save_quit as e2e

WORKING = ".Ostrel.conf.working-"
DESIGNER = "^Puzzle Designer — Ostrel$"
# Settings of 150 bytes can be read under this limit, but not written again
# with the window's place added, while a note of a hundred bytes can be.
SMALL_FILES = 200
OLD_SETTINGS = b"[user]\nlast_game=139\nwelcome_shown=1\n\n[notes]\nkept=" + b"x" * 100 + b"\n"


class Run:
    """One start of the program on a home folder of the test's own."""

    def __init__(self, program, home, limit=None):
        env = dict(os.environ)
        env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(home, ".cache"),
                   TMPDIR=os.path.join(home, "tmp"))
        env.pop("XDG_DOCUMENTS_DIR", None)
        command = [program] if limit is None else ["prlimit", "--fsize=%d" % limit, program]
        self.game = e2e.GAME = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

    def windows(self, pattern):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                             capture_output=True, text=True).stdout.split()
        return out

    def window(self, pattern, count=1, timeout=60.0):
        """Waits until count visible windows match pattern; the newest one."""
        found = e2e.wait_for("%d window(s) titled %s" % (count, pattern),
                             lambda: (lambda w: w if len(w) == count else None)(self.windows(pattern)),
                             timeout=timeout)
        return found[-1]

    def message(self, not_this=None, timeout=60.0):
        """A message box of the program's (titled with its bare name, and
        smaller than the main window, which carries that title too until its
        first puzzle has loaded), other than not_this."""
        def found():
            for window in self.windows("^Ostrel$"):
                if window != not_this and e2e.geometry(window)[2] < 700:
                    return window
            return None
        window = e2e.wait_for("a message of the program", found, timeout=timeout)
        self.focus(window)
        return window

    def focus(self, window):
        e2e.xdotool("windowfocus", "--sync", window, check=False)
        time.sleep(0.2)

    def keys(self, *keys):
        e2e.xdotool("key", "--delay", "60", *keys)

    def end(self, sig, after):
        self.game.send_signal(sig)
        return e2e.wait_for_exit(self.game, after)

    def stop(self):
        if self.game.poll() is None:
            self.game.kill()
            self.game.wait()


def fresh_home(case):
    home = tempfile.mkdtemp(prefix="ostrel-e2e-%s-" % case)
    for folder in (".config/Lumetra", "tmp"):
        os.makedirs(os.path.join(home, folder))
    return home


def settings_of(home):
    conf = os.path.join(home, ".config", "Lumetra", "Ostrel.conf")
    return e2e.read_settings(conf) if os.path.exists(conf) else {}


def case_design(program, home):
    designs = os.path.join(home, "Documents", "Ostrel Game Files")
    kept = os.path.join(designs, "Unsaved design.otr")
    run = Run(program, home)
    try:
        run.focus(run.window(e2e.MAIN_WINDOW))
        run.keys("ctrl+e")
        designer = run.window(DESIGNER)
        run.focus(designer)
        # A stroke across the middle of the board, which fills the left of
        # the window.
        x, y, width, height = e2e.geometry(designer)
        e2e.xdotool("mousemove", x + width // 5, y + height // 2)
        e2e.xdotool("mousedown", 1)
        for step in range(1, 9):
            e2e.xdotool("mousemove", x + width // 5 + step * width // 20, y + height // 2)
            time.sleep(0.03)
        e2e.xdotool("mouseup", 1)
        time.sleep(0.3)
        # Open Design asks before anything else; Esc keeps the design.
        run.keys("ctrl+o")
        run.window(DESIGNER, count=2)
        if run.windows("^Open$"):
            e2e.fail("Open Design showed its file dialog before the save question")
        run.keys("Escape")
        run.window(DESIGNER, count=1)
        time.sleep(0.3)
        if run.windows("^Open$"):
            e2e.fail("Open Design went on after Cancel")
        output = run.end(signal.SIGTERM, "SIGTERM with an unsaved design")
        if ("the unsaved design was saved to %s" % kept) not in output:
            e2e.fail("the program did not say where the design went:\n" + output)
        text = open(kept).read()
        parts = re.findall(r"<PART ", text)
        if text.count("<PIECE ") != 1 or not parts:
            e2e.fail("the kept design is not the one piece painted:\n" + text)
        if settings_of(home).get("user", {}).get("kept_design") != kept:
            e2e.fail("the settings do not name the kept design: %s" % settings_of(home).get("user"))
    finally:
        run.stop()

    # The next start names the file and opens it in the designer again.
    run = Run(program, home)
    try:
        run.message()
        run.keys("Return")
        run.window(DESIGNER)
        output = run.end(signal.SIGTERM, "SIGTERM with the kept design open")
        if ("the design kept when the last run was ended: %s" % kept) not in output:
            e2e.fail("the next start did not name the kept design:\n" + output)
        if "the unsaved design was saved" in output or sorted(os.listdir(designs)) != ["Unsaved design.otr"]:
            e2e.fail("a design opened from its file was kept again: %s" % os.listdir(designs))
        if "kept_design" in settings_of(home).get("user", {}):
            e2e.fail("the kept design is still noted in the settings")
    finally:
        run.stop()
    print("ok: Open Design asked first; SIGTERM kept the design of %d trias in %s; the next start named it "
          "and opened it" % (len(parts), kept))


def working_folders(home):
    return sorted(glob.glob(os.path.join(home, ".config", "Lumetra", WORKING + "*")) +
                  glob.glob(os.path.join(home, "tmp", WORKING + "*")))


def case_settings(program, home):
    conf = os.path.join(home, ".config", "Lumetra", "Ostrel.conf")
    note = os.path.join(home, ".local", "share", "Lumetra", "Ostrel", "settings-not-written")
    utf16 = "[user]\nlast_game=139\n".encode("utf-16")
    with open(conf, "wb") as f:
        f.write(utf16)
    # What runs killed long ago left: a copy of the records each.
    for leftover in (os.path.join(home, ".config", "Lumetra", WORKING + "killed"),
                     os.path.join(home, "tmp", WORKING + "killed")):
        os.mkdir(leftover)
        with open(os.path.join(leftover, "settings.conf"), "w") as f:
            f.write("[records]\nlevel_137=1\n")

    # 1. The unreadable file is kept aside and named; the leftovers go.
    run = Run(program, home)
    try:
        run.message()
        aside = glob.glob(conf + ".unreadable-*")
        if len(aside) != 1 or open(aside[0], "rb").read() != utf16:
            e2e.fail("the UTF-16 settings file was not kept aside whole: %s" % aside)
        first = working_folders(home)
        if len(first) != 1 or not first[0].startswith(os.path.dirname(conf)) or first[0].endswith("killed"):
            e2e.fail("the working copy is not one folder beside the settings: %s" % first)
        # Killed: its working copy stays behind.
        run.game.kill()
        run.game.wait()
        output = run.game.stdout.read().decode(errors="replace")
        if ("settings not read: %s: " % conf) not in output or aside[0] not in output:
            e2e.fail("no word of the settings kept aside:\n" + output)
    finally:
        run.stop()

    # 2. Under a file-size limit the settings cannot be written: Ctrl+Q tells it.
    with open(conf, "wb") as f:
        f.write(OLD_SETTINGS)
    run = Run(program, home, limit=SMALL_FILES)
    try:
        window = run.window(e2e.MAIN_WINDOW)
        now = working_folders(home)
        if len(now) != 1 or now == first:
            e2e.fail("the killed run's working copy was not removed at the next start: %s, then %s" % (first, now))
        run.focus(window)
        run.keys("ctrl+q")
        question = run.message()
        run.keys("alt+n")
        run.message(not_this=question)
        run.keys("Return")
        output = e2e.wait_for_exit(run.game, "Ctrl+Q with settings that cannot be written")
        if ("settings not written: %s: " % conf) not in output:
            e2e.fail("no word of the settings not written at Ctrl+Q:\n" + output)
        if open(conf, "rb").read() != OLD_SETTINGS or os.path.exists(note):
            e2e.fail("the settings changed, or a note was left, although the player was told")
    finally:
        run.stop()

    # 3. The same at SIGTERM: nobody to tell, a note for the next start.
    run = Run(program, home, limit=SMALL_FILES)
    try:
        run.window(e2e.MAIN_WINDOW)
        time.sleep(0.5)
        output = run.end(signal.SIGTERM, "SIGTERM with settings that cannot be written")
        if ("settings not written: %s: " % conf) not in output or not os.path.exists(note):
            e2e.fail("no note of the settings not written at SIGTERM:\n" + output)
        if open(conf, "rb").read() != OLD_SETTINGS:
            e2e.fail("the old settings changed under the file-size limit")
    finally:
        run.stop()

    # 4. The next start tells it once; its own settings are written.
    run = Run(program, home)
    try:
        run.message()
        output = run.end(signal.SIGTERM, "SIGTERM after the note was told")
        if ("settings not written at the last end: %s: " % conf) not in output:
            e2e.fail("the next start did not tell of the settings not written:\n" + output)
        if os.path.exists(note):
            e2e.fail("the note is still there after it was told:\n" + output)
        settings = settings_of(home)
        if "window" not in settings or settings.get("notes", {}).get("kept") != "x" * 100:
            e2e.fail("the settings were not written over the old ones once they could be: %s" % settings)
        if working_folders(home):
            e2e.fail("working copies left after the run ended: %s" % working_folders(home))
    finally:
        run.stop()
    print("ok: UTF-16 settings kept aside as %s; a killed run's working copy removed at the next start; "
          "unwritten settings told at Ctrl+Q, and after SIGTERM at the next start" % os.path.basename(aside[0]))


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    case = sys.argv[2]
    cases = {"design": case_design, "settings": case_settings}
    if case not in cases:
        print("unknown case " + case)
        return 2
    home = fresh_home(case)
    try:
        cases[case](program, home)
    finally:
        shutil.rmtree(home, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
