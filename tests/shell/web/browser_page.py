# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The site in Debian's headless Chromium, driven by Selenium, as a person meets the page: what
the tests of its windows need beyond web_fixture's server and browser (the browser's own log of
what it asked for, and a list of switches).

The page is reached only through the names it keeps for anyone who automates it: each form is an
element whose id is the form's name (Form1 ... Form4), each control an element whose id is its
designed name inside its form (#Form4 #Command5; a text box is an input whose value is its text),
and the message box a dialog with id MsgBox holding the text and one button.
"""

import base64
import json
import os
import sys

from selenium import webdriver
from selenium.common.exceptions import ElementClickInterceptedException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import web_fixture
from web_fixture import CHROMEDRIVER, CHROMIUM

SUPPORT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support")
sys.path.insert(0, SUPPORT)
import polling  # noqa: E402

POLL_SECONDS = 0.02
# Long enough for the module to be compiled on a loaded machine; a page that works is far faster.
WAIT_SECONDS = 20


def wait_until(condition, what, seconds=WAIT_SECONDS):
    return polling.wait_until(condition, what, seconds, POLL_SECONDS)


def stays_false(condition, seconds):
    return polling.stays_false(condition, seconds, POLL_SECONDS)


class Site:
    """The site's folder served by web_fixture's server; its address while it runs, until
    stopped."""

    def __init__(self, folder):
        self.server = web_fixture.SiteServer(folder)
        self.url = None

    def stop(self):
        if self.url:
            self.server.__exit__(None, None, None)
            self.url = None

    def __enter__(self):
        self.url = self.server.__enter__()
        return self

    def __exit__(self, *exc):
        self.stop()


# The text of the open message box and its title, as it gives them to a screen reader (its
# description and label), else all that it holds but its button; null while none is open.
_MESSAGE = """
const box = document.getElementById('MsgBox');
if (!box || !box.open) return null;
const part = (attribute) => {
  const id = box.getAttribute(attribute);
  return id ? document.getElementById(id) : null;
};
const copy = (part('aria-describedby') || box).cloneNode(true);
copy.querySelectorAll('button').forEach(b => b.remove());
const title = part('aria-labelledby');
return [copy.textContent.trim(), title ? title.textContent.trim() : null];
"""

# How often the message box has closed since the page was loaded, counted from the first ask.
_CLOSES = """
const box = document.getElementById('MsgBox');
if (box.catenaCloses === undefined) {
  box.catenaCloses = 0;
  box.addEventListener('close', () => { box.catenaCloses += 1; });
}
return box.catenaCloses;
"""

# The pixels of a canvas as base64 of its RGBA bytes, with its size.
_CANVAS = """
const canvas = arguments[0];
const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
let text = '';
for (let at = 0; at < data.length; at += 0x8000) {
  text += String.fromCharCode.apply(null, data.subarray(at, at + 0x8000));
}
return [canvas.width, canvas.height, btoa(text)];
"""


class Picture:
    """Pixels as RGB bytes, row by row."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, bytes(rgb)

    @staticmethod
    def from_rgba(width, height, rgba):
        rgb = bytearray(width * height * 3)
        for channel in range(3):
            rgb[channel::3] = rgba[channel::4]
        return Picture(width, height, rgb)

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.rgb[at:at + 3])

    def count(self, colour):
        """How many pixels have the colour."""
        wanted = bytes(colour)
        return sum(1 for at in range(0, len(self.rgb), 3) if self.rgb[at:at + 3] == wanted)


class Page:
    """One headless Chromium with a page of the site, its viewport width x height CSS pixels at
    the device pixel ratio given."""

    def __init__(self, width=1000, height=700, scale=1, extra_arguments=()):
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         "--disable-dev-shm-usage", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update",
                         "--disable-sync", "--disable-default-apps", "--lang=it-IT",
                         f"--window-size={width},{height + 200}", *extra_arguments):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.width, self.height, self.scale = width, height, scale
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": False})

    def close(self):
        self.driver.quit()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def cdp(self, command, parameters=None):
        return self.driver.execute_cdp_cmd(command, parameters or {})

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def open(self, url):
        self.driver.get(url)
        self.wait_shown("Form1", "the title card")

    # Forms and controls.

    def form(self, name):
        found = self.driver.find_elements(By.ID, name)
        return found[0] if found else None

    def shown(self, name):
        form = self.form(name)
        return bool(form and form.is_displayed())

    def wait_shown(self, name, what=None):
        """The form, once shown and in front of the others."""
        return wait_until(lambda: self.shown(name) and self.in_front(name) and self.form(name),
                          what or f"{name} shown")

    def in_front(self, name):
        """True when the form is the one on top at its own centre."""
        return self.js("const f = document.getElementById(arguments[0]);"
                       "if (!f) return false;"
                       "const r = f.getBoundingClientRect();"
                       "const e = document.elementFromPoint(r.left + r.width / 2,"
                       "                                    r.top + r.height / 2);"
                       "return !!e && e.closest('[id^=Form]') === f;", name)

    def control(self, form, name):
        found = self.driver.find_elements(By.CSS_SELECTOR, f"#{form} #{name}")
        assert found, f"#{form} #{name} is not in the page"
        assert len(found) == 1, f"#{form} #{name} is in the page {len(found)} times"
        return found[0]

    def rect(self, element):
        """Left, top, width, height in CSS pixels of the viewport."""
        box = self.js("const r = arguments[0].getBoundingClientRect();"
                      "return [r.left, r.top, r.width, r.height];", element)
        return tuple(box)

    def click(self, form, name):
        """A click at the control's centre, as the mouse gives it."""
        self.control(form, name).click()

    def click_refused(self, form, name):
        """True when a click at the control's centre reaches something else, as under a modal
        box."""
        try:
            self.control(form, name).click()
        except ElementClickInterceptedException:
            return True
        return False

    def value(self, form, name):
        return self.control(form, name).get_property("value")

    def values(self, form, names):
        return {name: self.value(form, name) for name in names}

    def type(self, form, name, text):
        """Replaces the text box's text as a person does: select all, then type."""
        field = self.control(form, name)
        field.click()
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(text if text else Keys.BACKSPACE)
        assert field.get_property("value") == text, \
            f"#{form} #{name} holds {field.get_property('value')!r} after typing {text!r}"

    def keys(self, form, name, *keys):
        self.control(form, name).send_keys(*keys)

    def background(self, form, name):
        colour = self.js("return getComputedStyle(arguments[0]).backgroundColor",
                         self.control(form, name))
        return tuple(int(part) for part in colour[colour.index("(") + 1:-1].split(",")[:3])

    def focused(self):
        """The id of the focused element and of the form it is in."""
        return tuple(self.js("const e = document.activeElement;"
                             "const f = e && e.closest('[id^=Form]');"
                             "return [e ? e.id : null, f ? f.id : null];"))

    # The message box.

    def message(self):
        shown = self.js(_MESSAGE)
        return shown[0] if shown else None

    def message_title(self):
        shown = self.js(_MESSAGE)
        return shown[1] if shown else None

    def wait_message(self, what):
        return wait_until(self.message, what)

    def answer(self, key=None):
        """Closes the message box with its one button, "OK": a click, or the key given (the
        button holds the focus); waits for the box to close, as another message may open at
        once, even with the same text."""
        box = self.driver.find_element(By.ID, "MsgBox")
        buttons = box.find_elements(By.TAG_NAME, "button")
        assert len(buttons) == 1, f"the message box has {len(buttons)} buttons"
        assert buttons[0].text.strip() == "OK", f"the message box's button says {buttons[0].text!r}"
        text = self.message()
        closed = self.js(_CLOSES)
        if key:
            ActionChains(self.driver).send_keys(key).perform()
        else:
            buttons[0].click()
        wait_until(lambda: self.js(_CLOSES) > closed, f'the message "{text}" to close')

    def expect_message(self, text, while_open=None, key=None):
        """Waits for the message box with that text, calls while_open, then answers it."""
        self.js(_CLOSES)
        shown = self.wait_message(f'the message "{text}"')
        assert shown == text, f'the message box says "{shown}", not "{text}"'
        assert self.message_title() == "Catena", f'the message box is titled {self.message_title()}'
        if while_open:
            while_open()
        self.answer(key)

    def no_message_for(self, seconds):
        return stays_false(lambda: self.message() is not None, seconds)

    # The drawing.

    def canvas(self, form):
        found = self.driver.find_elements(By.CSS_SELECTOR, f"#{form} canvas")
        assert found, f"#{form} has no canvas"
        return found[0]

    def drawing(self, form="Form4"):
        """The pixels of the form's canvas, as they stand."""
        width, height, text = self.js(_CANVAS, self.canvas(form))
        return Picture.from_rgba(width, height, base64.b64decode(text))

    def next_frames(self, count=2):
        """Returns once the page has gone through count more frames, so that what its drawing
        waited to show is on its canvas."""
        self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1]; let left = arguments[0];"
            "const step = () => (--left > 0 ? requestAnimationFrame(step) : done());"
            "requestAnimationFrame(step);", count)

    # What the browser saw.

    def requested_urls(self):
        """Every URL the page asked the network for since the last call, service worker
        included, from Chromium's performance log."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message.get("method") == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls
