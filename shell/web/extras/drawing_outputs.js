// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing taken out of the page: copied to the clipboard, saved as PNG or SVG through the
// page's dialog (PDF through the browser's print), and printed on a sheet with its legend.
'use strict';

(() => {
    const E = CatenaExtras;
    const native = E.native;
    const kTexts = E.texts;

    let printedBlobUrl = null;

    // ---- Pictures ----

    function withFigure(canvas, ratio) {
        const state = native.explorer();
        if (state.figure) {
            CatenaFigurePainter.paint(canvas.getContext('2d'), E.look, state.figure, ratio);
        }
        return canvas;
    }

    function pngOf(canvas) {
        return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
    }

    // The drawing as the screen shows it: its device pixels and the figure over them.
    function screenPicture() {
        const screen = E.drawing();
        const canvas = document.createElement('canvas');
        canvas.width = screen.width;
        canvas.height = screen.height;
        canvas.getContext('2d').drawImage(screen, 0, 0);
        return withFigure(canvas, screen.width / Math.max(1, screen.clientWidth));
    }

    // The picture as the screen shows it, and the drawing as SVG.
    function copyDrawing() {
        // The item is handed over at once, its picture made while the clipboard waits, so that
        // the browser still sees the user's gesture.
        const png = pngOf(screenPicture());
        if (!navigator.clipboard || typeof ClipboardItem === 'undefined') {
            E.showMessage(kTexts.copyFailed);
            return Promise.resolve(false);
        }
        // As SVG too, as the desktop copies it, where the browser takes it.
        const kinds = {'image/png': png};
        if (ClipboardItem.supports && ClipboardItem.supports('image/svg+xml')) {
            kinds['image/svg+xml'] = new Blob([native.svg(false)], {type: 'image/svg+xml'});
        }
        return navigator.clipboard.write([new ClipboardItem(kinds)])
            .then(() => true, () => {
                E.showMessage(kTexts.copyFailed);
                return false;
            });
    }

    // ---- Saving ----

    // The name's own extension gives the format; without one of the three the type's is added.
    function saveTarget(name, typeIndex) {
        const dot = name.lastIndexOf('.');
        const extension = dot > 0 ? name.slice(dot + 1).toLowerCase() : '';
        const format = kTexts.extensions.indexOf(extension);
        if (format >= 0) {
            return {name, format};
        }
        return {name: `${name}.${kTexts.extensions[typeIndex]}`, format: typeIndex};
    }

    function withoutExtension(name) {
        const dot = name.lastIndexOf('.');
        return dot > 0 && kTexts.extensions.includes(name.slice(dot + 1).toLowerCase()) ?
            name.slice(0, dot) : name;
    }

    function saveDrawing(name, format, scale, white) {
        if (format === 2) {
            printDrawing({white});
            return Promise.resolve(true);
        }
        if (format === 1) {
            E.download(new Blob([native.svg(white)], {type: 'image/svg+xml'}), name);
            return Promise.resolve(true);
        }
        const canvas = native.pictureCanvas(scale, white);
        if (!canvas) {
            return Promise.resolve(false);
        }
        return pngOf(withFigure(canvas, scale)).then((blob) => {
            E.download(blob, name);
            return true;
        });
    }

    function askSaveDrawing() {
        const element = E.dialog('SaveDrawing', kTexts.saveTitle);
        const name = document.createElement('input');
        name.id = 'SaveDrawingName';
        name.value = kTexts.suggestedName;
        const type = document.createElement('select');
        type.id = 'SaveDrawingType';
        kTexts.filters.forEach((text, i) => type.add(new Option(text, String(i))));
        const scale = document.createElement('select');
        scale.id = 'SaveDrawingScale';
        kTexts.pngScales.forEach((s) => scale.add(new Option(`${s}×`, String(s))));
        const white = document.createElement('input');
        white.type = 'checkbox';
        white.id = 'SaveDrawingWhite';
        const whiteRow = document.createElement('label');
        whiteRow.className = 'catena-extras-row';
        whiteRow.append(white, document.createTextNode(kTexts.whiteBackground));
        const note = document.createElement('p');
        note.className = 'catena-extras-note';
        note.textContent = kTexts.pdfNote;
        // The scale is a PNG's alone; the name follows the type.
        const follow = () => {
            const index = Number(type.value);
            scale.disabled = index !== 0;
            note.hidden = index !== 2;
            name.value = `${withoutExtension(name.value)}.${kTexts.extensions[index]}`;
        };
        type.addEventListener('change', follow);
        element.append(E.row(kTexts.fileName, name), E.row(kTexts.fileType, type),
                       E.row(kTexts.scale, scale), whiteRow, note);
        note.hidden = true;
        E.buttons(element, () => {
            const target = saveTarget(name.value.trim() || kTexts.suggestedName,
                                      Number(type.value));
            saveDrawing(target.name, target.format, Number(scale.value), white.checked);
        });
        element.showModal();
        name.select();
    }

    // ---- Printing ----

    // The printed sheet: a title line with the date, the drawing on white paper in its true
    // shape, and the legend under it; the rest of the page is not printed.
    function printDrawing({white = true} = {}) {
        document.getElementById('PrintedDrawing')?.remove();
        const sheet = document.createElement('section');
        sheet.id = 'PrintedDrawing';
        sheet.className = 'catena-printed';
        // The title at the left of the line, the date at its right, as the desktop prints them.
        const title = document.createElement('h1');
        const name = document.createElement('span');
        name.textContent = native.printedTitle();
        const date = document.createElement('span');
        date.textContent = new Date().toLocaleDateString('it-IT', {day: 'numeric',
                                                                   month: 'long',
                                                                   year: 'numeric'});
        title.append(name, date);
        if (printedBlobUrl) {
            URL.revokeObjectURL(printedBlobUrl);
        }
        printedBlobUrl = URL.createObjectURL(new Blob([native.svg(white)],
                                                      {type: 'image/svg+xml'}));
        const image = document.createElement('img');
        image.src = printedBlobUrl;
        image.alt = native.printedTitle();
        const table = document.createElement('table');
        E.legendTable(table, native.legend(), false);
        sheet.append(title, image, table);
        document.body.append(sheet);
        const print = () => window.print();
        if (image.complete) {
            print();
        } else {
            image.addEventListener('load', print, {once: true});
            image.addEventListener('error', print, {once: true});
        }
    }

    // The sheet is the print's alone.
    function onAfterPrint() {
        document.getElementById('PrintedDrawing')?.remove();
    }

    Object.assign(E, {copyDrawing, askSaveDrawing, printDrawing, onAfterPrint});
})();
