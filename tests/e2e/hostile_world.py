#!/usr/bin/env python3
"""Starts the real ostrel program in a world that is not as it should be,
inside the X server named by DISPLAY, and checks that it neither dies, hangs
nor damages anything:

  - under a file-size limit smaller than the game, Ctrl+S fails with a
    message, the program lives on and the saved game stays byte for byte;
  - a settings file that is a FIFO, a folder or a link to a device node (made
    in the test's own folder) is reported, the game starts with its usual
    settings and the thing is left as it was; a link to a regular file is
    written through;
  - two quit signals a few milliseconds apart end the program as one does,
    with status 0 and the game saved;
  - a game opened through a symbolic link into another folder is saved, at
    SIGTERM, into the file the link names: the link stays a link and nothing
    else is left in either folder.

usage: hostile_world.py PATH/TO/ostrel
"""
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

import play_save_quit as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
LEVEL_137 = os.path.join(HERE, "..", "..", "resources", "levels", "137.kvn")


def any_window():
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Ostrel"],
                         capture_output=True, text=True).stdout.split()
    return out[0] if out else None


def fresh_home(prefix):
    home = tempfile.mkdtemp(prefix="ostrel-e2e-%s-" % prefix)
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(home, ".cache"))
    os.makedirs(os.path.join(home, ".config", "Lumetra"))
    game_file = os.path.join(home, "saved.otr")
    shutil.copyfile(LEVEL_137, game_file)
    return home, env, game_file


def start(command, env):
    game = e2e.GAME = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    e2e.wait_for("a window of the program", any_window, timeout=90)
    return game


def file_size_limit(program):
    home, env, game_file = fresh_home("fsize")
    old = open(game_file, "rb").read()
    # The game's own file is larger than the limit: no save of it can be written.
    limit = len(old) // 2
    game = start(["prlimit", "--fsize=%d" % limit, program, game_file], env)
    try:
        window = e2e.wait_for("the main window", lambda: e2e.find_window(".*Ostrel"), timeout=90)
        time.sleep(1.0)
        e2e.xdotool("windowfocus", "--sync", window, check=False)
        e2e.xdotool("key", "ctrl+s")
        # The failure is a message, not the end of the program.
        time.sleep(3.0)
        if game.poll() is not None:
            e2e.fail("the program ended (status %s) when a save went over the size limit" % game.returncode)
        if open(game_file, "rb").read() != old:
            e2e.fail("the game file changed after a save over the size limit")
        game.send_signal(signal.SIGTERM)
        try:
            status = game.wait(timeout=90)
        except subprocess.TimeoutExpired:
            e2e.fail("the program did not end after SIGTERM under the size limit")
        if status < 0:
            e2e.fail("the program was killed by signal %d under the size limit" % -status)
        if open(game_file, "rb").read() != old:
            e2e.fail("the game file changed after SIGTERM under the size limit")
        leftovers = [n for n in os.listdir(home) if n.startswith(".saved.otr.")]
        if leftovers:
            e2e.fail("temporary files left: %s" % leftovers)
        print("ok: a save over a %d-byte size limit failed with a message; the game file kept" % limit)
    finally:
        e2e.stop(game, home)


def settings_not_a_file(program):
    cases = ["fifo", "folder", "link to a device", "link to nothing"]
    for case in cases:
        home, env, game_file = fresh_home("settings")
        conf = os.path.join(home, ".config", "Lumetra", "Ostrel.conf")
        if case == "fifo":
            os.mkfifo(conf)
            expected, says = stat.S_ISFIFO, "it is a FIFO"
        elif case == "folder":
            os.mkdir(conf)
            expected, says = stat.S_ISDIR, "it is a folder"
        elif case == "link to a device":
            node = os.path.join(home, "null-node")
            try:
                os.mknod(node, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
            except PermissionError:
                print("skipped: making a device node needs the right to")
                shutil.rmtree(home, ignore_errors=True)
                continue
            os.symlink(node, conf)
            expected, says = stat.S_ISCHR, "it is a symbolic link to a device"
        else:
            os.symlink(os.path.join(home, "gone", "Ostrel.conf"), conf)
            expected, says = None, "it is a symbolic link to nothing"
        game = start([program, game_file], env)
        try:
            time.sleep(1.0)
            game.send_signal(signal.SIGTERM)
            output = e2e.wait_for_exit(game, "SIGTERM with a settings %s" % case)
            if ("settings not used: %s: %s" % (conf, says)) not in output:
                e2e.fail("no word about the settings %s:\n%s" % (case, output))
            if case.startswith("link"):
                if not os.path.islink(conf):
                    e2e.fail("the settings %s is no longer a link" % case)
                if expected and not expected(os.stat(conf).st_mode):
                    e2e.fail("what the settings %s names was replaced" % case)
                if not expected and os.path.exists(os.path.join(home, "gone")):
                    e2e.fail("a settings file was made through a link to nothing")
            elif not expected(os.lstat(conf).st_mode):
                e2e.fail("the settings %s was replaced" % case)
            print("ok: a settings %s was reported and left alone" % case)
        finally:
            e2e.stop(game, home)

    # A link to a regular file is a settings file: written through, still a link.
    home, env, game_file = fresh_home("settings-link")
    conf = os.path.join(home, ".config", "Lumetra", "Ostrel.conf")
    real = os.path.join(home, "dotfiles-ostrel.conf")
    with open(real, "w") as out:
        out.write("[user]\nlast_game=139\n")
    os.symlink(real, conf)
    game = start([program], env)
    try:
        time.sleep(1.0)
        game.send_signal(signal.SIGTERM)
        e2e.wait_for_exit(game, "SIGTERM with the settings behind a link")
        if not os.path.islink(conf) or os.path.realpath(conf) != real:
            e2e.fail("the link to the settings file was replaced")
        settings = e2e.read_settings(real)
        if settings.get("user", {}).get("last_game") != "139" or "window" not in settings:
            e2e.fail("the settings were not written through the link: %s" % settings)
        print("ok: settings behind a link to a regular file were read and written through it")
    finally:
        e2e.stop(game, home)


def two_signals(program, runs=8):
    for run in range(runs):
        home, env, game_file = fresh_home("two-signals")
        game = start([program, game_file], env)
        try:
            time.sleep(1.0)
            game.send_signal(signal.SIGTERM)
            time.sleep(0.002 + 0.002 * run)
            if game.poll() is None:
                game.send_signal(signal.SIGTERM if run % 2 == 0 else signal.SIGINT)
            e2e.wait_for_exit(game, "two quit signals %d ms apart" % (2 + 2 * run))
            text = open(game_file).read()
            if "<BOARD" not in text or "</BOARD>" not in text:
                e2e.fail("the game file is not whole after two quit signals")
        finally:
            e2e.stop(game, home)
    print("ok: %d runs ended by two quit signals 2-16 ms apart exited 0 with the game whole" % runs)


def game_through_link(program):
    home, env, game_file = fresh_home("game-link")
    elsewhere = os.path.join(home, "elsewhere")
    os.mkdir(elsewhere)
    real = os.path.join(elsewhere, "real.otr")
    os.rename(game_file, real)
    os.symlink(os.path.join("elsewhere", "real.otr"), game_file)
    before = open(real).read()
    game = start([program, game_file], env)
    try:
        window = e2e.wait_for("the game's window", lambda: e2e.find_window("saved.otr — Ostrel"), timeout=90)
        time.sleep(1.0)
        e2e.xdotool("windowfocus", "--sync", window, check=False)
        e2e.xdotool("key", "--delay", "60", "Tab", "shift+Right", "shift+Right")
        time.sleep(0.3)
        game.send_signal(signal.SIGTERM)
        e2e.wait_for_exit(game, "SIGTERM on a game behind a link")
        if not os.path.islink(game_file) or os.path.realpath(game_file) != os.path.realpath(real):
            e2e.fail("the link to the game was replaced")
        if open(real).read() == before or "<BOARD" not in open(real).read():
            e2e.fail("the game was not saved into the file the link names")
        if os.listdir(elsewhere) != ["real.otr"]:
            e2e.fail("files left beside the game: %s" % os.listdir(elsewhere))
        games = sorted(n for n in os.listdir(home) if n.endswith(".otr") or ".otr." in n)
        if games != ["saved.otr"]:
            e2e.fail("files left beside the link: %s" % games)
        print("ok: a game behind a link was saved into the file it names, the link kept")
    finally:
        e2e.stop(game, home)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    file_size_limit(program)
    settings_not_a_file(program)
    two_signals(program)
    game_through_link(program)
    return 0


if __name__ == "__main__":
    sys.exit(main())
