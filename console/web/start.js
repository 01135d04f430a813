// The start: the program's script asked for, the program run (again),
// and its end told to the page and to a screen reader. Part of the page's
// script, and the last: it sets the rest going.
const uitslag = document.getElementById("uitslag");
const afgelopen = document.getElementById("afgelopen"), EINDE = afgelopen.textContent;
let lopend = null;  // the running program, null once it has ended

// The program has ended: what it left on the screen (its last words) is
// said once to a screen reader, and then the page's word that it ended.
function klaar() {
  lopend = null;
  toonAlles();
  ingedrukt.clear();
  uitslag.textContent = scherm.textContent.split("\n").map(function (r) { return r.trim(); })
    .concat(afgelopen.textContent).filter(Boolean).join(". ");
  hoofd.classList.add("klaar");
  window.krijtKlaar = (window.krijtKlaar || 0) + 1;
}

// What the runtime threw out of the program: its exit (false: it goes on
// out), or an end of another kind (an exception nobody caught, abort, a
// failed assert), after which what the program wrote last is shown, the
// runtime's message among it where the program wrote one, and the page
// says the program was broken off.
function afgebroken(fout) {
  if (fout == "unwind" || (fout && fout.name === "ExitStatus")) return false;
  if (lopend) {
    lopend._krijt_teken();
    afgelopen.textContent = afgelopen.dataset.afgebroken;
    klaar();
  }
  return true;
}

// Runs the program afresh, as a terminal runs it again.
function start() {
  hoofd.classList.remove("klaar");
  uitslag.textContent = "";
  afgelopen.textContent = EINDE;
  const module = {
    toon: toon,
    venster: [@KOLOMMEN@, @RIJEN@],  // the window the description file asks for
    // main in a task of its own: in the task that started the runtime
    // (its constructors) the two would make one long task.
    onRuntimeInitialized: function () {
      lopend = module;
      setTimeout(function () {
        // Broken off before its first rest: the runtime throws it on.
        try {
          module.callMain([]);
        } catch (e) {
          if (!afgebroken(e)) throw e;
        }
      }, 0);
    },
    onExit: klaar,
    afgebroken: afgebroken,  // from a rest's end (klok.js)
    print: function (tekst) { console.log(tekst); },
    printErr: function (tekst) { console.error(tekst); },
  };
  maakKrijt(module);
}
document.getElementById("opnieuw").addEventListener("click", start);
// The program's script is asked for from here, not named in the head:
// a script the browser finds as the document arrives is requested in the
// task that commits the document, and lengthens the longest task of the
// page's start. The program starts in a task of its own, not in the one
// that ran the script.
const programma = document.createElement("script");
programma.src = "krijt.js";
programma.onload = function () { setTimeout(start, 0); };
// Asking for it, the window's font, the style of the window and the
// controls, and the layout the first fit reads each take a task of their
// own after this one, which parses the page. Frames that come sooner
// have only what the steps before them took in to style and lay out.
const apart = new MessageChannel(), stappen = [
  function () { document.body.appendChild(programma); },
  meetTeken,
  maakOp,
  function () { if (!maten) pasAan(); },
];
apart.port1.onmessage = function () {
  stappen.shift()();
  if (stappen.length) apart.port2.postMessage(0);
};
apart.port2.postMessage(0);

// Once the first screen is whole, and only when the page is served: the
// manifest and the worker (thuis.js), which add nothing to the start.
// Asked for in a task of its own: a request takes a while, and the frame
// that shows the screen's last rows has enough to do.
let thuisGeladen = !/^https?:$/.test(location.protocol);
function laadThuis() {
  if (thuisGeladen) return;
  thuisGeladen = true;
  setTimeout(function () {
    const thuis = document.createElement("script");
    thuis.src = "thuis.js";
    document.body.appendChild(thuis);
  }, 0);
}
