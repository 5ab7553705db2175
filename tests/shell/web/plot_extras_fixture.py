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

import os
import struct
import time
import zlib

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


def keys(page, *sequence):
    """Keys pressed as a user presses them: a tuple is a chord ((Keys.CONTROL, "s"))."""
    chain = ActionChains(page.driver)
    for key in sequence:
        if isinstance(key, tuple):
            *modifiers, last = key
            for modifier in modifiers:
                chain.key_down(modifier)
            chain.send_keys(last)
            for modifier in reversed(modifiers):
                chain.key_up(modifier)
        else:
            chain.send_keys(key)
    chain.perform()


def explorer_step(page):
    """The step that the explorer shows, None while it is off."""
    step = page.script("return document.getElementById('Form4').dataset.explorerStep")
    return int(step) if step else None


class Downloads:
    """The browser's downloads go into that folder, each awaited by its name."""

    def __init__(self, page, folder):
        self.folder = folder
        os.makedirs(folder, exist_ok=True)
        for name in os.listdir(folder):
            os.remove(os.path.join(folder, name))
        page.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": folder})

    def forget(self, name):
        """Removes a file downloaded before, so that the next of that name keeps its name."""
        os.remove(os.path.join(self.folder, name))

    def wait(self, name, timeout=20):
        """The file's bytes once downloaded."""
        path = os.path.join(self.folder, name)
        deadline = time.monotonic() + timeout
        while not os.path.isfile(path) or os.path.isfile(path + ".crdownload"):
            if time.monotonic() > deadline:
                raise AssertionError(f"{name} was not downloaded within {timeout} s "
                                     f"(there: {os.listdir(self.folder)})")
            time.sleep(0.05)
        with open(path, "rb") as file:
            return file.read()


def read_png(data):
    """A PNG's width, height and its pixels as rows of (r, g, b, a): 8 bits a channel, RGB or
    RGBA, not interlaced, as a browser writes it."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError("not a PNG")
    at, chunks, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise AssertionError(f"a PNG of depth {depth}, colour type {colour}")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(chunks)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                           (abs(guess - corner), 2, corner))[2]
                line[i] = (line[i] + near) & 255
        rows.append([tuple(line[x * channels:(x + 1) * channels]) + ((255,) if channels == 3
                                                                      else ())
                     for x in range(width)])
        previous = line
    return width, height, rows


def touch(page, kind, points):
    """A touch of the browser's own, as a touch screen gives it: "touchStart", "touchMove" or
    "touchEnd" with the fingers' page coordinates."""
    page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                {"enabled": True, "maxTouchPoints": 2})
    page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
        "type": kind, "touchPoints": [{"x": x, "y": y} for x, y in points]})
