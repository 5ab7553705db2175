#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The built site in headless chromium: the page opens on the title card, Form1 at its designed
size centred on the page, its document and "AVANTI" in place, the focus on "AVANTI", the fonts
served with the page and nothing fetched from another origin. Usage: SITE [SCREENSHOT]"""

import sys

from web_fixture import Browser, Expectations, SiteServer, require_browser

# The title card's design: 11670 x 7305 twips of client area, the document at (1410, 330) and
# 7815 x 5055, "AVANTI" at (3600, 5640) and 2895 x 855; 15 twips to the CSS pixel.
FORM_SIZE = (778, 487)
DOCUMENT = (94, 22, 521, 337)
AVANTI = (240, 376, 193, 57)
PAGE = (1200, 800)
CENTRED = (211, 157)


def box(page, selector):
    """Left and top within the form, width and height, in CSS pixels."""
    return tuple(page.script(
        "const e = document.querySelector(arguments[0]).getBoundingClientRect();"
        "const f = document.getElementById('Form1').getBoundingClientRect();"
        "return [e.left - f.left, e.top - f.top, e.width, e.height].map(Math.round);", selector))


def main():
    site = sys.argv[1]
    require_browser()
    expect = Expectations()

    with SiteServer(site) as address, Browser(*PAGE) as page:
        page.open(address)
        form = page.wait_for("#Form1")
        button = page.wait_for("#Form1 #Command1")
        expect("the title card's button", (button.tag_name, button.text), ("button", "AVANTI"))
        expect("its accessible name", button.get_attribute("aria-label"), "AVANTI")
        expect("the form's accessible name", form.get_attribute("aria-label"), "Titolo")
        expect("the title document's lines", page.script(
            "return [...document.querySelectorAll('#Form1 #OLE1 .line')].map(l => l.textContent)"),
            ["PROGRAMMA: ", "", "ABBINATO AL PROGRAMMA \u201cORBILINEA\u201d"])
        rect = page.script("const r = document.getElementById('Form1').getBoundingClientRect();"
                           "return [r.left, r.top, r.width, r.height];")
        expect("the form's size", tuple(rect[2:]), FORM_SIZE)
        expect("the form's place, centred on whole pixels", tuple(rect[:2]), CENTRED)
        expect("the document's box", box(page, "#Form1 #OLE1"), DOCUMENT)
        expect("AVANTI's box", box(page, "#Form1 #Command1"), AVANTI)
        expect("the focus", page.script("return document.activeElement.id"), "Command1")
        expect("the fonts served with the page", page.script(
            "return ['1em \"Liberation Sans\"', '1em \"Liberation Mono\"', "
            "'bold 1em \"Liberation Mono\"'].map(f => document.fonts.check(f))"),
            [True, True, True])
        foreign = page.script(
            "return performance.getEntriesByType('resource').map(e => e.name)"
            ".filter(n => !n.startsWith(location.origin))")
        expect("what came from another origin", foreign, [])
        if len(sys.argv) > 2:
            page.screenshot(sys.argv[2])

    sys.exit(expect.report())


if __name__ == "__main__":
    main()
