#!/usr/bin/env python3
"""What a listed package brings along, read from a small dpkg status file: only
Depends and Pre-Depends, the first installed alternative, providers of virtual
packages, and only packages that are installed."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_packages import closure, installed_packages  # noqa: E402

STATUS = """\
Package: game
Status: install ok installed
Priority: optional
Pre-Depends: loader
Depends: libgood (>= 1.2), libgone:any | libfallback, font-provider-wanted,
 first-choice | second-choice
Recommends: extras
Suggests: docs

Package: loader
Status: install ok installed

Package: libgood
Architecture: amd64
Status: install ok installed
Depends: libdeep

Package: libgood
Architecture: i386
Status: install ok installed
Depends: libdeep-i386-only

Package: libdeep
Status: install ok installed

Package: libdeep-i386-only
Status: install ok installed

Package: libfallback
Status: install ok installed

Package: fonts-some
Status: install ok installed
Provides: font-provider-wanted (= 1)

Package: first-choice
Status: install ok installed

Package: second-choice
Status: install ok installed

Package: extras
Status: install ok installed

Package: docs
Status: install ok installed

Package: libgone
Status: deinstall ok config-files

Package: coreutils
Status: install ok installed
Essential: yes
Depends: libacl

Package: libacl
Status: install ok installed
Priority: required
"""


class ClosureTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.NamedTemporaryFile("w", suffix=".status", delete=False) as f:
            f.write(STATUS)
        cls.packages, cls.providers = installed_packages(f.name)
        os.unlink(f.name)

    def test_what_a_package_brings_along(self):
        cases = [
            # seeds, pulled in, left out
            (["game"], ["game", "loader", "libgood", "libdeep", "libfallback", "fonts-some", "first-choice"],
             ["extras", "docs", "second-choice", "libgone", "coreutils"]),
            (["libgood"], ["libdeep", "libdeep-i386-only"], ["game", "loader"]),
            (["libgone", "not-a-package"], [], ["libgone", "not-a-package"]),
        ]
        for seeds, pulled_in, left_out in cases:
            with self.subTest(seeds=seeds):
                present = closure(seeds, self.packages, self.providers)
                self.assertEqual(set(pulled_in) - present, set())
                self.assertEqual(set(left_out) & present, set())

    def test_essential_and_required_packages_are_on_every_system(self):
        base = {name for name, entry in self.packages.items() if entry["base"]}
        self.assertEqual(base, {"coreutils", "libacl"})


if __name__ == "__main__":
    unittest.main()
