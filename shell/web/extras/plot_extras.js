// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot window's extras as the program calls them (attached once the plot window exists,
// told of each change), and the page's listeners that hand its events to the other scripts.
'use strict';

const CatenaPlotExtras = (() => {
    const E = CatenaExtras;

    // Called by the program once the plot window exists, with its exports and memory.
    function attach(module) {
        if (E.linked()) {
            return;
        }
        E.link(module);
        document.addEventListener('keydown', E.onKeyDown, true);
        document.addEventListener('contextmenu', E.onContextMenu, true);
        document.addEventListener('pointerdown', E.onPointerDown, true);
        document.addEventListener('pointermove', E.onPointerMove, true);
        document.addEventListener('pointerup', E.onPointerUp, true);
        document.addEventListener('pointercancel', E.onPointerCancel, true);
        document.addEventListener('wheel', E.onWheel, {capture: true, passive: false});
        document.addEventListener('dragover', E.onDragOver);
        document.addEventListener('drop', E.onDrop);
        // After the page's own resizing of the drawing, which waits for the next frame.
        window.addEventListener('resize', () => requestAnimationFrame(
            () => requestAnimationFrame(E.paintExplorer)));
        E.form4().dataset.extras = 'on';
        window.addEventListener('afterprint', E.onAfterPrint);
        E.paintExplorer();
    }

    // Called by the program after each change of the explorer, each pass and each erase.
    function changed() {
        if (!E.linked()) {
            return;
        }
        E.paintExplorer();
        E.followLegend();
    }

    // What the program's explorer shows, as JSON: for those who automate the page.
    const explorerState = () => JSON.stringify(E.native.explorer());

    return {attach, changed, act: E.act, explorerState};
})();

// The plot window made before this script arrived left the link to the program in the module.
if (typeof Module !== 'undefined' && Module['catenaExtrasLink']) {
    CatenaPlotExtras.attach(Module['catenaExtrasLink']);
}
