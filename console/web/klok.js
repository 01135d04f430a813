// The browser console's clock and its rests, a JavaScript library of the
// program (--js-library). The clock counts only the time the page is shown:
// while it is hidden (another tab, a minimised window, a locked phone) the
// clock stands and a rest does not end, so nothing ticks and nothing is
// drawn, and a wait resumes where it stopped.
mergeInto(LibraryManager.library, {
  $krijtKlok__postset: "krijtKlok.begin();",
  $krijtKlok: {
    begin: function () {
      krijtKlok.start = performance.now();
      krijtKlok.verborgen = 0;                                  // hidden time so far, in ms
      krijtKlok.verborgenSinds = document.hidden ? krijtKlok.start : -1;
      krijtKlok.rust = null;                                    // the running rest: {eind, totToets, klaar}
      krijtKlok.wekker = 0;
      krijtKlok.afscheid = false;
      document.addEventListener("visibilitychange", krijtKlok.zichtbaarheid);
    },

    nu: function () {
      var t = performance.now(), sinds = krijtKlok.verborgenSinds;
      return t - krijtKlok.start - krijtKlok.verborgen - (sinds >= 0 ? t - sinds : 0);
    },

    wek: function () {
      var rust = krijtKlok.rust;
      krijtKlok.rust = null;
      clearTimeout(krijtKlok.wekker);
      if (rust) rust.klaar();
    },

    // The timer runs only while the page is shown.
    zetWekker: function () {
      clearTimeout(krijtKlok.wekker);
      var rust = krijtKlok.rust;
      if (rust && krijtKlok.verborgenSinds < 0)
        krijtKlok.wekker = setTimeout(krijtKlok.wek, Math.max(0, rust.eind - krijtKlok.nu()));
    },

    zichtbaarheid: function () {
      var t = performance.now();
      if (document.hidden) {
        if (krijtKlok.verborgenSinds < 0) krijtKlok.verborgenSinds = t;
      } else if (krijtKlok.verborgenSinds >= 0) {
        krijtKlok.verborgen += t - krijtKlok.verborgenSinds;
        krijtKlok.verborgenSinds = -1;
      }
      krijtKlok.zetWekker();
    },

    // ms of shown time, then klaar(); with totToets, a key ends it early.
    rusten: function (ms, totToets, klaar) {
      // The runtime's exit hooks exist once the program runs: the first
      // rest asks to be told of its end.
      if (!krijtKlok.afscheid) {
        krijtKlok.afscheid = true;
        addOnExit(function () {
          document.removeEventListener("visibilitychange", krijtKlok.zichtbaarheid);
          clearTimeout(krijtKlok.wekker);
        });
      }
      krijtKlok.rust = {eind: krijtKlok.nu() + ms, totToets: totToets, klaar: klaar};
      krijtKlok.zetWekker();
    },

    // A key ends the rest at once, but in a task of its own: it comes in
    // while the page's key handler has the program on its stack
    // (krijt_toets), and a program resumed inside that call would have
    // the call's end come in the middle of its next wait.
    toets: function () {
      var rust = krijtKlok.rust;
      if (rust && rust.totToets) {
        rust.eind = 0;
        krijtKlok.zetWekker();
      }
    },
  },

  krijt_klok__deps: ["$krijtKlok"],
  krijt_klok: function () {
    return krijtKlok.nu();
  },

  // Hands control back to the browser until the rest ends. The program
  // goes on as the runtime's own timers do (callUserCallback), so that its
  // end after the last rest ends the runtime too. Anything else thrown out
  // of it (an exception nobody caught, abort) ends it here, where the page
  // hears of it (Module.afgebroken, which says whether it was that), and
  // goes no further.
  krijt_rust__deps: ["$krijtKlok", "$callUserCallback"],
  krijt_rust: function (ms, totToets) {
    Asyncify.handleSleep(function (wekOp) {
      krijtKlok.rusten(ms, totToets, function () {
        callUserCallback(function () {
          try {
            wekOp();
          } catch (e) {
            if (!Module.afgebroken || !Module.afgebroken(e)) throw e;
          }
        });
      });
    });
  },

  krijt_toets_gekomen__deps: ["$krijtKlok"],
  krijt_toets_gekomen: function () {
    krijtKlok.toets();
  },
});
