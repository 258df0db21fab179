// Keeps the game's files so it opens and plays with no network. Each build caches under a
// name of its own (scripts/web writes it in) and drops the older caches once it takes over.
const CACHE = 'dominoes-@VERSION@';
const FILES = ['./', 'index.html', 'manifest.webmanifest', 'dominoes-web.js', 'dominoes-web.wasm',
               'dominoes-web.data', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('dominoes-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The game's own files from the cache; everything else (a server's answers) from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  const path = url.pathname.slice(self.registration.scope.length - self.location.origin.length);
  if (!FILES.includes(path === '' ? './' : path)) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
