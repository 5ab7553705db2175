#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

""""Salva il disegno…" in the page: a PNG download at 1× is the drawing's pixels as the screen
shows them, at 2× twice as large with the same drawing, on white paper when asked, at 4× four
times as large; an SVG
download is the shared writer's document, with the explorer's figure when it is on; a name
without an extension takes the chosen type's. Usage: SITE DOWNLOADS"""

import sys
import xml.etree.ElementTree as ElementTree

from plot_extras_fixture import (Downloads, Keys, keys, read_png, to_plot_window, wait_until)
from web_fixture import Browser, Expectations, SiteServer, require_browser

PAGE = (640, 480)
WINDOW = (239, 239, 239, 255)  # the window's background
SVG = "{http://www.w3.org/2000/svg}"


def save(page, name, type_index, scale=1, white=False):
    keys(page, (Keys.CONTROL, "s"))
    page.wait_for("#SaveDrawing")
    page.script("document.getElementById('SaveDrawingType').value = arguments[0];"
                "document.getElementById('SaveDrawingType').dispatchEvent(new Event('change'));"
                "document.getElementById('SaveDrawingName').value = arguments[1];"
                "document.getElementById('SaveDrawingScale').value = arguments[2];"
                "document.getElementById('SaveDrawingWhite').checked = arguments[3];",
                str(type_index), name, str(scale), white)
    page.wait_for("#SaveDrawingSave").click()


def main():
    site, folder = sys.argv[1], sys.argv[2]
    require_browser()
    expect = Expectations()

    with SiteServer(site) as address, Browser(*PAGE) as page:
        downloads = Downloads(page, folder)
        page.open(address)
        to_plot_window(page)
        # What the screen shows, read from the canvas.
        screen = page.script(
            "const c = document.querySelector('#Form4 canvas.drawing');"
            "const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            "let inked = []; for (let i = 0; i < d.length; i += 4) {"
            " if (d[i] !== 239 || d[i + 1] !== 239 || d[i + 2] !== 239) inked.push(i / 4); }"
            "return [c.width, inked];")

        save(page, "disegno.png", 0)
        width, height, rows = read_png(downloads.wait("disegno.png"))
        expect("the PNG's size at 1×", (width, height), PAGE)
        inked = [y * width + x for y in range(height) for x in range(width)
                 if rows[y][x] != WINDOW]
        expect("the PNG's drawn pixels at 1×, against the screen's", inked, screen[1])
        expect("the window's colour in a corner", rows[height - 1][width - 1], WINDOW)
        axis_at_1 = [x for x in range(width) if rows[height - 2][x][:3] == (0, 0, 0)]

        # A name without an extension takes the PNG's.
        downloads.forget("disegno.png")
        save(page, "disegno", 0, scale=2, white=True)
        width, height, rows = read_png(downloads.wait("disegno.png"))
        expect("the PNG's size at 2×", (width, height), (2 * PAGE[0], 2 * PAGE[1]))
        expect("white paper in a corner", rows[2 * PAGE[1] - 1][2 * PAGE[0] - 1],
               (255, 255, 255, 255))
        # The vertical axis is twice as wide at 2×, within a pixel of twice its place at 1×.
        axis = [x for x in range(width) if rows[2 * PAGE[1] - 4][x][:3] == (0, 0, 0)]
        expect("the vertical axis's width at 2×", len(axis), 2 * len(axis_at_1))
        expect("the vertical axis's place at 2×", abs(axis[0] - 2 * axis_at_1[0]) <= 1, True)

        # At 4× (its size read from its header).
        save(page, "grande.png", 0, scale=4)
        header = downloads.wait("grande.png")[16:24]
        expect("the PNG's size at 4×", (int.from_bytes(header[:4], "big"),
                                        int.from_bytes(header[4:], "big")),
               (4 * PAGE[0], 4 * PAGE[1]))

        save(page, "disegno.svg", 1)
        document = ElementTree.fromstring(downloads.wait("disegno.svg"))
        expect("the SVG's root", (document.tag, document.get("width")),
               (f"{SVG}svg", str(PAGE[0])))
        expect("the SVG's drawing", len(document.findall(f".//{SVG}path")) > 2, True)
        expect("the SVG's figure while the explorer is off", document.findall(f".//{SVG}circle"),
               [])

        keys(page, (Keys.CONTROL, "e"))
        wait_until(page, "document.getElementById('Form4').dataset.explorerStep === '0'",
                   "the explorer's start")
        save(page, "esplorato.svg", 1)
        document = ElementTree.fromstring(downloads.wait("esplorato.svg"))
        texts = [t.text for t in document.iter(f"{SVG}text")]
        expect("the figure's caption in the SVG",
               any(t and t.startswith("Passo 1 di 181") for t in texts), True)
        expect("the figure's marks in the SVG", len(document.findall(f".//{SVG}circle")) > 0,
               True)

    sys.exit(expect.report())


if __name__ == "__main__":
    main()
