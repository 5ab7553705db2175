# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reading a text off the screen by looking for it as the program would draw it.

The helper catena-text-sample draws a text in the program's default font; a text counts as shown
when that picture's ink lies in a screenshot with no other ink beside it on the same line, so that
"OA non è un numero" is not found in "BOA non è un numero".
"""

import subprocess
from collections import Counter

from xdesk import read_pnm

# Darkness of a pixel against its background, 0 (background) to 1 (black): what counts as ink,
# and the margins within which a pixel of the sample must be clearly ink or clearly not.
INK = 0.5
SURE_INK = 0.65
SURE_PAPER = 0.35


def _luminance(r, g, b):
    return (299 * r + 587 * g + 114 * b) / 1000


def darkness(image):
    """Each pixel's darkness against the commonest colour of the image, row by row."""
    pixels = [image.data[i:i + 3] for i in range(0, len(image.data), 3)]
    paper = max(_luminance(*Counter(pixels).most_common(1)[0][0]), 1)
    values = [max(0.0, 1 - _luminance(*p) / paper) for p in pixels]
    return [values[y * image.width:(y + 1) * image.width] for y in range(image.height)]


class Sample:
    """A text as the program draws it: the pixels that must be ink, and those that must not."""

    def __init__(self, image):
        dark = darkness(image)
        inked = [(x, y) for y, row in enumerate(dark) for x, v in enumerate(row) if v > SURE_PAPER]
        if not inked:
            raise ValueError("the sample has no ink")
        left = min(x for x, _ in inked) - 1
        top = min(y for _, y in inked) - 1
        right = max(x for x, _ in inked) + 2
        bottom = max(y for _, y in inked) + 2
        self.width, self.height = right - left, bottom - top
        self.ink, self.paper = [], []
        for y in range(top, bottom):
            for x in range(left, right):
                v = dark[y][x] if 0 <= y < len(dark) and 0 <= x < len(dark[0]) else 0.0
                if v > SURE_INK:
                    self.ink.append((x - left, y - top))
                elif v < SURE_PAPER:
                    self.paper.append((x - left, y - top))


# The helper draws each text four times, one band under another, a quarter pixel apart.
SHIFTS = 4


class Texts:
    """Draws samples with the helper on the program's display, each text once."""

    def __init__(self, helper, environment):
        self.helper, self.environment, self.samples = helper, environment, {}

    def samples_of(self, text):
        if text not in self.samples:
            out = subprocess.run([self.helper, text], env=self.environment,
                                 capture_output=True, check=True, timeout=30).stdout
            image = read_pnm(out)
            band = image.height // SHIFTS
            self.samples[text] = [Sample(image.crop(0, shift * band, image.width, band))
                                  for shift in range(SHIFTS)]
        return self.samples[text]

    def shows(self, image, text):
        """True when the image shows text and nothing else on that line."""
        dark = darkness(image)
        return any(find_alone(dark, sample) is not None for sample in self.samples_of(text))


def find_alone(dark, sample):
    """Where the sample lies in a darkness map with no other ink on its rows, or None.

    Beyond the map's edges counts as paper, so that a text may touch them."""
    height, width = len(dark), len(dark[0]) if dark else 0

    def at(x, y):
        return dark[y][x] if 0 <= x < width and 0 <= y < height else 0.0

    anchor_x, anchor_y = sample.ink[0]
    for y in range(height):
        for x in range(width):
            if dark[y][x] <= INK:
                continue
            left, top = x - anchor_x, y - anchor_y
            if not all(at(left + dx, top + dy) > INK for dx, dy in sample.ink):
                continue
            if not all(at(left + dx, top + dy) <= INK for dx, dy in sample.paper):
                continue
            if _alone(dark, left, top, sample):
                return left, top
    return None


def _alone(dark, left, top, sample):
    for row in dark[max(top, 0):top + sample.height]:
        outside = row[:max(left, 0)] + row[max(left + sample.width, 0):]
        if any(v > INK for v in outside):
            return False
    return True
