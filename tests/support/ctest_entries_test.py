# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What ctest registers in a build folder: every entry has a timeout of its own, so that a hang
ends within it rather than after ctest's 25 minutes, and every widget test is run one test
function per entry named after it, each listed function in one at least. (Another test may run
a widget test whole, for what the whole run does.)

Usage: ctest_entries_test.py CTEST BUILD_FOLDER
"""

import json
import pathlib
import subprocess
import sys
import unittest

CTEST = None
BUILD = None


def registered():
    shown = subprocess.run([CTEST, "--test-dir", BUILD, "--show-only=json-v1"], check=True,
                           capture_output=True, text=True)
    return json.loads(shown.stdout)["tests"]


class CtestEntriesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tests = registered()

    def test_every_entry_has_a_timeout(self):
        untimed = [test["name"] for test in self.tests
                   if "TIMEOUT" not in {p["name"] for p in test.get("properties", [])}]
        self.assertEqual(untimed, [])

    def test_every_widget_test_runs_one_function_per_entry(self):
        if WIDGETS != "ON":
            self.skipTest("a build without Qt has no widget tests")
        listings = sorted(pathlib.Path(BUILD).rglob("*.functions"))
        self.assertTrue(listings, "no widget test lists its functions")
        for listing in listings:
            with self.subTest(executable=listing.stem):
                functions = set(listing.read_text().split())
                run = set()
                for test in self.tests:
                    if not test["name"].startswith(listing.stem):
                        continue
                    command = test.get("command", [])
                    for at, word in enumerate(command):
                        if pathlib.Path(word).name == listing.stem:
                            self.assertEqual(len(command), at + 2, test["name"])
                            self.assertIn(command[at + 1], functions, test["name"])
                            run.add(command[at + 1])
                self.assertEqual(run, functions)


if __name__ == "__main__":
    CTEST, BUILD, WIDGETS = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1])
