// The input: the keyboard's keys and the touch screen's buttons, handed
// to the running program by their KeyboardEvent code and key. Part of the
// page's script.
const schrijver = new TextEncoder();
function geef(code, key, neer, control) {
  if (!lopend || !lopend.calledRun) return 0;
  [code, key].forEach(function (naam, welke) {
    const plek = lopend._krijt_toetsnaam(welke);
    const bytes = schrijver.encode(naam || "").subarray(0, 31);
    lopend.HEAPU8.set(bytes, plek);
    lopend.HEAPU8[plek + bytes.length] = 0;
  });
  return lopend._krijt_toets(neer ? 1 : 0, control ? 1 : 0);
}

// Keys that would scroll the page belong to the program, and so do the
// characters it types (Firefox would start a search at "/"). Keys with
// Alt, Ctrl or Meta held belong to the browser (Alt+Left is Back), and so
// do their releases; only Ctrl+D, the end of the input a program reads,
// is the running program's. After the program's end, Enter runs it again.
const VAN_HET_PROGRAMMA = ["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Space",
                      "PageUp", "PageDown", "Home", "End"];
const ingedrukt = new Set();
function metWijziger(e) { return e.altKey || e.ctrlKey || e.metaKey; }
function eindeInvoer(e) { return e.ctrlKey && !e.altKey && !e.metaKey && e.code === "KeyD"; }
window.addEventListener("keydown", function (e) {
  if (metWijziger(e) && !(lopend && eindeInvoer(e))) return;
  if (!lopend) {
    if (e.key === "Enter" && hoofd.classList.contains("klaar")) {
      e.preventDefault();
      start();
    }
    return;
  }
  if (VAN_HET_PROGRAMMA.includes(e.code) || e.key.length === 1 || e.ctrlKey) e.preventDefault();
  // A key that only types a character gives no code, and no release.
  if (geef(e.code, e.key, true, e.ctrlKey)) ingedrukt.add(e.code);
});
window.addEventListener("keyup", function (e) {
  if (ingedrukt.delete(e.code)) geef(e.code, e.key, false, e.ctrlKey);
});

// The buttons for a touch screen: a press and then a release, as a key.
document.querySelectorAll("#knoppen button").forEach(function (knop) {
  knop.addEventListener("pointerdown", function (e) {
    e.preventDefault();
    geef(knop.dataset.code, knop.dataset.code, true, false);
    geef(knop.dataset.code, knop.dataset.code, false, false);
  });
});
