# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""One run of the built program, driven through its windows as a person does.

The windows are told apart by their designed captions, and message boxes by the program's title
"Catena". Controls are found by their designed place in twips (designed.py), turned into pixels
with the scale that the title card shows: the ratio of its client width to its designed width.
"""

import ctypes
import os
import signal
import subprocess
import time

import designed
import xdesk

MESSAGE_BOX = "Catena"

WINDOW_SECONDS = 10
PASS_SECONDS = 15


class Window:
    """A form's window on the screen, with the places of its controls."""

    def __init__(self, form, window_id, geometry, pixels_per_twip):
        self.form, self.id, self.geometry = form, window_id, geometry
        self.pixels_per_twip = pixels_per_twip

    def rect(self, control):
        """The control's place on the screen in pixels: left, top, width, height."""
        left, top, width, height = designed.rect(self.form, control)
        scale = self.pixels_per_twip
        return (self.geometry.x + round(left * scale), self.geometry.y + round(top * scale),
                round(width * scale), round(height * scale))

    def centre(self, control):
        left, top, width, height = self.rect(control)
        return left + width // 2, top + height // 2

    def inside(self, control, inset):
        left, top, width, height = self.rect(control)
        return left + inset, top + inset, width - 2 * inset, height - 2 * inset

    def covered_by_controls(self, x, y):
        """True when the client pixel (x, y) lies under one of the window's controls."""
        for control in designed.controls(self.form):
            left, top, width, height = self.rect(control)
            left -= self.geometry.x
            top -= self.geometry.y
            if left - 2 <= x < left + width + 2 and top - 2 <= y < top + height + 2:
                return True
        return False


def _die_with_parent():
    # A test killed for its time limit takes the program with it.
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


class CatenaRun:
    """Starts the program, and makes sure that it is gone when the test ends, however it ends."""

    def __init__(self, program, artefacts):
        self.program, self.artefacts = program, artefacts
        self.process = None
        self.pixels_per_twip = None
        os.makedirs(artefacts, exist_ok=True)

    def __enter__(self):
        self.log = open(os.path.join(self.artefacts, "catena.log"), "wb")
        self.process = subprocess.Popen([self.program], stdout=self.log, stderr=self.log,
                                        stdin=subprocess.DEVNULL, preexec_fn=_die_with_parent)
        return self

    def __exit__(self, kind, value, traceback):
        if kind is not None:
            self.save_screen("failure")
            # A display that another run took over shows as a missing window manager.
            if not xdesk.window_manager_runs():
                print(f"no window manager runs on {os.environ.get('DISPLAY')}")
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
        self.process.wait(timeout=10)
        self.log.close()
        return False

    @property
    def pid(self):
        return self.process.pid

    def alive(self):
        return self.process.poll() is None

    def save_screen(self, name):
        try:
            xdesk.screenshot().save_png(os.path.join(self.artefacts, f"{name}.png"), 50)
        except Exception as error:  # a failed run's picture is a help, never a new failure
            print(f"no screenshot: {error}")

    # Windows.

    def windows(self, caption):
        # The captions hold only letters, digits and blanks, which stand for themselves.
        return xdesk.visible_windows(self.pid, caption)

    def form(self, form, maximised=True):
        """Waits until the form's window is on screen (maximised, when designed so)."""

        def ready():
            if not self.alive():
                raise AssertionError(f"the program ended while {form} was awaited")
            for window in self.windows(designed.caption(form)):
                if maximised and not xdesk.is_maximised(window):
                    continue
                geometry = xdesk.geometry(window)
                if geometry.viewable and geometry.width > 1:
                    return window, geometry
            return None

        window, geometry = xdesk.wait_until(ready, WINDOW_SECONDS, f"the window {form}")
        if form == "Form1":
            self.pixels_per_twip = geometry.width / designed.client_width(form)
        assert self.pixels_per_twip, "the title card must be seen before the other windows"
        return Window(form, window, geometry, self.pixels_per_twip)

    def title_card(self):
        return self.form("Form1", maximised=False)

    def has_window(self, form):
        return bool(self.windows(designed.caption(form)))

    def activate(self, window):
        xdesk.activate(window.id)
        xdesk.wait_until(lambda: xdesk.active_window() == window.id, WINDOW_SECONDS,
                         f"{window.form} to become the active window")

    def wait_active(self, window):
        xdesk.wait_until(lambda: xdesk.active_window() == window.id, WINDOW_SECONDS,
                         f"{window.form} to take the focus")

    # Input.

    def click(self, window, control):
        xdesk.click(*window.centre(control))

    def replace_text(self, window, control, text):
        """Clicks into a text box, selects what it holds and types text over it."""
        self.click(window, control)
        xdesk.key("ctrl+a")
        if text:
            xdesk.type_text(text)
        else:
            xdesk.key("BackSpace")

    # Message boxes.

    def message_box(self):
        def shown():
            if not self.alive():
                raise AssertionError("the program ended while a message box was awaited")
            boxes = self.windows(MESSAGE_BOX)
            return boxes[0] if boxes else None

        return xdesk.wait_until(shown, WINDOW_SECONDS, "a message box")

    def expect_message(self, texts, text):
        """Waits for a message box showing text, checks it has the one OK button and closes it."""
        box = self.message_box()
        xdesk.park_pointer()

        def showing():
            geometry = xdesk.geometry(box)
            region = xdesk.screenshot().crop(geometry.x, geometry.y, geometry.width,
                                             geometry.height)
            return texts.shows(region, text)

        try:
            xdesk.wait_until(showing, WINDOW_SECONDS, f'the message box to show "{text}"')
        except xdesk.Timeout:
            self.save_message_box(box, "message-box")
            raise
        assert len(self.windows(MESSAGE_BOX)) == 1, "more than one message box is open"
        self.close_message_box(box)

    def save_message_box(self, box, name):
        geometry = xdesk.geometry(box)
        xdesk.screenshot().crop(geometry.x, geometry.y, geometry.width, geometry.height) \
            .save_png(os.path.join(self.artefacts, f"{name}.png"))

    def close_message_box(self, box):
        xdesk.wait_until(lambda: xdesk.active_window() == box, WINDOW_SECONDS,
                         "the message box to take the focus")
        # The OK button is the box's only button and holds the focus.
        xdesk.key("Return")
        xdesk.wait_until(lambda: box not in self.windows(MESSAGE_BOX), WINDOW_SECONDS,
                         "the message box to close")

    def no_message_box_for(self, seconds):
        return xdesk.stays_false(lambda: bool(self.windows(MESSAGE_BOX)), seconds)

    # The screen.

    def client_pixels(self, window):
        geometry = window.geometry
        return xdesk.screenshot().crop(geometry.x, geometry.y, geometry.width, geometry.height)

    def wait_for_screen(self, window, check, what, seconds=PASS_SECONDS, absolute=False):
        """Waits until check, given the window's client area (or with absolute, the whole screen),
        finds nothing wrong; check returns its findings as a list of texts."""
        findings = []

        def right():
            image = xdesk.screenshot() if absolute else self.client_pixels(window)
            findings[:] = check(image)
            return not findings

        try:
            xdesk.wait_until(right, seconds, what)
        except xdesk.Timeout as error:
            raise AssertionError(f"{error}; {'; '.join(findings)}") from None

    def wait_for_pixels(self, window, expected, what, seconds=PASS_SECONDS):
        """Waits until every client pixel (x, y) in expected has its colour."""

        def check(image):
            return [f"{p} is {image.pixel(*p)} instead of {colour}"
                    for p, colour in expected.items() if image.pixel(*p) != colour]

        self.wait_for_screen(window, check, what, seconds)

    def wait_exit(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                return self.process.returncode
            time.sleep(xdesk.POLL_SECONDS)
        return None
