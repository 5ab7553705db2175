// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the page installable and usable offline: links the web app manifest and the icon, and
// registers the service worker that keeps the site in the cache. Included by the page with one
// line.
'use strict';

// Once the page has loaded, so as not to hold up what the title card needs.
window.addEventListener('load', () => {
    const link = (rel, href) => {
        const element = document.createElement('link');
        element.rel = rel;
        element.href = href;
        document.head.appendChild(element);
    };
    link('manifest', 'manifest.webmanifest');
    link('icon', 'icons/192.png');
    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('service_worker.js');
    }
});
