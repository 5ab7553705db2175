// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the whole site in the browser's cache from the first visit on, and answers the page from
// there, so that it works with no network. The site's files and their version are written into
// site_files.js as the site is built; a new build is a new version, whose cache replaces the old.
'use strict';

importScripts('site_files.js');

const cacheName = 'catena-' + self.siteVersion;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName)
                        .then((cache) => cache.addAll(self.siteFiles))
                        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches.keys()
            .then(
                (names) => Promise.all(
                    names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
            .then(() => self.clients.claim()));
});

// The site's own files from the cache, whatever the query; anything else goes to the network as
// it would without this worker.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
        return;
    }
    event.respondWith(caches.open(cacheName)
                          .then((cache) => cache.match(request, {ignoreSearch: true}))
                          .then((cached) => cached || fetch(request)));
});
