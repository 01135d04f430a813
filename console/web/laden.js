// The page's WebAssembly travels inside its script, so that the page also
// runs straight from disk, where a browser fetches no other file. It is
// packed as gzip in base64, the string krijtWasm that inpakken.py puts at
// the script's top: a server's gzip then shrinks the base64 back to about
// the packed size.
// The base64 is decoded a piece a task, and the browser unpacks and
// compiles each piece as it comes (a stream), so that the page's main
// thread is never held long.
Module["instantiateWasm"] = function (imports, klaar) {
  var gepakt = krijtWasm;
  var STUK = 4096;  // base64 characters a task: a multiple of 4
  var plek = 0;
  // A new task at once: a message to ourselves, which a browser does not
  // hold back as it does a timer set from a timer (4 ms and more).
  var kanaal = new MessageChannel(), wachtend = [];
  kanaal.port1.onmessage = function () { wachtend.shift()(); };
  function laterVerder() {
    return new Promise(function (verder) {
      wachtend.push(verder);
      kanaal.port2.postMessage(0);
    });
  }
  var stroom = new ReadableStream({
    pull: function (regelaar) {
      return laterVerder().then(function () {
        var tekst = atob(gepakt.substring(plek, plek + STUK));
        var bytes = new Uint8Array(tekst.length);
        for (var i = 0; i < tekst.length; ++i) bytes[i] = tekst.charCodeAt(i);
        plek += STUK;
        regelaar.enqueue(bytes);
        if (plek >= gepakt.length) regelaar.close();
      });
    },
  });
  var wasm = new Response(stroom.pipeThrough(new DecompressionStream("gzip")),
                          {headers: {"Content-Type": "application/wasm"}});
  WebAssembly.instantiateStreaming(wasm, imports)
    // The program starts in a task of its own: after the instantiation
    // in the same task, its first steps would make one long task.
    .then(function (uitkomst) { setTimeout(klaar, 0, uitkomst.instance, uitkomst.module); }, abort);
  return {};
};
