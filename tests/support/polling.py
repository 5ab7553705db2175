# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Waiting for what a program shows, for the tests that drive it from outside: the desktop's
under X and the page's in the browser, each at its own pace."""

import time


class Timeout(AssertionError):
    pass


def wait_until(condition, what, seconds, poll_seconds, pause=time.sleep):
    """Polls condition until it returns something true and returns that; fails after seconds.
    Between polls it pauses for poll_seconds, with pause: a test that must let events in while it
    waits gives its own."""
    deadline = time.monotonic() + seconds
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Timeout(f"waited {seconds} s for {what}")
        pause(poll_seconds)


def stays_false(condition, seconds, poll_seconds):
    """True when condition stays false for the whole of seconds: for what must not happen."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return False
        time.sleep(poll_seconds)
    return not condition()
