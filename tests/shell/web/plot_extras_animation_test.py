#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

""""Salva l'animazione…" in the page: the last pass plays over the drawing, a step a frame from
the drawing as it was before the pass, its points appearing as it goes, and the browser's
video encoder records it into a WebM download; Escape stops another one, and nothing is
downloaded. Usage: SITE DOWNLOADS"""

import os
import sys
import time

from plot_extras_fixture import Downloads, Keys, keys, to_plot_window, wait_until
from web_fixture import Browser, Expectations, SiteServer, require_browser

# The frame's drawn pixels: those not of the window's colour.
INKED = ("const c = document.getElementById('Form4Animation');"
         "const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
         "let n = 0; for (let i = 0; i < d.length; i += 4)"
         " n += d[i] !== 239 || d[i + 1] !== 239 || d[i + 2] !== 239; return n;")


def main():
    site, folder = sys.argv[1], sys.argv[2]
    require_browser()
    expect = Expectations()

    with SiteServer(site) as address, Browser(640, 480) as page:
        downloads = Downloads(page, folder)
        page.open(address)
        to_plot_window(page)
        keys(page, (Keys.CONTROL, Keys.SHIFT, "g"))
        page.wait_for("#SaveAnimationSave").click()
        wait_until(page, "document.getElementById('Form4Animation') &&"
                   " Number(document.getElementById('Form4Animation').dataset.step) >= 20",
                   "the animation's twentieth step")
        early = page.script(INKED)
        expect("the frames", page.script(
            "return document.getElementById('Form4Animation').dataset.frames"), "181")
        wait_until(page, "Number(document.getElementById('Form4Animation').dataset.step) === 180",
                   "the animation's last step")
        late = page.script(INKED)
        expect("the pass drawn as it goes", late > early, True)
        video = downloads.wait("catena.webm")
        expect("a WebM video", video[:4], b"\x1a\x45\xdf\xa3")
        expect("the video's size", len(video) > 10000, True)
        expect("the animation's layer once saved", page.script(
            "return !!document.getElementById('Form4Animation')"), False)

        # Stopped: nothing downloaded.
        keys(page, (Keys.CONTROL, Keys.SHIFT, "g"))
        page.script("document.getElementById('SaveAnimationName').value = 'fermata'")
        page.wait_for("#SaveAnimationSave").click()
        wait_until(page, "document.getElementById('Form4Animation')", "the second animation")
        keys(page, Keys.ESCAPE)
        wait_until(page, "!document.getElementById('Form4Animation')", "the stop")
        time.sleep(1)
        expect("what the stopped one left", sorted(os.listdir(folder)), ["catena.webm"])

    sys.exit(expect.report())


if __name__ == "__main__":
    main()
