#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The drawing's menu in the page: a right-click on the drawing opens it with the desktop's
entries and shortcuts; Shift+F10 and the Menu key open it at the focused control, its first
entry focused and the arrows moving among them, Escape closing it; a finger held still on the
drawing opens it, one lifted at once does not; a right-click on a text field is the field's.
Usage: SITE FOLDER, where its screenshot goes"""

import os
import sys
import time

from plot_extras_fixture import (ActionChains, Keys, draw_pass, drawing_centre, keys,
                                 menu_entries, pointer, to_plot_window, touch)
from web_fixture import Browser, Expectations, SiteServer, require_browser

# The desktop's entries, in its order, with their shortcuts; each enabled once a pass is drawn.
ENTRIES = [["Copia il disegno", "Ctrl+Shift+C", True],
           ["Salva il disegno…", "Ctrl+S", True],
           ["Stampa…", "Ctrl+P", True],
           ["Legenda delle passate", "F2", True],
           ["Esplora la passata", "Ctrl+E", True],
           ["Salva l'animazione…", "Ctrl+Shift+G", True],
           ["Salva la lezione…", "Ctrl+Shift+S", True],
           ["Apri una lezione…", "Ctrl+O", True]]


def main():
    site = sys.argv[1]
    require_browser()
    expect = Expectations()

    def menu_open():
        return page.script("return !!document.getElementById('Form4Menu')")

    def focused_entry():
        return page.script("const e = document.activeElement;"
                           "return e.closest('#Form4Menu') ? "
                           "e.querySelector('.catena-menu-text').textContent : null")

    with SiteServer(site) as address, Browser() as page:
        page.open(address)
        to_plot_window(page)
        draw_pass(page)
        x, y = drawing_centre(page)
        ActionChains(page.driver).move_by_offset(x + 150, y + 50).context_click().perform()
        expect("the right-click's menu", menu_entries(page), ENTRIES)
        expect("the menu's place", page.script(
            "const r = document.getElementById('Form4Menu').getBoundingClientRect();"
            "return [r.left, r.top]"), [x + 150, y + 50])
        os.makedirs(sys.argv[2], exist_ok=True)
        page.screenshot(os.path.join(sys.argv[2], "screenshot.png"))
        keys(page, Keys.ESCAPE)
        expect("the menu after Escape", menu_open(), False)
        # Near the page's foot the menu stays on the page.
        ActionChains(page.driver).move_by_offset(0, 2 * y - 10 - (y + 50)).context_click().perform()
        expect("the menu's foot near the page's", page.script(
            "return document.getElementById('Form4Menu').getBoundingClientRect().bottom"
            " <= innerHeight"), True)
        keys(page, Keys.ESCAPE)

        # From the keyboard, with the focus on a field: the field's place, the first entry.
        page.wait_for("#Form4 #Text1").click()
        keys(page, (Keys.SHIFT, Keys.F10))
        expect("Shift+F10's menu", menu_entries(page), ENTRIES)
        expect("the entry focused by Shift+F10", focused_entry(), "Copia il disegno")
        keys(page, Keys.ARROW_DOWN, Keys.ARROW_DOWN)
        expect("the entry two down", focused_entry(), "Stampa…")
        keys(page, Keys.ARROW_UP, Keys.ARROW_UP, Keys.ARROW_UP)
        expect("the entry up round the end", focused_entry(), "Apri una lezione…")
        keys(page, Keys.ESCAPE)
        expect("the focus back on the field", page.script("return document.activeElement.id"),
               "Text1")
        page.script("document.activeElement.dispatchEvent(new KeyboardEvent('keydown', "
                    "{key: 'ContextMenu', bubbles: true, cancelable: true}))")
        expect("the Menu key's menu", menu_entries(page), ENTRIES)
        keys(page, Keys.ESCAPE)

        # A right-click on a text field is the field's own.
        field = page.wait_for("#Form4 #Text2")
        ActionChains(page.driver).context_click(field).perform()
        expect("a right-click on a field", menu_open(), False)
        keys(page, Keys.ESCAPE)

        # A finger lifted at once opens nothing; held still, the menu opens while it is down.
        pointer(page, "pointerdown", x + 100, y + 100)
        pointer(page, "pointerup", x + 100, y + 100)
        time.sleep(0.7)
        expect("a tap's menu", menu_open(), False)
        pointer(page, "pointerdown", x + 100, y + 100)
        time.sleep(0.3)
        expect("the menu before the long press's time", menu_open(), False)
        pointer(page, "pointermove", x + 103, y + 102)
        time.sleep(0.5)
        expect("the long press's menu", menu_entries(page), ENTRIES)
        # Lifted over the first entry, which lies under the finger: nothing chosen.
        pointer(page, "pointerup", x + 120, y + 112)
        expect("the menu once the finger is lifted", menu_open(), True)
        # An entry chosen with the finger.
        item = page.script("const e = [...document.querySelectorAll('#Form4Menu [role^=menuitem]')]"
                           ".find(e => e.textContent.startsWith('Legenda'));"
                           "const r = e.getBoundingClientRect(); return [r.left + 20, r.top + 8]")
        pointer(page, "pointerdown", *item)
        pointer(page, "pointerup", *item)
        expect("the legend chosen by a finger", page.script(
            "const l = document.getElementById('PassLegend'); return !!l && !l.hidden"), True)
        expect("the menu after a choice", menu_open(), False)
        keys(page, Keys.ESCAPE)

        # The browser's own touch, held still: one menu, while the finger is down.
        touch(page, "touchStart", [(x + 120, y + 100)])
        time.sleep(0.8)
        expect("the menus of a touch screen's long press", page.script(
            "return document.querySelectorAll('#Form4Menu').length"), 1)
        touch(page, "touchEnd", [])
        expect("the menu once that finger is lifted", menu_open(), True)

    sys.exit(expect.report())


if __name__ == "__main__":
    main()
