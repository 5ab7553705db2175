// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the page installable and usable offline: links the web app manifest and the icon, and
// registers the service worker that keeps the site in the cache. Included by the page with one
// line.
'use strict';

// Once the page has loaded and the program's first window has been painted: the worker fetches
// the whole site again to keep it, which would hold up what the title card needs.
(() => {
    const register = () => {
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
    };
    const loaded = new Promise((resolve) => window.addEventListener('load', resolve, {once: true}));
    const shown = new Promise((resolve) => {
        if (document.querySelector('.form:not([hidden])')) {
            resolve();
        } else {
            document.addEventListener('catena-form-shown', resolve, {once: true});
        }
    });
    Promise.all([loaded, shown])
        .then(() => requestAnimationFrame(() => setTimeout(register, 0)));
})();
