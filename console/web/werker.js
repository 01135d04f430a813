// The page's worker: keeps the page's files, so that a page visited once
// starts again without the network. The network comes first, so that a new
// version is used as soon as it is served, and every answer is kept; the
// kept copy is used only where the network fails. The cache is named after
// the files' contents (VERSIE, with the files, filled in by the build): a
// new version installs a cache of its own, and the old one goes. Each
// page's caches carry its own place (the worker's scope), so that the pages
// of two programs on one origin never take each other's.
const VERSIE = "@VERSIE@";
const BESTANDEN = @BESTANDEN@;
const EIGEN = "krijt " + self.registration.scope + " ";
const NAAM = EIGEN + VERSIE;

self.addEventListener("install", function (e) {
  e.waitUntil(caches.open(NAAM).then(function (c) { return c.addAll(BESTANDEN); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (e) {
  e.waitUntil(caches.keys().then(function (namen) {
    return Promise.all(namen.filter(function (n) { return n.startsWith(EIGEN) && n !== NAAM; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (e) {
  const vraag = e.request;
  if (vraag.method !== "GET" || new URL(vraag.url).origin !== self.location.origin) return;
  e.respondWith(fetch(vraag).then(function (antwoord) {
    if (antwoord.ok) {
      const kopie = antwoord.clone();
      caches.open(NAAM).then(function (c) { return c.put(vraag, kopie); });
    }
    return antwoord;
  }, function () {
    // Offline: the kept copy; a page asked for by another name (index.html,
    // a query) is the page kept as "./".
    return caches.open(NAAM).then(function (c) {
      return c.match(vraag, {ignoreSearch: true}).then(function (kept) {
        return kept || (vraag.mode === "navigate" ? c.match("./") : undefined);
      });
    }).then(function (kept) { return kept || Response.error(); });
  }));
});
