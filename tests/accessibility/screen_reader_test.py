# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program as a screen reader finds it: through AT-SPI, the desktop's accessibility bus, with
pyatspi as Orca uses it. A private X server (Xvfb, openbox) and a session bus of the test's own
(run it under dbus-run-session) host the program, which is driven through AT-SPI too: its
buttons pressed by their actions, the scroll bar set by its value, as a blind user does.

Usage: dbus-run-session -- /usr/bin/python3 screen_reader_test.py PROGRAM
"""

import os
import signal
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import polling  # noqa: E402

PROGRAM = None
WAIT_SECONDS = 20


def start_x_server():
    """Xvfb on a display that it picks itself, with openbox; returns the two and the display."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=(write,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as answer:
        display = ":" + answer.readline().strip()
    openbox = subprocess.Popen(["openbox", "--sm-disable"], env=dict(os.environ, DISPLAY=display),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return xvfb, openbox, display


def wait_for(find, what, seconds=WAIT_SECONDS):
    return polling.wait_until(find, what, seconds, 0.1, pause=pump)


def pump(seconds):
    """Lets AT-SPI's events in for that long."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def descendants(accessible):
    """The accessible and all beneath it, depth first."""
    if accessible is None:
        return
    yield accessible
    for i in range(accessible.childCount):
        yield from descendants(accessible.getChildAtIndex(i))


class ScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.xvfb, cls.openbox, cls.display = start_x_server()
        os.environ["DISPLAY"] = cls.display
        # The accessibility bus that the session bus starts for the first client must not
        # follow a display that the test was started with.
        subprocess.run(["dbus-update-activation-environment", "DISPLAY=" + cls.display],
                       check=True)
        import pyatspi
        cls.pyatspi = pyatspi
        cls.names = []
        # Listening before the program starts, which asks the registry at its start what is
        # listened for.
        pyatspi.Registry.registerEventListener(cls.note_name,
                                               "object:property-change:accessible-name")
        pump(0.2)
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        cls.program = subprocess.Popen([PROGRAM], env=environment, stdin=subprocess.DEVNULL)

    @classmethod
    def note_name(cls, event):
        cls.names.append(event.source_name)

    @classmethod
    def tearDownClass(cls):
        for process in (cls.program, cls.openbox, cls.xvfb):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Catena":
                return app
        return None

    def window(self, name):
        """The program's window of that accessible name, once it is shown."""
        def find():
            app = self.application()
            if app is None:
                return None
            for i in range(app.childCount):
                window = app.getChildAtIndex(i)
                if window is not None and window.name == name and \
                        window.getState().contains(self.pyatspi.STATE_SHOWING):
                    return window
            return None
        return wait_for(find, f"the window {name!r}")

    def find(self, under, role, name=None):
        for accessible in descendants(under):
            if accessible.getRole() == role and (name is None or accessible.name == name):
                return accessible
        return None

    def field(self, window, name):
        field = self.find(window, self.pyatspi.ROLE_TEXT, name)
        self.assertIsNotNone(field, name)
        return field

    @staticmethod
    def text(field):
        return field.queryText().getText(0, -1)

    def press(self, window, name):
        button = self.find(window, self.pyatspi.ROLE_PUSH_BUTTON, name)
        self.assertIsNotNone(button, name)
        action = button.queryAction()
        action.doAction(0)

    def test_the_windows_the_title_the_drawing_and_the_step_are_told(self):
        pyatspi = self.pyatspi
        title = self.window("Titolo")
        self.assertEqual(title.getRole(), pyatspi.ROLE_FRAME)
        text = self.find(title, pyatspi.ROLE_LABEL)
        self.assertIsNotNone(text, "the title document")
        self.assertEqual(text.name, "PROGRAMMA:\nABBINATO AL PROGRAMMA “ORBILINEA”")

        self.press(title, "AVANTI")
        calibration = self.window("Calibrazione dello schermo")
        bar = self.find(calibration, pyatspi.ROLE_SCROLL_BAR)
        self.assertIsNotNone(bar)
        factor = self.field(calibration, "Fattore di calibrazione")

        def scrolled():
            # The window's activation sets the factor back to 0,51: scrolled after it.
            bar.queryValue().currentValue = 5
            pump(0.2)
            return self.text(factor) == "0,61"
        wait_for(scrolled, "the factor 0,61")
        self.press(calibration, "OK - continua")
        entry = self.window("Valori dei segmenti")
        # Its activation fills in the defaults.
        oa = self.field(entry, "Valore di OA")
        wait_for(lambda: self.text(oa) == "86", "the default of OA")
        self.press(entry, "AVANTI")
        plot = self.window("Grafico delle curve")

        drawing = wait_for(lambda: self.find(plot, pyatspi.ROLE_IMAGE, "Disegno"), "the drawing")
        description = wait_for(
            lambda: drawing.description if drawing.description.startswith("1 passata") else None,
            "the first pass in the drawing's description")
        self.assertEqual(
            description,
            "1 passata. L'ultima: Passata: 1; Colori (punti, curva): blu scuro, verde scuro; OA: 86; "
            "BOA: 55; AB: 112; BAB: -27; BC: 75; BBC: 190; t1: 0; t2: 0; t3: 0; "
            "Inizio AB (X; Y): 0; 0; Inizio BC (X; Y): 0; 0; Linee: nessuna; Incr: 0,61; "
            "Esito: completa")

        # The explorer on, one step on: its caption is there to read, and was announced. The keys
        # go to the window that has the focus, which a loaded window manager may give late.
        wait_for(lambda: plot.getState().contains(pyatspi.STATE_ACTIVE), "the plot window active")
        self.names.clear()
        env = dict(os.environ, DISPLAY=self.display)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+e", "Right"], env=env,
                       check=True)
        def caption():
            for accessible in descendants(drawing):
                if accessible.getRole() == pyatspi.ROLE_LABEL and \
                        accessible.name.startswith("Passo "):
                    return accessible
            return None
        caption = wait_for(lambda: caption() if caption() and caption().name.startswith(
            "Passo 2 ") else None, "the caption of the second step")
        # The second step: sweep angle 0.5, t its sine.
        self.assertTrue(caption.name.startswith(
            "Passo 2 di 181  ·  angolo 0,5°  ·  t = 0,0087  ·  T = ("), caption.name)
        wait_for(lambda: any(name.startswith("Passo 2 ") for name in self.names),
                 "the caption announced")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
