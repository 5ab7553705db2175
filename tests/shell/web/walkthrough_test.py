#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The whole chain in the page with the keyboard, as a user goes through it: Enter, Space and the
arrow keys; a message box that suspends its handler, whose closing activates nothing, while
switching to another window with Ctrl+F6 does; the plot window's pass drawn in the palette's
colours only, with its out-of-field messages one after another; ESCI and starting again.
Usage: SITE"""

import sys
import time

from selenium.webdriver.common.keys import Keys

from web_fixture import Browser, Expectations, SiteServer, require_browser

PAGE = (1200, 800)
# Longer than the 150 ms for which the focus must stay put before a switch counts.
SETTLED = 0.5
# The runtime's sixteen colours and the window's background: nothing else may be drawn.
DRAWING_COLOURS = {
    (0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128),
    (128, 128, 0), (192, 192, 192), (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255),
    (255, 0, 0), (255, 0, 255), (255, 255, 0), (255, 255, 255), (239, 239, 239)}

expect = Expectations()


def canvas_colours(page, form):
    """The colours on the form's canvas, as the page's pixels hold them."""
    found = page.script(
        "const c = document.querySelector(arguments[0] + ' canvas');"
        "const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
        "const seen = new Set();"
        "for (let i = 0; i < d.length; i += 4) seen.add(d[i] << 16 | d[i + 1] << 8 | d[i + 2]);"
        "return [...seen];", f"#{form}")
    return {(c >> 16, (c >> 8) & 255, c & 255) for c in found}


def main():
    site = sys.argv[1]
    require_browser()
    with SiteServer(site) as address, Browser(*PAGE) as page:
        page.open(address)
        page.wait_for("#Form1 #Command1")
        page.keys(Keys.ENTER)
        page.wait_for("#Form2 #HScroll1")
        expect("the calibration's first focus", page.focused(), ("HScroll1", "Form2"))
        expect("a maximised form's size", page.script(
            "const r = document.getElementById('Form2').getBoundingClientRect();"
            "return [r.width, r.height];"), list(PAGE))
        page.wait_until(lambda: page.value("#Form2 #Text1") == "0,51", "the activation's factor")

        # The refused factor: the message suspends "OK - continua"; its closing is no activation,
        # which would put 0,51 back into the field.
        field = page.wait_for("#Form2 #Text1")
        field.clear()
        field.send_keys("x")
        page.keys(Keys.TAB)
        expect("the focus after the field", page.focused(), ("Command1", "Form2"))
        page.keys(Keys.SPACE)
        expect("the message", page.wait_for_message_box(), "Impostare la risoluzione SCHERMO")
        expect("the focus in the message box", page.focused(), ("MsgBoxOK", ""))
        page.keys(Keys.ENTER)
        page.wait_until(lambda: page.message_box() is None, "the message box closing")
        time.sleep(SETTLED)
        expect("the focus back from the message box", page.focused(), ("Command1", "Form2"))
        expect("the field after the message box", page.value("#Form2 #Text1"), "x")

        # Switching to the title card and back is an activation.
        page.chord(Keys.CONTROL, Keys.F6)
        page.wait_until(lambda: page.focused()[1] == "Form1", "the title card in front")
        time.sleep(SETTLED)
        page.chord(Keys.CONTROL, Keys.F6)
        page.wait_until(lambda: page.focused()[1] == "Form2", "the calibration in front")
        page.wait_until(lambda: page.value("#Form2 #Text1") == "0,51",
                        "the calibration activated again")

        # Nine steps to the right: position 10, factor 0,71.
        page.wait_for("#Form2 #HScroll1").send_keys(*[Keys.ARROW_RIGHT] * 9)
        page.wait_until(lambda: page.value("#Form2 #Text1") == "0,71", "the factor of position 10")
        page.wait_for("#Form2 #Command1").send_keys(Keys.SPACE)
        page.wait_for("#Form3 #Text1")
        expect("the segment entry's first focus", page.focused(), ("Text1", "Form3"))
        page.wait_for("#Form3 #Command2").send_keys(Keys.ENTER)
        page.wait_for("#Form4 #Command5")
        page.wait_until(lambda: len(canvas_colours(page, "Form4")) > 3, "the first pass drawn")
        colours = canvas_colours(page, "Form4")
        expect("colours drawn that are not the palette's", colours - DRAWING_COLOURS, set())

        # A start of AB far to the right: each step's point outside the field says so, one box
        # after another, the pass waiting meanwhile.
        start = page.wait_for("#Form4 #Text3")
        start.clear()
        start.send_keys("300")
        page.script("window.shown = [];"
                    "document.addEventListener('catena-msgbox', e => {"
                    " if (e.detail.open) shown.push(e.detail.text); });")
        page.wait_for("#Form4 #Command5").click()
        for answered in range(12):
            page.wait_until(lambda: page.script("return shown.length") > answered,
                            f"message {answered + 1}")
            page.keys(Keys.ENTER)
        time.sleep(SETTLED)
        expect("the pass's messages", page.script("return shown"), ["fuori campo X3"] * 12)
        expect("a message box after the pass", page.message_box(), None)

        page.wait_for("#Form4 #Command3").click()
        notice = page.wait_for("#EndedNotice")
        expect("the ended page", notice.text.split("\n")[0], "Catena è terminato.")
        expect("the forms after the end", page.script("return document.querySelectorAll('.form').length"), 0)
        page.wait_for("#StartAgain").click()
        page.wait_for("#Form1 #Command1")



if __name__ == "__main__":
    try:
        main()
    finally:
        # What went wrong before anything stopped the walk.
        status = expect.report()
    sys.exit(status)
