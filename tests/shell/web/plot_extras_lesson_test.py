#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Lessons in the page: "Salva la lezione…" downloads the program's lesson file; after the
drawing is erased and another pass drawn, "Apri una lezione…" with that file brings back the
same drawing and fields, and so does the file dropped onto the page; a file that is no lesson
is refused with the program's message naming it, and the drawing stays; one dropped while a
pass waits in the program's message box changes nothing. Usage: SITE DOWNLOADS"""

import json
import os
import sys

from plot_extras_fixture import Downloads, Keys, draw_pass, keys, to_plot_window, wait_until
from web_fixture import Browser, Expectations, SiteServer, require_browser

SCREEN = ("const c = document.querySelector('#Form4 canvas.drawing');"
          "const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
          "let h = 0; for (let i = 0; i < d.length; i++) h = (h * 31 + d[i]) >>> 0; return h;")


def main():
    site, folder = sys.argv[1], sys.argv[2]
    require_browser()
    expect = Expectations()

    def screen():
        wait_until(page, "!document.getElementById('MsgBox').open", "the drawing")
        page.script("return new Promise(r => requestAnimationFrame("
                    "() => requestAnimationFrame(r)))")
        return page.script(SCREEN)

    def field():
        return page.script("return document.querySelector('#Form4 #Text1').value")

    def drop(name, text):
        page.script("const [name, text] = arguments; const data = new DataTransfer();"
                    "data.items.add(new File([text], name));"
                    "document.body.dispatchEvent(new DragEvent('dragover', {dataTransfer: data,"
                    " bubbles: true, cancelable: true}));"
                    "document.body.dispatchEvent(new DragEvent('drop', {dataTransfer: data,"
                    " bubbles: true, cancelable: true}));", name, text)

    with SiteServer(site) as address, Browser() as page:
        downloads = Downloads(page, folder)
        page.open(address)
        to_plot_window(page)
        text1 = page.wait_for("#Form4 #Text1")
        text1.clear()
        text1.send_keys("2")
        draw_pass(page)
        saved_screen = screen()

        keys(page, (Keys.CONTROL, Keys.SHIFT, "s"))
        page.wait_for("#SaveLesson")
        expect("the name suggested", page.script(
            "return document.getElementById('SaveLessonName').value"), "lezione.catena")
        page.script("document.getElementById('SaveLessonName').value = 'cicloide'")
        page.wait_for("#SaveLessonSave").click()
        lesson = downloads.wait("cicloide.catena")
        expect("the lesson's format", json.loads(lesson).get("format"), "catena-lesson")

        # Erased, another field and another pass: another drawing.
        page.wait_for("#Form4 #Command2").click()
        text1.clear()
        text1.send_keys("7")
        draw_pass(page)
        expect("the drawing before opening", screen() != saved_screen, True)

        keys(page, (Keys.CONTROL, "o"))
        chooser = page.wait_for("#OpenLessonFile", visible=False)
        chooser.send_keys(os.path.join(folder, "cicloide.catena"))
        wait_until(page, "document.querySelector('#Form4 #Text1').value === '2'", "the opening")
        expect("the drawing opened", screen(), saved_screen)
        expect("the field opened", field(), "2")

        # Dropped onto the page, after another change.
        page.wait_for("#Form4 #Command2").click()
        text1.clear()
        text1.send_keys("7")
        drop("cicloide.catena", lesson.decode("utf-8"))
        wait_until(page, "document.querySelector('#Form4 #Text1').value === '2'", "the drop")
        expect("the drawing dropped", screen(), saved_screen)

        # No lesson: refused with the program's message, nothing changed.
        drop("rotto.catena", "{\"format\": \"altro\"}")
        message = page.wait_for("#ExtrasMessage p").text
        expect("the refusal names the file", "rotto.catena»" in message, True)
        # The file as the person named it, not a place in the module's memory.
        expect("the refusal's start",
               message.startswith("Impossibile aprire la lezione «rotto.catena»: "), True)
        page.wait_for("#ExtrasMessage button").click()
        expect("the drawing after a refusal", screen(), saved_screen)

        # Dropped while a pass waits in the program's message box: nothing changes under it.
        text1.clear()
        text1.send_keys("7")
        text5 = page.wait_for("#Form4 #Text5")
        text5.clear()
        text5.send_keys("-400")  # a point out of the field, at step 165
        page.wait_for("#Form4 #Command5").click()
        page.wait_for("#MsgBox")
        drop("cicloide.catena", lesson.decode("utf-8"))
        page.script("return new Promise(r => setTimeout(r, 300))")
        expect("the field while the message box is open", field(), "7")
        page.wait_for("#MsgBoxOK").click()
        wait_until(page, "!document.getElementById('MsgBox').open", "the pass's end")
        expect("the field once the pass has ended", field(), "7")

    sys.exit(expect.report())


if __name__ == "__main__":
    main()
