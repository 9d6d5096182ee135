#!/usr/bin/env python3
"""Checks the translated help pages against the English ones: every language
folder of the help holds every page, each page keeps the English page's
elements and links in the same order, says it is UTF-8, is built into the
program (help.qrc), and the language's translation names the folder.

usage: check_help.py HELP_DIR TRANSLATIONS_DIR
       check_help.py --self-test HELP_DIR TRANSLATIONS_DIR
The self-test breaks copies of the pages in each way the check looks for and
fails unless the check finds every fault.
"""
import html.parser
import os
import re
import shutil
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


class Outline(html.parser.HTMLParser):
    """The elements of a page in order, with their links, without the text."""

    def __init__(self):
        super().__init__()
        self.tags = []
        self.links = []
        self.charset = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "meta":
            self.charset = self.charset or (attrs.get("charset") or "").lower() == "utf-8"
            return
        self.tags.append(tag)
        if "href" in attrs:
            self.links.append(attrs["href"])


def outline(path):
    parser = Outline()
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    return parser


def help_language(ts_path):
    """What the translation gives for the help pages' folder, or None."""
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        if context.findtext("name") != "CHelpWindow":
            continue
        for message in context.iter("message"):
            if message.findtext("source") == "en":
                return message.findtext("translation")
    return None


def check(help_dir, translations_dir):
    faults = []
    english = sorted(name for name in os.listdir(help_dir) if name.endswith(".html"))
    qrc = open(os.path.join(help_dir, "help.qrc"), encoding="utf-8").read()
    built = set(re.findall(r"<file>([^<]+)</file>", qrc))
    languages = sorted(name for name in os.listdir(help_dir) if os.path.isdir(os.path.join(help_dir, name)))
    if not languages:
        faults.append("no translated help pages")
    for language in languages:
        ts = os.path.join(translations_dir, "ostrel_%s.ts" % language)
        if not os.path.exists(ts):
            faults.append("%s: help pages of a language the game does not speak" % language)
        elif help_language(ts) != language:
            faults.append("%s: the translation names %r as its help folder" % (language, help_language(ts)))
        for name in english:
            page = os.path.join(language, name)
            if page not in built:
                faults.append("%s: not in help.qrc" % page)
            path = os.path.join(help_dir, page)
            if not os.path.exists(path):
                faults.append("%s: missing" % page)
                continue
            try:
                theirs = outline(path)
            except UnicodeDecodeError:
                faults.append("%s: not UTF-8" % page)
                continue
            ours = outline(os.path.join(help_dir, name))
            if not theirs.charset:
                faults.append("%s: no <meta charset=\"utf-8\">" % page)
            if theirs.links != ours.links:
                faults.append("%s: links %s, the English page has %s" % (page, theirs.links, ours.links))
            if theirs.tags != ours.tags:
                faults.append("%s: its elements differ from the English page's" % page)
        extra = sorted(set(os.listdir(os.path.join(help_dir, language))) - set(english))
        for name in extra:
            faults.append("%s/%s: no English page of that name" % (language, name))
    for ts in sorted(os.listdir(translations_dir)):
        match = re.fullmatch(r"ostrel_(\w+)\.ts", ts)
        if match and match.group(1) != "en" and match.group(1) not in languages:
            faults.append("%s: no help pages" % match.group(1))
    return faults


def self_test(help_dir, translations_dir):
    """Each fault put into a copy must be reported; the copies as they are, not."""
    language = sorted(name for name in os.listdir(help_dir) if os.path.isdir(os.path.join(help_dir, name)))[0]

    def edit(path, old, new):
        text = open(path, encoding="utf-8").read()
        if old not in text:
            raise SystemExit("self-test: %r not in %s" % (old, path))
        open(path, "w", encoding="utf-8").write(text.replace(old, new, 1))

    faults = {
        "missing": lambda h, t: os.remove(os.path.join(h, language, "play.html")),
        "links": lambda h, t: edit(os.path.join(h, language, "index.html"), 'href="play.html"', 'href="plays.html"'),
        "elements": lambda h, t: edit(os.path.join(h, language, "files.html"), "</p>", "</p><p></p>"),
        "no <meta charset": lambda h, t: edit(os.path.join(h, language, "levels.html"), "charset", "chars"),
        "not in help.qrc": lambda h, t: edit(os.path.join(h, "help.qrc"), "<file>%s/menus.html</file>" % language, ""),
        "as its help folder": lambda h, t: edit(os.path.join(t, "ostrel_%s.ts" % language),
                                                "<translation>%s</translation>" % language,
                                                "<translation>en</translation>"),
    }
    failed = []
    for said, fault in faults.items():
        work = tempfile.mkdtemp(prefix="ostrel-help-check-")
        try:
            h, t = os.path.join(work, "help"), os.path.join(work, "translations")
            shutil.copytree(help_dir, h)
            shutil.copytree(translations_dir, t)
            if check(h, t):
                failed.append("the unbroken copy is reported: %s" % check(h, t))
            fault(h, t)
            found = check(h, t)
            if not any(said in line for line in found):
                failed.append("%r not reported; reported: %s" % (said, found))
        finally:
            shutil.rmtree(work)
    return failed


def main():
    args = sys.argv[1:]
    testing = args[:1] == ["--self-test"]
    if testing:
        args = args[1:]
    if len(args) != 2:
        print(__doc__)
        return 2
    faults = self_test(*args) if testing else check(*args)
    for fault in faults:
        print(fault)
    if not faults:
        print("help pages: %s" % ("every fault found" if testing else "every language complete"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
