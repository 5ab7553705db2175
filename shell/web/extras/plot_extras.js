// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window's extras in the page: the drawing's menu (right-click, Shift+F10 and the Menu
// key, a long press), copying the drawing, saving it as PNG or SVG (PDF through the browser's
// print), printing it with its legend, the legend of the passes, the explorer of the last pass
// over the drawing, and lessons saved, opened and dropped onto the page. What needs no browser
// is the program's (shell/web/extras/page_extras.h); this script shows it and does the rest.
// Pointer events throughout, so that a finger or a whiteboard's pen reaches everything.
'use strict';

const CatenaPlotExtras = (() => {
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
    const kExtensions = ['png', 'svg', 'pdf'];
    const kPngScales = [1, 2, 4];
    const kLessonType = 'application/x-catena-lesson';

    let M = null;  // the program's module
    let look = null;
    let menu = null;
    let player = null;
    let heldTimer = null;
    let printedBlobUrl = null;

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

    // ---- The explorer's figure ----

    let overlay = null;

    function ensureOverlay() {
        const canvas = drawing();
        if (!canvas) {
            return null;
        }
        if (!overlay || overlay.parentNode !== canvas.parentNode) {
            overlay = document.createElement('canvas');
            overlay.id = 'Form4Explorer';
            overlay.className = 'catena-explorer';
            overlay.setAttribute('aria-hidden', 'true');
            canvas.after(overlay);
        }
        // Over the drawing, at its device pixels.
        const ratio = window.devicePixelRatio || 1;
        const width = canvas.clientWidth;
        const height = canvas.clientHeight;
        overlay.style.left = `${canvas.offsetLeft}px`;
        overlay.style.top = `${canvas.offsetTop}px`;
        overlay.style.width = `${width}px`;
        overlay.style.height = `${height}px`;
        const deviceWidth = Math.round(width * ratio);
        const deviceHeight = Math.round(height * ratio);
        if (overlay.width !== deviceWidth || overlay.height !== deviceHeight) {
            overlay.width = deviceWidth;
            overlay.height = deviceHeight;
        }
        return overlay;
    }

    // The step's caption, read by assistive tools.
    function captionRegion() {
        let region = document.getElementById('Form4StepCaption');
        if (!region) {
            region = document.createElement('div');
            region.id = 'Form4StepCaption';
            region.className = 'catena-visually-hidden';
            region.setAttribute('role', 'status');
            region.setAttribute('aria-live', 'polite');
            document.body.append(region);
        }
        return region;
    }

    function paintExplorer() {
        const state = native.explorer();
        const canvas = ensureOverlay();
        if (canvas) {
            const ctx = canvas.getContext('2d');
            ctx.clearRect(0, 0, canvas.width, canvas.height);
            if (state.figure) {
                CatenaFigurePainter.paint(ctx, look, state.figure, window.devicePixelRatio || 1);
            }
        }
        const caption = state.caption || '';
        if (captionRegion().textContent !== caption) {
            captionRegion().textContent = caption;
        }
        if (form4()) {
            form4().dataset.explorerStep = state.on ? String(state.step) : '';
        }
        if (state.playing && !player) {
            player = setInterval(() => {
                if (!native.tick()) {
                    clearInterval(player);
                    player = null;
                }
            }, call('play_interval'));
        } else if (!state.playing && player) {
            clearInterval(player);
            player = null;
        }
        return state;
    }

    // ---- The menu ----

    function closeMenu(restoreFocus = true) {
        if (!menu) {
            return;
        }
        const {element, returnFocus} = menu;
        menu = null;
        element.remove();
        if (restoreFocus && returnFocus && document.contains(returnFocus)) {
            returnFocus.focus();
        }
    }

    function focusItem(items, index) {
        const enabled = items.filter((item) => item.getAttribute('aria-disabled') !== 'true');
        if (enabled.length === 0) {
            return;
        }
        const current = enabled.indexOf(document.activeElement);
        const next = index === 'next' ? (current + 1) % enabled.length
                   : index === 'previous' ? (current - 1 + enabled.length) % enabled.length
                   : index === 'last' ? enabled.length - 1 : 0;
        enabled[next].focus();
    }

    // At that point of the page, kept on screen; its first entry focused when opened from the
    // keyboard. Opened by a finger still down, that finger's lifting chooses nothing, wherever
    // it lifts.
    function openMenu(x, y, fromKeyboard, heldPointer = null) {
        closeMenu(false);
        const element = document.createElement('div');
        element.id = 'Form4Menu';
        element.className = 'catena-menu';
        element.setAttribute('role', 'menu');
        element.setAttribute('aria-label', 'Disegno');
        element.tabIndex = -1;
        const items = [];
        for (const entry of native.menu()) {
            const item = document.createElement('div');
            item.className = 'catena-menu-item';
            item.setAttribute('role', entry.checkable ? 'menuitemcheckbox' : 'menuitem');
            if (entry.checkable) {
                item.setAttribute('aria-checked', String(entry.checked));
            }
            item.setAttribute('aria-disabled', String(!entry.enabled));
            item.dataset.action = entry.action;
            item.tabIndex = -1;
            const check = document.createElement('span');
            check.className = 'catena-menu-check';
            check.textContent = entry.checked ? '✓' : '';
            const text = document.createElement('span');
            text.className = 'catena-menu-text';
            text.textContent = entry.text;
            const shortcut = document.createElement('span');
            shortcut.className = 'catena-menu-shortcut';
            shortcut.textContent = entry.shortcut;
            item.append(check, text, shortcut);
            item.setAttribute('aria-keyshortcuts', entry.shortcut.replace('Ctrl', 'Control'));
            item.addEventListener('pointerup', (event) => {
                if (menu.heldPointer === event.pointerId) {
                    menu.heldPointer = null;
                    return;
                }
                if (event.button === 0 || event.pointerType !== 'mouse') {
                    event.preventDefault();
                    choose(entry);
                }
            });
            item.addEventListener('pointermove', () => {
                if (entry.enabled) {
                    item.focus();
                }
            });
            items.push(item);
            element.append(item);
        }
        element.addEventListener('keydown', (event) => {
            const moves = {ArrowDown: 'next', ArrowUp: 'previous', Home: 'first', End: 'last'};
            if (moves[event.key]) {
                focusItem(items, moves[event.key]);
            } else if (event.key === 'Escape' || event.key === 'Tab') {
                closeMenu();
            } else if (event.key === 'Enter' || event.key === ' ') {
                const item = document.activeElement;
                const entry = native.menu().find((e) => e.action === item.dataset.action);
                if (entry) {
                    choose(entry);
                }
            } else {
                return;
            }
            event.preventDefault();
            event.stopPropagation();
        });
        element.addEventListener('contextmenu', (event) => event.preventDefault());
        menu = {element, returnFocus: document.activeElement, openedAt: Date.now(), heldPointer};
        document.body.append(element);
        const width = element.offsetWidth;
        const height = element.offsetHeight;
        element.style.left = `${Math.max(0, Math.min(x, window.innerWidth - width))}px`;
        element.style.top = `${Math.max(0, Math.min(y, window.innerHeight - height))}px`;
        if (fromKeyboard) {
            focusItem(items, 'first');
        } else {
            element.focus();
        }
    }

    function choose(entry) {
        if (!entry.enabled) {
            return;
        }
        closeMenu();
        act(entry.action);
    }

    // While the program's message box is open a handler waits in it, perhaps in the middle of
    // a pass: nothing of the program may change under it.
    const handlerWaits = () => !!document.getElementById('MsgBox')?.open;

    function act(action) {
        if (handlerWaits()) {
            return;
        }
        if (native.run(action)) {
            return;
        }
        const actions = {
            copy: copyDrawing,
            save: askSaveDrawing,
            print: printDrawing,
            legend: showLegend,
            'save-animation': askSaveAnimation,
            'save-lesson': askSaveLesson,
            'open-lesson': askOpenLesson,
        };
        if (actions[action]) {
            actions[action]();
        }
    }

    // At the control that has the focus, else at the drawing's centre.
    function openMenuFromKeyboard() {
        const focused = document.activeElement;
        const at = focused && form4().contains(focused) && focused !== form4() ? focused
                                                                                : drawing();
        const rect = at.getBoundingClientRect();
        openMenu(rect.left + rect.width / 2, rect.top + rect.height / 2, true);
    }

    // ---- Pictures ----

    function canvasOf(image) {
        const canvas = document.createElement('canvas');
        canvas.width = image.width;
        canvas.height = image.height;
        canvas.getContext('2d').putImageData(image, 0, 0);
        return canvas;
    }

    function withFigure(canvas, ratio) {
        const state = native.explorer();
        if (state.figure) {
            CatenaFigurePainter.paint(canvas.getContext('2d'), look, state.figure, ratio);
        }
        return canvas;
    }

    function pngOf(canvas) {
        return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
    }

    // The drawing as the screen shows it: its device pixels and the figure over them.
    function screenPicture() {
        const screen = drawing();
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
            showMessage(kTexts.copyFailed);
            return Promise.resolve(false);
        }
        // As SVG too, as the desktop copies it, where the browser takes it.
        const kinds = {'image/png': png};
        if (ClipboardItem.supports && ClipboardItem.supports('image/svg+xml')) {
            kinds['image/svg+xml'] = new Blob([native.svg(false)], {type: 'image/svg+xml'});
        }
        return navigator.clipboard.write([new ClipboardItem(kinds)])
            .then(() => true, () => {
                showMessage(kTexts.copyFailed);
                return false;
            });
    }

    function download(blob, name) {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = name;
        link.hidden = true;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }

    // The name's own extension gives the format; without one of the three the type's is added.
    function saveTarget(name, typeIndex) {
        const dot = name.lastIndexOf('.');
        const extension = dot > 0 ? name.slice(dot + 1).toLowerCase() : '';
        const format = kExtensions.indexOf(extension);
        if (format >= 0) {
            return {name, format};
        }
        return {name: `${name}.${kExtensions[typeIndex]}`, format: typeIndex};
    }

    function saveDrawing(name, format, scale, white) {
        if (format === 2) {
            printDrawing({white});
            return Promise.resolve(true);
        }
        if (format === 1) {
            download(new Blob([native.svg(white)], {type: 'image/svg+xml'}), name);
            return Promise.resolve(true);
        }
        const canvas = native.pictureCanvas(scale, white);
        if (!canvas) {
            return Promise.resolve(false);
        }
        return pngOf(withFigure(canvas, scale)).then((blob) => {
            download(blob, name);
            return true;
        });
    }

    // ---- Dialogs of the page ----

    function dialog(id, title) {
        document.getElementById(id)?.remove();
        const element = document.createElement('dialog');
        element.id = id;
        element.className = 'catena-extras-dialog';
        const heading = document.createElement('h2');
        heading.textContent = title;
        heading.id = `${id}Title`;
        element.setAttribute('aria-labelledby', heading.id);
        element.append(heading);
        element.addEventListener('close', () => {
            element.remove();
            if (form4Shown()) {
                (drawing() || form4()).focus?.();
            }
        });
        document.body.append(element);
        return element;
    }

    function row(labelText, control) {
        const label = document.createElement('label');
        label.className = 'catena-extras-row';
        const text = document.createElement('span');
        text.textContent = labelText;
        label.append(text, control);
        return label;
    }

    function buttons(element, onSave) {
        const bar = document.createElement('div');
        bar.className = 'catena-extras-buttons';
        const save = document.createElement('button');
        save.type = 'submit';
        save.textContent = kTexts.save;
        save.id = `${element.id}Save`;
        const cancel = document.createElement('button');
        cancel.type = 'button';
        cancel.textContent = kTexts.cancel;
        cancel.addEventListener('click', () => element.close());
        bar.append(save, cancel);
        const form = document.createElement('form');
        form.method = 'dialog';
        form.addEventListener('submit', (event) => {
            event.preventDefault();
            element.close();
            onSave();
        });
        while (element.children.length > 1) {
            form.append(element.children[1]);
        }
        form.append(bar);
        element.append(form);
    }

    function askSaveDrawing() {
        const element = dialog('SaveDrawing', kTexts.saveTitle);
        const name = document.createElement('input');
        name.id = 'SaveDrawingName';
        name.value = kTexts.suggestedName;
        const type = document.createElement('select');
        type.id = 'SaveDrawingType';
        kTexts.filters.forEach((text, i) => type.add(new Option(text, String(i))));
        const scale = document.createElement('select');
        scale.id = 'SaveDrawingScale';
        kPngScales.forEach((s) => scale.add(new Option(`${s}×`, String(s))));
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
            name.value = name.value.replace(/\.(png|svg|pdf)$/i, '') + '.' + kExtensions[index];
        };
        type.addEventListener('change', follow);
        element.append(row(kTexts.fileName, name), row(kTexts.fileType, type),
                       row(kTexts.scale, scale), whiteRow, note);
        note.hidden = true;
        buttons(element, () => {
            const target = saveTarget(name.value.trim() || kTexts.suggestedName,
                                      Number(type.value));
            saveDrawing(target.name, target.format, Number(scale.value), white.checked);
        });
        element.showModal();
        name.select();
    }

    // ---- The animation ----

    let animation = null;

    function askSaveAnimation() {
        if (animation) {
            return;
        }
        const element = dialog('SaveAnimation', kTexts.animationTitle);
        const name = document.createElement('input');
        name.id = 'SaveAnimationName';
        name.value = kTexts.animationName;
        const type = document.createElement('select');
        type.add(new Option(kTexts.animationFilter));
        element.append(row(kTexts.fileName, name), row(kTexts.fileType, type));
        buttons(element, () => {
            let chosen = name.value.trim() || kTexts.animationName;
            if (!/\.webm$/i.test(chosen)) {
                chosen += '.webm';
            }
            saveAnimation(chosen);
        });
        element.showModal();
        name.select();
    }

    // The last pass played over the drawing, a step a frame at the player's pace, and
    // recorded by the browser's own video encoder as it plays; Escape or "Annulla" stops it
    // and nothing is saved.
    function saveAnimation(name) {
        const type = ['video/webm;codecs=vp9', 'video/webm;codecs=vp8', 'video/webm']
            .find((t) => typeof MediaRecorder !== 'undefined' && MediaRecorder.isTypeSupported(t));
        const screen = drawing();
        if (!type || !screen || !screen.captureStream) {
            showMessage(kTexts.animationFailed);
            return;
        }
        const ratio = Math.min(2, Math.max(1, Math.round(window.devicePixelRatio || 1)));
        const count = native.animationStart(ratio);
        if (!count) {
            return;
        }
        const canvas = document.createElement('canvas');
        canvas.id = 'Form4Animation';
        canvas.className = 'catena-animation';
        canvas.style.left = `${screen.offsetLeft}px`;
        canvas.style.top = `${screen.offsetTop}px`;
        canvas.dataset.frames = String(count);
        canvas.dataset.step = '';
        const status = document.createElement('div');
        status.id = 'Form4AnimationStatus';
        status.className = 'catena-animation-status';
        status.setAttribute('role', 'status');
        const text = document.createElement('span');
        text.textContent = kTexts.animationProgress;
        const cancel = document.createElement('button');
        cancel.type = 'button';
        cancel.textContent = kTexts.cancel;
        status.append(text, cancel);
        screen.after(canvas);
        document.body.append(status);
        const context = canvas.getContext('2d');
        const stream = canvas.captureStream(0);
        const track = stream.getVideoTracks()[0];
        const recorder = new MediaRecorder(stream, {mimeType: type});
        const chunks = [];
        recorder.addEventListener('dataavailable', (event) => chunks.push(event.data));
        animation = {canvas, status, recorder, timer: null, saved: true};
        const finish = (saved) => {
            if (!animation) {
                return;
            }
            clearInterval(animation.timer);
            animation.saved = saved;
            native.animationEnd();
            if (recorder.state !== 'inactive') {
                recorder.stop();
            }
        };
        recorder.addEventListener('stop', () => {
            if (animation.saved) {
                download(new Blob(chunks, {type: 'video/webm'}), name);
            }
            canvas.remove();
            status.remove();
            animation = null;
        });
        cancel.addEventListener('click', () => finish(false));
        animation.cancel = () => finish(false);
        const show = () => {
            const frame = native.animationNext();
            if (!frame) {
                // A pass or an erase took the frames away.
                finish(false);
                return false;
            }
            if (canvas.width !== frame.image.width || canvas.height !== frame.image.height) {
                canvas.width = frame.image.width;
                canvas.height = frame.image.height;
                canvas.style.width = `${frame.image.width / ratio}px`;
                canvas.style.height = `${frame.image.height / ratio}px`;
            }
            context.putImageData(frame.image, 0, 0);
            CatenaFigurePainter.paint(context, look, native.animationFigure(frame.step), ratio);
            track.requestFrame();
            canvas.dataset.step = String(frame.step);
            return frame.step + 1 < count;
        };
        recorder.start();
        // The last frame held: painted again at each tick (the program gives it again), for
        // the browser records a frame only of a canvas painted since the last.
        let holdUntil = null;
        animation.timer = setInterval(() => {
            const more = show();
            if (!animation || !animation.saved) {
                return;
            }
            if (!more && holdUntil === null) {
                holdUntil = performance.now() + kLastFrameHold;
            } else if (holdUntil !== null && performance.now() >= holdUntil) {
                finish(true);
            }
        }, call('play_interval'));
    }

    function askSaveLesson() {
        const element = dialog('SaveLesson', kTexts.saveLessonTitle);
        const name = document.createElement('input');
        name.id = 'SaveLessonName';
        name.value = kTexts.lessonName;
        element.append(row(kTexts.fileName, name));
        buttons(element, () => {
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
            showMessage(saved.message);
            return false;
        }
        download(new Blob([saved.bytes], {type: kLessonType}), name);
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
            if (handlerWaits()) {
                return false;
            }
            const refused = native.openLesson(file.name || kTexts.lessonName,
                                              new Uint8Array(buffer));
            if (refused) {
                showMessage(refused);
                return false;
            }
            return true;
        });
    }

    // The program's message box, as the desktop shows a lesson's failure.
    function showMessage(text) {
        const element = dialog('ExtrasMessage', 'Catena');
        element.classList.add('catena-extras-message');
        const paragraph = document.createElement('p');
        paragraph.textContent = text;
        const ok = document.createElement('button');
        ok.textContent = 'OK';
        ok.addEventListener('click', () => element.close());
        element.append(paragraph, ok);
        element.showModal();
        ok.focus();
    }

    // ---- The legend ----

    let legend = null;

    function fillLegend() {
        if (!legend) {
            return;
        }
        const data = native.legend();
        const table = legend.querySelector('table');
        table.replaceChildren();
        const head = table.createTHead().insertRow();
        for (const heading of data.headings) {
            const cell = document.createElement('th');
            cell.scope = 'col';
            cell.textContent = heading;
            head.append(cell);
        }
        const body = table.createTBody();
        for (const entry of data.rows) {
            const tr = body.insertRow();
            entry.cells.forEach((text, i) => {
                const cell = tr.insertCell();
                if (i === 1) {
                    for (const colour of [entry.points, entry.curve]) {
                        const swatch = document.createElement('span');
                        swatch.className = 'catena-swatch';
                        swatch.style.background = colour;
                        cell.append(swatch);
                    }
                }
                cell.append(document.createTextNode(text));
            });
        }
        const scroller = legend.querySelector('.catena-legend-rows');
        scroller.scrollTop = scroller.scrollHeight;
        legend.dataset.text = data.text;
    }

    function copyLegend() {
        return navigator.clipboard.writeText(native.legend().text).then(() => true, () => false);
    }

    function showLegend() {
        if (!legend) {
            legend = document.createElement('section');
            legend.id = 'PassLegend';
            legend.className = 'catena-legend';
            legend.setAttribute('role', 'dialog');
            legend.setAttribute('aria-label', kTexts.legendTitle);
            legend.tabIndex = -1;
            const bar = document.createElement('header');
            const title = document.createElement('h2');
            title.textContent = kTexts.legendTitle;
            const close = document.createElement('button');
            close.type = 'button';
            close.className = 'catena-legend-close';
            close.setAttribute('aria-label', kTexts.close);
            close.textContent = '×';
            close.addEventListener('click', hideLegend);
            bar.append(title, close);
            const rows = document.createElement('div');
            rows.className = 'catena-legend-rows';
            rows.append(document.createElement('table'));
            const foot = document.createElement('footer');
            const copy = document.createElement('button');
            copy.type = 'button';
            copy.id = 'PassLegendCopy';
            copy.textContent = kTexts.copy;
            copy.addEventListener('click', copyLegend);
            foot.append(copy);
            legend.append(bar, rows, foot);
            legend.addEventListener('keydown', (event) => {
                if (event.key === 'Escape') {
                    hideLegend();
                } else if ((event.ctrlKey || event.metaKey) && event.key === 'c' &&
                           !String(window.getSelection())) {
                    copyLegend();
                } else {
                    return;
                }
                event.preventDefault();
                event.stopPropagation();
            });
            movable(legend, bar);
            document.body.append(legend);
        }
        legend.hidden = false;
        fillLegend();
        legend.focus();
    }

    function hideLegend() {
        if (legend) {
            legend.hidden = true;
            (drawing() || form4())?.focus?.();
        }
    }

    // Dragged by its title bar, with a finger too.
    function movable(element, handle) {
        handle.addEventListener('pointerdown', (down) => {
            if (down.target.closest('button')) {
                return;
            }
            const start = element.getBoundingClientRect();
            handle.setPointerCapture(down.pointerId);
            const move = (e) => {
                element.style.left = `${start.left + e.clientX - down.clientX}px`;
                element.style.top = `${Math.max(0, start.top + e.clientY - down.clientY)}px`;
                element.style.right = 'auto';
                element.style.bottom = 'auto';
            };
            const up = () => {
                handle.removeEventListener('pointermove', move);
                handle.removeEventListener('pointerup', up);
            };
            handle.addEventListener('pointermove', move);
            handle.addEventListener('pointerup', up);
        });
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
        const data = native.legend();
        const table = document.createElement('table');
        const head = table.createTHead().insertRow();
        for (const heading of data.headings) {
            const cell = document.createElement('th');
            cell.textContent = heading;
            head.append(cell);
        }
        const body = table.createTBody();
        for (const entry of data.rows) {
            const tr = body.insertRow();
            entry.cells.forEach((text, i) => {
                const cell = tr.insertCell();
                if (i === 1) {
                    for (const colour of [entry.points, entry.curve]) {
                        const swatch = document.createElement('span');
                        swatch.className = 'catena-swatch';
                        swatch.style.background = colour;
                        cell.append(swatch);
                    }
                }
                cell.append(document.createTextNode(text));
            });
        }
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

    // ---- Keys, pointers and drops ----

    function onKeyDown(event) {
        if (!form4Shown() || event.defaultPrevented) {
            return;
        }
        if (animation && event.key === 'Escape') {
            event.preventDefault();
            animation.cancel();
            return;
        }
        // The other windows, the message box and the page's own dialogs keep their keys.
        if (document.querySelector('dialog[open]') || menu ||
            (legend && legend.contains(event.target))) {
            return;
        }
        const target = event.target;
        if (target !== document.body && !form4().contains(target)) {
            return;
        }
        const action = native.key(event, isTextField(target));
        if (!action) {
            return;
        }
        event.preventDefault();
        event.stopPropagation();
        if (action === 'menu') {
            openMenuFromKeyboard();
        } else if (action !== 'explorer') {
            act(action);
        }
    }

    function onContextMenu(event) {
        if (!form4Shown() || !form4().contains(event.target) || isControl(event.target)) {
            return;
        }
        event.preventDefault();
        // Opened just now, by the keys or a long press, which the browser follows with this.
        if (menu && Date.now() - menu.openedAt < 700) {
            return;
        }
        openMenu(event.clientX, event.clientY, false);
    }

    let pointerId = null;
    let pointerFinger = true;

    function endPointer() {
        pointerId = null;
        clearTimeout(heldTimer);
        heldTimer = null;
    }

    function onPointerDown(event) {
        if (menu && !menu.element.contains(event.target)) {
            closeMenu(false);
        }
        if (!form4Shown() || !form4().contains(event.target) || isControl(event.target) ||
            !drawing()) {
            return;
        }
        if (pointerId !== null) {
            // A second finger: a pinch or a scroll, no gesture.
            native.pointer(4, 0, 0, event.timeStamp);
            endPointer();
            return;
        }
        if (event.pointerType === 'mouse' && event.button !== 0) {
            return;
        }
        pointerId = event.pointerId;
        pointerFinger = event.pointerType !== 'mouse';
        const at = drawingPoint(event);
        native.pointer(0, at.x, at.y, event.timeStamp, pointerFinger);
        heldTimer = setTimeout(() => {
            if (pointerId === null) {
                return;
            }
            if (native.pointer(3, 0, 0, performance.now()) === 'menu') {
                openMenu(event.clientX, event.clientY, false, event.pointerId);
            }
        }, kLongPress);
    }

    function onPointerMove(event) {
        if (event.pointerId !== pointerId) {
            return;
        }
        const at = drawingPoint(event);
        native.pointer(1, at.x, at.y, event.timeStamp, pointerFinger);
    }

    function onPointerUp(event) {
        if (event.pointerId !== pointerId) {
            return;
        }
        const at = drawingPoint(event);
        const asked = native.pointer(2, at.x, at.y, event.timeStamp, pointerFinger);
        endPointer();
        if (asked === 'menu' && !menu) {
            openMenu(event.clientX, event.clientY, false);
        }
    }

    function onPointerCancel(event) {
        if (event.pointerId === pointerId) {
            native.pointer(4, 0, 0, event.timeStamp);
            endPointer();
        }
    }

    // Over the drawing, while the explorer is on: a notch of 100 pixels is the desktop's 120
    // eighths of a degree, away from the user positive.
    function onWheel(event) {
        if (!form4Shown() || !form4().contains(event.target) || isControl(event.target) ||
            !form4().dataset.explorerStep) {
            return;
        }
        event.preventDefault();
        const pixels = event.deltaMode === WheelEvent.DOM_DELTA_LINE ? event.deltaY * 100 / 3
                     : event.deltaMode === WheelEvent.DOM_DELTA_PAGE ? event.deltaY * 100
                                                                     : event.deltaY;
        native.wheel(Math.round(-pixels * 1.2));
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

    // The long press's time, as the program's gestures hold it.
    let kLongPress = 500;
    // How long the last frame stays at the animation's end, as the desktop holds it.
    let kLastFrameHold = 0;

    // Called by the program once the plot window exists, with its exports and memory.
    function attach(module) {
        if (M) {
            return;
        }
        M = module;
        look = JSON.parse(takeString(call('look')));
        kLongPress = call('long_press');
        kLastFrameHold = call('last_frame_hold');
        Object.assign(kTexts, JSON.parse(takeString(call('texts'))));
        document.addEventListener('keydown', onKeyDown, true);
        document.addEventListener('contextmenu', onContextMenu, true);
        document.addEventListener('pointerdown', onPointerDown, true);
        document.addEventListener('pointermove', onPointerMove, true);
        document.addEventListener('pointerup', onPointerUp, true);
        document.addEventListener('pointercancel', onPointerCancel, true);
        document.addEventListener('wheel', onWheel, {capture: true, passive: false});
        document.addEventListener('dragover', onDragOver);
        document.addEventListener('drop', onDrop);
        // After the page's own resizing of the drawing, which waits for the next frame.
        window.addEventListener('resize', () => requestAnimationFrame(
            () => requestAnimationFrame(paintExplorer)));
        form4().dataset.extras = 'on';
        window.addEventListener('afterprint', () => {
            document.getElementById('PrintedDrawing')?.remove();
        });
        paintExplorer();
    }

    // Called by the program after each change of the explorer, each pass and each erase.
    function changed() {
        if (!M) {
            return;
        }
        paintExplorer();
        if (legend && !legend.hidden) {
            fillLegend();
        }
    }

    // What the program's explorer shows, as JSON: for those who automate the page.
    const explorerState = () => JSON.stringify(native.explorer());

    return {attach, changed, act, explorerState};
})();
