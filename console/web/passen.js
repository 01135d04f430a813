// The fit: the largest cells at which the whole window and the controls
// fit the viewport the page has, the controls below the window or beside
// it, whichever leaves the larger cells. Sized from the viewport, never
// from the content. Part of the page's script.
const meting = document.getElementById("meting");
const bediening = document.getElementById("bediening");
const RAND = 16, TUSSEN = 8, REGEL = 1.17;  // CSS px around and between; row height in em
let maten = null;
// A glyph's advance per px of font, read once. Reading it makes the
// browser find the window's font, and reading the layout (meet) the
// page's own font: on some systems each takes a while, so they can be
// done in tasks apart.
let teken = 0;
function meetTeken() {
  if (!teken) teken = parseFloat(getComputedStyle(meting).textIndent) / 100;
  return teken;
}
// The window and the controls taken into the page's layout, and styled:
// reading a style makes the browser style the page, not lay it out.
function maakOp() {
  hoofd.classList.add("opgemaakt");
  return getComputedStyle(hoofd).display;
}
// What the fit needs from the page's layout, read again only when the
// viewport changes: reading it makes the browser lay out the page.
function meet() {
  maakOp();
  const wortel = document.documentElement, zicht = window.visualViewport;
  maten = {breed: wortel.clientWidth, hoog: wortel.clientHeight, teken: meetTeken(),
           bw: bediening.offsetWidth, bh: bediening.offsetHeight};
  if (zicht) {
    maten.breed = Math.min(maten.breed, zicht.width * zicht.scale);
    maten.hoog = Math.min(maten.hoog, zicht.height * zicht.scale);
  }
}
function pasAan() {
  if (!maten) meet();
  const breed = maten.breed, hoog = maten.hoog, teken = maten.teken, bw = maten.bw, bh = maten.bh;
  function grootte(b, h) { return Math.min(b / (kolommen * teken), h / (rijen * REGEL)); }
  const onder = grootte(breed - RAND, hoog - RAND - (bh && bh + TUSSEN));
  const naast = grootte(breed - RAND - (bw && bw + TUSSEN), hoog - RAND);
  hoofd.classList.toggle("naast", naast > onder);
  const letter = Math.max(2, Math.max(onder, naast));
  const cel = Math.floor(letter * teken * 64) / 64, rij = Math.floor(letter * REGEL * 64) / 64;
  scherm.style.setProperty("--letter", cel / teken + "px");
  scherm.style.setProperty("--cel", cel + "px");
  scherm.style.setProperty("--rij", rij + "px");
  scherm.style.setProperty("--kolommen", kolommen);
  scherm.style.setProperty("--rijen", rijen);
  hoofd.classList.add("gemeten");
}
// A new viewport: fitted afresh. Before the first fit the start's steps
// measure (start.js): the page's first layout, which takes long, is then
// done by the browser itself or in a step of its own, never in a resize
// that comes with the first frame.
function opnieuw() {
  if (!maten) return;
  meet();
  pasAan();
}
window.addEventListener("resize", opnieuw);
if (window.visualViewport) window.visualViewport.addEventListener("resize", opnieuw);
