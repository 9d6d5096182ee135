#!/usr/bin/env python3
"""Lists what is unfinished or wrong in the game's translations (.ts files).

For every message of every file named: not yet translated (unfinished), no
longer in the sources (obsolete or vanished), a plural form left empty, a
place marker (%1, %n) missing or added, a keyboard mnemonic (&) lost or
doubled. Exits 1 if anything is listed, 0 otherwise.
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

MARKERS = re.compile(r"%(?:n|L?[1-9][0-9]?)")
MNEMONIC = re.compile(r"&(?!&)(?=\S)")


def markers(text):
    return sorted(set(m.replace("L", "") for m in MARKERS.findall(text)))


def mnemonics(text):
    return len(MNEMONIC.findall(text.replace("&&", "")))


def check(path):
    problems = []
    finished = 0
    root = ElementTree.parse(path).getroot()
    if not root.get("language"):
        problems.append("no language named in the file")
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            where = f'{name}: "{source}"'
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("obsolete", "vanished"):
                problems.append(f"obsolete: {where}")
                continue
            if kind == "unfinished":
                problems.append(f"unfinished: {where}")
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            if not forms or any(not form.strip() for form in forms):
                problems.append(f"empty translation or plural form: {where}")
                continue
            before = len(problems)
            for form in forms:
                # A plural form may leave the number out ("one piece"), never add one.
                wanted = markers(source)
                got = markers(form)
                if message.get("numerus") == "yes" and "%n" in wanted and "%n" not in got:
                    got = sorted(set(got) | {"%n"})
                if got != wanted:
                    problems.append(f"place markers {got} instead of {wanted}: {where} -> \"{form}\"")
                if mnemonics(source) != mnemonics(form):
                    problems.append(f"mnemonic (&) lost or doubled: {where} -> \"{form}\"")
            if len(problems) == before:
                finished += 1
    return finished, problems


def main(paths):
    failed = False
    for path in paths:
        finished, problems = check(path)
        name = path.rsplit("/", 1)[-1]
        print(f"{name}: {finished} finished, {len(problems)} to do")
        for problem in problems:
            print(f"  {problem}")
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
