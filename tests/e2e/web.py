"""The page in a browser. Usage: web.py BOUW CASE [ENGINE]
The player's cases run in each of three engines (ENGINE): headless Chromium
through Selenium and chromedriver (the default), Firefox ESR through
puppeteer-core over its WebDriver BiDi agent (firefox.mjs), and WebKitGTK's
MiniBrowser through Selenium and WebKitWebDriver, in an Xvfb display of its
own. The rest need Chromium's DevTools protocol and run there only.
Skipped (77) where an engine, its driver or Selenium is missing, and the
accessibility case where axe-core is (npm ci installs it and puppeteer-core)."""

import base64
import functools
import glob
import gzip
import http.server
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e  # noqa: E402
import terminal  # noqa: E402
from e2e import figuur  # noqa: E402
from terminal import OVERSLAAN  # noqa: E402

BOUW = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build-web")
PAGINA = os.path.join(BOUW, "pagina")
BRON = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
AXE = os.path.join(BRON, "node_modules", "axe-core", "axe.min.js")

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
except ImportError:
    print("selenium ontbreekt: overgeslagen")
    sys.exit(OVERSLAAN)


def nodig(*programmas):
    for programma in programmas:
        if not programma or not os.path.exists(programma):
            print(f"{programma or 'een programma'} ontbreekt: overgeslagen")
            sys.exit(OVERSLAAN)


class Browser:
    """What the tests ask of a browser, whatever drives it: one page, its
    scripts, its keys, its viewport, and the errors it reports."""

    naam = "?"
    aanraak = False  # whether it can present itself as a touch screen

    def __enter__(self):
        return self

    def __exit__(self, *fout):
        self.sluit()

    def klaar(self):
        """Whether the program has ended and the page offers another game."""
        return self.js("return document.querySelector('main').classList.contains('klaar')")

    def wacht_op(self, voorwaarde, seconden=20, wat="voorwaarde"):
        terminal.wacht_op(voorwaarde, seconden, wat, self.tekst)

    def tekst(self):
        return self.js("return document.getElementById('scherm').textContent")

    def regels(self):
        return self.tekst().split("\n")

    def cellen(self):
        """The screen as rows of (character, foreground, background) in the
        terminal tests' terms: SGR numbers as strings."""
        regels = self.js("return Array.from(document.querySelectorAll('#scherm > div'),"
                         " r => Array.from(r.querySelectorAll('span'), s => [s.textContent, s.className]))")
        return [[(t, *als_sgr(k)) for tekst, k in regel for t in tekst] for regel in regels]

    def stilstand(self):
        """Whether the figure stands still: it is where it was three ticks ago."""
        eerst = figuur(self)
        time.sleep(0.35)
        return eerst is not None and figuur(self) == eerst

    def viewport(self):
        return tuple(self.js("return [document.documentElement.clientWidth, document.documentElement.clientHeight]"))


class Selenium(Browser):
    """A browser behind a classic WebDriver."""

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def ga(self, adres):
        self.driver.get(adres)

    def toets(self, *toetsen):
        acties = ActionChains(self.driver)
        for t in toetsen:
            acties.send_keys(t)
        acties.perform()

    def klik(self, selector):
        self.driver.find_element("css selector", selector).click()


class Chromium(Selenium):
    """Headless Chromium with a fresh profile and no network of its own.
    Its DevTools protocol gives the cases that need more than WebDriver: a
    device's viewport and touch screen, raw key events, screenshots."""

    naam = "chromium"
    aanraak = True

    def __init__(self):
        nodig("/usr/bin/chromium", "/usr/bin/chromedriver")
        self.profiel = tempfile.mkdtemp(prefix="ventje-chromium-")
        opties = webdriver.ChromeOptions()
        opties.binary_location = "/usr/bin/chromium"
        for vlag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--window-size=1200,900", "--user-data-dir=" + self.profiel):
            opties.add_argument(vlag)
        opties.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=opties)
        self.driver.set_script_timeout(30)
        self.versie = "Chromium " + self.driver.capabilities["browserVersion"]
        self.gelogd = []

    def sluit(self):
        self.driver.quit()
        shutil.rmtree(self.profiel, ignore_errors=True)

    def cdp(self, opdracht, **args):
        return self.driver.execute_cdp_cmd(opdracht, args)

    def bij_elke_pagina(self, script):
        """Runs the script in every page before the page's own; True."""
        self.cdp("Page.addScriptToEvaluateOnNewDocument", source=script)
        return True

    def als(self, breed, hoog, verhouding=1, aanraak=False):
        """The viewport of a device: CSS pixels, device pixels per CSS
        pixel, and a touch screen (a phone) or not (a desktop window)."""
        self.cdp("Emulation.setDeviceMetricsOverride", width=breed, height=hoog, deviceScaleFactor=verhouding,
                 mobile=aanraak)
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=aanraak, maxTouchPoints=5 if aanraak else 1)
        return breed, hoog

    def cdp_toets(self, code, vk, soort="keyDown", wijzigers=0, herhaald=False):
        """A key event as the keyboard gives it: code "ArrowLeft", the
        virtual-key code, Alt 1, Ctrl 2, Meta 4; a held key repeats."""
        key = " " if code == "Space" else code
        self.cdp("Input.dispatchKeyEvent", type=soort, code=code, key=key, windowsVirtualKeyCode=vk,
                 modifiers=wijzigers, autoRepeat=herhaald)

    def logboek(self):
        """What the page wrote to the browser's console so far; the driver
        hands each entry out once, so they are kept here."""
        for r in self.driver.get_log("browser"):
            tekst = r["message"]
            # console-api messages come as: URL line:col "text"
            if '"' in tekst:
                tekst = tekst[tekst.index('"') + 1:tekst.rindex('"')]
            self.gelogd.append(tekst)
        return "\n".join(self.gelogd)

    def fouten(self):
        return [r for r in self.driver.get_log("browser") if r["level"] == "SEVERE"]


# Errors a page reports, gathered by the page itself where the driver
# cannot hear the browser's console (WebKitWebDriver has no log).
FOUTENVANGER = """
if (!window.gevangenFouten) {
  window.gevangenFouten = [];
  window.addEventListener('error', e => gevangenFouten.push(String(e.message)));
  window.addEventListener('unhandledrejection', e => gevangenFouten.push(String(e.reason)));
  const fout = console.error;
  console.error = function () { gevangenFouten.push(Array.from(arguments).join(' ')); fout.apply(console, arguments); };
}
"""


class WebKit(Selenium):
    """WebKitGTK's MiniBrowser behind WebKitWebDriver, in a display of its
    own (Xvfb), as large as a desktop's. The page's errors are gathered by a
    script set in once it has loaded: WebDriver offers no earlier hook, and
    an error before then leaves no game to test."""

    naam = "webkit"

    def __init__(self):
        minibrowser = next(iter(glob.glob("/usr/lib/*/webkit2gtk-4.1/MiniBrowser")), None)
        nodig("/usr/bin/WebKitWebDriver", minibrowser, "/usr/bin/Xvfb")
        from selenium.webdriver.webkitgtk.options import Options
        lezen, schrijven = os.pipe()
        self.xvfb = subprocess.Popen(["/usr/bin/Xvfb", "-displayfd", str(schrijven), "-screen", "0", "1920x1080x24",
                                      "-nolisten", "tcp"], pass_fds=(schrijven,), stderr=subprocess.DEVNULL)
        os.close(schrijven)
        with os.fdopen(lezen) as f:
            os.environ["DISPLAY"] = ":" + f.readline().strip()
        opties = Options()
        opties.binary_location = minibrowser
        opties.add_argument("--automation")
        try:
            self.driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=opties)
        except Exception:
            self.xvfb.terminate()
            raise
        self.driver.set_script_timeout(30)
        self.driver.set_window_size(1200, 900)
        self.versie = "WebKitGTK " + self.driver.capabilities["browserVersion"]

    def sluit(self):
        try:
            self.driver.quit()
        finally:
            self.xvfb.terminate()
            self.xvfb.wait()

    def ga(self, adres):
        self.driver.get(adres)
        self.js(FOUTENVANGER)

    def bij_elke_pagina(self, script):
        return False

    def als(self, breed, hoog, verhouding=1, aanraak=False):
        """A window whose viewport is breed x hoog CSS pixels, as near as
        the window allows: MiniBrowser's toolbar keeps it at least some 450
        pixels wide. The viewport it got."""
        buiten = self.driver.get_window_size()
        binnen = self.js("return [window.innerWidth, window.innerHeight]")
        self.driver.set_window_size(breed + buiten["width"] - binnen[0], hoog + buiten["height"] - binnen[1])
        self.wacht_op(lambda: self.js("return [window.innerWidth, window.innerHeight]") != binnen
                      or binnen == [breed, hoog] or binnen[0] > breed, seconden=5, wat="het venster")
        return self.viewport()

    def fouten(self):
        return self.js("return window.gevangenFouten || []")


# Selenium's keys by the names puppeteer knows them by.
PUPPETEER_TOETSEN = {Keys.ARROW_UP: "ArrowUp", Keys.ARROW_DOWN: "ArrowDown", Keys.ARROW_LEFT: "ArrowLeft",
                     Keys.ARROW_RIGHT: "ArrowRight", Keys.SPACE: " ", Keys.ENTER: "Enter",
                     Keys.ESCAPE: "Escape", Keys.F2: "F2"}


class Firefox(Browser):
    """Headless Firefox ESR, driven by puppeteer-core over WebDriver BiDi
    (firefox.mjs) with a fresh profile of its own."""

    naam = "firefox"
    BRUG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "firefox.mjs")

    def __init__(self):
        nodig("/usr/bin/firefox-esr", shutil.which("node"), os.path.join(BRON, "node_modules", "puppeteer-core"))
        self.brug = subprocess.Popen(["node", self.BRUG, "/usr/bin/firefox-esr"], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True, cwd=BRON)
        self.versie = self._doe("versie").replace("firefox/", "Firefox ")

    def _doe(self, doe, **args):
        self.brug.stdin.write(json.dumps(dict(args, doe=doe)) + "\n")
        self.brug.stdin.flush()
        regel = self.brug.stdout.readline()
        if not regel:
            raise RuntimeError("firefox.mjs is gestopt")
        antwoord = json.loads(regel)
        if "fout" in antwoord:
            raise RuntimeError(antwoord["fout"])
        return antwoord["waarde"]

    def sluit(self):
        try:
            self.brug.stdin.write(json.dumps({"doe": "einde"}) + "\n")
            self.brug.stdin.close()
            self.brug.wait(timeout=30)
        except (OSError, subprocess.TimeoutExpired):
            self.brug.kill()

    def js(self, script, *args):
        return self._doe("js", script=script, args=list(args))

    def ga(self, adres):
        self._doe("ga", adres=adres)

    def toets(self, *toetsen):
        for t in toetsen:
            self._doe("toets", naam=PUPPETEER_TOETSEN.get(t, t))

    def klik(self, selector):
        self._doe("klik", selector=selector)

    def bij_elke_pagina(self, script):
        self._doe("bij_elke_pagina", script=script)
        return True

    def als(self, breed, hoog, verhouding=1, aanraak=False):
        self._doe("als", breed=breed, hoog=hoog, verhouding=verhouding)
        return breed, hoog

    def fouten(self):
        return self._doe("fouten")


MOTOREN = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}
MOTOR = MOTOREN[sys.argv[3] if len(sys.argv) > 3 else "chromium"]


def als_sgr(klassen):
    """'v14 a0' as the SGR numbers a terminal would use: ("93", "40")."""
    voor = achter = ""
    for k in klassen.split():
        if k[0] not in "va" or not k[1:].isdigit():
            continue
        n = int(k[1:])
        ansi = ((n & 1) << 2) | (n & 2) | ((n & 4) >> 2)
        if k[0] == "v":
            voor = str((90 if n & 8 else 30) + ansi)
        else:
            achter = str((100 if n & 8 else 40) + ansi)
    return voor, achter


class Server:
    """Any static web server will do: this one serves a folder on loopback,
    with gzip, as hosts do, where the browser accepts it."""

    def __init__(self, map_, met_gzip=False):
        class Stil(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def send_head(self):
                if not met_gzip or "gzip" not in self.headers.get("Accept-Encoding", ""):
                    return super().send_head()
                pad = self.translate_path(self.path)
                if os.path.isdir(pad):
                    pad = os.path.join(pad, "index.html")
                if not os.path.isfile(pad):
                    return super().send_head()
                with open(pad, "rb") as f:
                    inhoud = gzip.compress(f.read(), 9)
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(pad))
                self.send_header("Content-Encoding", "gzip")
                self.send_header("Content-Length", str(len(inhoud)))
                self.end_headers()
                return io.BytesIO(inhoud)
        behandelaar = functools.partial(Stil, directory=map_)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), behandelaar)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.adres = f"http://127.0.0.1:{self.server.server_address[1]}/"

    def __enter__(self):
        return self

    def __exit__(self, *fout):
        self.server.shutdown()


def opening(b):
    b.wacht_op(lambda: "stop het spel met escape" in b.tekst(), wat="het openingsscherm")
    b.wacht_op(lambda: figuur(b) == (11, 13), wat="het figuur op zijn eerste cel")
    # The whole window: the last row holds the field's lower wall.
    b.wacht_op(lambda: "▓" in b.regels()[-1] and len(b.regels()) == 31, wat="het hele openingsscherm")


def x_van_figuur(b):
    return (figuur(b) or (0, 0))[0]


# The time the legend first stood on the page, noted from the page's own
# clock before any of its scripts run.
METER = """
new MutationObserver(function (m, waarnemer) {
  const scherm = document.getElementById('scherm');
  if (scherm && scherm.textContent.includes('stop het spel met escape')) {
    window.openingOp = performance.now();
    waarnemer.disconnect();
  }
}).observe(document, {subtree: true, childList: true, characterData: true});
"""


def test_pagina():
    with Server(PAGINA) as server, MOTOR() as b:
        print(b.versie)
        gemeten = b.bij_elke_pagina(METER)
        b.ga(server.adres)
        opening(b)
        if gemeten:
            print(f"van navigatie tot openingsscherm: {b.js('return window.openingOp'):.0f} ms")

        # Cell for cell, as the terminal shows it: the part the game draws.
        verwacht = e2e.verwacht_openingsscherm(66, 31)
        cellen = b.cellen()
        assert len(cellen) == 31 and len(cellen[0]) == 66, (len(cellen), len(cellen[0]))
        for y in range(31):
            for x in range(66):
                if verwacht[y][x] is None:
                    assert e2e.binnen_het_veld(cellen[y][x], x, y), f"cel {x},{y}: {cellen[y][x]}"
                else:
                    assert e2e.past(cellen[y][x], verwacht[y][x]), f"cel {x},{y}: {cellen[y][x]} in plaats van {verwacht[y][x]}"
        veld = b.regels()
        assert b.js("return window.scrollY") == 0

        # Right along the first row, then stop.
        b.toets(Keys.ARROW_RIGHT)
        b.wacht_op(lambda: x_van_figuur(b) >= 25, wat="naar rechts lopen")
        b.toets(Keys.SPACE)
        b.wacht_op(b.stilstand, wat="stilstaan")
        stil = figuur(b)
        assert b.js("return window.scrollY") == 0, "de pijltjes en de spatie horen de pagina niet te schuiven"

        # The buttons of a touch screen: down, as a key; then stop again.
        b.js("document.querySelector('#knoppen [data-code=ArrowDown]')"
             ".dispatchEvent(new PointerEvent('pointerdown', {bubbles: true, cancelable: true}))")
        b.wacht_op(lambda: (figuur(b) or (0, 0))[1] >= 15, wat="naar beneden met de knop")
        b.toets(Keys.SPACE)
        b.wacht_op(b.stilstand, wat="stilstaan")
        eind = figuur(b)
        assert eind[0] == stil[0], (stil, eind)

        # Every bonus on a cell the figure passed counts: along the row,
        # then down the column.
        gepasseerd = [(x, 13) for x in range(12, stil[0] + 1)] + [(stil[0], y) for y in range(14, eind[1] + 1)]
        bonussen = sum(veld[y][x] == "~" for x, y in gepasseerd)
        b.toets(Keys.ESCAPE)
        b.wacht_op(lambda: "bedankt voor het meespelen" in b.tekst(), wat="het slotscherm")
        regels = b.regels()
        score = f"aantal gesprokkelde bonussen bedraagt {bonussen}"
        assert regels[20].rstrip() == " " * 14 + score, repr(regels[20])
        assert regels[23].rstrip() == " " * 14 + "bedankt voor het meespelen"

        # A screen reader hears the closing lines once, when the game ends.
        b.wacht_op(b.klaar, wat="nog een keer")
        assert b.js("return document.getElementById('uitslag').textContent") == score + ". bedankt voor het meespelen"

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
        gewicht = sum(len(gzip.compress(open(os.path.join(PAGINA, f), "rb").read(), 9))
                      for f in ("index.html", "ventje.js"))
        print(f"pagina: {gewicht} bytes gzip")


# Phones upright and on their side, and a narrow desktop window.
SCHERMEN = [(390, 844, 3, True), (360, 640, 2, True), (844, 390, 3, True), (500, 700, 1, False)]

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
    if buiten(s) or len(m["cellen"]) <= 31 or any(buiten(c) for c in m["cellen"]):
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
    except terminal.Tijdslimiet:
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
        b.wacht_op(lambda: x_van_figuur(b) >= 14, wat="naar rechts lopen")
        for breed, hoog in ((390, 844), (844, 390)):
            breed, hoog = b.als(breed, hoog, 3, True)
            b.wacht_op(lambda: b.js("return document.documentElement.clientWidth") == breed, wat="gedraaid")
            past_op_het_scherm(b, b.aanraak)
            # On its side, the buttons stand beside the window.
            assert b.js("return document.querySelector('main').classList.contains('naast')") == (breed > hoog)
        nu = x_van_figuur(b)
        b.wacht_op(lambda: x_van_figuur(b) > nu, wat="verder lopen")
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
        b.wacht_op(lambda: x_van_figuur(b) >= 14, wat="naar rechts lopen")
        for wijziger in (1, 2, 4):  # Alt, Ctrl, Meta
            b.cdp_toets(*PIJL_LINKS, wijzigers=wijziger)
            b.cdp_toets(*PIJL_LINKS, soort="keyUp", wijzigers=wijziger)
            begin = vorige = x_van_figuur(b)

            def rechtdoor():
                nonlocal vorige
                x = x_van_figuur(b)
                assert x >= vorige, f"het figuur keert om na pijl links met wijziger {wijziger}"
                vorige = x
                return x >= begin + 3
            b.wacht_op(rechtdoor, wat=f"rechtdoor na pijl links met wijziger {wijziger}")
        assert b.js("return genomen.slice(1)") == [["ArrowLeft", True, False]] * 3, b.js("return genomen")
        b.cdp_toets(*PIJL_LINKS)
        b.cdp_toets(*PIJL_LINKS, soort="keyUp")
        voor = x_van_figuur(b)
        b.wacht_op(lambda: x_van_figuur(b) <= voor - 2, wat="naar links na een gewone pijl links")
        assert b.js("return genomen[genomen.length - 1]") == ["ArrowLeft", False, True]
        assert not b.fouten(), b.fouten()


def test_verborgen():
    # A hidden page (here a minimised window) rests: nothing ticks, nothing
    # is drawn, and the figure walks on from where it was.
    with Server(PAGINA) as server, Chromium() as b:
        b.driver.get(server.adres)
        opening(b)
        b.toets(Keys.ARROW_RIGHT)
        b.wacht_op(lambda: x_van_figuur(b) >= 14, wat="naar rechts lopen")
        b.js("window.getekend = 0; new MutationObserver(m => getekend += m.length)"
             ".observe(document.getElementById('scherm'), {subtree: true, childList: true, characterData: true})")
        b.driver.minimize_window()
        b.wacht_op(lambda: b.js("return document.visibilityState") == "hidden", wat="verborgen")
        voor = figuur(b)
        b.js("window.getekend = 0")
        time.sleep(2)  # twenty ticks, were it playing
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
        bij_de_spatie = x_van_figuur(b)
        b.cdp_toets("Space", 32)
        b.cdp_toets("Space", 32, soort="keyUp")
        b.wacht_op(b.stilstand, wat="stilstaan")
        # A tick or two may pass before the game reads the space; a lag
        # would walk on a step for every repeat still waiting, some thirty.
        assert abs(x_van_figuur(b) - bij_de_spatie) <= 5, (bij_de_spatie, figuur(b))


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
        print(f"{AXE} ontbreekt (npm ci): overgeslagen")
        sys.exit(OVERSLAAN)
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


def test_toetsen():
    # The page's keys as the program gets them: a small program in the
    # real page prints every key code it reads.
    map_ = os.path.join(BOUW, "tests", "toetsen")
    with Server(map_) as server, Chromium() as b:
        b.driver.get(server.adres)
        b.wacht_op(lambda: "klaar voor toetsen" in b.logboek(), wat="het programma")
        b.toets(Keys.ARROW_UP, "a", "7", Keys.F2, Keys.ESCAPE)
        b.wacht_op(lambda: "toets -27" in b.logboek(), wat="de toetsen")
        codes = [int(r.split()[-1]) for r in b.logboek().split("\n") if r.startswith("toets ")]
        assert codes == [38, -38, 65, -65, 55, -55, 113, -113, 27, -27], codes


def test_console_tests():
    map_ = os.path.join(BOUW, "tests")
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


def test_afdruk():
    """Not a test: the README's pictures of the page, a game in progress, in
    a desktop window and on a phone upright and on its side."""
    docs = os.path.join(BRON, "docs")
    with Server(PAGINA) as server, Chromium() as b:
        for naam, breed, hoog, verhouding, aanraak in (("web.png", 1000, 760, 1, False),
                                                       ("telefoon-staand.png", 390, 844, 3, True),
                                                       ("telefoon-liggend.png", 844, 390, 3, True)):
            b.als(breed, hoog, verhouding, aanraak)
            b.driver.get(server.adres)
            opening(b)
            b.toets(Keys.ARROW_RIGHT)
            b.wacht_op(lambda: x_van_figuur(b) >= 30, wat="naar rechts lopen")
            b.toets(Keys.ARROW_DOWN)
            b.wacht_op(lambda: (figuur(b) or (0, 0))[1] >= 20, wat="naar beneden lopen")
            b.toets(Keys.SPACE)
            b.wacht_op(b.stilstand, wat="stilstaan")
            png = b.cdp("Page.captureScreenshot", format="png")["data"]
            with open(os.path.join(docs, naam), "wb") as f:
                f.write(base64.b64decode(png))


if __name__ == "__main__":
    globals()["test_" + sys.argv[2]]()
    print("1 passed, 0 failed")
