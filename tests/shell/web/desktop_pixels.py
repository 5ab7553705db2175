# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The desktop's pixels for the same calls, and the comparison of a page's drawing with them.

catena-trace runs the plot window's logic and writes, through the program's own export, the
picture that the desktop's drawing surface holds for a client area of the given size (black on
white without a desktop). A page's drawing must fill the same pixels: every dot and the
background exactly, a line within one pixel of the desktop's.
"""

import math
import os
import subprocess
import tempfile

from browser_page import Picture

BLACK, WHITE = (0, 0, 0), (255, 255, 255)
# How far from a line's centre a pixel may differ: half the pen, and the one pixel of latitude.
LINE_REACH = 1.5
# A dot's edge this close to a pixel's may land on either side by rounding: the trace's
# coordinates are printed with fewer digits than the surface computes with.
EDGE = 0.002


def factor_text(incr):
    """The calibration's factor as its field shows it, as catena-trace takes it."""
    return f"{incr:.2f}".replace(".", ",")


class DesktopDrawing:
    """What catena-trace draws for the events: the picture, and its dots and lines in device
    pixels since the last erase."""

    def __init__(self, trace, width, height, incr, events, texts=(), segments=(), scale=1):
        arguments = ["--incr", factor_text(incr), "--size", f"{width}x{height}"]
        if scale != 1:
            arguments += ["--scale", str(scale)]
        for control, text in texts:
            arguments += ["--text", f"{control}={text}"]
        for name, text in segments:
            arguments += ["--segment", f"{name}={text}"]
        with tempfile.TemporaryDirectory() as scratch:
            png = os.path.join(scratch, "desktop.png")
            environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
            environment.pop("DISPLAY", None)
            self.trace = subprocess.run([trace, *arguments, "--png", png, *events],
                                        capture_output=True, check=True, text=True, timeout=60,
                                        env=environment).stdout.splitlines()
            rgb = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], capture_output=True,
                                 check=True, timeout=60).stdout
        self.picture = Picture(width * scale, height * scale, rgb)
        assert len(rgb) == width * scale * height * scale * 3, "the desktop's picture's size"
        self.scale = scale
        self.ops = self._ops(width * scale, height * scale)

    def _ops(self, device_width, device_height):
        """Each dot and line in device pixels, in the order drawn: ("dot", (x, y), side) and
        ("line", (x1, y1), (x2, y2), pen)."""
        ops, width, scale = [], 1, None
        for line in self.trace:
            words = line.split()
            if words[0] == "scale":
                scale = (device_width / float(words[1]), device_height / float(words[2]))
            elif words[0] == "width":
                width = int(words[1])
            elif words[0] in ("pset", "line"):
                points = [float(word) for word in words[1:-1]]
                points = [(x * scale[0], y * scale[1]) for x, y in zip(points[::2], points[1::2])]
                ops.append((words[0], *points, width * self.scale))
            elif words[0] == "cls":
                ops.clear()
        return ops

    def messages(self):
        return [line[len('msgbox "'):-1] for line in self.trace if line.startswith("msgbox ")]


def _loose(ops, width, height):
    """The pixels whose colour may be a pixel off, as y * width + x: those that a line reaches
    within the latitude, and a dot's whose edge falls too near a pixel's edge to say, unless a
    dot drawn later covers them, whose pixels are the desktop's exactly."""
    loose = bytearray(width * height)

    def mark(left, top, right, bottom, value):
        for y in range(max(0, top), min(height, bottom)):
            row = y * width
            loose[row + max(0, left):row + min(width, right)] = \
                bytes([value]) * max(0, min(width, right) - max(0, left))

    for op in ops:
        if op[0] == "pset":
            _, (x, y), side = op
            left, top = DotOrigin(x, side), DotOrigin(y, side)
            if _near_edge(left) or _near_edge(top):
                mark(math.floor(left) - 1, math.floor(top) - 1, math.floor(left) + side + 1,
                     math.floor(top) + side + 1, 1)
            else:
                mark(math.floor(left), math.floor(top), math.floor(left) + side,
                     math.floor(top) + side, 0)
            continue
        _, (x1, y1), (x2, y2), pen = op
        reach = pen / 2 + LINE_REACH
        samples = max(1, math.ceil(2 * math.hypot(x2 - x1, y2 - y1)))
        for i in range(samples + 1):
            x = x1 + (x2 - x1) * i / samples
            y = y1 + (y2 - y1) * i / samples
            mark(math.floor(x - reach), math.floor(y - reach), math.ceil(x + reach) + 1,
                 math.ceil(y + reach) + 1, 1)
    return loose


def DotOrigin(centre, side):
    """Where a dot of that side centred on the device coordinate starts, before rounding down,
    as shell/dot_placement.h places it."""
    return centre - side / 2.0 + 0.5


def _near_edge(coordinate):
    return abs(coordinate - round(coordinate)) < EDGE


def _as_desktop(page, foreground, background):
    """The page's pixels with its foreground and background colours taken for the desktop's."""
    if foreground == BLACK and background == WHITE:
        return page
    swap = {bytes(foreground): bytes(BLACK), bytes(background): bytes(WHITE)}
    rgb = bytearray(page.rgb)
    for at in range(0, len(rgb), 3):
        colour = bytes(rgb[at:at + 3])
        if colour in swap:
            rgb[at:at + 3] = swap[colour]
    return Picture(page.width, page.height, rgb)


def _neighbourhood(picture, x, y):
    return {picture.pixel(nx, ny)
            for ny in range(max(0, y - 1), min(picture.height, y + 2))
            for nx in range(max(0, x - 1), min(picture.width, x + 2))}


def differences(page, desktop, foreground, background):
    """What keeps the page's drawing from being the desktop's: an empty list when every dot and
    the background away from the lines are the same pixels, and every pixel near a line has its
    colour within one pixel in the other picture."""
    wanted = desktop.picture
    if (page.width, page.height) != (wanted.width, wanted.height):
        return [f"the page's drawing is {page.width} x {page.height} pixels, the desktop's "
                f"{wanted.width} x {wanted.height}"]
    seen = _as_desktop(page, foreground, background)
    if seen.rgb == wanted.rgb:
        return []
    loose = _loose(desktop.ops, wanted.width, wanted.height)
    problems = []
    row = wanted.width * 3
    for y in range(wanted.height):
        if seen.rgb[y * row:(y + 1) * row] == wanted.rgb[y * row:(y + 1) * row]:
            continue
        for x in range(wanted.width):
            got, expected = seen.pixel(x, y), wanted.pixel(x, y)
            if got == expected:
                continue
            if not loose[y * wanted.width + x]:
                problems.append(f"({x}, {y}) is {got}, the desktop's {expected}, a dot or the "
                                f"background")
            elif expected not in _neighbourhood(seen, x, y) or \
                    got not in _neighbourhood(wanted, x, y):
                problems.append(f"({x}, {y}) is {got}, the desktop's {expected}, more than a "
                                f"pixel off a line")
    return problems
