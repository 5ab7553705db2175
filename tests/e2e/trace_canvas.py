# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the plot window should show, from the drawing calls that catena-trace prints.

catena-trace runs the plot window's own logic without a window and prints every call it makes on
the drawing surface. Replayed here on the pixels of the real window's client area, it tells which
colour a pixel must finally have, and which pixels are too close to some later drawing for a
screenshot to decide anything.
"""

import math
import subprocess

# How far, in pixels, rasterisation may put a pixel of a dot or a line from where the call puts
# it: within that margin a pixel counts as touched, so it is not used to check a colour.
SLACK = 1.0
# A point closer than this to the edge of its pixel may land in the neighbour by rounding.
EDGE = 0.001
# The farthest, past half a pen's width, that a question about the drawing near a pixel reaches.
NEAR = 5.0
CELL = 16


def parse_colour(word):
    if word == "fore":
        return None
    return tuple(int(word[i:i + 2], 16) for i in (1, 3, 5))


class Op:
    """One drawing call: a dot, a line or a clearing, with its points in device pixels."""

    def __init__(self, kind, points, width, colour):
        self.index = None
        self.kind, self.points, self.width, self.colour = kind, points, width, parse_colour(colour)


def _run(tool, arguments):
    return subprocess.run([tool, *arguments], capture_output=True, check=True, text=True,
                          timeout=60).stdout


class TraceCanvas:
    """The drawing calls of one or more traces, mapped onto a client area of width x height."""

    def __init__(self, client_width, client_height):
        self.client_width, self.client_height = client_width, client_height
        self.ops = []
        # The ops of each trace added, as ranges of op numbers.
        self.traces = []
        self.scale = None
        # The ops that reach into each square of CELL x CELL pixels, and every clearing.
        self.cells, self.clears = {}, []

    def add_trace(self, tool, options, setup, events):
        """Adds what catena-trace draws for events, after setup events that only bring the
        window into the state it is in (their drawing is already on the canvas, or not wanted)."""
        first = len(self.ops)
        skipped = len(self._parse(_run(tool, [*options, *setup]))) if setup else 0
        for op in self._parse(_run(tool, [*options, *setup, *events]))[skipped:]:
            op.index = len(self.ops)
            self.ops.append(op)
            self._file(op)
        self.traces.append(range(first, len(self.ops)))
        return self

    def _parse(self, out):
        ops, width = [], 1
        for line in out.splitlines():
            words = line.split()
            if not words:
                continue
            if words[0] == "scale":
                self.scale = (float(words[1]), float(words[2]))
            elif words[0] == "width":
                width = int(words[1])
            elif words[0] == "pset":
                ops.append(Op("pset", [self.device(words[1], words[2])], width, words[3]))
            elif words[0] == "line":
                ops.append(Op("line", [self.device(words[1], words[2]),
                                       self.device(words[3], words[4])], width, words[5]))
            elif words[0] == "cls":
                ops.append(Op("cls", [], width, "fore"))
        return ops

    def _file(self, op):
        if op.kind == "cls":
            self.clears.append(op)
            return
        reach = op.width / 2 + NEAR
        xs = [x for x, _ in op.points]
        ys = [y for _, y in op.points]
        for cx in range(math.floor((min(xs) - reach) / CELL),
                        math.floor((max(xs) + reach) / CELL) + 1):
            for cy in range(math.floor((min(ys) - reach) / CELL),
                            math.floor((max(ys) + reach) / CELL) + 1):
                self.cells.setdefault((cx, cy), []).append(op)

    def near(self, pixel):
        """The ops that may draw within NEAR of the pixel, clearings included, in order."""
        ops = self.cells.get((pixel[0] // CELL, pixel[1] // CELL), []) + self.clears
        return sorted(ops, key=lambda op: op.index)

    def device(self, x, y):
        """A user point in the pixels of the client area, with the window's present scale."""
        scale_width, scale_height = self.scale
        return (float(x) * self.client_width / scale_width,
                float(y) * self.client_height / scale_height)

    def dot_near(self, x, y, within):
        """The dot drawn nearest to device point (x, y), if one lies within that many pixels."""
        dots = [op for op in self.ops if op.kind == "pset"]
        nearest = min(dots, key=lambda op: math.dist(op.points[0], (x, y)))
        return nearest if math.dist(nearest.points[0], (x, y)) <= within else None

    def final_colour(self, pixel, background, foreground):
        """The colour the pixel must end with, or None when some drawing comes too close to say."""
        centre = (pixel[0] + 0.5, pixel[1] + 0.5)
        colour, settled = background, True
        for op in self.near(pixel):
            if op.kind == "cls":
                colour, settled = background, True
                continue
            reach = distance(op, centre)
            drawn = op.colour or foreground
            if reach <= _sure_reach(op):
                colour, settled = drawn, True
            elif reach <= op.width / 2 + SLACK and drawn != colour:
                settled = False
        return colour if settled else None


def _sure_reach(op):
    # A dot covers the pixel that holds its point whatever its width; a wider pen covers the
    # pixels whose centres lie well inside it.
    if op.kind == "pset" and op.width == 1:
        return -1.0
    return op.width / 2 - SLACK


def distance(op, centre):
    """How far op's drawing lies from a pixel centre: from a dot's point (-1 when a one-pixel dot
    falls in that pixel), or from a line."""
    if op.kind == "pset":
        (x, y), = op.points
        if op.width == 1 and _holds(centre[0], x) and _holds(centre[1], y):
            return -1.0
        return max(abs(x - centre[0]), abs(y - centre[1]))
    (x1, y1), (x2, y2) = op.points
    dx, dy = x2 - x1, y2 - y1
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((centre[0] - x1) * dx + (centre[1] - y1) * dy)
                                             / length))
    return math.hypot(centre[0] - (x1 + t * dx), centre[1] - (y1 + t * dy))


def _holds(pixel_centre, coordinate):
    """True when the coordinate lies clearly inside the pixel with this centre."""
    return abs(coordinate - pixel_centre) < 0.5 - EDGE
