"""The page in a browser. Usage: web.py BOUW CASE [ENGINE]
The player's cases run in each of three engines (ENGINE): headless Chromium
through Selenium and chromedriver (the default), Firefox ESR through
puppeteer-core over its WebDriver BiDi agent (firefox.mjs), and WebKitGTK's
MiniBrowser through Selenium and WebKitWebDriver, in an Xvfb display of its
own. The rest need Chromium's DevTools protocol and run there only.
Skipped (77) where an engine, its driver or Selenium is missing, and the
accessibility case where axe-core is (npm ci installs it and puppeteer-core)."""

import os
import shutil
import sys
import tempfile
import time

import gewicht
from geval import Tijdslimiet, draai, overslaan, vereist, vereist_module
from schermen import DANK, NODIG, SCORE, TIK, controleer_openingsscherm, controleer_slotscherm, figuur, figuur_x, figuur_y

vereist_module("selenium")  # every driver's keys, and two of the drivers
from browsers import BRON, METER, MOTOREN, Chromium, Server, opening  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

BOUW = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build-web")
PAGINA = os.path.join(BOUW, "pagina")
AXE = os.path.join(BRON, "node_modules", "axe-core", "axe.min.js")
MOTOR = MOTOREN[sys.argv[3] if len(sys.argv) > 3 else "chromium"]
EINDE = "Het spel is afgelopen."  # the game's own end text (game/spel.json)


def test_pagina():
    with Server(PAGINA) as server, MOTOR() as b:
        print(b.versie)
        gemeten = b.bij_elke_pagina(METER)
        b.ga(server.adres)
        opening(b)
        if gemeten:
            print(f"van navigatie tot openingsscherm: {b.js('return window.openingOp'):.0f} ms")

        # Cell for cell, as the terminal shows it: the part the game draws.
        cellen = b.cellen()
        assert (len(cellen[0]), len(cellen)) == NODIG, (len(cellen[0]), len(cellen))
        controleer_openingsscherm(cellen)
        veld = b.regels()
        assert b.js("return window.scrollY") == 0

        # Right along the first row, then stop.
        b.toets(Keys.ARROW_RIGHT)
        b.wacht_op(lambda: figuur_x(b) >= 25, wat="naar rechts lopen")
        b.toets(Keys.SPACE)
        b.wacht_op(b.stilstand, wat="stilstaan")
        stil = figuur(b)
        assert b.js("return window.scrollY") == 0, "de pijltjes en de spatie horen de pagina niet te schuiven"

        # The buttons of a touch screen: down, as a key; then stop again.
        b.js("document.querySelector('#knoppen [data-code=ArrowDown]')"
             ".dispatchEvent(new PointerEvent('pointerdown', {bubbles: true, cancelable: true}))")
        b.wacht_op(lambda: figuur_y(b) >= 15, wat="naar beneden met de knop")
        b.toets(Keys.SPACE)
        b.wacht_op(b.stilstand, wat="stilstaan")
        eind = figuur(b)
        assert eind[0] == stil[0], (stil, eind)

        # Every bonus on a cell the figure passed counts: along the row,
        # then down the column.
        gepasseerd = [(x, 13) for x in range(12, stil[0] + 1)] + [(stil[0], y) for y in range(14, eind[1] + 1)]
        bonussen = sum(veld[y][x] == "~" for x, y in gepasseerd)
        b.toets(Keys.ESCAPE)
        b.wacht_op(lambda: DANK in b.tekst(), wat="het slotscherm")
        controleer_slotscherm(b.regels(), bonussen)
        score = f"{SCORE}{bonussen}"

        # A screen reader hears the closing lines once, when the game ends,
        # and the page's word that it has.
        b.wacht_op(b.klaar, wat="nog een keer")
        assert b.js("return document.getElementById('uitslag').textContent") == f"{score}. {DANK}. {EINDE}"

        # Another game, with Enter, then with the button.
        b.toets(Keys.ENTER)
        opening(b)
        assert not b.klaar()
        assert b.js("return document.getElementById('uitslag').textContent") == ""
        b.toets(Keys.ESCAPE)
        b.wacht_op(b.klaar, wat="nog een keer")
        assert "bedraagt 0" in b.tekst()
        b.klik("#opnieuw")
        opening(b)
        assert not b.fouten(), b.fouten()
        print(f"pagina: {sum(gewicht.meet(PAGINA).values())} bytes gzip")


# Phones upright (down to the narrowest in use, 320 CSS pixels) and on
# their side, and a narrow desktop window.
SCHERMEN = [(390, 844, 3, True), (360, 640, 2, True), (320, 568, 2, True), (844, 390, 3, True), (500, 700, 1, False)]

MAATVOERING = """
const v = document.documentElement, rh = e => e.getBoundingClientRect().toJSON();
const zichtbaar = e => e.getClientRects().length > 0 && getComputedStyle(e).visibility === 'visible';
return {breed: v.clientWidth, hoog: v.clientHeight, scrollbreed: v.scrollWidth, scrollhoog: v.scrollHeight,
        scherm: rh(document.getElementById('scherm')),
        cellen: Array.from(document.querySelectorAll('#scherm span'), rh),
        knoppen: Array.from(document.querySelectorAll('#knoppen button')).filter(zichtbaar).map(rh),
        verschuiving: window.verschuiving === undefined ? null : window.verschuiving};
"""

# Adds up the page's layout shifts, as Lighthouse does, from its first
# paint, where the browser reports them.
VERSCHUIVING = """
if (PerformanceObserver.supportedEntryTypes.includes('layout-shift')) {
  window.verschuiving = 0;
  new PerformanceObserver(function (lijst) {
    for (const e of lijst.getEntries()) if (!e.hadRecentInput) window.verschuiving += e.value;
  }).observe({type: 'layout-shift', buffered: true});
}
"""


def misfit(b, aanraak):
    """What does not fit the viewport, as a sentence; None when all does."""
    m = b.js(MAATVOERING)
    breed, hoog, s = m["breed"], m["hoog"], m["scherm"]

    def buiten(r):
        return r["left"] < 0 or r["top"] < 0 or r["right"] > breed or r["bottom"] > hoog
    if m["scrollbreed"] > breed or m["scrollhoog"] > hoog:
        return f"de pagina schuift: {m['scrollbreed']} x {m['scrollhoog']} in {breed} x {hoog}"
    if buiten(s) or len(m["cellen"]) <= NODIG[1] or any(buiten(c) for c in m["cellen"]):
        return f"het venster {s} valt buiten {breed} x {hoog}"
    if len(m["knoppen"]) != (6 if aanraak else 0):
        return f"{len(m['knoppen'])} knoppen te zien"
    for k in m["knoppen"]:
        if buiten(k) or k["width"] < 44 or k["height"] < 44:
            return f"een knop {k} is te klein of valt buiten {breed} x {hoog}"
        if not (k["left"] >= s["right"] or k["right"] <= s["left"] or k["top"] >= s["bottom"] or k["bottom"] <= s["top"]):
            return f"een knop {k} bedekt het venster {s}"
    return None


def past_op_het_scherm(b, aanraak):
    """Waits until the page fits the viewport it has: the fit follows the
    browser's resize event."""
    try:
        b.wacht_op(lambda: misfit(b, aanraak) is None, seconden=5, wat="passen")
    except Tijdslimiet:
        raise AssertionError(misfit(b, aanraak))
    return b.js(MAATVOERING)


def test_schermen():
    with Server(PAGINA) as server, MOTOR() as b:
        print(b.versie)
        b.bij_elke_pagina(VERSCHUIVING)
        for breed, hoog, verhouding, aanraak in SCHERMEN:
            breed, hoog = b.als(breed, hoog, verhouding, aanraak)
            b.ga(server.adres)
            opening(b)
            m = past_op_het_scherm(b, aanraak and b.aanraak)
            # Layout shifts are reported by Chromium only.
            verschuiving = m["verschuiving"]
            print(f"{breed} x {hoog}: venster {m['scherm']['width']:.0f} x {m['scherm']['height']:.0f}, "
                  f"verschuiving {'niet gemeten' if verschuiving is None else f'{verschuiving:.4f}'}")
            assert b.naam != "chromium" or verschuiving <= 0.02, verschuiving

        # A phone turned during a game: the page refits, and the game goes on.
        b.toets(Keys.ARROW_RIGHT)
        b.wacht_op(lambda: figuur_x(b) >= 14, wat="naar rechts lopen")
        for breed, hoog in ((390, 844), (844, 390)):
            breed, hoog = b.als(breed, hoog, 3, True)
            b.wacht_op(lambda: b.js("return document.documentElement.clientWidth") == breed, wat="gedraaid")
            past_op_het_scherm(b, b.aanraak)
            # On its side, the buttons stand beside the window.
            assert b.js("return document.querySelector('main').classList.contains('naast')") == (breed > hoog)
        nu = figuur_x(b)
        b.wacht_op(lambda: figuur_x(b) > nu, wat="verder lopen")
        assert not b.fouten(), b.fouten()


# The pixels of every wall, from a screenshot: the cells' own rectangles,
# drawn in device pixels, less a rim of about one CSS pixel at the wall's
# outer edges (those may be smoothed). Inside, every pixel has the wall's
# colour: a seam between two cells would not.
NADEN = r"""
const [png, verhouding, klaar] = arguments;
(async function () {
  const beeld = new Image();
  beeld.src = 'data:image/png;base64,' + png;
  await beeld.decode();
  const doek = document.createElement('canvas');
  doek.width = beeld.width;
  doek.height = beeld.height;
  doek.getContext('2d').drawImage(beeld, 0, 0);
  const pixels = doek.getContext('2d').getImageData(0, 0, beeld.width, beeld.height).data;
  const scherm = document.getElementById('scherm'), r = scherm.getBoundingClientRect();
  const regels = scherm.textContent.split('\n');
  const k = regels[0].length, n = regels.length, cb = r.width / k, ch = r.height / n;
  const BLOK = '\u2591\u2592\u2593\u2588';
  // Runs of the same block, down a column and along a row.
  const stukken = [];
  for (let x = 0; x < k; ++x)
    for (let y = 0, y2; y < n; y = y2 + 1) {
      for (y2 = y; BLOK.includes(regels[y][x]) && y2 + 1 < n && regels[y2 + 1][x] === regels[y][x]; ++y2);
      if (y2 > y) stukken.push([x, y, x, y2]);
    }
  for (let y = 0; y < n; ++y)
    for (let x = 0, x2; x < k; x = x2 + 1) {
      for (x2 = x; BLOK.includes(regels[y][x]) && x2 + 1 < k && regels[y][x2 + 1] === regels[y][x]; ++x2);
      if (x2 > x) stukken.push([x, y, x2, y]);
    }
  const fouten = [];
  let getoetst = 0;
  const rand = Math.ceil(verhouding) + 1;
  for (const [x1, y1, x2, y2] of stukken) {
    const cel = document.elementFromPoint(r.left + (x1 + 0.5) * cb, r.top + (y1 + 0.5) * ch);
    const kleur = getComputedStyle(cel).backgroundColor.match(/\d+/g).map(Number);
    const links = Math.ceil((r.left + x1 * cb) * verhouding) + rand;
    const rechts = Math.floor((r.left + (x2 + 1) * cb) * verhouding) - rand;
    const boven = Math.ceil((r.top + y1 * ch) * verhouding) + rand;
    const onder = Math.floor((r.top + (y2 + 1) * ch) * verhouding) - rand;
    for (let py = boven; py < onder; ++py)
      for (let px = links; px < rechts; ++px) {
        const i = (py * beeld.width + px) * 4;
        ++getoetst;
        if ([0, 1, 2].some(c => Math.abs(pixels[i + c] - kleur[c]) > 2))
          fouten.push({cellen: [x1, y1, x2, y2], pixel: [px, py], kleur: [pixels[i], pixels[i + 1], pixels[i + 2]]});
      }
  }
  klaar({stukken: stukken.length, getoetst: getoetst, fouten: fouten.slice(0, 5), aantal: fouten.length});
})();
"""


def test_naden():
    with Server(PAGINA) as server, Chromium() as b:
        for breed, hoog in ((390, 844), (844, 390)):
            b.als(breed, hoog, 1, True)
            b.driver.get(server.adres)
            opening(b)
            for verhouding in (1, 1.25, 1.5, 2, 3):
                b.als(breed, hoog, verhouding, True)
                png = b.cdp("Page.captureScreenshot", format="png")["data"]
                uit = b.driver.execute_async_script(NADEN, png, verhouding)
                print(f"{breed} x {hoog} bij {verhouding}: {uit['getoetst']} pixels in {uit['stukken']} muren")
                # The legend's frame and the field's: four walls each.
                assert uit["stukken"] >= 8 and uit["getoetst"] > 0, uit
                assert uit["aantal"] == 0, f"naden bij verhouding {verhouding}: {uit}"


PIJL_LINKS, PIJL_RECHTS = ("ArrowLeft", 37), ("ArrowRight", 39)


def test_wijzigtoetsen():
    # Alt+Left is the browser's Back; with Ctrl or Meta, too, a key is the
    # browser's. Only a plain key is the game's.
    with Server(PAGINA) as server, Chromium() as b:
        b.driver.get(server.adres)
        opening(b)
        b.js("window.genomen = []; window.addEventListener('keydown',"
             " e => genomen.push([e.code, e.altKey || e.ctrlKey || e.metaKey, e.defaultPrevented]))")
        b.toets(Keys.ARROW_RIGHT)
        b.wacht_op(lambda: figuur_x(b) >= 14, wat="naar rechts lopen")
        for wijziger in (1, 2, 4):  # Alt, Ctrl, Meta
            b.cdp_toets(*PIJL_LINKS, wijzigers=wijziger)
            b.cdp_toets(*PIJL_LINKS, soort="keyUp", wijzigers=wijziger)
            begin = vorige = figuur_x(b)

            def rechtdoor():
                nonlocal vorige
                x = figuur_x(b)
                assert x >= vorige, f"het figuur keert om na pijl links met wijziger {wijziger}"
                vorige = x
                return x >= begin + 3
            b.wacht_op(rechtdoor, wat=f"rechtdoor na pijl links met wijziger {wijziger}")
        assert b.js("return genomen.slice(1)") == [["ArrowLeft", True, False]] * 3, b.js("return genomen")
        b.cdp_toets(*PIJL_LINKS)
        b.cdp_toets(*PIJL_LINKS, soort="keyUp")
        voor = figuur_x(b)
        b.wacht_op(lambda: figuur_x(b) <= voor - 2, wat="naar links na een gewone pijl links")
        assert b.js("return genomen[genomen.length - 1]") == ["ArrowLeft", False, True]
        assert not b.fouten(), b.fouten()


def test_verborgen():
    # A hidden page (here a minimised window) rests: nothing ticks, nothing
    # is drawn, and the figure walks on from where it was.
    with Server(PAGINA) as server, Chromium() as b:
        b.driver.get(server.adres)
        opening(b)
        b.toets(Keys.ARROW_RIGHT)
        b.wacht_op(lambda: figuur_x(b) >= 14, wat="naar rechts lopen")
        b.js("window.getekend = 0; new MutationObserver(m => getekend += m.length)"
             ".observe(document.getElementById('scherm'), {subtree: true, childList: true, characterData: true})")
        b.driver.minimize_window()
        b.wacht_op(lambda: b.js("return document.visibilityState") == "hidden", wat="verborgen")
        voor = figuur(b)
        b.js("window.getekend = 0")
        time.sleep(20 * TIK)  # twenty ticks, were it playing
        assert b.js("return window.getekend") == 0, "een verborgen pagina tekent"
        assert figuur(b) == voor
        b.driver.set_window_rect(width=1200, height=900)
        b.wacht_op(lambda: b.js("return document.visibilityState") == "visible", wat="weer zichtbaar")
        b.wacht_op(lambda: figuur(b) != voor, wat="verder lopen")
        assert figuur(b)[0] - voor[0] in (1, 2, 3), (voor, figuur(b))
        assert not b.fouten(), b.fouten()


def test_vasthouden():
    # A held arrow repeats some thirty times a second, three keys a tick:
    # the game takes them all at once, so a key after them is not late.
    with Server(PAGINA) as server, Chromium() as b:
        b.driver.get(server.adres)
        opening(b)
        b.cdp_toets(*PIJL_RECHTS)
        for _ in range(45):
            time.sleep(0.03)
            b.cdp_toets(*PIJL_RECHTS, herhaald=True)
        b.cdp_toets(*PIJL_RECHTS, soort="keyUp")
        bij_de_spatie = figuur_x(b)
        b.cdp_toets("Space", 32)
        b.cdp_toets("Space", 32, soort="keyUp")
        b.wacht_op(b.stilstand, wat="stilstaan")
        # A tick or two may pass before the game reads the space; a lag
        # would walk on a step for every repeat still waiting, some thirty.
        assert abs(figuur_x(b) - bij_de_spatie) <= 5, (bij_de_spatie, figuur(b))


# Every rule axe runs by default, and one of its experimental ones: a
# button's name holds the text it shows.
AXE_RUN = """
const klaar = arguments[arguments.length - 1];
axe.run(document, {rules: {'label-content-name-mismatch': {enabled: true}}})
  .then(r => klaar(r.violations.map(v => [v.id, v.impact, v.help, v.nodes.map(n => n.target)])));
"""


def test_axe():
    # axe-core judges the page on a phone, touch buttons shown: the opening
    # screen, and the closing screen with the way to another game.
    if not os.path.exists(AXE):
        overslaan(f"{AXE} ontbreekt (npm ci)")
    with Server(PAGINA) as server, Chromium() as b:
        b.als(390, 844, 3, True)
        b.driver.get(server.adres)
        opening(b)
        b.js(open(AXE, encoding="utf-8").read())
        fouten = b.driver.execute_async_script(AXE_RUN)
        assert fouten == [], fouten
        b.toets(Keys.ESCAPE)
        b.wacht_op(b.klaar, wat="het slotscherm")
        fouten = b.driver.execute_async_script(AXE_RUN)
        assert fouten == [], fouten


def test_van_schijf():
    # Opened straight from disk: no server at all.
    with MOTOR() as b:
        b.ga("file://" + os.path.join(PAGINA, "index.html"))
        opening(b)
        assert not b.fouten(), b.fouten()


def test_zonder_script():
    """With scripts off the page says it needs JavaScript, where the
    window would be: its notice is shown, not hidden with the window."""
    with Server(PAGINA) as server, Chromium() as b:
        b.cdp("Emulation.setScriptExecutionDisabled", value=True)
        b.ga(server.adres)
        b.cdp("DOM.enable")
        b.cdp("CSS.enable")
        wortel = b.cdp("DOM.getDocument")["root"]["nodeId"]

        def stijl(selector):
            knoop = b.cdp("DOM.querySelector", nodeId=wortel, selector=selector)["nodeId"]
            assert knoop, selector
            return {p["name"]: p["value"] for p in b.cdp("CSS.getComputedStyleForNode", nodeId=knoop)["computedStyle"]}

        for selector in ("main", "noscript p"):
            gezien = {k: stijl(selector)[k] for k in ("display", "visibility")}
            assert gezien["display"] != "none" and gezien["visibility"] == "visible", (selector, gezien)
        assert stijl("#laden")["display"] == "none"


def test_toetsen():
    # The page's keys as the program gets them: a small program in the
    # real page prints every key code it reads, on its screen.
    map_ = os.path.join(BOUW, "tests", "toetsen")
    with Server(map_) as server, Chromium() as b:
        b.driver.get(server.adres)
        b.wacht_op(lambda: "klaar voor toetsen" in b.tekst(), wat="het programma")
        # Its window, as its description file sizes it: it had drawn nothing.
        assert "venster 72 x 20" in b.tekst(), b.tekst()
        b.toets(Keys.ARROW_UP, "a", "7", Keys.F2, Keys.ESCAPE)
        b.wacht_op(b.klaar, wat="de toetsen tot escape")
        codes = [int(r.split()[-1]) for r in b.regels() if r.startswith("toets ")]
        assert codes == [38, -38, 65, -65, 55, -55, 113, -113, 27, -27], codes
        assert not b.fouten(), b.fouten()


def test_console_tests():
    map_ = os.path.join(BOUW, "console", "tests")
    with open(os.path.join(map_, "console_tests.html"), "w") as f:
        f.write("""<!DOCTYPE html><meta charset="utf-8"><pre id="uit"></pre><script>
var Module = {
  print: function (t) { document.getElementById('uit').textContent += t + '\\n'; },
  printErr: function (t) { document.getElementById('uit').textContent += t + '\\n'; },
  arguments: ['--gtest_brief=1'],
  onExit: function (code) { window.uitslag = code; },
};
</script><script src="console_tests.js"></script>""")
    with Server(map_) as server, Chromium() as b:
        b.driver.get(server.adres + "console_tests.html")
        b.wacht_op(lambda: b.js("return window.uitslag") is not None, seconden=120, wat="het einde van de tests")
        uit = b.js("return document.getElementById('uit').textContent")
        print(uit)
        assert b.js("return window.uitslag") == 0, uit
        assert "PASSED" in uit


# The page at home in the browser: installable as an app, started again
# without the network, a new version picked up, and in every engine still
# played over http and from disk with its manifest and worker beside it.
def werker_actief(b):
    return b.js("return !!(navigator.serviceWorker && navigator.serviceWorker.controller)")


def test_installeerbaar():
    # An app's icons are the PNGs the build renders with rsvg-convert.
    vereist("rsvg-convert")
    map_ = tempfile.mkdtemp(prefix="ventje-pagina-")
    try:
        shutil.copytree(PAGINA, map_, dirs_exist_ok=True)
        with Server(map_) as server, Chromium() as b:
            b.ga(server.adres)
            opening(b)
            b.wacht_op(lambda: werker_actief(b), wat="de werker")
            manifest = b.cdp("Page.getAppManifest")
            assert not manifest.get("errors"), manifest
            fouten = b.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
            assert fouten == [], fouten
            assert not b.fouten(), b.fouten()

            # Without the network: the page starts and plays from what the
            # worker kept, not from the browser's own cache.
            b.cdp("Network.clearBrowserCache")
            server.stop()
            b.driver.refresh()
            opening(b)
            b.toets(Keys.ARROW_RIGHT)
            b.wacht_op(lambda: figuur_x(b) >= 14, wat="naar rechts lopen zonder netwerk")

            # A new version served: the next start shows it.
            pad = os.path.join(map_, "index.html")
            tekst = open(pad, encoding="utf-8").read()
            assert "<title>" in tekst
            open(pad, "w", encoding="utf-8").write(tekst.replace("<title>", "<title>Nieuw! ", 1))
            server.start()
            b.driver.refresh()
            b.wacht_op(lambda: b.js("return document.title").startswith("Nieuw! "), wat="de nieuwe versie")
            opening(b)
    finally:
        shutil.rmtree(map_, ignore_errors=True)


def test_twee_paginas():
    # Two programs' pages on one origin, each in a folder of its own: each
    # worker keeps its own page's files, and without the network both
    # pages start again.
    map_ = tempfile.mkdtemp(prefix="ventje-origin-")
    try:
        os.symlink(PAGINA, os.path.join(map_, "spel"))
        os.symlink(os.path.join(BOUW, "tests", "toetsen"), os.path.join(map_, "toetsen"))
        with Server(map_) as server, Chromium() as b:
            def toetsen_klaar():
                return "klaar voor toetsen" in b.tekst()

            b.ga(server.adres + "spel/")
            opening(b)
            b.wacht_op(lambda: werker_actief(b), wat="de werker van het spel")
            b.ga(server.adres + "toetsen/")
            b.wacht_op(toetsen_klaar, wat="het toetsenprogramma")
            b.wacht_op(lambda: werker_actief(b), wat="de werker van het toetsenprogramma")
            scopes = b.driver.execute_async_script(
                "navigator.serviceWorker.getRegistrations()"
                ".then(r => arguments[0](r.map(w => new URL(w.scope).pathname).sort()))")
            assert scopes == ["/spel/", "/toetsen/"], scopes
            assert not b.fouten(), b.fouten()

            # Only the workers' copies left: not the browser's own cache.
            b.cdp("Network.clearBrowserCache")
            server.stop()
            for pagina, gestart in (("spel", lambda: opening(b)),
                                    ("toetsen", lambda: b.wacht_op(toetsen_klaar, wat="het toetsenprogramma"))):
                b.ga(f"{server.adres}{pagina}/")
                assert b.js("return !!document.getElementById('scherm')"), f"{pagina}/ start niet zonder netwerk"
                gestart()
    finally:
        shutil.rmtree(map_, ignore_errors=True)


def test_met_werker():
    # Served, the manifest is linked and the worker registered once the
    # game shows, in every engine (each has workers); the game plays on,
    # and no error is reported.
    with Server(PAGINA) as server, MOTOR() as b:
        print(b.versie)
        b.ga(server.adres)
        opening(b)
        b.wacht_op(lambda: b.js("return !!document.querySelector('link[rel=manifest]')"), wat="het manifest")
        b.wacht_op(lambda: werker_actief(b), wat="de werker")
        b.toets(Keys.ARROW_RIGHT)
        b.wacht_op(lambda: figuur_x(b) >= 14, wat="naar rechts lopen")
        assert not b.fouten(), b.fouten()


def test_van_schijf_zonder_werker():
    # From disk: neither manifest nor worker is asked for, and nothing
    # reports an error.
    with MOTOR() as b:
        b.ga("file://" + os.path.join(PAGINA, "index.html"))
        opening(b)
        b.toets(Keys.ARROW_RIGHT)
        b.wacht_op(lambda: figuur_x(b) >= 14, wat="naar rechts lopen")
        assert not b.js("return !!document.querySelector('link[rel=manifest]')")
        assert not b.js("return !!(navigator.serviceWorker && navigator.serviceWorker.controller)")
        assert not b.fouten(), b.fouten()


if __name__ == "__main__":
    draai(globals())
