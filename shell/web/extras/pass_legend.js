// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The legend of the passes: a tool panel of the page that follows the passes, moved by its
// title bar, closed by Escape, its text copied by "Copia" or Ctrl+C.
'use strict';

(() => {
    const E = CatenaExtras;
    const native = E.native;
    const kTexts = E.texts;

    // The legend's headings and rows into a table, the panel's and the printed sheet's; the
    // panel's headings name their columns for assistive tools.
    function legendTable(table, data, scoped) {
        const head = table.createTHead().insertRow();
        for (const heading of data.headings) {
            const cell = document.createElement('th');
            if (scoped) {
                cell.scope = 'col';
            }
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
    }

    function fillLegend() {
        const legend = E.legend;
        if (!legend) {
            return;
        }
        const data = native.legend();
        const table = legend.querySelector('table');
        table.replaceChildren();
        legendTable(table, data, true);
        const scroller = legend.querySelector('.catena-legend-rows');
        scroller.scrollTop = scroller.scrollHeight;
        legend.dataset.text = data.text;
    }

    function copyLegend() {
        return navigator.clipboard.writeText(native.legend().text).then(() => true, () => false);
    }

    function makeLegend() {
        const legend = document.createElement('section');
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
        return legend;
    }

    function showLegend() {
        if (!E.legend) {
            E.legend = makeLegend();
        }
        E.legend.hidden = false;
        fillLegend();
        E.legend.focus();
    }

    function hideLegend() {
        if (E.legend) {
            E.legend.hidden = true;
            (E.drawing() || E.form4())?.focus?.();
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

    // After each pass and each erase, while it is shown.
    function followLegend() {
        if (E.legend && !E.legend.hidden) {
            fillLegend();
        }
    }

    Object.assign(E, {legendTable, showLegend, followLegend});
})();
