// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page's files so that it opens and plays offline after the first visit. The build
// names the cache after the files' contents: a new build's worker takes a new cache and drops
// the old one.
"use strict";

const kCache = "@CACHE_NAME@";
const kFiles = ["./", "index.html", "style.css", "app.js", "tessaly.js", "tessaly.wasm", "icon.svg", "manifest.webmanifest"];

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) => Promise.all(names.filter((n) => n.startsWith("tessaly-") && n !== kCache).map((n) => caches.delete(n))))
            .then(() => self.clients.claim())
    );
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(
        caches.open(kCache).then((cache) =>
            cache.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request))
        )
    );
});
