# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A build step and a widget test leave nothing in the temporary folder: the icon rendered as
the build renders it, and a widget test whose file dialogs write Qt's settings, each run with a
temporary folder of its own, no XDG_RUNTIME_DIR and no session bus.

Usage: temporary_folder_test.py RENDER_ICON ICON.svg WIDGET_TEST
"""

import os
import subprocess
import sys
import tempfile
import unittest

RENDER_ICON = ICON = WIDGET_TEST = None


def run_leaving(test, command):
    """What the command leaves in its temporary folder, once it has ended well."""
    scratch = tempfile.TemporaryDirectory()
    test.addCleanup(scratch.cleanup)
    env = {k: v for k, v in os.environ.items()
           if k not in ("XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORM")}
    env["TMPDIR"] = scratch.name
    ended = subprocess.run(command, env=env, capture_output=True, text=True, timeout=120,
                           check=False)
    test.assertEqual(ended.returncode, 0, ended.stdout + ended.stderr)
    left = []
    for folder, folders, files in os.walk(scratch.name):
        left += [os.path.relpath(os.path.join(folder, name), scratch.name)
                 for name in folders + files]
    return left


class TemporaryFolder(unittest.TestCase):
    def test_the_icon_rendering_leaves_nothing(self):
        with tempfile.TemporaryDirectory() as out:
            self.assertEqual(run_leaving(self, [RENDER_ICON, ICON, "16",
                                                os.path.join(out, "icon.png")]), [])

    def test_a_widget_test_leaves_nothing(self):
        self.assertEqual(run_leaving(self, [WIDGET_TEST]), [])


if __name__ == "__main__":
    RENDER_ICON, ICON, WIDGET_TEST = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1])
