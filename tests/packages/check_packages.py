#!/usr/bin/env python3
"""Checks that a package list names every Debian package a finished build used.

Collects the files under /usr that the build and its programs really used:
  - the headers the compiler read (Ninja's dependency log),
  - the CMake files configuring read (the inputs of build.ninja's regeneration),
  - the programs and libraries CMakeCache.txt names,
  - the programs the tests start (ctest's test commands),
  - the shared libraries the built programs and libraries load (ldd),
  - what the game maps once its window is up: Qt's platform plugin, the Mesa
    driver, fonts (needs a display: run it under xvfb-run),
  - what `ostrel-cli render` loads to draw offscreen through EGL.
Each file is mapped to its package with dpkg-query -S. A package passes when it
is listed, or pulled in by the Depends/Pre-Depends of a listed, essential or
priority-required package (those are on every Debian system). Recommends and
Suggests do not count: tools/install-deps.sh installs without them.

usage: check_packages.py BUILD_DIR PACKAGE_LIST
Exits 1 naming each package that is missing from the list.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SYSTEM_PREFIXES = ("/usr/", "/lib/", "/lib64/", "/bin/", "/sbin/")


def run(command, **kwargs):
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        raise RuntimeError("%s failed (%d):\n%s" % (" ".join(command), result.returncode, result.stderr))
    return result.stdout


def absolute_paths(words):
    """The words that are absolute paths of system files, normalised."""
    return {os.path.normpath(w) for w in words if w.startswith(SYSTEM_PREFIXES)}


# ---- what the build used ----------------------------------------------------

def headers_read(build_dir):
    out = run(["ninja", "-C", build_dir, "-t", "deps"])
    return absolute_paths(line.strip() for line in out.splitlines() if line.startswith(" "))


def cmake_files_read(build_dir):
    out = run(["ninja", "-C", build_dir, "-t", "query", "build.ninja"])
    return absolute_paths(line.strip().lstrip("|").strip() for line in out.splitlines())


def files_named_in_cache(build_dir):
    values = []
    with open(os.path.join(build_dir, "CMakeCache.txt")) as cache:
        for line in cache:
            match = re.match(r"^[A-Za-z_][^:=]*:[A-Z]+=(.*)$", line.rstrip("\n"))
            if match:
                values.extend(match.group(1).split(";"))
    return {path for path in absolute_paths(values) if os.path.isfile(path)}


def programs_tests_start(build_dir):
    tests = json.loads(run(["ctest", "--show-only=json-v1"], cwd=build_dir))["tests"]
    words = set()
    for test in tests:
        command = test.get("command", [])
        if command and "/" not in command[0]:
            command = [shutil.which(command[0]) or command[0]] + command[1:]
        words.update(command)
    return {path for path in absolute_paths(words) if os.path.isfile(path)}


def elf_files(build_dir):
    for folder, dirs, files in os.walk(build_dir):
        dirs[:] = [d for d in dirs if d != "CMakeFiles"]  # compiler probes
        for name in files:
            path = os.path.join(folder, name)
            if os.access(path, os.X_OK) or ".so" in name:
                with open(path, "rb") as f:
                    if f.read(4) == b"\x7fELF":
                        yield path


def libraries_linked(build_dir):
    binaries = sorted(elf_files(build_dir))
    # ldd exits non-zero when one of several files is not dynamic; its output
    # for the others is still whole.
    out = subprocess.run(["ldd", *binaries], capture_output=True, text=True).stdout
    return absolute_paths(re.findall(r"(/\S+) \(0x", out))


def probe_environment(**extra):
    """The environment for a program run only to see what it loads: under
    AddressSanitizer, the blocks Mesa keeps for good are not this check's
    business."""
    asan = os.environ.get("ASAN_OPTIONS")
    return dict(os.environ, ASAN_OPTIONS=(asan + ":" if asan else "") + "detect_leaks=0", **extra)


def wait_until(predicate, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if predicate():
            return True
        time.sleep(0.2)
    return False


def mapped_files(pid):
    try:
        with open("/proc/%d/maps" % pid) as maps:
            return absolute_paths(fields[5] for fields in map(str.split, maps) if len(fields) == 6)
    except OSError:  # the process has ended
        return set()


def what_the_game_maps(build_dir, home):
    """Starts the game on a fresh home and reads its memory map once the window
    is up and drawn: the libraries Qt and Mesa load at run time and the fonts."""
    game = os.path.join(build_dir, "app", "ostrel")
    env = probe_environment(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                            XDG_DATA_HOME=os.path.join(home, ".local/share"),
                            XDG_CACHE_HOME=os.path.join(home, ".cache"))
    mapped = set()
    with open(os.path.join(home, "game-output"), "w+") as output:
        process = subprocess.Popen([game], env=env, stdout=output, stderr=subprocess.STDOUT)
        search = ["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)]

        def drawing():  # the window is shown and the GL driver is loaded
            mapped.update(mapped_files(process.pid))
            return process.poll() is not None or (any("/dri/" in path for path in mapped) and
                                                   subprocess.run(search, capture_output=True).returncode == 0)
        try:
            if wait_until(drawing, 60) and process.poll() is None:
                time.sleep(1)  # the first frame, with its text, is drawn by now
                mapped.update(mapped_files(process.pid))
        finally:
            process.kill()
            process.wait()
        if process.returncode != -9 or not any("/dri/" in path for path in mapped):
            output.seek(0)
            raise RuntimeError("the game did not come up drawing with a Mesa driver:\n" + output.read())
    return mapped | {shutil.which("xdotool")}


def what_offscreen_drawing_loads(build_dir, scratch):
    """Renders a level with ostrel-cli, which loads EGL's vendor library and the
    Mesa driver through dlopen; the dynamic loader names every object it starts."""
    log = os.path.join(scratch, "ld")
    env = probe_environment(LD_DEBUG="libs", LD_DEBUG_OUTPUT=log)
    run([os.path.join(build_dir, "cli", "ostrel-cli"), "render", "--level", "137", "--size", "64x48",
         "--out", os.path.join(scratch, "level.png")], env=env)
    loaded = set()
    for name in os.listdir(scratch):
        if name.startswith("ld."):
            with open(os.path.join(scratch, name)) as f:
                loaded |= absolute_paths(re.findall(r"calling init: (\S+)", f.read()))
    if not any("/dri/" in path for path in loaded):
        raise RuntimeError("ostrel-cli drew without a Mesa driver?")
    return loaded


def files_used(build_dir):
    """Maps each system file used to how it was used."""
    sources = {
        "header": headers_read(build_dir),
        "CMake file": cmake_files_read(build_dir),
        "named in CMakeCache.txt": files_named_in_cache(build_dir),
        "started by a test": programs_tests_start(build_dir),
        "linked": libraries_linked(build_dir),
    }
    with tempfile.TemporaryDirectory() as scratch:
        sources["loaded by the game"] = what_the_game_maps(build_dir, scratch)
        sources["loaded by ostrel-cli render"] = what_offscreen_drawing_loads(build_dir, scratch)
    used = {}
    for how, paths in sources.items():
        for path in paths:
            used.setdefault(path, how)
    return used


# ---- who owns them ----------------------------------------------------------

def other_names(path):
    """Where dpkg may know the file from: the other side of merged /usr, and
    what a symbolic link (an alternative, say) points to."""
    names = []
    for candidate in (path, os.path.realpath(path)):
        if candidate.startswith("/usr/"):
            names.append(candidate[4:])
        elif candidate.startswith(("/lib", "/bin/", "/sbin/")):
            names.append("/usr" + candidate)
        names.append(candidate)
    return [n for n in dict.fromkeys(names) if n != path]


def owners(paths):
    """Maps the paths dpkg knows to the names of the packages that hold them."""
    out = subprocess.run(["dpkg-query", "-S", *paths], capture_output=True, text=True).stdout
    found = {}
    for line in out.splitlines():
        if line.startswith("diversion "):
            continue
        packages, _, path = line.partition(": ")
        found[path] = {p.strip().split(":")[0] for p in packages.split(",")}
    return found


def packages_of(paths):
    found = owners(sorted(paths))
    unknown = [p for p in paths if p not in found]
    retry = {name: path for path in unknown for name in other_names(path)}
    if retry:
        for name, packages in owners(sorted(retry)).items():
            found.setdefault(retry[name], packages)
    return found


# ---- what a listed package brings along -------------------------------------

def installed_packages(status_file="/var/lib/dpkg/status"):
    """Installed packages by name: their dependencies (a list of alternatives
    per entry, versions and architectures left out), and whether every system
    has them."""
    with open(status_file, encoding="utf-8") as f:
        paragraphs = f.read().split("\n\n")
    packages, providers = {}, {}
    for paragraph in paragraphs:
        fields = dict(re.findall(r"^([\w-]+): ?(.*(?:\n .*)*)", paragraph, re.M))
        if not fields.get("Status", "").endswith(" installed"):
            continue
        name = fields["Package"]
        entry = packages.setdefault(name, {"depends": [], "base": False})
        for field in ("Pre-Depends", "Depends"):
            for clause in filter(None, (c.strip() for c in fields.get(field, "").split(","))):
                entry["depends"].append([bare_name(alt) for alt in clause.split("|")])
        entry["base"] |= fields.get("Essential") == "yes" or fields.get("Priority") == "required"
        for virtual in filter(None, fields.get("Provides", "").split(",")):
            providers.setdefault(bare_name(virtual), set()).add(name)
    return packages, providers


def bare_name(relation):
    return re.split(r"[\s(:]", relation.strip(), maxsplit=1)[0]


def closure(seeds, packages, providers):
    """The seeds and everything their Depends and Pre-Depends pull in. Of
    alternatives the first one installed counts; a virtual package counts as
    every installed package that provides it."""
    present, todo = set(), list(seeds)
    while todo:
        name = todo.pop()
        if name in present or name not in packages:
            continue
        present.add(name)
        for alternatives in packages[name]["depends"]:
            for alternative in alternatives:
                chosen = [alternative] if alternative in packages else sorted(providers.get(alternative, ()))
                if chosen:
                    todo.extend(chosen)
                    break
    return present


def read_list(path):
    with open(path) as f:
        return [line.split("#")[0].strip() for line in f if line.split("#")[0].strip()]


# ---- the check --------------------------------------------------------------

def main(build_dir, list_path):
    started = time.monotonic()
    listed = read_list(list_path)
    packages, providers = installed_packages()
    not_installed = [p for p in listed if p not in packages]
    base = [name for name, entry in packages.items() if entry["base"]]
    present = closure(listed + base, packages, providers)

    used = files_used(build_dir)
    owned = packages_of(used)
    needed_by = {}  # package missing from the list -> the files it was needed for
    for path, holders in owned.items():
        if not holders & present:
            for package in holders:
                needed_by.setdefault(package, []).append(path)
    missing = sorted(needed_by)
    seen = set().union(*owned.values())

    print("%d system files used, from %d packages (%.1f s)" % (len(used), len(seen), time.monotonic() - started))
    unowned = sorted(set(used) - set(owned))
    if unowned:
        print("Not from any package (left alone): " + ", ".join(unowned))
    unseen = sorted(set(listed) - seen)
    if unseen:
        print("Listed, no file of theirs seen here (used by scripts, or through their dependencies): "
              + " ".join(unseen))
    if not_installed:
        print("Listed but not installed (tools/install-deps.sh installs them): " + " ".join(not_installed))
    for package in missing:
        paths = sorted(needed_by[package])
        print("MISSING %s: needed for %s (%s)%s" % (package, paths[0], used[paths[0]],
                                                     " and %d more files" % (len(paths) - 1) if len(paths) > 1 else ""))
    if missing:
        print("%d packages missing from %s: %s" % (len(missing), list_path, " ".join(missing)))
        return 1
    print("Every package used is in %s or pulled in by one listed there." % list_path)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
