// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the page installable and usable offline: links the web app manifest and registers the
// service worker that keeps the site in the cache. Included by the page with one line.
'use strict';

(() => {
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.appendChild(manifest);
    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('service_worker.js');
    }
})();
