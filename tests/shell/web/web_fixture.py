# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the browser tests of the page share: the built site served on a free port of 127.0.0.1 by
tools/serve-web, and Debian's chromium, headless, driven by Selenium through chromium-driver.

    with SiteServer(site) as address, Browser(width=1200, height=800) as page:
        page.open(address)
        page.wait_for("#Form1 #Command1")

Missing tools make the test skip (exit status 77, SKIP_RETURN_CODE in ctest)."""

import contextlib
import os
import shutil
import subprocess
import sys
import time

SKIP = 77
SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


def skip(reason):
    print(f"skipped: {reason}")
    sys.exit(SKIP)


def require_browser():
    """Skips the test unless chromium, its driver and Selenium are there."""
    for tool in (CHROMIUM, CHROMEDRIVER):
        if not shutil.which(tool):
            skip(f"{tool} is missing (Debian packages chromium, chromium-driver)")
    try:
        import selenium  # noqa: F401
    except ImportError:
        skip("Selenium is missing (Debian package python3-selenium, for /usr/bin/python3)")


class Expectations:
    """Called with what is checked, what was found and what was wanted: each difference kept, so
    that one run of a test tells all that it found wrong; report() prints them and gives the exit
    status."""

    def __init__(self):
        self.failures = []

    def __call__(self, what, found, wanted):
        if found != wanted:
            self.failures.append(f"{what}: {found!r}, not {wanted!r}")

    def report(self):
        for failure in self.failures:
            print(failure)
        return 1 if self.failures else 0


class SiteServer:
    """The site folder served by tools/serve-web on a free port; the address while it runs."""

    def __init__(self, site):
        self.site = site
        self.process = None

    def __enter__(self):
        if not os.path.isfile(os.path.join(self.site, "index.html")):
            raise RuntimeError(f"no site in {self.site}: run tools/build-web first")
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(SOURCE, "tools", "serve-web"), self.site, "--port", "0"],
            stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        address = next((word for word in line.split() if word.startswith("http://")), None)
        if address is None:
            self.process.kill()
            raise RuntimeError(f"the server printed no address: {line!r}")
        return address

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait(timeout=10)


class Browser:
    """Headless chromium at that window size and device pixel ratio, with helpers for the page."""

    def __init__(self, width=1200, height=800, ratio=1):
        self.size = (width, height)
        self.ratio = ratio
        self.driver = None

    def __enter__(self):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         "--disable-dev-shm-usage", "--no-first-run",
                         f"--window-size={self.size[0]},{self.size[1]}",
                         f"--force-device-scale-factor={self.ratio}"):
            options.add_argument(argument)
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        # The window's outer size is what --window-size sets; the page gets exactly the size asked.
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": self.size[0], "height": self.size[1], "deviceScaleFactor": self.ratio,
            "mobile": False})
        return self

    def __exit__(self, *exc):
        with contextlib.suppress(Exception):
            self.driver.quit()

    def open(self, address):
        self.driver.get(address)

    def wait_for(self, selector, timeout=20, visible=True):
        """The element that the CSS selector finds, once there (and shown)."""
        from selenium.webdriver.common.by import By
        deadline = time.monotonic() + timeout
        while True:
            found = self.driver.find_elements(By.CSS_SELECTOR, selector)
            if found and (not visible or found[0].is_displayed()):
                return found[0]
            if time.monotonic() > deadline:
                raise AssertionError(f"{selector} did not appear within {timeout} s")
            time.sleep(0.05)

    def script(self, code, *arguments):
        return self.driver.execute_script(code, *arguments)

    def screenshot(self, path):
        self.driver.save_screenshot(path)

    def keys(self, *keys):
        """Keys pressed as a user presses them, into whatever has the focus."""
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, modifier, key):
        """A key pressed while a modifier is held (Keys.CONTROL, Keys.F6)."""
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def focused(self):
        """The id of the element with the focus and of the form that holds it ("" for none)."""
        return tuple(self.script(
            "const e = document.activeElement; const f = e && e.closest('.form');"
            "return [e ? e.id : '', f ? f.id : ''];"))

    def value(self, selector):
        return self.script("return document.querySelector(arguments[0]).value", selector)

    def message_box(self):
        """The open message box's text, or None."""
        return self.script("const box = document.getElementById('MsgBox');"
                           "return box.open ? document.getElementById('MsgBoxText').textContent"
                           " : null")

    def wait_for_message_box(self, timeout=10):
        deadline = time.monotonic() + timeout
        while (text := self.message_box()) is None:
            if time.monotonic() > deadline:
                raise AssertionError(f"no message box within {timeout} s")
            time.sleep(0.02)
        return text

    def wait_until(self, condition, what, timeout=10):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                raise AssertionError(f"{what}: not within {timeout} s")
            time.sleep(0.02)
