#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page's figures in Debian's headless Chromium, each against its reference in the same run.

    bench/web/web_bench.py [--site build-web/site] [--bench-build build-bench] [--runs 11]
                           [--rounds 5] [FIGURE ...]

Figures (all by default):
  first-paint  navigation to the title card's first frame, against a bare page that instantiates
               a module as large as the program's and paints one canvas of the title card's size
               (bare_page.html, bare_module.py); each load in a browser of its own, as a first
               visit (no cache, no service worker, no compiled code kept); in turns
  pass         one "TRACCIA LE CURVE" pass drawn into the page's picture (the click's handler,
               in a 1920 x 1080 page, default segments, factor 0,75), the page's first 100 and
               again after 600, against the desktop's pass into the Qt picture of a 1920 x 1080
               window (catena_screen_bench's PassIntoPicture, offscreen), in turns
  click        the click on "TRACCIA LE CURVE", from the button's release to the end of the
               first frame whose drawing shows the pass, against the bare page's button that
               paints a canvas of the page's size, in turns; the target is one 60 Hz frame
  size         every file of the site with its size, and the whole, uncompressed (gzip's beside)

Run it on an otherwise idle machine; it prints each run and the medians.
"""

import argparse
import gzip
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "shell", "web"))
sys.path.insert(0, HERE)

from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402

import bare_module  # noqa: E402
from browser_cases import PALETTE, reach_plot  # noqa: E402
from browser_page import Page, Site, wait_until  # noqa: E402

FRAME_MS = 1000 / 60
# The site within 2 MB, uncompressed.
SITE_TARGET = 2_000_000
PASSES_A_TIMING = 20
# The browser compiles a function of the module with its optimising compiler only once that
# function has run long enough: the page's passes are timed as they come first, and again once
# this many have run, as the desktop's are timed after as many repetitions as its benchmark needs.
PASSES_BEFORE_WARM = 600

# Notes, as the page's document starts, when the element that the selector names is first in
# the page, and then when the first frame after it has been painted, and the first painted with
# the fonts that the page asked for: a message posted from a frame's animation callback
# is delivered once that frame's rendering is done.
FIRST_PAINT_PROBE = """
(() => {
  const afterPaint = (then) => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => then(performance.now());
    channel.port2.postMessage(0);
  });
  const observer = new MutationObserver(() => {
    if (!document.querySelector(SELECTOR)) return;
    observer.disconnect();
    const present = performance.now();
    afterPaint((painted) => {
      const note = (lettered) => { window.benchFirstPaint = [present, painted, lettered]; };
      if (document.fonts.status === 'loaded') note(painted);
      else document.fonts.ready.then(() => afterPaint(note));
    });
  });
  observer.observe(document, {childList: true, subtree: true});
})();
"""

# From the release of the mouse button (its event's time stamp, the input's own) to the end of
# the first frame after which the canvas's pixel at (x, y) has changed.
CLICK_PROBE = """
const [canvas, x, y] = arguments;
const context = canvas.getContext('2d');
const pixel = () => context.getImageData(x, y, 1, 1).data.join();
window.benchClicks = [];
window.addEventListener('pointerup', (event) => {
  const before = pixel();
  const released = event.timeStamp;
  const check = () => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      if (pixel() !== before) window.benchClicks.push(performance.now() - released);
      else check();
    };
    channel.port2.postMessage(0);
  });
  check();
}, {capture: true});
"""


def median(values):
    return statistics.median(values)


def spread(values):
    return f"{min(values):.2f} to {max(values):.2f}"


def first_paint_of(url, selector):
    with Page(1000, 700) as page:
        page.cdp("Page.addScriptToEvaluateOnNewDocument",
                 {"source": FIRST_PAINT_PROBE.replace("SELECTOR", json.dumps(selector))})
        page.driver.get(url)
        return wait_until(lambda: page.js("return window.benchFirstPaint"),
                          f"the first paint of {url}")


def first_paint(site_url, bare_url, runs):
    print("first paint, ms from navigation (present, painted, painted with its fonts): "
          "catena / bare")
    catena, lettered, bare, bare_lettered = [], [], [], []
    for run in range(runs):
        c = first_paint_of(site_url, "#Form1 #OLE1 .line")
        b = first_paint_of(bare_url, "#Painted")
        catena.append(c[1])
        lettered.append(c[2])
        bare.append(b[1])
        bare_lettered.append(b[2])
        print(f"  {run + 1:2}  {c[0]:6.1f} {c[1]:6.1f} {c[2]:6.1f}  /  "
              f"{b[0]:6.1f} {b[1]:6.1f} {b[2]:6.1f}")
    for what, times, yardstick in (("first paint", catena, bare),
                                   ("first paint with its fonts", lettered, bare_lettered)):
        ratio = median(times) / median(yardstick)
        print(f"{what}: catena {median(times):.1f} ms ({spread(times)}), bare page "
              f"{median(yardstick):.1f} ms ({spread(yardstick)}): {ratio:.2f} x (target 1.5 x: "
              f"{ratio / 1.5:.2f} of it)")


def page_pass_ms(site_url, repetitions):
    """Milliseconds a pass, each of the repetitions the mean of a batch of passes: the page's
    first passes, and the same number of batches once PASSES_BEFORE_WARM passes have run."""
    with Page(1920, 1080) as page:
        reach_plot(page, site_url)
        return page.js("""
            const button = document.querySelector('#Form4 #Command5');
            const [repetitions, batch, warming] = arguments;
            const timed = () => {
              const times = [];
              for (let r = 0; r < repetitions; ++r) {
                const start = performance.now();
                for (let i = 0; i < batch; ++i) button.click();
                times.push((performance.now() - start) / batch);
              }
              return times;
            };
            const first = timed();
            for (let i = repetitions * batch; i < warming; ++i) button.click();
            return [first, timed()];""", repetitions, PASSES_A_TIMING, PASSES_BEFORE_WARM)


def desktop_pass_ms(bench_build, repetitions):
    bench = os.path.join(bench_build, "bin", "catena_screen_bench")
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run([bench, "--benchmark_filter=^PassIntoPicture/",
                          f"--benchmark_repetitions={repetitions}", "--benchmark_format=json"],
                         capture_output=True, check=True, text=True, env=environment).stdout
    runs = [b for b in json.loads(out)["benchmarks"] if b.get("run_type") == "iteration"]
    factor = {"ms": 1, "us": 1e-3, "ns": 1e-6}
    return [b["real_time"] * factor[b["time_unit"]] for b in runs]


def pass_figure(site_url, bench_build, rounds):
    print("pass into the picture, ms: page's first passes, page's passes once warm (medians of 5 "
          f"batches of 20, the second after {PASSES_BEFORE_WARM} passes) / desktop (median of 5)")
    first, warm, desktop = [], [], []
    for run in range(rounds):
        d = median(desktop_pass_ms(bench_build, 5))
        f, w = (median(times) for times in page_pass_ms(site_url, 5))
        first.append(f)
        warm.append(w)
        desktop.append(d)
        print(f"  {run + 1:2}  {f:.3f}  {w:.3f}  /  {d:.3f}")
    for what, page in (("first passes", first), ("passes once warm", warm)):
        ratio = median(page) / median(desktop)
        print(f"pass, {what}: page {median(page):.3f} ms ({spread(page)}), desktop "
              f"{median(desktop):.3f} ms ({spread(desktop)}): {ratio:.2f} x (target 2.5 x: "
              f"{ratio / 2.5:.2f} of it)")


def changing_pixel(page):
    """A pixel of the drawing, clear of the controls, that the last pass drew and the next
    redraws in its own colour."""
    drawing = page.drawing()
    wanted = PALETTE[1]
    for y in range(drawing.height):
        for x in range(drawing.width // 2, drawing.width):
            if drawing.pixel(x, y) == wanted:
                return x, y
    raise AssertionError("the first pass drew nothing right of the middle")


def clicks(page, button, canvas, pixel, count):
    page.js(CLICK_PROBE, canvas, *pixel)
    for done in range(count):
        ActionChains(page.driver).click(button).perform()
        wait_until(lambda: len(page.js("return window.benchClicks")) > done, "the click's frame")
    return page.js("return window.benchClicks")


def click_figure(site_url, bare_url, rounds, count):
    print(f"click to pixels, ms: page / bare page (medians of {count} clicks)")
    page_times, bare_times = [], []
    for run in range(rounds):
        with Page(1920, 1080) as page:
            reach_plot(page, site_url)
            pixel = changing_pixel(page)
            times = clicks(page, page.control("Form4", "Command5"), page.canvas("Form4"), pixel,
                           count)
        with Page(1920, 1080) as page:
            page.driver.get(bare_url)
            wait_until(lambda: page.js("return !!window.showDrawing"), "the bare page")
            page.js("window.showDrawing()")
            bare = clicks(page, page.driver.find_element("id", "Paint"),
                          page.driver.find_element("id", "drawing"), (1000, 500), count)
        page_times.append(median(times))
        bare_times.append(median(bare))
        print(f"  {run + 1:2}  {median(times):6.2f} ({spread(times)})  /  "
              f"{median(bare):6.2f} ({spread(bare)})")
    figure = median(page_times)
    print(f"click: page {figure:.2f} ms ({spread(page_times)}), bare page "
          f"{median(bare_times):.2f} ms ({spread(bare_times)}): {figure / FRAME_MS:.2f} of a "
          f"60 Hz frame (target 1)")


def size_figure(site):
    total = compressed = 0
    print("site: bytes, and gzip -9's")
    for folder, folders, names in os.walk(site):
        folders.sort()
        for name in sorted(names):
            path = os.path.join(folder, name)
            with open(path, "rb") as file:
                data = file.read()
            packed = len(gzip.compress(data, 9))
            total += len(data)
            compressed += packed
            print(f"  {os.path.relpath(path, site):40} {len(data):9,} {packed:9,}")
    print(f"site: {total:,} bytes ({compressed:,} gzipped), {total / SITE_TARGET:.2f} of the "
          f"2 MB target")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", default=os.path.join(ROOT, "build-web", "site"))
    parser.add_argument("--bench-build", default=os.path.join(ROOT, "build-bench"))
    parser.add_argument("--runs", type=int, default=11, help="page loads of each")
    parser.add_argument("--rounds", type=int, default=5, help="rounds of passes and of clicks")
    parser.add_argument("--clicks", type=int, default=20, help="clicks a round")
    parser.add_argument("figures", nargs="*", default=["size", "first-paint", "pass", "click"])
    options = parser.parse_args(argv)

    with tempfile.TemporaryDirectory() as scratch:
        # The site and the bare page side by side, served alike.
        served = os.path.join(scratch, "served")
        shutil.copytree(options.site, served)
        bare = os.path.join(served, "bare")
        os.makedirs(bare)
        shutil.copyfile(os.path.join(HERE, "bare_page.html"), os.path.join(bare, "index.html"))
        module = os.path.getsize(os.path.join(options.site, "catena.wasm"))
        with open(os.path.join(bare, "bare.wasm"), "wb") as out:
            out.write(bare_module.of_size(module))
        with Site(served) as server:
            bare_url = server.url + "bare/"
            for figure in options.figures:
                if figure == "size":
                    size_figure(options.site)
                elif figure == "first-paint":
                    first_paint(server.url, bare_url, options.runs)
                elif figure == "pass":
                    pass_figure(server.url, options.bench_build, options.rounds)
                elif figure == "click":
                    click_figure(server.url, bare_url, options.rounds, options.clicks)
                else:
                    parser.error(f"no figure {figure}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
