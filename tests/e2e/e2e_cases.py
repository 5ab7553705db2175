# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The end-to-end cases: the built program driven through its windows in a real X server.

    python3 e2e_cases.py --program CATENA --trace CATENA_TRACE --text-sample SAMPLE
                         --artefacts DIR [--docs DIR] --designed TABLES CASE

Each case starts the program, leads it as a person would and checks what the screen shows; the
program is killed when the case ends, whether it passed or not. What the plot window must show
comes from catena-trace, which runs the plot window's logic without a window, and from the
points of the default curve pass worked out by hand.
"""

import argparse
import math
import os
import subprocess
import sys

import designed
import xdesk
from plot_view import block
from walkthrough import (ENTRY_AREA, PLOT_AREA, Case, calibrate, expect_segment_defaults,
                         open_calibration, open_entry, reach_plot, wait_field_colour,
                         wait_field_text)

# The caption of another application's window, for switching away from the program.
OTHER_APPLICATION = "catena-e2e-other"


def whole_chain(case):
    """Title card, calibration, segment entry with the defaults, plot with its first pass."""
    with case.run() as run:
        plot = reach_plot(case, run, pictures=True,
                          on_entry=lambda form3: expect_segment_defaults(case, run, form3))
        plot.expect_axes()
        assert run.no_message_box_for(0.3), "the first pass showed a message box"
        for form in ("Form1", "Form2", "Form3", "Form4"):
            assert run.has_window(form), f"{form} is no longer on screen"
        case.screen_picture("plot", PLOT_AREA, 60)


def bad_segment_field(case):
    """Letters in Text2: its message, an empty red field, Text5 unread, no plot window."""
    with case.run() as run:
        form2 = open_calibration(run)
        calibrate(case, run, form2)
        form3 = open_entry(run, form2)
        run.replace_text(form3, "Text2", "abc")
        run.replace_text(form3, "Text5", "xyz")
        run.click(form3, "Command2")
        run.expect_message(case.texts, "BOA non è un numero")
        xdesk.park_pointer()
        wait_field_colour(run, form3, "Text2", designed.field_colour(rejected=True), empty=True)
        wait_field_text(case, run, form3, "Text5", ["xyz"])
        wait_field_text(case, run, form3, "Text1", [designed.text_boxes("Form3")["Text1"]])
        assert xdesk.stays_false(lambda: run.has_window("Form4"), 1.0), \
            "the plot window opened after a rejected field"
        assert run.no_message_box_for(0.3), "a second field was reported"
        case.screen_picture("bad-segment-field", ENTRY_AREA, 100)


def bad_increment_field(case):
    """"abc" in the plot window's Text1: its message during the pass, then "0" in the field."""
    with case.run() as run:
        plot = reach_plot(case, run)
        form4 = plot.window
        run.replace_text(form4, "Text1", "abc")
        run.click(form4, "Command5")
        run.expect_message(case.texts, "Incremento OA non è un numero")
        # The field reads as 0, so the pass draws as with the field untouched.
        plot.event("click:Command5")
        plot.expect_default_points("the pass after the message")
        wait_field_text(case, run, form4, "Text1", ["0"])
        # The field now holds a number: the next pass reports nothing.
        run.click(form4, "Command5")
        plot.event("click:Command5")
        plot.expect_default_points("a pass with the field reset")
        assert run.no_message_box_for(0.3), "the reset field was reported again"


def lines_clear_and_return(case):
    """First-level lines; "Cancella gli ultimi dati"; "RIPRENDI i dati" then "AVANTI"."""
    with case.run() as run:
        plot = reach_plot(case, run)
        form4 = plot.window
        run.click(form4, "Command4")
        plot.event("click:Command4")
        lines = plot.isolated_lines(1, 4)
        teal = designed.palette()[3]
        assert all(colour == teal for _, colour in lines), "the lines are not in colour 3"
        plot.expect_default_points("the pass with first-level lines", with_lines=True)

        def lines_shown(image):
            return [f"no line at {p}" for p, colour in lines if colour not in block(image, p)]

        run.wait_for_screen(form4, lines_shown, "the first-level lines")
        case.screen_picture("first-level-lines", PLOT_AREA, 60)

        run.click(form4, "Command2")
        plot.event("click:Command2")
        plot.expect_default_points("the pass after clearing")

        def lines_gone(image):
            return [f"a line is left at {p}" for p, _ in lines
                    if set(block(image, p)) != {plot.background}]

        run.wait_for_screen(form4, lines_gone, "the lines to be erased")
        plot.expect_axes()

        run.click(form4, "Command1")
        form3 = run.form("Form3")
        run.wait_active(form3)
        run.replace_text(form3, "Text1", "60")
        run.click(form3, "Command2")
        run.wait_active(form4)
        plot.event("activate", "--segment", "OA=60")
        survivors = plot.settled_dots(2, 6)
        new = plot.settled_dots(3, 6)
        plot.expect_pixels(survivors + new, "the old drawing beneath the new pass")
        case.screen_picture("drawing-kept", PLOT_AREA, 60)


def activation_sources(case):
    """Back from another application: no pass; back from the segment entry window: a pass."""
    with case.run() as run:

        def leave_a_red_field(form3):
            # A field rejected and then corrected stays red until the window's next activation,
            # which shows when that activation has run.
            run.replace_text(form3, "Text6", "abc")
            run.click(form3, "Command2")
            run.expect_message(case.texts, "BBC non è un numero")
            wait_field_colour(run, form3, "Text6", designed.field_colour(rejected=True),
                              empty=True)
            run.replace_text(form3, "Text6", designed.text_boxes("Form3")["Text6"])

        plot = reach_plot(case, run, on_entry=leave_a_red_field)
        form4 = plot.window
        form3 = run.form("Form3")
        other = subprocess.Popen(["xmessage", "-title", OTHER_APPLICATION, "-geometry",
                                  "+1500+800", "Un'altra applicazione"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            other_window = xdesk.wait_until(lambda: other_windows(other.pid), 10,
                                            "the other application's window")[0]
            xdesk.activate(other_window)
            xdesk.wait_until(lambda: xdesk.active_window() == other_window, 10,
                             "the other application to take the focus")
            run.activate(form4)
            assert plot.default_points_stay(1.0), \
                "the return from another application started a curve pass"
            run.activate(form3)
            wait_field_colour(run, form3, "Text6", designed.field_colour(rejected=False),
                              empty=False)
            run.activate(form4)
            plot.event("activate")
            plot.expect_default_points("the pass of the return from the segment entry window")
            # A pass started late by the other application's return would come before this one.
            run.click(form4, "Command5")
            plot.event("click:Command5")
            plot.expect_default_points("the pass of TRACCIA LE CURVE")
        finally:
            other.kill()
            other.wait(timeout=10)


# The windows that the plot window's context menu and shortcuts open, by caption.
LEGEND = "Legenda delle passate"
SAVE_DIALOG = "Salva il disegno"
PRINT_PREVIEW = "Stampa il disegno"
# The entries of the drawing's context menu, in order, and their shortcuts.
MENU = ["Copia il disegno", "Salva il disegno…", "Stampa…", "Legenda delle passate",
        "Esplora la passata", "Salva l'animazione…", "Salva la lezione…", "Apri una lezione…"]
SHORTCUTS = {"Copia il disegno": "ctrl+shift+c", "Salva il disegno…": "ctrl+s",
             "Stampa…": "ctrl+p", "Legenda delle passate": "F2", "Esplora la passata": "ctrl+e",
             "Salva l'animazione…": "ctrl+shift+g", "Salva la lezione…": "ctrl+shift+s",
             "Apri una lezione…": "ctrl+o"}


def drawing_spot(form4):
    """A point of the screen right of and below every control, where the first pass draws
    nothing."""
    geometry = form4.geometry
    spot = (geometry.x + geometry.width * 3 // 4, geometry.y + geometry.height * 3 // 4)
    assert not form4.covered_by_controls(spot[0] - geometry.x, spot[1] - geometry.y)
    return spot


def choose_from_menu(case, run, form4, entry, picture=False):
    """A right-click on the drawing, then the entry of its context menu chosen by the keys."""
    spot = drawing_spot(form4)
    before = run.client_pixels(form4)
    xdesk.right_click(*spot)
    xdesk.wait_until(lambda: run.client_pixels(form4).data != before.data, 10, "the context menu")
    if picture:
        case.screen_picture("context-menu", (spot[0] - 20, spot[1] - 20, 360, 200), 100)
    xdesk.key(*["Down"] * (MENU.index(entry) + 1), "Return")


def plot_outputs(case):
    """The drawing's context menu and every shortcut: the legend, the save and print dialogs open
    and close, the drawing is saved, and none of them starts a pass or activates the plot."""
    with case.run() as run:
        plot = reach_plot(case, run)
        form4 = plot.window

        def no_pass_after(what):
            xdesk.wait_until(lambda: xdesk.active_window() == form4.id, 10,
                             f"the plot window to take the focus back after {what}")
            assert plot.default_points_stay(1.0), f"{what} started a curve pass"

        def from_menu(entry, picture=False):
            choose_from_menu(case, run, form4, entry, picture)

        def open_and_close(caption, opening, closing_keys, picture=None):
            opening()
            window = xdesk.wait_until(lambda: run.windows(caption), 10, f'"{caption}"')[0]
            xdesk.wait_until(lambda: xdesk.active_window() == window, 10,
                             f'"{caption}" to take the focus')
            if picture:
                case.screen_picture(picture, framed_area(window), 100)
            xdesk.key(*closing_keys)
            xdesk.wait_until(lambda: not run.windows(caption), 10, f'"{caption}" to close')
            no_pass_after(f'"{caption}"')

        def shortcut(entry):
            return lambda: xdesk.key(SHORTCUTS[entry])

        # The legend, from the menu and from F2, closed by its keys and by the window manager;
        # it opens clear of the plot window's controls, and switching back to the plot window
        # while it is open is no activation either.
        open_and_close(LEGEND, lambda: from_menu(LEGEND, picture=True), ["Escape"], "legend")
        open_and_close(LEGEND, shortcut(LEGEND), ["ctrl+w"])
        shortcut(LEGEND)()
        legend = xdesk.wait_until(lambda: run.windows(LEGEND), 10, "the legend")[0]
        left, top, width, height = framed_area(legend)
        for control in designed.controls(form4.form):
            c_left, c_top, c_width, c_height = form4.rect(control)
            assert (left + width <= c_left or c_left + c_width <= left or
                    top + height <= c_top or c_top + c_height <= top), \
                f"the legend at {framed_area(legend)} covers {control}"
        run.activate(form4)
        assert plot.default_points_stay(1.0), "a switch from the legend started a curve pass"
        xdesk.activate(legend)
        xdesk.key("alt+F4")
        xdesk.wait_until(lambda: not run.windows(LEGEND), 10, "the legend to close")
        no_pass_after("the legend")

        # The drawing copied, from the menu and by its key.
        from_menu("Copia il disegno")
        no_pass_after("the copy from the menu")
        shortcut("Copia il disegno")()
        no_pass_after("the copy by its key")

        # Saved as SVG under a name typed into the dialog; the dialog cancelled from the menu.
        saved = os.path.join(case.options.artefacts, "disegno.svg")
        if os.path.exists(saved):
            os.remove(saved)

        def save_as_svg():
            shortcut("Salva il disegno…")()
            window = xdesk.wait_until(lambda: run.windows(SAVE_DIALOG), 10, "the save dialog")[0]
            xdesk.wait_until(lambda: xdesk.active_window() == window, 10, "the save dialog")
            xdesk.key("ctrl+a")
            xdesk.type_text(saved)
            xdesk.key("Return")
            xdesk.wait_until(lambda: not run.windows(SAVE_DIALOG), 10, "the save dialog to close")

        save_as_svg()
        xdesk.wait_until(lambda: os.path.exists(saved), 10, "the saved drawing")
        with open(saved, encoding="utf-8") as svg:
            assert "<svg" in svg.read(), "the saved drawing is not an SVG file"
        no_pass_after("the save")
        open_and_close(SAVE_DIALOG, lambda: from_menu("Salva il disegno…"), ["Escape"])

        # The print preview, from the menu and by its key.
        open_and_close(PRINT_PREVIEW, lambda: from_menu("Stampa…"), ["Escape"], "print-preview")
        open_and_close(PRINT_PREVIEW, shortcut("Stampa…"), ["Escape"])

        # A pass started late by any of them would come before this one, in its colour.
        run.click(form4, "Command5")
        plot.event("click:Command5")
        plot.expect_default_points("the pass of TRACCIA LE CURVE after the outputs")


def framed_area(window):
    """The window's client area with room for its frame, within the screen."""
    frame = xdesk.geometry(window)
    left, top = max(frame.x - 4, 0), max(frame.y - 24, 0)
    return left, top, frame.width + 8, frame.height + 28


# The fill of the explorer's mark of the point T.
CURVE_MARK = (220, 0, 0)


def curve_pixels(plot):
    """The client pixels of the points T of the latest pass, one a step: the dots drawn three
    pixels wide."""
    return [(int(op.points[0][0]), int(op.points[0][1])) for op in
            (plot.canvas.ops[i] for i in plot.canvas.traces[-1])
            if op.kind == "pset" and op.width == 3]


def explore_the_pass(case):
    """Ctrl+E on the default pass: keys, wheel, a click near T and play move the mark of T from
    step to step; Escape leaves the drawing as it was; a pass turns the explorer off."""
    with case.run() as run:
        plot = reach_plot(case, run)
        form4 = plot.window
        curve = curve_pixels(plot)
        assert len(curve) == 181, f"the default pass drew {len(curve)} points T"
        xdesk.park_pointer()
        before = run.client_pixels(form4)

        def expect_step(step, what):
            run.wait_for_pixels(form4, {curve[step - 1]: CURVE_MARK}, what)

        xdesk.key("ctrl+e")
        expect_step(1, "the explorer at the first step")
        xdesk.key("End")
        expect_step(181, "End: the last step")
        xdesk.key("Home")
        expect_step(1, "Home: the first step")
        xdesk.key(*["Next"] * 5, *["Right"] * 10, "Left")
        expect_step(60, "five Page Down, ten Right and one Left: step 60")
        # The whole screen, for the caption in the lower-left corner.
        case.screen_picture("explorer-step-60", None, 50)

        # The wheel over the drawing, away from the controls.
        xdesk.move_pointer(form4.geometry.x + form4.geometry.width - 100,
                           form4.geometry.y + form4.geometry.height - 100)
        xdesk.run("xdotool", "click", "5")
        expect_step(61, "the wheel turned towards the user: one step on")
        xdesk.run("xdotool", "click", "4")
        expect_step(60, "the wheel turned away: one step back")
        # A click on the point T of a step with room around it: the points crowd at the ends.
        clicked = max(range(100, 141), key=lambda step: min(
            math.dist(curve[step - 1], curve[step - 2]), math.dist(curve[step - 1], curve[step])))
        xdesk.click(form4.geometry.x + curve[clicked - 1][0],
                    form4.geometry.y + curve[clicked - 1][1])
        expect_step(clicked, f"a click on the point T of step {clicked}")

        def settled(what):
            """The client area once two screenshots in a row are the same."""
            shots = [run.client_pixels(form4)]

            def same():
                shots.append(run.client_pixels(form4))
                return shots[-1].data == shots[-2].data

            xdesk.wait_until(same, 10, what)
            return shots[-1]

        # Space plays to the last step and stops there, the focus staying on "ESCI" all along.
        xdesk.park_pointer()
        xdesk.key("space")
        expect_step(181, "play to the last step")
        assert settled("play to stop at the last step").pixel(*curve[180]) == CURVE_MARK, \
            "play stopped before the last step"
        assert run.alive(), "Space pressed the focused ESCI"
        xdesk.key("Home")
        expect_step(1, "Home after play")
        xdesk.key("space")
        xdesk.wait_until(lambda: run.client_pixels(form4).pixel(*curve[0]) != CURVE_MARK, 5,
                         "play to leave the first step")
        xdesk.key("space")
        paused = settled("the screen to settle once Space paused play")
        assert xdesk.stays_false(lambda: run.client_pixels(form4).data != paused.data, 0.5), \
            "the explorer went on after Space paused it"
        assert paused.pixel(*curve[180]) != CURVE_MARK, "play reached the last step too soon"

        xdesk.key("Escape")
        run.wait_for_screen(form4, lambda image: [] if image.data == before.data else
                            ["the drawing differs from the one before the explorer"],
                            "the drawing as it was, pixel for pixel")

        # On again from the drawing's context menu; a pass turns it off.
        choose_from_menu(case, run, form4, "Esplora la passata")
        xdesk.park_pointer()
        xdesk.key("End")
        expect_step(181, "the explorer on again from the context menu")
        run.click(form4, "Command5")
        plot.event("click:Command5")
        xdesk.park_pointer()
        plot.expect_default_points("the pass of TRACCIA LE CURVE")
        run.wait_for_screen(form4, lambda image: [
            f"a mark of T is left at {p}" for p in (curve[0], curve[180])
            if image.pixel(*p) == CURVE_MARK], "the explorer to be off")
        assert run.no_message_box_for(0.3), "the explorer showed a message box"


def other_windows(pid):
    return xdesk.visible_windows(pid, OTHER_APPLICATION)


def exit_from_plot(case):
    """ "ESCI" on the plot window with every window open ends the program at once."""
    with case.run() as run:
        plot = reach_plot(case, run)
        for form in ("Form1", "Form2", "Form3", "Form4"):
            assert run.has_window(form), f"{form} is not open before ESCI"
        run.click(plot.window, "Command3")
        code = run.wait_exit(5)
        assert code is not None, "the program is still running 5 s after ESCI"
        assert code == 0, f"the program ended with status {code}"


CASES = {
    "whole-chain": whole_chain,
    "bad-segment-field": bad_segment_field,
    "bad-increment-field": bad_increment_field,
    "lines-clear-and-return": lines_clear_and_return,
    "activation-sources": activation_sources,
    "exit-from-plot": exit_from_plot,
    "plot-outputs": plot_outputs,
    "explore-the-pass": explore_the_pass,
}


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--trace", required=True)
    parser.add_argument("--text-sample", required=True)
    parser.add_argument("--artefacts", required=True)
    parser.add_argument("--docs")
    parser.add_argument("--designed", required=True, help="the tables that the build wrote")
    parser.add_argument("case", choices=sorted(CASES))
    options = parser.parse_args(argv)
    designed.load(options.designed)
    options.artefacts = os.path.join(options.artefacts, options.case)
    CASES[options.case](Case(options))
    print(f"{options.case}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
