// Keeps Seesaw Duel playable offline: the first visit stores the page, the game and its data in a cache named
// after this build; later visits are served from it (any query string), and the network is asked only for
// what the cache lacks. A new build has a new name: it fills its own cache, then drops every older one.
'use strict';

// Replaced by scripts/web/package with a digest of the files below, so each build of them is a new worker.
const kVersion = 'SEESAW_SITE_VERSION';
const kPrefix = 'seesaw-duel-';
const kCache = kPrefix + kVersion;
const kFiles = [
  './', 'index.html', 'page.js', 'seesaw.js', 'seesaw.wasm', 'seesaw.data.js', 'seesaw.data',
  'manifest.webmanifest', 'icons/icon-192.png', 'icons/icon-512.png',
];

self.addEventListener('install', (event) => {
  // Straight from the server: a copy the browser's own HTTP cache kept might be the previous build's.
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(kPrefix) && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  // Level files from another address and analytics events go to the network as they are.
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(request)));
});
