// The page's WebAssembly travels inside its script, so that the page also
// runs straight from disk, where a browser fetches no other file. It is
// packed as gzip in base64 (inpakken.py puts it in place of the marker):
// a server's gzip then shrinks the base64 back to about the packed size.
// The browser decodes, unpacks and compiles it as a stream, off the page's
// main thread.
Module["instantiateWasm"] = function (imports, klaar) {
  fetch("data:application/octet-stream;base64,@VENTJE_WASM@")
    .then(function (gepakt) {
      var wasm = new Response(gepakt.body.pipeThrough(new DecompressionStream("gzip")),
                              {headers: {"Content-Type": "application/wasm"}});
      return WebAssembly.instantiateStreaming(wasm, imports);
    })
    .then(function (uitkomst) { klaar(uitkomst.instance, uitkomst.module); }, abort);
  return {};
};
