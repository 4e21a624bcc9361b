// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: after one visit every file of the page is in
// the cache, so the page opens with no network. The build writes the list
// of files and a version made from their contents (self.PHOTO_FILES). The
// files the page has just fetched come from the browser's HTTP cache, so a
// first visit downloads each file once.
importScripts('files.js');

const cacheName = `photoeffect-${self.PHOTO_VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(cacheName).then((cache) =>
      Promise.all(
        self.PHOTO_FILES.map(async (file) => {
          const response = await fetch(file, { cache: 'force-cache' });
          if (!response.ok) throw new Error(`${file}: ${response.status}`);
          await cache.put(file, response);
        }),
      ),
    ),
  );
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
