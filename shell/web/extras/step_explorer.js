// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The explorer of the last pass over the drawing: its figure and caption, its player, and the
// plot window's keys, wheel and pointer (a swipe, a tap, a long press) handed to the program.
'use strict';

(() => {
    const E = CatenaExtras;
    const native = E.native;

    let overlay = null;
    let player = null;

    function ensureOverlay() {
        const canvas = E.drawing();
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
        // With no figure the layer is cleared once and hidden: an empty layer the size of the
        // drawing would still be composed over it at every frame that the drawing changes.
        const canvas = state.figure || (overlay && !overlay.hidden) ? ensureOverlay() : null;
        if (canvas) {
            const ctx = canvas.getContext('2d');
            ctx.clearRect(0, 0, canvas.width, canvas.height);
            if (state.figure) {
                CatenaFigurePainter.paint(ctx, E.look, state.figure,
                                          window.devicePixelRatio || 1);
            }
            canvas.hidden = !state.figure;
        }
        const caption = state.caption || '';
        if (captionRegion().textContent !== caption) {
            captionRegion().textContent = caption;
        }
        if (E.form4()) {
            E.form4().dataset.explorerStep = state.on ? String(state.step) : '';
        }
        if (state.playing && !player) {
            player = setInterval(() => {
                if (!native.tick()) {
                    clearInterval(player);
                    player = null;
                }
            }, native.playInterval());
        } else if (!state.playing && player) {
            clearInterval(player);
            player = null;
        }
        return state;
    }

    // ---- Keys ----

    function onKeyDown(event) {
        if (!E.form4Shown() || event.defaultPrevented) {
            return;
        }
        if (E.animation && event.key === 'Escape') {
            event.preventDefault();
            E.animation.cancel();
            return;
        }
        // The other windows, the message box and the page's own dialogs keep their keys.
        if (document.querySelector('dialog[open]') || E.menu ||
            (E.legend && E.legend.contains(event.target))) {
            return;
        }
        const target = event.target;
        if (target !== document.body && !E.form4().contains(target)) {
            return;
        }
        const action = native.key(event, E.isTextField(target));
        if (!action) {
            return;
        }
        event.preventDefault();
        event.stopPropagation();
        if (action === 'menu') {
            E.openMenuFromKeyboard();
        } else if (action !== 'explorer') {
            E.act(action);
        }
    }

    // ---- Pointers ----

    // Pointer events throughout, so that a finger or a whiteboard's pen reaches everything.

    let pointerId = null;
    let pointerFinger = true;
    let heldTimer = null;

    function endPointer() {
        pointerId = null;
        clearTimeout(heldTimer);
        heldTimer = null;
    }

    function onPointerDown(event) {
        if (E.menu && !E.menu.element.contains(event.target)) {
            E.closeMenu(false);
        }
        if (!E.form4Shown() || !E.form4().contains(event.target) || E.isControl(event.target) ||
            !E.drawing()) {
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
        const at = E.drawingPoint(event);
        native.pointer(0, at.x, at.y, event.timeStamp, pointerFinger);
        heldTimer = setTimeout(() => {
            if (pointerId === null) {
                return;
            }
            if (native.pointer(3, 0, 0, performance.now()) === 'menu') {
                E.openMenu(event.clientX, event.clientY, false, event.pointerId);
            }
        }, E.longPress);
    }

    function onPointerMove(event) {
        if (event.pointerId !== pointerId) {
            return;
        }
        const at = E.drawingPoint(event);
        native.pointer(1, at.x, at.y, event.timeStamp, pointerFinger);
    }

    function onPointerUp(event) {
        if (event.pointerId !== pointerId) {
            return;
        }
        const at = E.drawingPoint(event);
        const asked = native.pointer(2, at.x, at.y, event.timeStamp, pointerFinger);
        endPointer();
        if (asked === 'menu' && !E.menu) {
            E.openMenu(event.clientX, event.clientY, false);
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
        if (!E.form4Shown() || !E.form4().contains(event.target) || E.isControl(event.target) ||
            !E.form4().dataset.explorerStep) {
            return;
        }
        event.preventDefault();
        const pixels = event.deltaMode === WheelEvent.DOM_DELTA_LINE ? event.deltaY * 100 / 3
                     : event.deltaMode === WheelEvent.DOM_DELTA_PAGE ? event.deltaY * 100
                                                                     : event.deltaY;
        native.wheel(Math.round(-pixels * 1.2));
    }

    Object.assign(E, {paintExplorer, onKeyDown, onPointerDown, onPointerMove, onPointerUp,
                      onPointerCancel, onWheel});
})();
