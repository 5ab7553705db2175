# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The forms' designed layouts, the palette and the fields' colours, as the build writes them
from the program's own tables (catena-designed-tables); load() reads them once per run."""

import json

_tables = {}


def load(path):
    with open(path, encoding="utf-8") as tables:
        _tables.update(json.load(tables))


def _form(form):
    return _tables["forms"][form]


def caption(form):
    return _form(form)["caption"]


def client_width(form):
    """The designed width of the form's client area in twips."""
    return _form(form)["client_width"]


def controls(form):
    return list(_form(form)["controls"])


def rect(form, control):
    """The control's place as (left, top, width, height) in twips within the client area: a
    control in a frame is placed by its frame's corner plus its own place."""
    design = _form(form)["controls"][control]
    left, top = design["left"], design["top"]
    if design["parent"]:
        frame = _form(form)["controls"][design["parent"]]
        left, top = left + frame["left"], top + frame["top"]
    return left, top, design["width"], design["height"]


def scroll_range(form, control):
    """The scroll bar's designed (min, max) positions."""
    design = _form(form)["controls"][control]
    return design["min"], design["max"]


def text_boxes(form):
    """The form's text boxes with their designed texts, in the layout's order."""
    return {name: design["caption"] for name, design in _form(form)["controls"].items()
            if design["kind"] == "text box"}


def palette():
    """The QBColor palette, by index; black is also the platform's foreground colour."""
    return [tuple(colour) for colour in _tables["palette"]]


def field_colour(rejected):
    """The background of a segment field: red once rejected, else white."""
    return tuple(_tables["field_colours"]["rejected" if rejected else "normal"])
