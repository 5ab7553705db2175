# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The plot window as the tests see it: the drawing that catena-trace says it must show, and the
checks of the screen against it and against the points of the default pass worked out by hand."""

import designed
import xdesk
from trace_canvas import TraceCanvas, distance

# Points of the curve pass with the segment entry window's defaults and every field of the plot
# window at 0, as model points to two decimals. A, B and C are drawn in the pass's
# colour and T one colour above; at the last step T falls on C and hides it.
DEFAULT_PASS_POINTS = [
    ("A at sweep angle 30", (24.66, 35.22), 0),
    ("B at sweep angle 30", (99.22, 45.02), 0),
    ("C at sweep angle 30", (112.19, 13.09), 0),
    ("T at sweep angle 30", (83.83, 34.59), 1),
    ("A at sweep angle 90", (49.33, 70.45), 0),
    ("T over C at sweep angle 90", (75.26, 6.58), 1),
]

def black():
    """The palette's first colour, also the platform's foreground colour of the axes."""
    return designed.palette()[0]


# The plot window's origin in user units: 310 across, and half the user height of 600 x Incr down.
ORIGIN_X = 310


class Plot:
    """The plot window of a run, with the drawing that catena-trace says it must show."""

    def __init__(self, case, run, form4, incr):
        self.case, self.run, self.window, self.incr = case, run, form4, incr
        self.canvas = TraceCanvas(form4.geometry.width, form4.geometry.height)
        self.passes = 0
        self.background = None

    def event(self, event, *options):
        """Adds what the plot window draws for one event (with catena-trace's options for the
        state it meets), and counts its pass. A click needs the scale of an activation first,
        so the trace makes one with the colour before and drops its drawing."""
        trace_options = ["--incr", repr(self.incr), *options]
        if event == "activate":
            setup, colour = [], self.passes
        else:
            setup, colour = ["activate"], self.passes - 1
        self.canvas.add_trace(self.case.options.trace, [*trace_options, "--color", str(colour)],
                              setup, [event])
        self.passes += 1

    def pixel_of(self, model_point):
        """The client pixel of the dot that the pass draws at a model point (given to 0.01)."""
        x, y = model_point
        user = (ORIGIN_X + x, self.canvas.scale[1] / 2 - y)
        device = self.canvas.device(*user)
        dot = self.canvas.dot_near(*device, within=0.05 * self.window.geometry.width / 600)
        assert dot is not None, f"no dot is drawn at the model point {model_point}"
        px, py = dot.points[0]
        return int(px // 1), int(py // 1)

    def expected(self, pixel):
        colour = self.canvas.final_colour(pixel, self.background, black())
        assert colour is not None, f"pixel {pixel} is too close to other drawing to be checked"
        return colour

    def learn_background(self):
        """The window's own background colour: the commonest colour of its client area."""
        image = self.run.client_pixels(self.window)
        counts = {}
        for at in range(0, len(image.data), 3 * 97):
            colour = tuple(image.data[at:at + 3])
            counts[colour] = counts.get(colour, 0) + 1
        self.background = max(counts, key=counts.get)

    def expect_default_points(self, what, with_lines=False):
        """The named points of the default pass, in the colours of the latest pass. Lines may
        pass close to some of them; those are left out, as long as three are left."""
        expected = {}
        for name, point, above in DEFAULT_PASS_POINTS:
            pixel = self.pixel_of(point)
            assert not self.window.covered_by_controls(*pixel), f"{name} is under a control"
            colour = designed.palette()[self.passes + above]
            drawn = self.canvas.final_colour(pixel, self.background, black())
            if drawn is None and with_lines:
                continue
            assert drawn == colour, \
                f"catena-trace does not draw {name} in {colour} as pass {self.passes}"
            expected[pixel] = colour
        assert len(expected) >= 3, "the lines come too close to the points to check"
        self.run.wait_for_pixels(self.window, expected, what)

    def default_points_stay(self, seconds):
        """True when the named points keep the colours of the latest pass for that long."""
        expected = {self.pixel_of(point): designed.palette()[self.passes + above]
                    for _, point, above in DEFAULT_PASS_POINTS}

        def changed():
            image = self.run.client_pixels(self.window)
            return any(image.pixel(*p) != colour for p, colour in expected.items())

        return xdesk.stays_false(changed, seconds)

    def expect_pixels(self, pixels, what):
        self.run.wait_for_pixels(self.window, {p: self.expected(p) for p in pixels}, what)

    def expect_axes(self):
        """Both axes in the foreground colour, probed where nothing else is drawn."""
        width, height = self.window.geometry.width, self.window.geometry.height
        axis_x, _ = self.canvas.device(ORIGIN_X, 0)
        _, axis_y = self.canvas.device(0, self.canvas.scale[1] / 2)
        probes = [((int(axis_x) + dx, height - 12), dx) for dx in range(-6, 7)] + \
                 [((width - 12, int(axis_y) + dy), dy) for dy in range(-6, 7)]
        for probe, _ in probes:
            near = [op for op in self.canvas.near(probe) if op.kind != "cls" and
                    op.colour is not None and self.canvas_distance(op, probe) < op.width / 2 + 4]
            assert not near, f"the axis probe at {probe} is near other drawing"

        def check(image):
            problems = []
            for name, line in (("vertical", probes[:13]), ("horizontal", probes[13:])):
                on_axis = [image.pixel(*p) for p, offset in line if abs(offset) <= 2]
                off_axis = [image.pixel(*p) for p, offset in line if abs(offset) >= 5]
                if black() not in on_axis:
                    problems.append(f"the {name} axis is not drawn: {on_axis}")
                if any(colour != self.background for colour in off_axis):
                    problems.append(f"the {name} axis is too wide: {off_axis}")
            return problems

        self.run.wait_for_screen(self.window, check, "the two axes")

    @staticmethod
    def canvas_distance(op, pixel):
        return distance(op, (pixel[0] + 0.5, pixel[1] + 0.5))

    def settled_dots(self, trace, count):
        """Pixels of dots drawn by one trace that keep their colour in the final drawing."""
        found = []
        for index in self.canvas.traces[trace]:
            op = self.canvas.ops[index]
            if op.kind != "pset" or op.colour is None:
                continue
            pixel = (int(op.points[0][0] // 1), int(op.points[0][1] // 1))
            if self.window.covered_by_controls(*pixel) or pixel in found:
                continue
            if self.canvas.final_colour(pixel, self.background, black()) == op.colour:
                found.append(pixel)
        assert len(found) >= count, f"only {len(found)} dots of trace {trace} can be checked"
        step = len(found) // count
        return found[::step][:count]

    def isolated_lines(self, trace, count):
        """Midpoints of lines drawn by one trace, with no dot and no line of another colour
        within 4 pixels."""
        found = []
        for index in self.canvas.traces[trace]:
            op = self.canvas.ops[index]
            if op.kind != "line" or op.colour is None:
                continue
            (x1, y1), (x2, y2) = op.points
            middle = (int((x1 + x2) / 2), int((y1 + y2) / 2))
            if self.window.covered_by_controls(*middle):
                continue
            if all(other.kind == "cls" or (other.kind == "line" and other.colour == op.colour) or
                   self.canvas_distance(other, middle) > other.width / 2 + 4
                   for other in self.canvas.near(middle)):
                found.append((middle, op.colour))
        assert len(found) >= count, f"only {len(found)} lines of trace {trace} can be checked"
        step = len(found) // count
        return found[::step][:count]


def block(image, pixel):
    """The colours of the pixel and its eight neighbours."""
    x, y = pixel
    return [image.pixel(x + dx, y + dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1)]
