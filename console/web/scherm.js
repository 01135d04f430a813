// The window: the cells the program sends, shown as rows of text in
// #scherm. Part of the page's script (samenstellen.py puts the parts in
// one function, in the order it names them).
const hoofd = document.querySelector("main");
const scherm = document.getElementById("scherm");
const laden = document.getElementById("laden");
// The window the program's description file asks for, until the program
// says otherwise: its box is there from the first paint, so that nothing
// moves when the program draws.
let kolommen = @KOLOMMEN@, rijen = @RIJEN@;
// Per cell: its character << 8 | its colours, as the program sends it.
const LEGE_CEL = 0x20 << 8 | 7;
let cellen = new Uint32Array(0);
let regels = [];                // per row: its block on the page
let lopen = [];                 // per row: its runs as its spans show them
const teTonen = new Set();      // the rows whose cells changed since they were shown
let cursor = -1;                // the cell the cursor stands on, or -1

// The console's 16 colours, and how much of the foreground each shade
// (░ ▒ ▓) and the full block (█) show over the background.
const PALET = @PALET@
  .map(function (hex) { return [0, 2, 4].map(function (i) { return parseInt(hex.substr(i, 2), 16); }); });
const BLOKKEN = {0x2591: 0.25, 0x2592: 0.5, 0x2593: 0.75, 0x2588: 1};
function blokkleur(kleur, deel) {
  const voor = PALET[kleur & 15], achter = PALET[(kleur >> 4) & 15];
  return "rgb(" + voor.map(function (v, i) { return Math.round(v * deel + achter[i] * (1 - deel)); })
    .join(", ") + ")";
}

// A fresh window: a block per row, so that a change lays out and paints
// one row only. The rows are filled as their cells come.
function bouw(k, r) {
  const anders = k !== kolommen || r !== rijen;
  kolommen = k;
  rijen = r;
  cellen = new Uint32Array(k * r).fill(LEGE_CEL);
  regels = [];
  lopen = [];
  teTonen.clear();
  const stukken = document.createDocumentFragment();
  for (let y = 0; y < r; ++y) {
    const regel = document.createElement("div");
    regels.push(regel);
    lopen.push([]);
    stukken.appendChild(regel);
    teTonen.add(y);
  }
  scherm.replaceChildren(stukken);
  if (anders) pasAan();
}

// A row as runs of cells of one kind: one colour, one kind of block, the
// cursor or not; a span each. The kind as one number, compared for every
// cell: the colours, the block in quarters (1 to 4) and the cursor. A
// blank shows no foreground: it joins the run beside it whatever its own,
// so that a glyph moving over blanks changes a run's text and not where
// the runs begin and end (which would have the browser style them anew).
const CURSOR = 1 << 11;
function soort(i) {
  const cel = cellen[i];
  return cel & 0xFF | (BLOKKEN[cel >>> 8] * 4 || 0) << 8 | (i === cursor ? CURSOR : 0);
}
function leeg(i, s) { return cellen[i] >>> 8 === 0x20 && !(s & CURSOR); }
function lopenVan(y) {
  const lijst = [], begin = y * kolommen, eind = begin + kolommen;
  let vanaf = begin, s = soort(begin), vrij = leeg(begin, s), tekst = String.fromCharCode(cellen[begin] >>> 8);
  for (let i = begin + 1; i < eind; ++i) {
    const t = soort(i), blanco = leeg(i, t), teken = String.fromCharCode(cellen[i] >>> 8);
    if (!((t ^ s) & ~15) && (blanco || vrij || !((t ^ s) & 15))) {
      if (vrij && !blanco) {
        s = t;
        vrij = false;
      }
      tekst += teken;
      continue;
    }
    lijst.push({n: i - vanaf, s: s, tekst: tekst});
    vanaf = i;
    s = t;
    vrij = blanco;
    tekst = teken;
  }
  lijst.push({n: eind - vanaf, s: s, tekst: tekst});
  return lijst;
}
function gelijk(a, b) { return a.n === b.n && a.s === b.s && a.tekst === b.tekst; }

// Brings a span from the run it showed (was, or null for a new one) to
// the run it shows, touching only what differs: the browser then styles
// and lays out little. Blocks are left out of what a screen reader reads.
function zet(stuk, was, loop) {
  const s = loop.s;
  if (!was || was.s !== s) {
    const kleur = s & 0xFF, blok = (s >> 8 & 7) / 4;
    stuk.className = "v" + (kleur & 15) + " a" + (kleur >> 4) + (blok ? " blok" : "") + (s & CURSOR ? " cursor" : "");
    if (blok) {
      stuk.style.setProperty("--blok", blokkleur(kleur, blok));
      stuk.setAttribute("aria-hidden", "true");
    } else if (was && was.s >> 8 & 7) {
      stuk.style.removeProperty("--blok");
      stuk.removeAttribute("aria-hidden");
    }
  }
  if (!was || was.tekst !== loop.tekst) {
    if (stuk.firstChild) stuk.firstChild.data = loop.tekst;
    else stuk.textContent = loop.tekst;
  }
  if (!was || was.n !== loop.n) stuk.style.setProperty("--n", loop.n);
}

// Shows a row afresh. The runs it starts and ends with that are as they
// were keep their spans untouched; those between are brought up to date
// in place, and only the difference in their number is added or taken
// away. A glyph's step so changes the two runs around it.
function vul(y) {
  const regel = regels[y], spans = regel.children, oud = lopen[y], nieuw = lopenVan(y);
  let voor = 0, na = 0;
  while (voor < oud.length && voor < nieuw.length && gelijk(oud[voor], nieuw[voor])) ++voor;
  while (na < oud.length - voor && na < nieuw.length - voor &&
         gelijk(oud[oud.length - 1 - na], nieuw[nieuw.length - 1 - na])) ++na;
  const oudEind = oud.length - na, nieuwEind = nieuw.length - na;
  for (let i = voor; i < nieuwEind; ++i) {
    if (i < oudEind) {
      zet(spans[i], oud[i], nieuw[i]);
    } else {
      const stuk = document.createElement("span");
      regel.insertBefore(stuk, spans[i] || (regel.lastChild && regel.lastChild.nodeType === Node.TEXT_NODE ? regel.lastChild : null));
      zet(stuk, null, nieuw[i]);
    }
  }
  for (let i = nieuwEind; i < oudEind; ++i) spans[nieuwEind].remove();
  lopen[y] = nieuw;
  // Rows end in a line feed, so that the screen reads and copies as lines
  // of text: added after the row's first cells, where it stays (a line
  // feed there first and moved along by the cells would count as a shift
  // of the layout).
  if (y + 1 < rijen && !oud.length) regel.appendChild(document.createTextNode("\n"));
}

// Called by the program with the cells that changed: pairs of the cell's
// index and its character << 8 | its colours. A step that changes a row
// or two is shown at once, in the program's task, as a page shows a
// changed line of text; more rows are shown at the next frames.
const METEEN = 2;
function toon(nieuw, k, r, cx, cy, zichtbaar) {
  if (k !== kolommen || r !== rijen || !regels.length) bouw(k, r);
  // The cells come row by row: a row is noted once.
  for (let i = 0, rij = -1; i < nieuw.length; i += 2) {
    const plek = nieuw[i];
    cellen[plek] = nieuw[i + 1];
    if (plek < rij * k || plek >= (rij + 1) * k) {
      rij = Math.floor(plek / k);
      teTonen.add(rij);
    }
  }
  const plek = zichtbaar && cx < k && cy < r ? cy * k + cx : -1;
  if (plek !== cursor) {
    if (cursor >= 0) teTonen.add(Math.floor(cursor / k));
    if (plek >= 0) teTonen.add(cy);
    cursor = plek;
  }
  if (teTonen.size && !beeld) {
    if (teTonen.size <= METEEN) toonRegels();
    else beeld = requestAnimationFrame(toonRegels);
  }
}

// Shows the rows that changed. A frame shows RIJEN_PER_BEELD rows at
// most, and the frames after it the rest: a whole fresh window (the
// opening screen) built, laid out and painted in one frame would hold a
// slow phone's main thread too long. Each row is built once, with its
// cells as they are then.
const RIJEN_PER_BEELD = 6;
let beeld = 0;  // the frame asked for, or 0
function toonRegels(alle) {
  beeld = 0;
  let getoond = 0;
  for (const y of teTonen) {
    if (alle !== true && getoond++ === RIJEN_PER_BEELD) break;
    vul(y);
    teTonen.delete(y);
  }
  if (teTonen.size) beeld = requestAnimationFrame(toonRegels);
  else laadThuis();
  if (!laden.hidden) laden.hidden = true;
}
// At once, where the page must show all there is now.
function toonAlles() {
  cancelAnimationFrame(beeld);
  toonRegels(true);
}
