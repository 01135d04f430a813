// The page at home in the browser, asked for once the program's first screen
// shows and only when the page is served: the manifest, which lets the
// browser install the page as an app, and the worker, which keeps its files
// for a start without the network. A browser fetches neither from disk.
(function () {
  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "app.webmanifest";
  document.head.appendChild(manifest);
  // Only in a secure context (HTTPS, or localhost) is there a worker to
  // register; without one the page runs as it did.
  if ("serviceWorker" in navigator)
    navigator.serviceWorker.register("werker.js").catch(function (fout) { console.warn("werker:", fout); });
})();
