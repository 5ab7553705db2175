// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the extras' scripts share, in one namespace: the texts, the link to the program's module
// and its calls, the plot window's elements, and the state that more than one script reads.
'use strict';

const CatenaExtras = (() => {
    // The page's own texts, where the desktop's come from its toolkit's dialogs; those that the
    // desktop's dialogs show too join them from the program once it is attached.
    const kTexts = {
        fileName: 'Nome del file:',
        fileType: 'Tipo di file:',
        save: 'Salva',
        pdfNote: 'Il PDF si salva dalla stampa del browser: scegli «Salva come PDF».',
        lessonName: 'lezione.catena',
        lessonFilter: '.catena',
        legendTitle: 'Legenda delle passate',
        copy: 'Copia',
        close: 'Chiudi',
        copyFailed: 'Impossibile copiare il disegno: il browser non lo permette.',
        animationName: 'catena.webm',
        animationFilter: 'Video WebM (*.webm)',
        animationFailed: 'Impossibile salvare l\'animazione: il browser non registra video.',
    };

    let M = null;  // the program's module

    // ---- Calls into the program ----

    // The module's export of that name.
    const call = (name, ...args) => M.exports[`_catena_extras_${name}`](...args);

    function takeString(pointer) {
        if (!pointer) {
            return null;
        }
        const text = M.text(pointer);
        call('release', pointer);
        return text;
    }

    function withString(text, use) {
        const size = M.textBytes(text) + 1;
        const pointer = call('alloc', size);
        M.putText(text, pointer, size);
        try {
            return use(pointer);
        } finally {
            call('release', pointer);
        }
    }

    // Two 32-bit numbers that a call writes, read after it.
    function withOut(use) {
        const out = call('alloc', 8);
        try {
            const result = use(out, out + 4);
            return [result, M.heap32()[out >> 2], M.heap32()[(out >> 2) + 1]];
        } finally {
            call('release', out);
        }
    }

    function canvasOf(image) {
        const canvas = document.createElement('canvas');
        canvas.width = image.width;
        canvas.height = image.height;
        canvas.getContext('2d').putImageData(image, 0, 0);
        return canvas;
    }

    // What needs no browser is the program's (shell/web/extras/page_extras.h): the scripts show
    // it and do the rest.
    const native = {
        menu: () => JSON.parse(takeString(call('menu'))),
        key: (e, inText) => withString(e.key, (key) => takeString(call(
            'key', key, e.ctrlKey, e.shiftKey, e.altKey, e.metaKey, inText))),
        run: (action) => withString(action, (a) => call('run', a)),
        pointer: (phase, x, y, ms, finger = true) =>
            takeString(call('pointer', phase, x, y, ms, finger)),
        wheel: (angle) => call('wheel', angle),
        tick: () => call('tick'),
        explorer: () => JSON.parse(takeString(call('explorer'))),
        svg: (white) => takeString(call('svg', white)),
        legend: () => JSON.parse(takeString(call('legend'))),
        printedTitle: () => takeString(call('printed_title')),
        // A canvas of the picture: its pixels go straight from the module's memory onto it,
        // and the module lets them go, so that a large picture is held twice at most.
        pictureCanvas(ratio, white) {
            const [pixels, width, height] =
                withOut((w, h) => call('picture', ratio, white, w, h));
            try {
                if (!pixels || !width || !height) {
                    return null;
                }
                const bytes = new Uint8ClampedArray(M.heapU8().buffer, pixels,
                                                    width * height * 4);
                return canvasOf(new ImageData(bytes, width, height));
            } finally {
                call('picture_release');
            }
        },
        saveLesson(name) {
            const [bytes, size, message] =
                withOut((s, m) => withString(name, (n) => call('save_lesson', n, s, m)));
            if (message) {
                return {message: takeString(message)};
            }
            return {bytes: M.heapU8().slice(bytes, bytes + size)};
        },
        openLesson(name, bytes) {
            const pointer = call('alloc', bytes.length);
            M.heapU8().set(bytes, pointer);
            try {
                return withString(name, (n) => takeString(
                    call('open_lesson', n, pointer, bytes.length)));
            } finally {
                call('release', pointer);
            }
        },
        largestLesson: () => call('largest_lesson'),
        playInterval: () => call('play_interval'),
        animationStart: (ratio) => call('animation_start', ratio),
        animationNext() {
            const out = call('alloc', 12);
            try {
                const pixels = call('animation_next', out, out + 4, out + 8);
                const [width, height, step] = [0, 1, 2].map((i) => M.heap32()[(out >> 2) + i]);
                if (!pixels) {
                    return null;
                }
                // A view of the module's memory, to be put on a canvas before anything else
                // is asked of the module.
                const bytes = new Uint8ClampedArray(M.heapU8().buffer, pixels,
                                                    width * height * 4);
                return {image: new ImageData(bytes, width, height), step};
            } finally {
                call('release', out);
            }
        },
        animationFigure: (step) => JSON.parse(takeString(call('animation_figure', step))),
        animationEnd: () => call('animation_end'),
    };

    const extras = {
        texts: kTexts,
        native,
        canvasOf,
        look: null,       // the figure's look, the program's
        longPress: 500,   // the long press's time, as the program's gestures hold it
        lastFrameHold: 0, // how long the animation's last frame stays, as the desktop holds it
        menu: null,       // the drawing's menu while it is open
        legend: null,     // the legend's panel once it is made
        animation: null,  // the animation while it is recorded
        linked: () => M !== null,
    };

    // Once the plot window exists: the program's exports and memory, its look, times and texts.
    extras.link = (module) => {
        M = module;
        extras.look = JSON.parse(takeString(call('look')));
        extras.longPress = call('long_press');
        extras.lastFrameHold = call('last_frame_hold');
        Object.assign(kTexts, JSON.parse(takeString(call('texts'))));
    };

    // ---- The plot window's elements ----

    const form4 = () => document.getElementById('Form4');
    // The drawing's canvas: the form's own, beneath its controls.
    const drawing = () => form4() && form4().querySelector('canvas.drawing');
    const form4Shown = () => form4() && !form4().hidden &&
                             getComputedStyle(form4()).display !== 'none';

    function drawingPoint(event) {
        const rect = drawing().getBoundingClientRect();
        return {x: event.clientX - rect.left, y: event.clientY - rect.top};
    }

    // A control of the form, which keeps its own pointer and menu; labels and frames pass
    // them on to the drawing beneath.
    function isControl(element) {
        return !!element.closest('#Form4 input, #Form4 button, #Form4 .scrollbar');
    }

    function isTextField(element) {
        return element instanceof HTMLInputElement && element.type !== 'button' &&
               element.type !== 'checkbox' && element.type !== 'radio' ||
               element instanceof HTMLTextAreaElement;
    }

    // While the program's message box is open a handler waits in it, perhaps in the middle of
    // a pass: nothing of the program may change under it.
    const handlerWaits = () => !!document.getElementById('MsgBox')?.open;

    return Object.assign(extras, {form4, drawing, form4Shown, drawingPoint, isControl,
                                  isTextField, handlerWaits});
})();
