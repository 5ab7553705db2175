# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page in a real browser: the site served from its folder, driven in headless Chromium.

    python3 browser_cases.py --site DIR --trace CATENA_TRACE CASE

Each case opens the page as a person does, leads it through its windows and checks what the page
shows by the names it keeps; what the drawing must hold comes from catena-trace, the plot
window's logic drawn by the desktop's own surface.
"""

import argparse
import html.parser
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import web_fixture
from browser_page import WAIT_SECONDS, Page, Site, stays_false, wait_until
from desktop_pixels import BLACK, WHITE, DesktopDrawing, differences

RED = (255, 0, 0)
# The palette's first colours, QBColor(0) to (4). Pass n draws its points in colour n and its
# curve in n + 1, so colour n + 1 shows that pass n was drawn.
PALETTE = [(0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0)]
CALIBRATION_MESSAGE = "Impostare la risoluzione SCHERMO"
SEGMENT_DEFAULTS = {"Text1": "86", "Text2": "55", "Text3": "112", "Text4": "-27", "Text5": "75",
                    "Text6": "190"}
PLOT_FIELDS = ["Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"]


# The way through the windows.

def press_key(page, *keys):
    """Keys as the keyboard gives them, to whatever holds the focus."""
    ActionChains(page.driver).send_keys(*keys).perform()


def fills_the_page(page, name):
    left, top, width, height = page.rect(page.form(name))
    return abs(left) <= 1 and abs(top) <= 1 and abs(width - page.width) <= 1 and \
        abs(height - page.height) <= 1


def factor_shown(page, text):
    wait_until(lambda: page.value("Form2", "Text1") == text, f'the factor "{text}"')


def calibrate(page, position):
    """Moves the scroll bar from its first position to the one given, by its arrow key, with the
    focus it holds when the window opens; returns the factor."""
    assert page.focused() == ("HScroll1", "Form2"), \
        f"the calibration window opened with the focus on {page.focused()}"
    for step in range(2, position + 1):
        press_key(page, Keys.ARROW_RIGHT)
        factor_shown(page, f"{0.51 + 0.02 * step:.2f}".replace(".", ","))
    return round(0.51 + 0.02 * position, 2)


def open_calibration(page):
    page.click("Form1", "Command1")
    page.wait_shown("Form2", "the calibration window")
    factor_shown(page, "0,51")


def open_entry(page):
    page.click("Form2", "Command1")
    page.wait_shown("Form3", "the segment entry window")
    wait_until(lambda: page.values("Form3", SEGMENT_DEFAULTS) == SEGMENT_DEFAULTS,
               "the segments' defaults")


def pass_drawn(page, n):
    """True once the page shows the curve of the nth pass since the start."""
    page.next_frames()
    return page.drawing().count(PALETTE[n + 1]) > 100


def no_pass(page, n):
    page.next_frames()
    return page.drawing().count(PALETTE[n + 1]) == 0


def open_plot(page):
    page.click("Form3", "Command2")
    page.wait_shown("Form4", "the plot window")


def reach_plot(page, url, position=12):
    """From the title card to the plot window's first pass; returns the calibration's factor."""
    page.open(url)
    open_calibration(page)
    incr = calibrate(page, position)
    open_entry(page)
    open_plot(page)
    wait_until(lambda: pass_drawn(page, 1), "the first pass")
    return incr


# The cases.

# Anything from another origin would fail to load: no name resolves but the site's address.
ONE_ORIGIN = "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"
MANIFEST = {"name": "Catena", "short_name": "Catena", "lang": "it", "display": "standalone",
            "description": "Disegna le curve piane tracciate da una catena di tre segmenti"}
ICON_SIZES = [192, 512]


def other_origins(urls, origin):
    return [url for url in urls
            if not url.startswith(origin) and not url.startswith(("data:", "blob:"))]


# The title document's lines as the title card shows them, blanks included.
TITLE_DOCUMENT = ["PROGRAMMA: ", "", "ABBINATO AL PROGRAMMA “ORBILINEA”"]


def windows_and_navigation(options, server):
    """AVANTI, the calibration's gate, the segments' defaults, the plot, and back to the data and
    on again over the same drawing."""
    with Page(extra_arguments=[ONE_ORIGIN]) as page:
        page.open(server.url)
        open_calibration(page)
        assert fills_the_page(page, "Form2"), "the calibration window is not maximised"
        assert page.shown("Form1"), "the title card went away under the calibration window"
        # Refused at 0,51 and at 0,53; a closed message box is no activation, so the factor
        # stays as the scroll bar left it.
        page.click("Form2", "Command1")
        page.expect_message(CALIBRATION_MESSAGE)
        assert not page.shown("Form3"), "the segment entry window opened at 0,51"
        page.keys("Form2", "HScroll1", Keys.ARROW_RIGHT)
        factor_shown(page, "0,55")
        page.keys("Form2", "HScroll1", Keys.ARROW_LEFT)
        factor_shown(page, "0,53")
        # The factor's field is never read: a factor typed there does not pass the gate.
        page.type("Form2", "Text1", "0,99")
        page.click("Form2", "Command1")
        page.expect_message(CALIBRATION_MESSAGE)
        assert page.value("Form2", "Text1") == "0,99", "closing the message box activated"
        assert not page.shown("Form3"), "the segment entry window opened at 0,53"
        page.keys("Form2", "HScroll1", Keys.ARROW_RIGHT)
        factor_shown(page, "0,55")

        open_entry(page)
        assert fills_the_page(page, "Form3"), "the segment entry window is not maximised"
        assert page.focused() == ("Text1", "Form3"), f"the focus is on {page.focused()}"
        for name in SEGMENT_DEFAULTS:
            assert page.background("Form3", name) == WHITE, f"{name} is not white"

        open_plot(page)
        assert fills_the_page(page, "Form4"), "the plot window is not maximised"
        assert page.focused() == ("Command3", "Form4"), f"the focus is on {page.focused()}"
        assert page.values("Form4", PLOT_FIELDS) == {name: "0" for name in PLOT_FIELDS}
        wait_until(lambda: pass_drawn(page, 1), "the first pass")
        for name in ("Form1", "Form2", "Form3"):
            assert page.shown(name), f"{name} went away under the plot window"

        # "RIPRENDI i dati", a shorter OA and "AVANTI": the new pass over the old drawing.
        page.click("Form4", "Command1")
        page.wait_shown("Form3", "the segment entry window in front")
        page.type("Form3", "Text1", "60")
        page.click("Form3", "Command2")
        page.wait_shown("Form4", "the plot window in front")
        wait_until(lambda: pass_drawn(page, 2), "the pass of the return")
        assert page.drawing().count(PALETTE[1]) > 100, "the first pass was erased"
        assert no_pass(page, 3), "more than one pass came with the return"
        assert page.no_message_for(0.3), "a message box came with the return"
        # Every window's fonts and pictures are the site's own.
        asked = page.requested_urls()
        assert not other_origins(asked, server.url.rstrip("/")), \
            f"asked for {other_origins(asked, server.url.rstrip('/'))}"


# Each window's keyboard order from the control that holds the focus when it opens, round to it
# again.
TAB_ORDERS = {
    "Form2": ["HScroll1", "Text1", "Command1", "Command2", "Command3"],
    "Form3": ["Text1", "Text2", "Text3", "Command2", "Command1", "Text4", "Text5", "Text6"],
    "Form4": ["Command3", "Command2", "Command1", "Command4", "Text1", "Text2", "Text3", "Text4",
              "Command5", "Text5", "Text6", "Text7", "Command6"],
}


def expect_tab_order(page, form):
    order = TAB_ORDERS[form]
    visited = []
    for _ in order:
        visited.append(page.focused())
        press_key(page, Keys.TAB)
    visited.append(page.focused())
    wanted = [(name, form) for name in order + order[:1]]
    assert visited == wanted, f"Tab went through {visited}, not {wanted}"


def keyboard(options, server):
    """The way through with the keys alone: Space and Enter press the focused button, the arrow
    keys move the scroll bar, and Tab goes round each window's controls in their designed order."""
    with Page() as page:
        page.open(server.url)
        press_key(page, Keys.SPACE)
        page.wait_shown("Form2", "the calibration window after Space on AVANTI")
        factor_shown(page, "0,51")
        expect_tab_order(page, "Form2")
        press_key(page, Keys.ARROW_RIGHT)
        factor_shown(page, "0,55")
        press_key(page, Keys.TAB, Keys.TAB)
        assert page.focused() == ("Command1", "Form2")
        press_key(page, Keys.ENTER)
        page.wait_shown("Form3", "the segment entry window after Enter on OK - continua")
        wait_until(lambda: page.values("Form3", SEGMENT_DEFAULTS) == SEGMENT_DEFAULTS,
                   "the segments' defaults")
        expect_tab_order(page, "Form3")
        press_key(page, Keys.TAB, Keys.TAB, Keys.TAB)
        assert page.focused() == ("Command2", "Form3")
        press_key(page, Keys.ENTER)
        page.wait_shown("Form4", "the plot window after Enter on AVANTI")
        wait_until(lambda: pass_drawn(page, 1), "the first pass")
        expect_tab_order(page, "Form4")
        press_key(page, *[Keys.TAB] * TAB_ORDERS["Form4"].index("Command5"))
        assert page.focused() == ("Command5", "Form4")
        press_key(page, Keys.SPACE)
        wait_until(lambda: pass_drawn(page, 2), "the pass of Space on TRACCIA LE CURVE")


LEAVE_AND_RETURN = """
const control = document.activeElement;
control.dispatchEvent(new FocusEvent('blur'));
control.dispatchEvent(new FocusEvent('focusout', {bubbles: true}));
window.dispatchEvent(new FocusEvent('blur'));
window.dispatchEvent(new FocusEvent('focus'));
control.dispatchEvent(new FocusEvent('focus'));
control.dispatchEvent(new FocusEvent('focusin', {bubbles: true}));
"""


def switch_window(page):
    """Ctrl+F6, the page's window switcher: the program's lowest window comes to the front."""
    ActionChains(page.driver).key_down(Keys.CONTROL).send_keys(Keys.F6).key_up(Keys.CONTROL) \
        .perform()


# The forms whose drawing the page renders: those that no maximised form covers.
RENDERED_DRAWINGS = """
return [...document.querySelectorAll('.form')]
    .filter(form => !form.hidden &&
                    getComputedStyle(form.querySelector('canvas.drawing')).visibility === 'visible')
    .map(form => form.id).sort();
"""


def activation(options, server):
    """Switching among the program's windows activates each as on the desktop: the calibration
    resets its factor (its scroll bar stays), the segment entry paints its fields white, the plot
    adds a pass on the factor now in force; the title card's AVANTI shows the same calibration
    window again; another application taking the focus and giving it back activates nothing."""
    with Page() as page:
        reach_plot(page, server.url)
        # A red field left on the segment entry window, for its next activation to paint white.
        page.click("Form4", "Command1")
        page.wait_shown("Form3")
        page.type("Form3", "Text6", "abc")
        page.click("Form3", "Command2")
        page.expect_message("BBC non è un numero")
        page.type("Form3", "Text6", "190")
        open_plot(page)
        wait_until(lambda: pass_drawn(page, 2), "the pass of the return")
        assert page.js(RENDERED_DRAWINGS) == ["Form4"], "a covered window's drawing rendered"

        # Another application takes the focus and gives it back: no activation. Headless
        # Chromium never takes the focus from its page, so the page is given the events that a
        # browser sends it then: the focused control and the window lose the focus, and get it
        # back.
        page.js(LEAVE_AND_RETURN)
        assert stays_false(lambda: not no_pass(page, 3), 1.0), \
            "the return from another application started a pass"

        # The window switcher, from the lowest window up: the title card, the calibration, the
        # segment entry, the plot.
        switch_window(page)
        page.wait_shown("Form1", "the title card in front")
        assert no_pass(page, 3), "the title card's activation started a pass"
        assert page.js(RENDERED_DRAWINGS) == ["Form1", "Form4"], \
            "the title card in front of the plot window: not both drawings rendered"
        switch_window(page)
        page.wait_shown("Form2", "the calibration window in front")
        factor_shown(page, "0,51")
        position = page.control("Form2", "HScroll1").get_attribute("aria-valuenow")
        assert position == "12", f"the scroll bar went to {position}"
        switch_window(page)
        page.wait_shown("Form3", "the segment entry window in front")
        wait_until(lambda: page.background("Form3", "Text6") == WHITE, "Text6 white again")
        assert page.js(RENDERED_DRAWINGS) == ["Form3"], "a drawing under the segment entry rendered"
        switch_window(page)
        page.wait_shown("Form4", "the plot window in front")
        wait_until(lambda: pass_drawn(page, 3), "the pass of the plot window's activation")
        desktop = DesktopDrawing(options.trace, page.width, page.height, 0.51,
                                 ["activate"])
        assert page.drawing().count(PALETTE[4]) == desktop.picture.count(PALETTE[2]), \
            "the plot window's activation did not draw on the factor 0,51"

        # AVANTI again: the same calibration window, activated anew.
        switch_window(page)
        page.wait_shown("Form1", "the title card in front")
        page.click("Form1", "Command1")
        page.wait_shown("Form2", "the calibration window in front")
        factor_shown(page, "0,51")
        assert len(page.driver.find_elements("css selector", "[id=Form2]")) == 1, \
            "a second calibration window"


def drawing_description(options, server):
    """The plot window's drawing is a picture named "Disegno" for assistive tools, described as on
    the desktop by how many passes it holds and the last one's cells, after each pass and each
    erasing; the frame after them writes it."""
    described = """
        const canvas = document.querySelector('#Form4 canvas.drawing');
        return [canvas.getAttribute('role'), canvas.getAttribute('aria-label'),
                canvas.getAttribute('aria-description')];"""
    with Page() as page:
        reach_plot(page, server.url)
        role, name, description = page.js(described)
        assert (role, name) == ("img", "Disegno"), f"the drawing is {role} {name!r}"
        assert description == (
            "1 passata. L'ultima: Passata: 1; Colori (punti, curva): blu scuro, verde scuro; "
            "OA: 86; BOA: 55; AB: 112; BAB: -27; BC: 75; BBC: 190; t1: 0; t2: 0; t3: 0; "
            "Inizio AB (X; Y): 0; 0; Inizio BC (X; Y): 0; 0; Linee: nessuna; Incr: 0,75; "
            "Esito: completa"), description
        page.click("Form4", "Command5")
        wait_until(lambda: page.js(described)[2].startswith("2 passate. L'ultima: Passata: 2; "),
                   "the description of two passes")
        page.click("Form4", "Command2")  # erases, then draws afresh
        wait_until(lambda: page.js(described)[2].startswith("1 passata. L'ultima: Passata: 1; "),
                   "the description of the drawing begun again")


# Each window's ESCI.
EXITS = [("Form2", "Command3"), ("Form3", "Command1"), ("Form4", "Command3")]


def esci(options, server):
    """ESCI on each working window ends the program at once, with no message: the page says
    so in Italian and offers to start again, which brings back the title card alone."""
    with Page() as page:
        for form, button in EXITS:
            page.open(server.url)
            open_calibration(page)
            if form != "Form2":
                calibrate(page, 12)
                open_entry(page)
            if form == "Form4":
                open_plot(page)
                wait_until(lambda: pass_drawn(page, 1), "the first pass")
            page.click(form, button)
            notice = wait_until(lambda: page.driver.find_elements("id", "EndedNotice"),
                                f"the end after {form}'s ESCI")[0]
            assert notice.find_element("tag name", "p").text == "Catena è terminato."
            assert page.message() is None, f"{form}'s ESCI showed a message"
            for name in ("Form1", "Form2", "Form3", "Form4"):
                assert page.form(name) is None, f"{name} is left after {form}'s ESCI"
            again = page.driver.find_element("id", "StartAgain")
            assert again.text == "Avvia di nuovo"
            again.click()
            page.wait_shown("Form1", f"the title card after starting again from {form}")
            for name in ("Form2", "Form3", "Form4"):
                assert page.form(name) is None, f"{name} is there after starting again"


# The segment entry window's fields: each rejected text with its message, one at a time.
SEGMENT_REJECTIONS = [
    ("Text1", "", "OA non è un numero"),
    ("Text2", "abc", "BOA non è un numero"),
    ("Text3", "0x10", "AB non è un numero"),
    ("Text4", "--1", "BAB non è un numero"),
    ("Text5", "   ", "BC non è un numero"),
    ("Text6", "1e999", "BBC non è un numero"),
]


def bad_segment_fields(options, server):
    """Each rejected field: its message, then the field empty and red, the later fields unread,
    no plot window; two bad fields report the first only; the red stays until an activation."""
    with Page() as page:
        page.open(server.url)
        open_calibration(page)
        calibrate(page, 12)
        open_entry(page)
        for name, text, message in SEGMENT_REJECTIONS:
            page.type("Form3", name, text)
            before = page.values("Form3", SEGMENT_DEFAULTS)

            def still_as_typed():
                # The handler waits in the message box: the field is emptied only after it.
                assert page.value("Form3", name) == text, f"{name} changed before the message"

            page.click("Form3", "Command2")
            page.expect_message(message, still_as_typed)
            assert page.value("Form3", name) == "", f"{name} was not emptied"
            assert page.background("Form3", name) == RED, f"{name} is not red"
            assert page.values("Form3", SEGMENT_DEFAULTS) == {**before, name: ""}
            assert page.no_message_for(0.3), f"a second message after {name}"
            assert not page.shown("Form4"), f"the plot window opened with {name} rejected"
            page.type("Form3", name, SEGMENT_DEFAULTS[name])

        # Two bad fields: only the first is reported, the second keeps its text and colour.
        page.type("Form3", "Text2", "abc")
        page.type("Form3", "Text5", "xyz")
        page.click("Form3", "Command2")
        page.expect_message("BOA non è un numero")
        assert page.value("Form3", "Text5") == "xyz", "Text5 was read after Text2's rejection"
        assert page.no_message_for(0.3), "a second field was reported"
        page.type("Form3", "Text2", "55")
        page.click("Form3", "Command2")
        page.expect_message("BC non è un numero")
        assert page.background("Form3", "Text2") == RED, "the corrected Text2 turned white"
        page.type("Form3", "Text5", "75")
        open_plot(page)
        wait_until(lambda: pass_drawn(page, 1), "the first pass")
        # Back on the segment entry window, its activation paints every field white.
        page.click("Form4", "Command1")
        wait_until(lambda: all(page.background("Form3", name) == WHITE
                               for name in SEGMENT_DEFAULTS), "the fields white again")


# The segments' defaults, and the plot window's texts of the typed pixel step, written as other
# numbers of the same value.
SEGMENTS_WRITTEN_ELSE = {"Text1": "8,6e1", "Text2": "+55", "Text3": "112.", "Text4": " -27 ",
                         "Text5": "0,75E+2", "Text6": "1900e-1"}
PLOT_TEXTS_WRITTEN_ELSE = [("Text2", "2,0e0", "2"), ("Text3", ",5e1", "5"),
                           ("Text7", "-1.25e1", "-12,5")]


def number_texts(options, server):
    """Numbers written with either decimal separator, a sign, an exponent or blanks are the same
    numbers on the page as on the desktop: no message, and the drawing the desktop's for the
    values they stand for."""
    with Page() as page:
        page.open(server.url)
        open_calibration(page)
        incr = calibrate(page, 12)
        open_entry(page)
        for name, text in SEGMENTS_WRITTEN_ELSE.items():
            page.type("Form3", name, text)
        open_plot(page)
        wait_until(lambda: pass_drawn(page, 1), "the first pass")
        for name, text, _ in PLOT_TEXTS_WRITTEN_ELSE:
            page.type("Form4", name, text)
        page.click("Form4", "Command2")
        assert page.no_message_for(0.5), f"a number was refused: {page.message()}"
        page.next_frames()
        canvas = page.drawing()
        values = [(name, value) for name, _, value in PLOT_TEXTS_WRITTEN_ELSE]
        desktop = DesktopDrawing(options.trace, canvas.width, canvas.height, incr,
                                 ["activate", "click:Command2"], texts=values)
        problems = differences(canvas, desktop, *page_colours(page, desktop))
        assert not problems, "\n".join(problems[:20])


# The plot window's fields in the order every step reads them, with their messages.
PLOT_REJECTIONS = [
    ("Text1", "Incremento OA non è un numero"),
    ("Text2", "Incremento AB non è un numero"),
    ("Text5", "Incremento BC non è un numero"),
    ("Text3", "L'Asse X non è un numero"),
    ("Text4", "L'Asse Y non è un numero"),
    ("Text6", "L'Asse X non è un numero"),
    ("Text7", "L'Asse Y non è un numero"),
]
# What each field holds for the pass: bad texts of every kind, the empty one among them.
# The ways to close a message box, taken in turn: its button, and the keys that press it.
ANSWERS = [None, Keys.ENTER, Keys.SPACE, Keys.ESCAPE]
PLOT_BAD_TEXTS = {"Text1": "abc", "Text2": "", "Text5": "1,8e308", "Text3": "1.000,5",
                  "Text4": "--1", "Text6": "inf", "Text7": "   "}


def bad_plot_fields(options, server):
    """Seven bad fields, typed last to first: seven messages in reading order during the pass's
    first step, each field "0" once its message is closed (by OK, Enter, Space or Escape) and not
    before, no button taking a click and nothing of the pass drawn meanwhile; the pass then draws
    as with zeros, and the next pass reports nothing."""
    with Page() as page:
        reach_plot(page, server.url)
        for name, _ in reversed(PLOT_REJECTIONS):
            page.type("Form4", name, PLOT_BAD_TEXTS[name])
        page.next_frames()
        before = page.drawing()
        page.click("Form4", "Command5")
        for index, (name, message) in enumerate(PLOT_REJECTIONS):
            def reset_so_far():
                expected = {field: "0" if at < index else PLOT_BAD_TEXTS[field]
                            for at, (field, _) in enumerate(PLOT_REJECTIONS)}
                assert page.values("Form4", PLOT_FIELDS) == expected, \
                    f"at the message of {name} the fields hold {page.values('Form4', PLOT_FIELDS)}"
                page.next_frames()
                assert page.drawing().rgb == before.rgb, \
                    f"the pass drew before the message of {name} was closed"
                # The box is modal to the whole program.
                assert page.click_refused("Form4", "Command5"), \
                    "a button took a click under the message box"

            page.expect_message(message, reset_so_far, ANSWERS[index % len(ANSWERS)])
        assert page.values("Form4", PLOT_FIELDS) == {name: "0" for name in PLOT_FIELDS}
        wait_until(lambda: pass_drawn(page, 2), "the pass after the messages")
        assert page.no_message_for(0.3), "a field was reported twice"
        # Closing the boxes was no activation: no pass of its own after this one.
        assert no_pass(page, 3), "closing a message box started a pass"
        page.click("Form4", "Command5")
        wait_until(lambda: pass_drawn(page, 3), "the next pass")
        assert page.no_message_for(0.3), "the reset fields were reported again"


def out_of_field(options, server):
    """A segment AB of 294 puts C outside the field at two steps: two messages "fuori campo X3",
    the pass waiting in each and going on after it, as the desktop's pass does."""
    desktop = DesktopDrawing(options.trace, 1000, 700, 0.75, ["activate"],
                             segments=[("AB", "294")])
    expected = ["fuori campo X3", "fuori campo X3"]
    assert desktop.messages() == expected, f"the desktop shows {desktop.messages()}"
    with Page() as page:
        page.open(server.url)
        open_calibration(page)
        calibrate(page, 12)
        open_entry(page)
        page.type("Form3", "Text3", "294")
        page.click("Form3", "Command2")
        # Its activation's pass asks at once, over it.
        wait_until(lambda: page.shown("Form4"), "the plot window")
        for text in expected:
            page.expect_message(text)
        assert page.no_message_for(0.5), "more messages than the desktop's"
        page.next_frames()
        problems = differences(page.drawing(), desktop, *page_colours(page, desktop))
        assert not problems, "\n".join(problems[:20])


def page_colours(page, desktop):
    """The page's foreground and background: those of the pixels where the desktop's picture
    holds its black vertical axis near the bottom, and its white in the lower-right corner."""
    drawing = page.drawing()
    width, height = desktop.picture.width, desktop.picture.height
    axis = (round(310 * width / 600 - 0.5), height - 2)
    corner = (width - 2, height - 2)
    assert desktop.picture.pixel(*axis) == BLACK, "the desktop's axis is elsewhere"
    assert desktop.picture.pixel(*corner) == WHITE, "the desktop drew in the corner"
    return drawing.pixel(*axis), drawing.pixel(*corner)


# The steps of the pixel cases: what is done on the page, and the events that catena-trace
# runs for the same drawing. A text typed on the page is given to catena-trace from the start,
# so such a step comes after a "Cancella gli ultimi dati", whose erasing both drawings share.
PIXEL_STEPS = [
    ("the first activation", [], ["activate"]),
    ("first-level lines", [("click", "Command4")], ["click:Command4"]),
    ("the second-level line", [("click", "Command6")], ["click:Command6"]),
    ("TRACCIA LE CURVE", [("click", "Command5")], ["click:Command5"]),
]
TYPED_STEP = ("increments and start points typed, then Cancella",
              [("type", "Text2", "2"), ("type", "Text3", "5"), ("type", "Text7", "-12,5"),
               ("click", "Command2")], ["click:Command2"])
PIXEL_SIZES = [
    # viewport width, height, scroll position, device pixels a CSS pixel
    (1000, 700, 12, 1),
    (1037, 651, 2, 1),
    (700, 500, 12, 2),
]


def drawing_pixels(options, server):
    """The page's drawing after each step against the desktop's picture of the same calls, at
    three sizes, two factors and two pixel ratios: every dot and the background the same pixels,
    lines within one."""
    for width, height, position, scale in PIXEL_SIZES:
        with Page(width, height, scale) as page:
            incr = reach_plot(page, server.url, position)
            canvas = page.drawing()
            assert canvas.width % scale == 0 and canvas.height % scale == 0, \
                f"the drawing of {canvas.width} x {canvas.height} is not in whole CSS pixels"
            events, texts, drawn = [], [], 0
            for what, actions, step_events in PIXEL_STEPS + [TYPED_STEP]:
                for action in actions:
                    if action[0] == "click":
                        page.click("Form4", action[1])
                    else:
                        page.type("Form4", action[1], action[2])
                        texts.append(action[1:])
                events += step_events
                desktop = DesktopDrawing(options.trace, canvas.width // scale,
                                         canvas.height // scale, incr, events, texts=texts,
                                         scale=scale)
                wait_until(lambda: page.no_message_for(0.05), f"{what} to end")
                page.next_frames()
                # The lines of this step are checked now, while later steps have not covered them.
                if len(desktop.ops) < drawn:
                    drawn = 0
                problems = differences(page.drawing(), desktop, *page_colours(page, desktop),
                                       drawn)
                drawn = len(desktop.ops)
                assert not problems, \
                    f"{width} x {height} at {scale}, {what}:\n" + "\n".join(problems[:20])


def offline(options, server):
    """After one visit the page works with no network: with the server stopped it is reloaded
    from the service worker's cache, the title card with its document, the manifest and its
    icons; and the browser finds the page installable."""
    with Page(extra_arguments=[ONE_ORIGIN]) as page:
        page.open(server.url)
        service_worker_ready(page)
        errors = page.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
        assert not errors, f"the browser would not install the page: {errors}"

        server.stop()
        page.driver.refresh()
        page.wait_shown("Form1", "the title card with no network")
        assert page.control("Form1", "Command1").text == "AVANTI"
        lines = page.js("return Array.from(arguments[0].querySelectorAll('.line'),"
                        " line => line.textContent)", page.control("Form1", "OLE1"))
        assert lines == TITLE_DOCUMENT, f"the title document shows {lines} offline"
        manifest = page.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "const link = document.querySelector('link[rel=manifest]');"
            "fetch(link.href).then(r => r.json()).then(done, e => done(String(e)));")
        assert isinstance(manifest, dict), f"the manifest did not load offline: {manifest}"
        assert {key: manifest.get(key) for key in MANIFEST} == MANIFEST, manifest
        sizes = page.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "const base = document.querySelector('link[rel=manifest]').href;"
            "Promise.all(arguments[0].map(icon => new Promise(resolve => {"
            "  const image = new Image();"
            "  image.onload = () => resolve([icon.sizes, image.naturalWidth, image.naturalHeight]);"
            "  image.onerror = () => resolve([icon.sizes, 0, 0]);"
            "  image.src = new URL(icon.src, base);"
            "}))).then(done);", manifest["icons"])
        assert sorted(sizes) == sorted([f"{n}x{n}", n, n] for n in ICON_SIZES), \
            f"the manifest's icons load offline as {sizes}"
        font = page.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "document.fonts.ready.then("
            "  () => done(document.fonts.check('16px \"Liberation Mono\"')));")
        assert font, "the title document's font did not load offline"
        # The whole program, down to the plot window's first pass.
        open_calibration(page)
        calibrate(page, 12)
        open_entry(page)
        open_plot(page)
        wait_until(lambda: pass_drawn(page, 1), "the first pass with no network")


def service_worker_ready(page):
    page.driver.set_script_timeout(WAIT_SECONDS)
    assert page.driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "navigator.serviceWorker.ready.then(r => done(!!r.active), () => done(false));"), \
        "no service worker became active"
    wait_until(lambda: page.js("return !!navigator.serviceWorker.controller"),
               "the service worker to control the page")


FINISH_SITE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "shell",
                           "web", "offline", "finish_site.py")
# What a new build of the site adds to its page, for the test to see that the new one is shown.
NEW_BUILD = '<meta name="catena-test" content="new build">'


def offline_update(options, server):
    """A new build of the site on the server replaces the one in the browser's cache: the load
    after it fetches the new build, which the next shows, and only the new build's cache is
    kept."""
    with tempfile.TemporaryDirectory() as scratch:
        site = os.path.join(scratch, "site")
        shutil.copytree(options.site, site)
        with Site(site) as copy, Page() as page:

            def caches():
                return page.driver.execute_async_script(
                    "const done = arguments[arguments.length - 1]; caches.keys().then(done);")

            page.open(copy.url)
            service_worker_ready(page)
            page.driver.refresh()
            page.wait_shown("Form1", "the title card from the cache")
            old = caches()
            assert len(old) == 1, f"the first build left the caches {old}"

            index = os.path.join(site, "index.html")
            with open(index, encoding="utf-8") as file:
                text = file.read()
            with open(index, "w", encoding="utf-8") as file:
                file.write(text.replace("</head>", NEW_BUILD + "\n</head>"))
            subprocess.run([sys.executable, FINISH_SITE, "--site", site, "--icons",
                            os.path.join(options.site, "icons"), "--desktop-entry",
                            options.desktop_entry], check=True)

            # The load after the new build finds the new worker, which keeps the new build and
            # drops the old; the load after that shows it.
            page.driver.refresh()
            page.wait_shown("Form1", "the title card while the new build is fetched")

            def new_cache_alone():
                now = caches()
                return len(now) == 1 and now != old

            wait_until(new_cache_alone, "the new build's cache alone")
            page.driver.refresh()
            page.wait_shown("Form1", "the title card of the new build")
            assert page.js("return !!document.querySelector('meta[name=catena-test]')"), \
                "the page is still the old build"


class _Addresses(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.found = []

    def handle_starttag(self, tag, attributes):
        self.found += [value for name, value in attributes if name in ("src", "href") and value]


def no_other_origin(options, server):
    """Every address in the site's pages, style sheets and manifest is the site's own."""
    found = []
    for folder, _, names in os.walk(options.site):
        for name in names:
            path = os.path.join(folder, name)
            if name.endswith(".html"):
                parser = _Addresses()
                with open(path, encoding="utf-8") as page:
                    parser.feed(page.read())
                found += [(path, address) for address in parser.found]
            elif name.endswith(".css"):
                with open(path, encoding="utf-8") as sheet:
                    found += [(path, address.strip("'\" "))
                              for address in re.findall(r"url\(([^)]*)\)", sheet.read())]
            elif name.endswith(".webmanifest"):
                with open(path, encoding="utf-8") as manifest:
                    content = json.load(manifest)
                found += [(path, content["start_url"]), (path, content["scope"])]
                found += [(path, icon["src"]) for icon in content["icons"]]
    assert found, "the site holds no address at all"
    foreign = [(path, address) for path, address in found
               if urllib.parse.urlsplit(address).scheme not in ("", "data")
               or urllib.parse.urlsplit(address).netloc]
    assert not foreign, f"addresses of another origin: {foreign}"


# The page's request for the plot window's extras held back until the test lets it go, as a slow
# network would hold it.
HOLD_EXTRAS = """
const append = Node.prototype.appendChild;
Node.prototype.appendChild = function(child) {
  if (child instanceof HTMLScriptElement && child.src.endsWith('/extras.js')) {
    window.releaseExtras = () => append.call(this, child);
    return child;
  }
  return append.call(this, child);
};
"""


def extras_late(options, server):
    """The plot window's extras, arriving only once the plot window is on screen, attach to it
    then: its drawing's menu opens on a right-click."""
    with Page() as page:
        page.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": HOLD_EXTRAS})
        reach_plot(page, server.url)
        assert page.js("return typeof window.releaseExtras === 'function'"), \
            "the page never asked for the extras"
        assert page.js("return document.getElementById('Form4').dataset.extras") is None, \
            "the extras were there before they arrived"
        page.js("window.releaseExtras()")
        wait_until(lambda: page.js("return document.getElementById('Form4').dataset.extras"),
                   "the extras to attach")
        canvas = page.canvas("Form4")
        ActionChains(page.driver).move_to_element_with_offset(canvas, 150, 50).context_click() \
            .perform()
        wait_until(lambda: page.js("return !!document.getElementById('Form4Menu')"),
                   "the drawing's menu")


# Device pixel ratios of screens as they come, whole and not.
PIXEL_RATIOS = [1.25, 1.5, 3]


def pixel_ratios(options, server):
    """At any device pixel ratio the plot window's drawing has a device pixel for each of the
    screen's: its canvas as many pixels across and down as the page's CSS size times the ratio,
    shown at the page's size, and drawn."""
    for ratio in PIXEL_RATIOS:
        with Page(800, 600, ratio) as page:
            reach_plot(page, server.url)
            width, height, shown_width, shown_height = page.js(
                "const c = arguments[0]; const r = c.getBoundingClientRect();"
                "return [c.width, c.height, r.width, r.height];", page.canvas("Form4"))
            assert (shown_width, shown_height) == (800, 600), \
                f"at {ratio} the drawing is shown {shown_width} x {shown_height}"
            assert (width, height) == (round(800 * ratio), round(600 * ratio)), \
                f"at {ratio} the drawing has {width} x {height} pixels"


CASES = {
    "windows-and-navigation": windows_and_navigation,
    "keyboard": keyboard,
    "activation": activation,
    "drawing-description": drawing_description,
    "esci": esci,
    "bad-segment-fields": bad_segment_fields,
    "bad-plot-fields": bad_plot_fields,
    "number-texts": number_texts,
    "out-of-field": out_of_field,
    "drawing-pixels": drawing_pixels,
    "pixel-ratios": pixel_ratios,
    "offline": offline,
    "offline-update": offline_update,
    "no-other-origin": no_other_origin,
    "extras-late": extras_late,
}


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True, help="the folder of the built site")
    parser.add_argument("--trace", required=True, help="the native catena-trace")
    parser.add_argument("--desktop-entry", help="the desktop entry, for a new build of the site")
    parser.add_argument("case", choices=sorted(CASES))
    options = parser.parse_args(argv)
    web_fixture.require_browser()
    with Site(options.site) as server:
        CASES[options.case](options, server)
    print(f"{options.case}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
