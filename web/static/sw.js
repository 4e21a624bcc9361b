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

// The teacher's key, which a teacher may publish or withdraw after the page
// was built: from the network when there is one (kept for the next visit
// without), else as last fetched, so that a page opened offline still seals.
const teacherKey = 'teacher.pub';

async function fetchTeacherKey(request) {
  const cache = await caches.open(cacheName);
  try {
    const response = await fetch(request);
    if (response.ok) await cache.put(teacherKey, response.clone());
    else await cache.delete(teacherKey);
    return response;
  } catch (error) {
    const kept = await cache.match(teacherKey);
    if (kept) return kept;
    throw error;
  }
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  if (new URL(event.request.url).pathname.endsWith(`/${teacherKey}`)) {
    event.respondWith(fetchTeacherKey(event.request));
    return;
  }
  event.respondWith(
    caches.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request)),
  );
});
