# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The way through the program's windows as a person takes it, and the reading of its fields."""

import os

import xdesk
import designed
from catena_run import CatenaRun
from plot_view import Plot
from screen_text import Texts

CALIBRATION_MESSAGE = "Impostare la risoluzione SCHERMO"

# The parts of the screen that the pictures show: where the segment entry window has its
# controls, and where the plot window has its controls and the default curves.
ENTRY_AREA = (0, 0, 700, 480)
PLOT_AREA = (0, 0, 1600, 640)


class Case:
    """What every case needs: the tools, the place for pictures, and the texts to look for."""

    def __init__(self, options):
        self.options = options
        self.texts = Texts(options.text_sample, dict(os.environ))

    def run(self):
        return CatenaRun(self.options.program, self.options.artefacts)

    def screen_picture(self, name, area=None, scale_percent=50):
        """Saves the screen, or the area (left, top, width, height) of it, as docs/e2e-NAME.png."""
        if not self.options.docs:
            return
        xdesk.park_pointer()
        image = xdesk.screenshot()
        if area:
            image = image.crop(*area)
        image.save_png(os.path.join(self.options.docs, f"e2e-{name}.png"), scale_percent)


# Reading fields.

def number_texts(value):
    """The ways the program may show a factor: two decimals at most, either decimal separator."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return {text, text.replace(".", ",")}


def field_region(image, window, control):
    left, top, width, height = window.inside(control, 3)
    return image.crop(left, top, width, height)


def field_text_problems(case, image, window, control, candidates):
    region = field_region(image, window, control)
    if any(case.texts.shows(region, text) for text in candidates):
        return []
    return [f"{window.form}.{control} does not show {' or '.join(candidates)}"]


def field_colour_problems(image, window, control, colour, empty):
    """Whether a text box shows this background: all of it when empty, else most of it."""
    region = field_region(image, window, control)
    counts = {}
    for at in range(0, len(region.data), 3):
        pixel = tuple(region.data[at:at + 3])
        counts[pixel] = counts.get(pixel, 0) + 1
    commonest = max(counts, key=counts.get)
    if (empty and set(counts) != {colour}) or commonest != colour:
        return [f"{window.form}.{control} shows {commonest}, not only {colour}"]
    return []


def wait_field_text(case, run, window, control, candidates):
    run.wait_for_screen(
        window, lambda image: field_text_problems(case, image, window, control, candidates),
        f"{window.form}.{control} to show {' or '.join(candidates)}", absolute=True)


def wait_field_colour(run, window, control, colour, empty):
    run.wait_for_screen(
        window, lambda image: field_colour_problems(image, window, control, colour, empty),
        f"{window.form}.{control} to be {colour}", absolute=True)


# The way through the windows.

def open_calibration(run):
    form1 = run.title_card()
    assert not xdesk.is_maximised(form1.id), "the title card opened maximised"
    run.click(form1, "Command1")
    form2 = run.form("Form2")
    run.wait_active(form2)
    return form2


def scroll_right_arrow(form2):
    left, top, width, height = form2.rect("HScroll1")
    return left + width - height // 2, top + height // 2


def fitting_position(form2):
    """The scroll position whose factor 0.51 + 0.02 p is nearest the client area's shape, above
    the refused first position and within the bar's range."""
    ratio = form2.geometry.height / form2.geometry.width
    first, last = designed.scroll_range("Form2", "HScroll1")
    return min(max(round((ratio - 0.51) / 0.02), first + 1), last)


def calibrate(case, run, form2):
    """Sets the factor as a person does, and returns it; a factor of 0.53 is refused first."""
    wait_field_text(case, run, form2, "Text1", number_texts(0.51))
    # The scroll bar holds the focus when the window opens.
    xdesk.key("Right")
    wait_field_text(case, run, form2, "Text1", number_texts(0.55))
    xdesk.key("Left")
    wait_field_text(case, run, form2, "Text1", number_texts(0.53))
    run.click(form2, "Command1")
    run.expect_message(case.texts, CALIBRATION_MESSAGE)
    assert not run.has_window("Form3"), "the segment entry window opened with a factor of 0.53"
    position = fitting_position(form2)
    for step in range(2, position + 1):
        xdesk.click(*scroll_right_arrow(form2))
        wait_field_text(case, run, form2, "Text1", number_texts(0.51 + 0.02 * step))
    return position * 0.02 + 0.51


def open_entry(run, form2):
    run.click(form2, "Command1")
    form3 = run.form("Form3")
    run.wait_active(form3)
    return form3


def open_plot(run, form3):
    run.click(form3, "Command2")
    return run.form("Form4")


def expect_segment_defaults(case, run, form3):
    def check(image):
        problems = []
        # The segment entry window's fields and what they show the first time.
        for control, text in designed.text_boxes("Form3").items():
            problems += field_text_problems(case, image, form3, control, [text])
            problems += field_colour_problems(image, form3, control,
                                              designed.field_colour(rejected=False), empty=False)
        return problems

    run.wait_for_screen(form3, check, "the defaults on white", absolute=True)


def reach_plot(case, run, pictures=False, on_entry=None):
    """From the title card to the plot window's first pass; returns the plot. on_entry, when
    given, is done on the segment entry window before its "AVANTI"."""
    form1 = run.title_card()
    if pictures:
        # The title card with its window frame.
        frame = form1.geometry
        case.screen_picture("title-card", (frame.x - 10, frame.y - 30, frame.width + 20,
                                           frame.height + 40), 100)
    form2 = open_calibration(run)
    incr = calibrate(case, run, form2)
    if pictures:
        case.screen_picture("calibration")
    form3 = open_entry(run, form2)
    if pictures:
        case.screen_picture("segment-entry", ENTRY_AREA, 100)
    if on_entry:
        on_entry(form3)
    form4 = open_plot(run, form3)
    plot = Plot(case, run, form4, incr)
    plot.event("activate")
    plot.learn_background()
    plot.expect_default_points("the first curve pass")
    assert form1 and run.has_window("Form1"), "the title card closed"
    return plot
