#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The legend, copying and printing in the page: F2 opens "Legenda delle passate" with a row for
each pass, which follows the passes while open, and its "Copia" puts the desktop's text on the
clipboard; "Copia il disegno" puts the drawing on the clipboard as a PNG of the screen's
pixels and as the shared writer's SVG; "Stampa…" asks the browser to print a sheet of the
title line, the drawing on white paper and the legend, which alone is printed (a PDF of it is
made and read back).
Usage: SITE FOLDER, where the PDF goes"""

import base64
import os
import subprocess
import sys
import time

from plot_extras_fixture import Keys, draw_pass, keys, read_png, to_plot_window, wait_until
from web_fixture import Browser, Expectations, SiteServer, require_browser


def main():
    site, folder = sys.argv[1], sys.argv[2]
    require_browser()
    os.makedirs(folder, exist_ok=True)
    expect = Expectations()

    def legend_rows():
        return page.script("return [...document.querySelectorAll('#PassLegend tbody tr')]"
                           ".map(r => [...r.cells].map(c => c.textContent))")

    def clipboard(kind):
        return page.driver.execute_async_script(
            "const [kind, done] = arguments; navigator.clipboard.read().then(async items => {"
            " const item = items[0];"
            " if (!item || !item.types.includes(kind)) { done(['missing', item ? item.types : []]);"
            " return; }"
            " const blob = await item.getType(kind);"
            " if (kind === 'text/plain') { done(['text', await blob.text()]); return; }"
            " const bytes = new Uint8Array(await blob.arrayBuffer()); let s = '';"
            " for (const b of bytes) s += String.fromCharCode(b); done(['bytes', btoa(s)]);"
            "}, e => done(['failed', String(e)]))", kind)

    # The page writes the clipboard asynchronously: read it until the kind asked for is there.
    def clipboard_when_written(kind, timeout=20):
        deadline = time.monotonic() + timeout
        while True:
            found = clipboard(kind)
            if found[0] not in ("missing", "failed") or time.monotonic() > deadline:
                return found
            time.sleep(0.1)

    with SiteServer(site) as address, Browser(800, 600) as page:
        page.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        page.open(address)
        to_plot_window(page)
        keys(page, Keys.F2)
        page.wait_for("#PassLegend")
        headings = page.script("return [...document.querySelectorAll('#PassLegend th')]"
                               ".map(c => c.textContent)")
        expect("the legend's headings", (len(headings), headings[0], headings[-1]),
               (16, "Passata", "Esito"))
        expect("the legend's rows", [row[0] for row in legend_rows()], ["1"])
        page.wait_for("#Form4 #Command4").click()  # a pass with the first-level lines
        wait_until(page, "document.querySelectorAll('#PassLegend tbody tr').length === 2",
                   "the legend's second row")
        expect("the second row's lines", legend_rows()[1][13], "primo livello")
        page.wait_for("#PassLegendCopy").click()
        kind, text = clipboard_when_written("text/plain")
        expect("the legend's copy",
               (kind, text.split("\n")[0].split("\t")[:2], text.count("\n")),
               ("text", ["Passata", "Colori (punti, curva)"], 3))
        keys(page, Keys.ESCAPE)
        expect("the legend after Escape", page.script(
            "return document.getElementById('PassLegend').hidden"), True)

        keys(page, (Keys.CONTROL, Keys.SHIFT, "c"))
        kind, data = clipboard_when_written("image/png")
        expect("the clipboard's picture", kind, "bytes")
        if kind == "bytes":
            width, height, rows = read_png(base64.b64decode(data))
            expect("the copy's size, the screen's", (width, height), (800, 600))
            screen = page.script(
                "const c = document.querySelector('#Form4 canvas.drawing');"
                "const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
                "return [...d.slice(4 * (300 * c.width + 400), 4 * (300 * c.width + 410))];")
            expect("the copy's pixels, the screen's",
                   [v for pixel in rows[300][400:410] for v in pixel], screen)

        kind, data = clipboard("image/svg+xml")
        expect("the clipboard's SVG", (kind, "<svg" in (base64.b64decode(data).decode("utf-8")
                                                        if kind == "bytes" else "")),
               ("bytes", True))

        page.script("window.printed = 0; window.print = () => { window.printed++; };")
        keys(page, (Keys.CONTROL, "p"))
        wait_until(page, "window.printed === 1", "the browser's print")
        sheet = page.script(
            "const s = document.getElementById('PrintedDrawing');"
            "return [s.querySelector('h1').textContent, s.querySelector('img').complete,"
            " s.querySelectorAll('tbody tr').length]")
        expect("the sheet's title and rows", (sheet[0].startswith("Catena"), sheet[2]), (True, 2))
        page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        expect("the program's forms when printed", page.script(
            "return getComputedStyle(document.getElementById('Form4')).display"), "none")
        pdf = os.path.join(folder, "stampa.pdf")
        with open(pdf, "wb") as file:
            file.write(base64.b64decode(page.driver.execute_cdp_cmd(
                "Page.printToPDF", {"preferCSSPageSize": True})["data"]))
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                              text=True, check=True).stdout
        words = text.split()
        expect("the printed legend", ("Passata" in words, "primo" in words, "livello" in words),
               (True, True, True))
        size = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
        expect("the printed page's size", "(A4)" in size, True)
        page.screenshot(os.path.join(folder, "printed.png"))

    sys.exit(expect.report())


if __name__ == "__main__":
    main()
