// The browser console's clock and its rests, a JavaScript library of the
// program (--js-library). The clock counts only the time the page is shown:
// while it is hidden (another tab, a minimised window, a locked phone) the
// clock stands and a rest does not end, so nothing ticks and nothing is
// drawn, and a wait resumes where it stopped.
mergeInto(LibraryManager.library, {
  $ventjeKlok__postset: "ventjeKlok.begin();",
  $ventjeKlok: {
    begin: function () {
      ventjeKlok.start = performance.now();
      ventjeKlok.verborgen = 0;                                  // hidden time so far, in ms
      ventjeKlok.verborgenSinds = document.hidden ? ventjeKlok.start : -1;
      ventjeKlok.rust = null;                                    // the running rest: {eind, totToets, klaar}
      ventjeKlok.wekker = 0;
      ventjeKlok.afscheid = false;
      document.addEventListener("visibilitychange", ventjeKlok.zichtbaarheid);
    },

    nu: function () {
      var t = performance.now(), sinds = ventjeKlok.verborgenSinds;
      return t - ventjeKlok.start - ventjeKlok.verborgen - (sinds >= 0 ? t - sinds : 0);
    },

    wek: function () {
      var rust = ventjeKlok.rust;
      ventjeKlok.rust = null;
      clearTimeout(ventjeKlok.wekker);
      if (rust) rust.klaar();
    },

    // The timer runs only while the page is shown.
    zetWekker: function () {
      clearTimeout(ventjeKlok.wekker);
      var rust = ventjeKlok.rust;
      if (rust && ventjeKlok.verborgenSinds < 0)
        ventjeKlok.wekker = setTimeout(ventjeKlok.wek, Math.max(0, rust.eind - ventjeKlok.nu()));
    },

    zichtbaarheid: function () {
      var t = performance.now();
      if (document.hidden) {
        if (ventjeKlok.verborgenSinds < 0) ventjeKlok.verborgenSinds = t;
      } else if (ventjeKlok.verborgenSinds >= 0) {
        ventjeKlok.verborgen += t - ventjeKlok.verborgenSinds;
        ventjeKlok.verborgenSinds = -1;
      }
      ventjeKlok.zetWekker();
    },

    // ms of shown time, then klaar(); with totToets, a key ends it early.
    rusten: function (ms, totToets, klaar) {
      // The runtime's exit hooks exist once the program runs: the first
      // rest asks to be told of its end.
      if (!ventjeKlok.afscheid) {
        ventjeKlok.afscheid = true;
        addOnExit(function () {
          document.removeEventListener("visibilitychange", ventjeKlok.zichtbaarheid);
          clearTimeout(ventjeKlok.wekker);
        });
      }
      ventjeKlok.rust = {eind: ventjeKlok.nu() + ms, totToets: totToets, klaar: klaar};
      ventjeKlok.zetWekker();
    },

    toets: function () {
      if (ventjeKlok.rust && ventjeKlok.rust.totToets) ventjeKlok.wek();
    },
  },

  ventje_klok__deps: ["$ventjeKlok"],
  ventje_klok: function () {
    return ventjeKlok.nu();
  },

  // Hands control back to the browser until the rest ends. The program
  // goes on as the runtime's own timers do (callUserCallback), so that its
  // end after the last rest ends the runtime too.
  ventje_rust__deps: ["$ventjeKlok", "$callUserCallback"],
  ventje_rust: function (ms, totToets) {
    Asyncify.handleSleep(function (wekOp) {
      ventjeKlok.rusten(ms, totToets, function () { callUserCallback(wekOp); });
    });
  },

  ventje_toets_gekomen__deps: ["$ventjeKlok"],
  ventje_toets_gekomen: function () {
    ventjeKlok.toets();
  },
});
