// The browser console's clock and its rests, put before the program's own
// JavaScript (--pre-js). The clock counts only the time the page is shown:
// while it is hidden (another tab, a minimised window, a locked phone) the
// clock stands and a rest does not end, so nothing ticks and nothing is
// drawn, and a wait resumes where it stopped.
var ventjeKlok = (function () {
  var begin = performance.now();
  var verborgen = 0;                                // hidden time so far, in ms
  var verborgenSinds = document.hidden ? begin : -1;
  var rust = null;                                  // the running rest: {eind, totToets, klaar}
  var wekker = 0;

  function nu() {
    var t = performance.now();
    return t - begin - verborgen - (verborgenSinds >= 0 ? t - verborgenSinds : 0);
  }

  function wek() {
    var r = rust;
    rust = null;
    clearTimeout(wekker);
    if (r) r.klaar();
  }

  // The timer runs only while the page is shown.
  function zetWekker() {
    clearTimeout(wekker);
    if (rust && verborgenSinds < 0) wekker = setTimeout(wek, Math.max(0, rust.eind - nu()));
  }

  function zichtbaarheid() {
    var t = performance.now();
    if (document.hidden) {
      if (verborgenSinds < 0) verborgenSinds = t;
    } else if (verborgenSinds >= 0) {
      verborgen += t - verborgenSinds;
      verborgenSinds = -1;
    }
    zetWekker();
  }
  document.addEventListener("visibilitychange", zichtbaarheid);
  // The runtime's exit hooks exist once the program runs: the first rest
  // asks to be told of its end.
  var afscheid = false;
  function bijHetEinde() {
    if (afscheid) return;
    afscheid = true;
    addOnExit(function () {
      document.removeEventListener("visibilitychange", zichtbaarheid);
      clearTimeout(wekker);
    });
  }

  return {
    nu: nu,
    // A promise of ms milliseconds of shown time; with totToets, a key
    // ends it early.
    rust: function (ms, totToets) {
      bijHetEinde();
      return new Promise(function (klaar) {
        rust = {eind: nu() + ms, totToets: totToets, klaar: klaar};
        zetWekker();
      });
    },
    toets: function () {
      if (rust && rust.totToets) wek();
    },
  };
})();
