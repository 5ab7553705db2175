// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing's menu: opened by a right-click, the keys or a long press, walked by its keys,
// and what its entries do, the program's own or the page's.
'use strict';

(() => {
    const E = CatenaExtras;
    const native = E.native;

    function closeMenu(restoreFocus = true) {
        if (!E.menu) {
            return;
        }
        const {element, returnFocus} = E.menu;
        E.menu = null;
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
                if (E.menu.heldPointer === event.pointerId) {
                    E.menu.heldPointer = null;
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
        E.menu = {element, returnFocus: document.activeElement, openedAt: Date.now(), heldPointer};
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

    function act(action) {
        if (E.handlerWaits()) {
            return;
        }
        if (native.run(action)) {
            return;
        }
        const actions = {
            copy: E.copyDrawing,
            save: E.askSaveDrawing,
            print: E.printDrawing,
            legend: E.showLegend,
            'save-animation': E.askSaveAnimation,
            'save-lesson': E.askSaveLesson,
            'open-lesson': E.askOpenLesson,
        };
        if (actions[action]) {
            actions[action]();
        }
    }

    // At the control that has the focus, else at the drawing's centre.
    function openMenuFromKeyboard() {
        const focused = document.activeElement;
        const at = focused && E.form4().contains(focused) && focused !== E.form4() ? focused
                                                                                    : E.drawing();
        const rect = at.getBoundingClientRect();
        openMenu(rect.left + rect.width / 2, rect.top + rect.height / 2, true);
    }

    function onContextMenu(event) {
        if (!E.form4Shown() || !E.form4().contains(event.target) || E.isControl(event.target)) {
            return;
        }
        event.preventDefault();
        // Opened just now, by the keys or a long press, which the browser follows with this.
        if (E.menu && Date.now() - E.menu.openedAt < 700) {
            return;
        }
        openMenu(event.clientX, event.clientY, false);
    }

    Object.assign(E, {openMenu, closeMenu, act, openMenuFromKeyboard, onContextMenu});
})();
