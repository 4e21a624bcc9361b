// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: after one visit every file of the page is in
// the cache, so the page opens with no network. The build writes the list
// of files and a version made from their contents (self.PHOTO_FILES).
importScripts('files.js');

const cacheName = `photoeffect-${self.PHOTO_VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(self.PHOTO_FILES)));
  self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys().then((names) =>
      Promise.all(names.filter((n) => n !== cacheName).map((n) => caches.delete(n)))).then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request)),
  );
});
