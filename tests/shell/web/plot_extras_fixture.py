# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the browser tests of the plot window's extras share: the way to the plot window through
the program's windows, as a user takes it, a pass drawn there, the drawing's menu, and synthetic
pointer events as a finger makes them.

    with SiteServer(site) as address, Browser() as page:
        page.open(address)
        to_plot_window(page)
        draw_pass(page)"""

import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys


def wait_until(page, condition, what, timeout=20):
    """The script's value once it is truthy."""
    deadline = time.monotonic() + timeout
    while True:
        value = page.script(f"return {condition};")
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"{what} did not happen within {timeout} s")
        time.sleep(0.05)


def to_plot_window(page):
    """From the title card through the calibration (its scroll bar moved on five positions)
    and the segment entry window to the plot window, whose first pass its activation draws."""
    page.wait_for("#Form1 #Command1").click()
    scroll = page.wait_for("#Form2 #HScroll1")
    scroll.click()
    for _ in range(5):
        ActionChains(page.driver).send_keys(Keys.ARROW_RIGHT).perform()
    page.wait_for("#Form2 #Command1").click()
    page.wait_for("#Form3 #Command2").click()
    page.wait_for("#Form4 #Command5")
    wait_until(page, "typeof CatenaPlotExtras !== 'undefined' && "
               "document.getElementById('Form4').dataset.extras === 'on'", "the extras' start")


def draw_pass(page):
    """One more pass, "TRACCIA LE CURVE", and its end."""
    page.wait_for("#Form4 #Command5").click()
    wait_until(page, "!document.getElementById('MsgBox').open", "the pass's end")


def drawing_centre(page):
    return page.script(
        "const r = document.querySelector('#Form4 canvas.drawing').getBoundingClientRect();"
        "return [r.left + r.width / 2, r.top + r.height / 2];")


def menu_entries(page):
    """The open menu's entries: text, shortcut, enabled."""
    return page.script(
        "return [...document.querySelectorAll('#Form4Menu [role^=menuitem]')].map(e => ["
        "e.querySelector('.catena-menu-text').textContent,"
        "e.querySelector('.catena-menu-shortcut').textContent,"
        "e.getAttribute('aria-disabled') !== 'true'])")


def pointer(page, kind, x, y, pointer_type="touch", identifier=7, buttons=1):
    """A pointer event of that kind at page coordinates, on the element there."""
    page.script(
        "const [kind, x, y, type, id, buttons] = arguments;"
        "const target = document.elementFromPoint(x, y);"
        "target.dispatchEvent(new PointerEvent(kind, {bubbles: true, cancelable: true,"
        " composed: true, clientX: x, clientY: y, pointerId: id, pointerType: type,"
        " isPrimary: true, button: kind === 'pointermove' ? -1 : 0,"
        " buttons: kind === 'pointerup' ? 0 : buttons}));",
        kind, x, y, pointer_type, identifier, buttons)


def swipe(page, x, y, dx, steps=8, pause=0.02):
    """A finger put down, moved across by dx in a few moves, and lifted."""
    pointer(page, "pointerdown", x, y)
    for i in range(1, steps + 1):
        time.sleep(pause)
        pointer(page, "pointermove", x + dx * i / steps, y)
    pointer(page, "pointerup", x + dx, y)
