# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The desktop's pixels for the same calls, and the comparison of a page's drawing with them.

catena-trace runs the plot window's logic and writes, through the program's own export, the
picture that the desktop's drawing surface holds for a client area of the given size (black on
white without a desktop). A page's drawing must fill the same pixels: every dot and the
background exactly, a line within one pixel of the desktop's.
"""

import array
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


def _colour(word):
    return BLACK if word == "fore" else tuple(int(word[i:i + 2], 16) for i in (1, 3, 5))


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
        """Each dot and line in device pixels, in the order drawn: ("pset", (x, y), side,
        colour) and ("line", (x1, y1), (x2, y2), pen, colour), the foreground black."""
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
                ops.append((words[0], *points, width * self.scale, _colour(words[-1])))
            elif words[0] == "cls":
                ops.clear()
        return ops

    def messages(self):
        return [line[len('msgbox "'):-1] for line in self.trace if line.startswith("msgbox ")]


def _line_samples(op):
    """Points along a line, two a pixel, with its reach in pixels."""
    _, (x1, y1), (x2, y2), pen, _ = op
    samples = max(1, math.ceil(2 * math.hypot(x2 - x1, y2 - y1)))
    for i in range(samples + 1):
        yield x1 + (x2 - x1) * i / samples, y1 + (y2 - y1) * i / samples


def _touches(ops, width, height):
    """What may differ by a pixel, and who drew last: for each pixel, y * width + x, whether its
    colour may be a pixel off (a line reaches it within the latitude, or a dot's edge falls too
    near a pixel's edge to say, unless a dot drawn later covers it, whose pixels are exact), and
    the number of the last op that reaches within a pixel of it (-1 for none)."""
    loose = bytearray(width * height)
    last = array.array("i", [-1]) * (width * height)

    def mark(left, top, right, bottom, value, index):
        left, right = max(0, left), min(width, right)
        for y in range(max(0, top), min(height, bottom)):
            row = y * width
            if value is not None:
                loose[row + left:row + right] = bytes([value]) * max(0, right - left)
            last[row + left:row + right] = array.array("i", [index]) * max(0, right - left)

    for index, op in enumerate(ops):
        if op[0] == "pset":
            _, (x, y), side, _ = op
            left, top = DotOrigin(x, side), DotOrigin(y, side)
            column, row = math.floor(left), math.floor(top)
            mark(column - 1, row - 1, column + side + 1, row + side + 1, None, index)
            if _near_edge(left) or _near_edge(top):
                mark(column - 1, row - 1, column + side + 1, row + side + 1, 1, index)
            else:
                mark(column, row, column + side, row + side, 0, index)
            continue
        reach = op[3] / 2 + LINE_REACH
        for x, y in _line_samples(op):
            mark(math.floor(x - reach), math.floor(y - reach), math.ceil(x + reach) + 1,
                 math.ceil(y + reach) + 1, 1, index)
    return loose, last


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


def _line_near(lines, colour, x, y):
    """True when a line of that colour passes within its half pen and a pixel of the pixel's
    centre."""
    centre = (x + 0.5, y + 0.5)
    for _, (x1, y1), (x2, y2), pen, drawn in lines:
        if drawn != colour:
            continue
        dx, dy = x2 - x1, y2 - y1
        length = dx * dx + dy * dy
        t = 0.0 if length == 0 else max(0.0, min(1.0, ((centre[0] - x1) * dx +
                                                       (centre[1] - y1) * dy) / length))
        if math.hypot(centre[0] - x1 - t * dx, centre[1] - y1 - t * dy) <= pen / 2 + 1:
            return True
    return False


def differences(page, desktop, foreground, background, lines_from=0):
    """What keeps the page's drawing from being the desktop's: an empty list when every dot and
    the background away from the lines are the same pixels; near a line, every pixel of the
    page's that differs has its colour within a pixel in the desktop's picture, or is that of a
    line within a pixel, or shows what the desktop's line there covered; and the page shows each
    line from the op numbered lines_from on within a pixel of the desktop's, wherever the
    desktop's shows it and nothing drawn later comes within a pixel, where it might cover the
    page's."""
    wanted = desktop.picture
    width, height = wanted.width, wanted.height
    if (page.width, page.height) != (width, height):
        return [f"the page's drawing is {page.width} x {page.height} pixels, the desktop's "
                f"{width} x {height}"]
    seen = _as_desktop(page, foreground, background)
    if seen.rgb == wanted.rgb:
        return []
    loose, last = _touches(desktop.ops, width, height)
    lines = [op for op in desktop.ops if op[0] == "line"]
    problems = []
    row = width * 3
    for y in range(height):
        if seen.rgb[y * row:(y + 1) * row] == wanted.rgb[y * row:(y + 1) * row]:
            continue
        for x in range(width):
            got, expected = seen.pixel(x, y), wanted.pixel(x, y)
            if got == expected:
                continue
            if not loose[y * width + x]:
                problems.append(f"({x}, {y}) is {got}, the desktop's {expected}, a dot or the "
                                f"background")
            elif not (got in _neighbourhood(wanted, x, y) or _line_near(lines, got, x, y) or
                      _line_near(lines, expected, x, y)):
                problems.append(f"({x}, {y}) is {got}, the desktop's {expected}: no line of "
                                f"its colour within a pixel")
    for index in range(lines_from, len(desktop.ops)):
        op = desktop.ops[index]
        if op[0] != "line":
            continue
        colour = op[4]
        for sx, sy in _line_samples(op):
            x, y = min(width - 1, max(0, math.floor(sx))), min(height - 1, max(0, math.floor(sy)))
            if wanted.pixel(x, y) != colour or colour in _neighbourhood(seen, x, y):
                continue
            around = [(nx, ny) for ny in range(max(0, y - 1), min(height, y + 2))
                      for nx in range(max(0, x - 1), min(width, x + 2))]
            if all(last[ny * width + nx] <= index for nx, ny in around):
                problems.append(f"({x}, {y}) is {seen.pixel(x, y)}: the line of {colour} from "
                                f"{op[1]} to {op[2]} is more than a pixel away")
                break
    return problems
