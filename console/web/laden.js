// The page's WebAssembly travels inside its script, so that the page also
// runs straight from disk, where a browser fetches no other file. It is
// packed as gzip in base64 (inpakken.py puts it in place of the marker):
// a server's gzip then shrinks the base64 back to about the packed size.
Module["instantiateWasm"] = function (imports, klaar) {
  var ingepakt = "@VENTJE_WASM@";
  var bytes = Uint8Array.from(atob(ingepakt), function (c) { return c.charCodeAt(0); });
  new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip")))
    .arrayBuffer()
    .then(function (wasm) { return WebAssembly.instantiate(wasm, imports); })
    .then(function (uitkomst) { klaar(uitkomst.instance, uitkomst.module); }, abort);
  return {};
};
