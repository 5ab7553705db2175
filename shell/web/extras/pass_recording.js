// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Salva l'animazione…": the last pass played over the drawing a step a frame and recorded by
// the browser's own video encoder into a WebM download, with its dialog and its progress.
'use strict';

(() => {
    const E = CatenaExtras;
    const native = E.native;
    const kTexts = E.texts;

    function askSaveAnimation() {
        if (E.animation) {
            return;
        }
        const element = E.dialog('SaveAnimation', kTexts.animationTitle);
        const name = document.createElement('input');
        name.id = 'SaveAnimationName';
        name.value = kTexts.animationName;
        const type = document.createElement('select');
        type.add(new Option(kTexts.animationFilter));
        element.append(E.row(kTexts.fileName, name), E.row(kTexts.fileType, type));
        E.buttons(element, () => {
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
        const screen = E.drawing();
        if (!type || !screen || !screen.captureStream) {
            E.showMessage(kTexts.animationFailed);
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
        E.animation = {canvas, status, recorder, timer: null, saved: true};
        const finish = (saved) => {
            if (!E.animation) {
                return;
            }
            clearInterval(E.animation.timer);
            E.animation.saved = saved;
            native.animationEnd();
            if (recorder.state !== 'inactive') {
                recorder.stop();
            }
        };
        recorder.addEventListener('stop', () => {
            if (E.animation.saved) {
                E.download(new Blob(chunks, {type: 'video/webm'}), name);
            }
            canvas.remove();
            status.remove();
            E.animation = null;
        });
        cancel.addEventListener('click', () => finish(false));
        E.animation.cancel = () => finish(false);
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
            CatenaFigurePainter.paint(context, E.look, native.animationFigure(frame.step), ratio);
            track.requestFrame();
            canvas.dataset.step = String(frame.step);
            return frame.step + 1 < count;
        };
        recorder.start();
        // The last frame held: painted again at each tick (the program gives it again), for
        // the browser records a frame only of a canvas painted since the last.
        let holdUntil = null;
        E.animation.timer = setInterval(() => {
            const more = show();
            if (!E.animation || !E.animation.saved) {
                return;
            }
            if (!more && holdUntil === null) {
                holdUntil = performance.now() + E.lastFrameHold;
            } else if (holdUntil !== null && performance.now() >= holdUntil) {
                finish(true);
            }
        }, native.playInterval());
    }

    Object.assign(E, {askSaveAnimation});
})();
