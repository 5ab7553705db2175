# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The X desktop as a person meets it: windows, the mouse, the keyboard and what the screen shows.

Everything goes through the ordinary X tools (xdotool, xwininfo, xprop, ImageMagick's import),
on the display named by DISPLAY.
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import polling  # noqa: E402
from polling import Timeout  # noqa: E402, F401  (what a wait raises, for the cases)

POLL_SECONDS = 0.05


def wait_until(condition, seconds, what):
    return polling.wait_until(condition, what, seconds, POLL_SECONDS)


def stays_false(condition, seconds):
    return polling.stays_false(condition, seconds, POLL_SECONDS)


def run(*command, check=True, binary=False):
    result = subprocess.run(command, capture_output=True, check=False, timeout=30)
    if check and result.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} failed: {result.stderr.decode(errors='replace')}")
    return result.stdout if binary else result.stdout.decode(errors="replace")


class Geometry:
    """A window's client area on the screen, in pixels."""

    def __init__(self, x, y, width, height, viewable):
        self.x, self.y, self.width, self.height, self.viewable = x, y, width, height, viewable

    def __repr__(self):
        return f"{self.width}x{self.height}+{self.x}+{self.y}"


def geometry(window):
    text = run("xwininfo", "-id", str(window), check=False)

    def field(name):
        match = re.search(rf"{name}:\s+(-?\d+)", text)
        return int(match.group(1)) if match else 0

    return Geometry(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                    field("Height"), "IsViewable" in text)


def visible_windows(pid, name):
    """The mapped windows of the process with this id that bear exactly this name."""
    # xdotool's name search also takes a window whose class matches; the name is checked again.
    out = run("xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", f"^{name}$",
              check=False)
    return [int(w) for w in out.split() if window_name(int(w)) == name]


def window_name(window):
    return run("xdotool", "getwindowname", str(window), check=False).rstrip("\n")


def window_property(window, name):
    return run("xprop", "-id", str(window), name, check=False)


def is_maximised(window):
    state = window_property(window, "_NET_WM_STATE")
    return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state


def window_manager_runs():
    return "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)


def active_window():
    out = run("xdotool", "getactivewindow", check=False).strip()
    return int(out) if out.isdigit() else None


def activate(window):
    run("xdotool", "windowactivate", str(window), check=False)


def pointer():
    out = run("xdotool", "getmouselocation", "--shell")
    place = dict(line.split("=", 1) for line in out.split())
    return int(place["X"]), int(place["Y"])


def move_pointer(x, y):
    # Not "mousemove --sync": that waits for a motion, and there is none when the pointer is
    # there already.
    run("xdotool", "mousemove", str(x), str(y))
    wait_until(lambda: pointer() == (x, y), 5, f"the pointer to reach {(x, y)}")


def click(x, y):
    move_pointer(x, y)
    run("xdotool", "click", "1")


def right_click(x, y):
    move_pointer(x, y)
    run("xdotool", "click", "3")


def park_pointer():
    """Moves the pointer to the bottom-right corner, where it lights up no control."""
    move_pointer(1919, 1079)


def key(*names):
    run("xdotool", "key", "--delay", "20", *names)


def type_text(text):
    run("xdotool", "type", "--delay", "20", text)


class Image:
    """An RGB picture, rows top to bottom, three bytes a pixel."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.data[at:at + 3])

    def crop(self, x, y, width, height):
        # What lies beyond the screen is left out.
        width, height = min(width, self.width - x), min(height, self.height - y)
        rows = [self.data[3 * ((y + row) * self.width + x):3 * ((y + row) * self.width + x + width)]
                for row in range(height)]
        return Image(width, height, b"".join(rows))

    def ppm(self):
        return b"P6\n%d %d\n255\n" % (self.width, self.height) + self.data

    def save_png(self, path, scale_percent=100):
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        subprocess.run(["convert", "ppm:-", "-resize", f"{scale_percent}%", "-strip",
                        f"png:{path}"], input=self.ppm(), check=True, timeout=30)


def read_pnm(data):
    """Parses a binary PPM (P6) or PGM (P5) with 8-bit samples; a PGM comes back as RGB."""
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    at += 1
    magic, width, height = fields[0], int(fields[1]), int(fields[2])
    body = data[at:]
    if magic == b"P5":
        body = bytes(sample for grey in body[:width * height] for sample in (grey, grey, grey))
    elif magic != b"P6":
        raise ValueError(f"not a binary PPM or PGM: {magic!r}")
    return Image(width, height, body[:3 * width * height])


def screenshot():
    return read_pnm(run("import", "-window", "root", "-depth", "8", "ppm:-", binary=True))
