// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lessons, written and read by the program: "Salva la lezione…" as a download, "Apri una
// lezione…" through a file chooser, and a lesson's file dropped onto the page.
'use strict';

(() => {
    const E = CatenaExtras;
    const native = E.native;
    const kTexts = E.texts;
    const kLessonType = 'application/x-catena-lesson';

    function askSaveLesson() {
        const element = E.dialog('SaveLesson', kTexts.saveLessonTitle);
        const name = document.createElement('input');
        name.id = 'SaveLessonName';
        name.value = kTexts.lessonName;
        element.append(E.row(kTexts.fileName, name));
        E.buttons(element, () => {
            let chosen = name.value.trim() || kTexts.lessonName;
            if (!/\.[^./]+$/.test(chosen)) {
                chosen += kTexts.lessonFilter;
            }
            saveLesson(chosen);
        });
        element.showModal();
        name.select();
    }

    function saveLesson(name) {
        const saved = native.saveLesson(name.replace(/[\\/]/g, '_'));
        if (saved.message) {
            E.showMessage(saved.message);
            return false;
        }
        E.download(new Blob([saved.bytes], {type: kLessonType}), name);
        return true;
    }

    function askOpenLesson() {
        const input = document.createElement('input');
        input.type = 'file';
        input.accept = `${kTexts.lessonFilter},${kLessonType}`;
        input.hidden = true;
        input.id = 'OpenLessonFile';
        input.addEventListener('change', () => {
            if (input.files.length > 0) {
                openLessonFile(input.files[0]);
            }
            input.remove();
        });
        document.body.append(input);
        input.click();
    }

    // No more of the file is read than one byte past what a lesson may hold: the program
    // refuses it by its size.
    function openLessonFile(file) {
        const largest = native.largestLesson();
        return file.slice(0, largest + 1).arrayBuffer().then((buffer) => {
            if (E.handlerWaits()) {
                return false;
            }
            const refused = native.openLesson(file.name || kTexts.lessonName,
                                              new Uint8Array(buffer));
            if (refused) {
                E.showMessage(refused);
                return false;
            }
            return true;
        });
    }

    function isLessonDrag(event) {
        return event.dataTransfer && Array.from(event.dataTransfer.types).includes('Files');
    }

    function onDragOver(event) {
        if (isLessonDrag(event)) {
            event.preventDefault();
            event.dataTransfer.dropEffect = 'copy';
        }
    }

    // A lesson's file dropped anywhere on the page opens as "Apri una lezione…" opens it.
    function onDrop(event) {
        if (!isLessonDrag(event)) {
            return;
        }
        event.preventDefault();
        const file = event.dataTransfer.files[0];
        if (file) {
            openLessonFile(file);
        }
    }

    Object.assign(E, {askSaveLesson, askOpenLesson, onDragOver, onDrop});
})();
