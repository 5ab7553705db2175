#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The explorer of the last pass in the page: Ctrl+E turns it on at the first step, its figure
painted over the drawing and its caption read out; the arrows, the page keys, Home and End
step it, a text field keeping the arrows; a finger's swipe across steps it on and back, a tap
on a point T picks that step, Space plays it, Escape or a pass turns it off and clears the figure.
Usage: SITE FOLDER, where its screenshot goes"""

import os
import sys
import time

from plot_extras_fixture import (Keys, drawing_centre, explorer_step, keys, pointer, swipe,
                                 to_plot_window, touch, wait_until)
from web_fixture import Browser, Expectations, SiteServer, require_browser


def main():
    site = sys.argv[1]
    require_browser()
    expect = Expectations()

    def figure_pixels():
        """The figure's painted pixels on the layer over the drawing."""
        return page.script(
            "const c = document.getElementById('Form4Explorer');"
            "const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            "let n = 0; for (let i = 3; i < d.length; i += 4) n += d[i] > 0; return n;")

    with SiteServer(site) as address, Browser() as page:
        page.open(address)
        to_plot_window(page)
        page.wait_for("#Form4 #Command5").click()  # a second pass; the focus on a button
        wait_until(page, "!document.getElementById('MsgBox').open", "the pass's end")
        expect("the step while off", explorer_step(page), None)
        keys(page, Keys.ARROW_RIGHT)
        expect("an arrow while off", explorer_step(page), None)

        keys(page, (Keys.CONTROL, "e"))
        expect("the step once on", explorer_step(page), 0)
        expect("the figure painted", figure_pixels() > 500, True)
        expect("the caption read out", page.script(
            "return document.getElementById('Form4StepCaption').textContent")[:20],
            "Passo 1 di 181  ·  a")
        keys(page, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
        expect("two steps on", explorer_step(page), 2)
        keys(page, Keys.PAGE_DOWN)
        expect("ten on", explorer_step(page), 12)
        keys(page, Keys.END)
        expect("the last step", explorer_step(page), 180)
        keys(page, Keys.HOME)
        expect("the first step", explorer_step(page), 0)
        # A text field keeps the arrows; the page keys are the explorer's there too.
        page.wait_for("#Form4 #Text1").click()
        keys(page, Keys.ARROW_RIGHT)
        expect("an arrow in a text field", explorer_step(page), 0)
        keys(page, Keys.PAGE_DOWN)
        expect("a page key in a text field", explorer_step(page), 10)

        # A finger: 96 pixels to the right are four steps on, 48 back are two back.
        x, y = drawing_centre(page)
        swipe(page, x + 150, y + 200, 96)
        expect("a swipe to the right", explorer_step(page), 14)
        swipe(page, x + 150, y + 200, -48)
        expect("a swipe to the left", explorer_step(page), 12)
        # The same with the browser's own touches: 72 pixels to the right, three steps on.
        touch(page, "touchStart", [(x + 100, y + 200)])
        for i in range(1, 7):
            time.sleep(0.02)
            touch(page, "touchMove", [(x + 100 + 12 * i, y + 200)])
        touch(page, "touchEnd", [])
        expect("a touch screen's swipe", explorer_step(page), 15)
        # A tap on the T of step 100, as the figure shows it.
        keys(page, Keys.ESCAPE)
        page.wait_for("#Form4 #Command5").click()
        wait_until(page, "!document.getElementById('MsgBox').open", "the pass's end")
        keys(page, (Keys.CONTROL, "e"), Keys.HOME)
        for _ in range(10):
            keys(page, Keys.PAGE_DOWN)
        expect("step 100", explorer_step(page), 100)
        t = page.script(
            "const s = JSON.parse(CatenaPlotExtras.explorerState());"
            "const t = s.figure.marks.find(m => m.point === 'T');"
            "const r = document.querySelector('#Form4 canvas.drawing').getBoundingClientRect();"
            "return [r.left + t.x, r.top + t.y];")
        keys(page, Keys.HOME)
        pointer(page, "pointerdown", *t)
        pointer(page, "pointerup", *t)
        expect("the step tapped", explorer_step(page), 100)
        os.makedirs(sys.argv[2], exist_ok=True)
        page.screenshot(os.path.join(sys.argv[2], "screenshot.png"))

        keys(page, Keys.END, Keys.SPACE)
        time.sleep(0.5)
        keys(page, Keys.SPACE)
        played = explorer_step(page)
        expect("played from the first, about 30 steps a second", 5 <= played <= 40, True)
        keys(page, Keys.ESCAPE)
        expect("the step once off", explorer_step(page), None)
        expect("the figure cleared", figure_pixels(), 0)
        expect("the layer hidden", page.script(
            "return document.getElementById('Form4Explorer').hidden"), True)

        # A pass turns it off, its figure gone with the frame after the pass.
        keys(page, (Keys.CONTROL, "e"))
        expect("the figure painted again", figure_pixels() > 500, True)
        page.wait_for("#Form4 #Command5").click()
        wait_until(page, "document.getElementById('Form4Explorer').hidden",
                   "the layer hidden by a pass")
        expect("the step after a pass", explorer_step(page), None)
        expect("the figure cleared by a pass", figure_pixels(), 0)

    sys.exit(expect.report())


if __name__ == "__main__":
    main()
