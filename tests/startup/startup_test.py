# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The built program started as a user or a hostile environment starts it: for its help or
version, with no display it can open, no runtime directory, a window closed, a signal, an X
server that goes away. It must answer without a display, end with a clear Italian line where it
cannot start, and leave nothing in the temporary folder.

Usage: startup_test.py PROGRAM VERSION  (DISPLAY names the tests' X server, with its window
manager; VERSION is the project's)
"""

import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = None
VERSION = None
NO_DISPLAY = "catena: impossibile aprire uno schermo grafico; provato: "


def abstract_x_sockets():
    """The X servers listening in the abstract socket namespace, which a chroot or a container
    sharing the network namespace sees although its /tmp does not show them."""
    with open("/proc/net/unix") as table:
        return {line.split()[-1] for line in table if "@/tmp/.X11-unix/X" in line}


def free_display_number():
    """A display number that no X server on this machine uses."""
    taken = abstract_x_sockets()
    for number in range(170, 270):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and \
                not os.path.exists(f"/tmp/.X{number}-lock") and \
                f"@/tmp/.X11-unix/X{number}" not in taken:
            return number
    raise AssertionError("no free X display number from 170 to 269")


def remove_files_of_display(display):
    number = display.lstrip(":")
    for path in (f"/tmp/.X{number}-lock", f"/tmp/.X11-unix/X{number}"):
        if os.path.lexists(path):
            os.remove(path)


def wait_until(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(f"waited {seconds} s for {what}")
        time.sleep(0.05)


def title_card_mapped(display, pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name",
                            "^Form1$"], env=dict(os.environ, DISPLAY=display),
                           capture_output=True, text=True, check=False)
    return found.stdout.split()


class Start:
    """The program started with no XDG_RUNTIME_DIR, no platform but what changes names, and a
    temporary folder of its own."""

    def __init__(self, test, changes, removed=(), arguments=()):
        self.scratch = tempfile.TemporaryDirectory()
        test.addCleanup(self.scratch.cleanup)
        removed = set(removed) | {"XDG_RUNTIME_DIR", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"}
        env = {k: v for k, v in os.environ.items() if k not in removed}
        env.update(changes, TMPDIR=self.scratch.name)
        self.env = env
        self.process = subprocess.Popen([PROGRAM, *arguments], env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)
        test.addCleanup(self.end)

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.communicate()

    def finish(self, seconds=20):
        out, err = self.process.communicate(timeout=seconds)
        return self.process.returncode, out, err

    def left_behind(self):
        return os.listdir(self.scratch.name)

    def wait_for_title_card(self):
        display = self.env["DISPLAY"]
        wait_until(lambda: title_card_mapped(display, self.process.pid), 30,
                   "the title card on " + display)
        return title_card_mapped(display, self.process.pid)[0]


class CommandLine(unittest.TestCase):
    def test_help_and_version_answer_in_italian_without_a_display(self):
        version = (f"Catena {VERSION}\n"
                   "Copyright (C) 2026 The Catena developers\n"
                   "License GPLv3+: GNU GPL version 3 or later"
                   " <https://gnu.org/licenses/gpl.html>.\n"
                   "This is free software: you are free to change and redistribute it.\n"
                   "There is NO WARRANTY, to the extent permitted by law.\n")
        cases = [
            (["--version"], version),
            (["-v"], version),
            (["--help"], None),
            (["-h"], None),
        ]
        for arguments, expected in cases:
            with self.subTest(arguments[0]):
                env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
                answer = subprocess.run([PROGRAM, *arguments], env=env, capture_output=True,
                                        text=True, timeout=20, check=False)
                self.assertEqual(answer.returncode, 0, answer.stderr)
                self.assertEqual(answer.stderr, "")
                if expected is not None:
                    self.assertEqual(answer.stdout, expected)
                else:
                    self.assertIn("Opzioni:", answer.stdout)
                    self.assertIn("Mostra la versione ed esce.", answer.stdout)
                    self.assertIn("Curve generate da una catena di tre segmenti", answer.stdout)

    def test_an_unknown_option_is_refused_in_italian(self):
        # Qt's own options are taken out first: -platform is no unknown option.
        refused = subprocess.run([PROGRAM, "-platform", "xcb", "--colore"], capture_output=True,
                                 text=True, timeout=20, check=False)
        self.assertEqual(refused.returncode, 1)
        self.assertEqual(refused.stderr, "Catena: Opzione sconosciuta 'colore'.\n")


class Identity(unittest.TestCase):
    def test_the_title_card_carries_the_icon_and_the_class_of_the_desktop_entry(self):
        display = os.environ["DISPLAY"]
        start = Start(self, {"DISPLAY": display, "QT_QPA_PLATFORM": "xcb"})
        window = start.wait_for_title_card()

        def prop(name):
            return subprocess.run(["xprop", "-id", window, name], capture_output=True,
                                  text=True, env=dict(os.environ, DISPLAY=display),
                                  check=True).stdout

        self.assertIn("Icon (16 x 16)", prop("_NET_WM_ICON"))
        self.assertIn("Icon (128 x 128)", prop("_NET_WM_ICON"))
        # The desktop entry's StartupWMClass.
        self.assertEqual(prop("WM_CLASS"), 'WM_CLASS(STRING) = "catena", "Catena"\n')


class NoDisplay(unittest.TestCase):
    def test_each_failed_platform_ends_with_one_italian_line_naming_what_was_tried(self):
        unused = f":{free_display_number()}"
        cases = [
            ("an X display that nobody serves", {"DISPLAY": unused}, (),
             f'lo schermo X "{unused}" (DISPLAY)'),
            ("DISPLAY unset", {}, ("DISPLAY",),
             "lo schermo X, ma DISPLAY non è impostata"),
            ("a platform plugin that is not there", {"QT_QPA_PLATFORM": "nessuna"}, (),
             'la piattaforma "nessuna" (QT_QPA_PLATFORM)'),
            ("a Wayland platform without a compositor",
             {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "catena-nessuno"}, (),
             'lo schermo Wayland "catena-nessuno" (WAYLAND_DISPLAY)'),
        ]
        for why, changes, removed, tried in cases:
            with self.subTest(why):
                start = Start(self, changes, removed)
                status, out, err = start.finish()
                self.assertEqual(status, 1, err)
                self.assertEqual(out, "")
                self.assertEqual(err, NO_DISPLAY + tried + "\n")
                self.assertEqual(start.left_behind(), [])


def processes_naming(path):
    """The processes whose environment names the path, as a program's private runtime directory
    names its temporary folder."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/environ", "rb") as environ:
                if path.encode() in environ.read():
                    with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                        found.append(cmdline.read().replace(b"\0", b" ").decode().strip())
        except OSError:
            continue
    return found


class XSession:
    """An X session of its own, Xvfb and openbox, that no program has yet asked for a session
    bus: D-Bus would launch one for the first, with its files in that program's runtime
    directory."""

    SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                          "x-session")

    def __init__(self, test):
        self.state = tempfile.TemporaryDirectory()
        test.addCleanup(self.state.cleanup)
        folder = os.path.join(self.state.name, "x-session")
        subprocess.run([self.SCRIPT, "start", folder], check=True, timeout=60)
        test.addCleanup(subprocess.run, [self.SCRIPT, "stop", folder], check=True, timeout=60)
        self.display = subprocess.run([self.SCRIPT, "display", folder], check=True,
                                      capture_output=True, text=True).stdout.strip()


class RuntimeDirectory(unittest.TestCase):
    """Qt would leave "runtime-USER" in the temporary folder, and a session bus that D-Bus
    launched would outlive the program with its files in the runtime directory; the program
    leaves nothing, however it ends, without a session bus and with an XDG_RUNTIME_DIR that
    names a file."""

    def test_nothing_is_left_however_the_program_ends(self):
        def close_the_window(start, window):
            # openbox closes the active window on Alt+F4, as a user closes it. An openbox that
            # has just started may miss the first keys; a user would press them again.
            for _ in range(5):
                subprocess.run(["xdotool", "windowactivate", "--sync", window, "key", "alt+F4"],
                               env=dict(os.environ, DISPLAY=start.env["DISPLAY"]),
                               check=False, timeout=30, stderr=subprocess.DEVNULL)
                try:
                    start.process.wait(timeout=4)
                    break
                except subprocess.TimeoutExpired:
                    continue
            return 0

        def terminate(start, window):
            start.process.send_signal(signal.SIGTERM)
            return -signal.SIGTERM

        not_a_folder = tempfile.NamedTemporaryFile()
        self.addCleanup(not_a_folder.close)
        for why, end, changes in [
                ("its last window closed", close_the_window, {}),
                ("SIGTERM", terminate, {}),
                ("XDG_RUNTIME_DIR a file, its last window closed", close_the_window,
                 {"XDG_RUNTIME_DIR": not_a_folder.name}),
                ("XDG_RUNTIME_DIR a file, SIGTERM", terminate,
                 {"XDG_RUNTIME_DIR": not_a_folder.name})]:
            with self.subTest(why):
                session = XSession(self)
                start = Start(self, dict(changes, DISPLAY=session.display,
                                         QT_QPA_PLATFORM="xcb"),
                              removed=("DBUS_SESSION_BUS_ADDRESS",))
                window = start.wait_for_title_card()
                self.assertNotEqual(start.left_behind(), [], "the program's private directory")
                expected = end(start, window)
                status, _, err = start.finish()
                self.assertEqual(status, expected, err)
                self.assertEqual(start.left_behind(), [])
                self.assertEqual(processes_naming(start.scratch.name), [])


class LostXServer(unittest.TestCase):
    def test_the_program_ends_at_once_with_status_one_and_without_a_leak_report(self):
        # A number of its own rather than -displayfd, which takes the lowest one that this /tmp
        # shows free although another server may answer on it in the abstract namespace; and
        # -noreset, since a server that resets when xprop leaves drops the program connecting.
        display = f":{free_display_number()}"
        xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten",
                                 "tcp", "-noreset"], stderr=subprocess.DEVNULL)
        # Killed, the server leaves its lock and socket behind, which would take its number
        # from every later run.
        self.addCleanup(remove_files_of_display, display)
        self.addCleanup(xvfb.wait)
        self.addCleanup(lambda: xvfb.poll() is None and xvfb.kill())
        wait_until(lambda: subprocess.run(["xprop", "-display", display, "-root"],
                                          stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL).returncode == 0, 10,
                   "the X server on " + display)
        start = Start(self, {"DISPLAY": display, "QT_QPA_PLATFORM": "xcb"})
        start.wait_for_title_card()
        xvfb.kill()
        status, _, err = start.finish(seconds=10)
        self.assertEqual(status, 1, err)
        self.assertNotIn("Sanitizer", err)
        self.assertEqual(start.left_behind(), [])


LESSON = """{"format": "catena-lesson", "version": 1, "Incr": 0.75,
 "segment_texts": {"Text1": "86", "Text2": "55", "Text3": "112", "Text4": "-27", "Text5": "75",
                   "Text6": "190"},
 "segments": {"OA": 86, "BOA": 55, "AB": 112, "BAB": -27, "BC": 75, "BBC": 190},
 "Miocolor": 1,
 "plot_texts": {"Text1": "0", "Text2": "0", "Text3": "0", "Text4": "0", "Text5": "0", "Text6": "0",
                "Text7": "0"},
 "drawing": [{"kind": "activation", "Incr": 0.75},
             {"kind": "pass", "line_mode": "none", "Incr": 0.75, "Miocolor": 0,
              "segments": {"OA": 86, "BOA": 55, "AB": 112, "BAB": -27, "BC": 75, "BBC": 190},
              "fields": {"INT1": 0, "INT2": 0, "INT3": 0, "PBX": 0, "PBY": 0, "PCX": 0,
                         "PCY": 0}}]}
"""


def visible_windows(display, pid, name):
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                            "--name", f"^{name}$"], env=dict(os.environ, DISPLAY=display),
                           capture_output=True, text=True, check=False)
    return found.stdout.split()


class Lessons(unittest.TestCase):
    def lesson(self, name):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        path = os.path.join(folder.name, name)
        with open(path, "w", encoding="utf-8") as lesson:
            lesson.write(LESSON)
        return path

    def test_a_lesson_named_opens_the_plot_window_alone(self):
        display = os.environ["DISPLAY"]
        start = Start(self, {"DISPLAY": display, "QT_QPA_PLATFORM": "xcb"},
                      arguments=[self.lesson("prima lezione.catena")])
        wait_until(lambda: visible_windows(display, start.process.pid, "Form4"), 30,
                   "the plot window on " + display)
        self.assertEqual(visible_windows(display, start.process.pid, "Form1"), [])
        self.assertIsNone(start.process.poll())

    def test_two_lessons_are_refused_in_italian(self):
        path = self.lesson("l.catena")
        refused = subprocess.run([PROGRAM, "-platform", "xcb", path, path], capture_output=True,
                                 text=True, timeout=20, check=False)
        self.assertEqual(refused.returncode, 1)
        self.assertEqual(refused.stderr, "catena: si apre una sola lezione alla volta.\n")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    VERSION = sys.argv.pop(1)
    unittest.main()
