"""The browsers that play the page, behind one face (Browser): headless
Chromium through Selenium and chromedriver, Firefox ESR through
puppeteer-core over its WebDriver BiDi agent (firefox.mjs), and WebKitGTK's
MiniBrowser through Selenium and WebKitWebDriver, in an Xvfb display of its
own. Besides them: a small web server for the page, and the wait for its
opening screen. Importing this runs nothing; a driver whose browser is
missing skips the case when it is made."""

import functools
import glob
import gzip
import http.server
import inspect
import io
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from geval import Afsluitbaar, vereist, wacht_op
from schermen import EERSTE_CEL, NODIG, TIK, figuur
from xscherm import Xscherm

BRON = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


class Browser(Afsluitbaar):
    """What the tests ask of a browser, whatever drives it: one page, its
    scripts, its keys, its viewport, and the errors it reports."""

    naam = "?"
    aanraak = False  # whether it can present itself as a touch screen

    def klaar(self):
        """Whether the program has ended and the page offers another game."""
        return self.js("return document.querySelector('main').classList.contains('klaar')")

    def wacht_op(self, voorwaarde, seconden=20, wat="voorwaarde"):
        wacht_op(voorwaarde, seconden, wat, self.tekst)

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
        time.sleep(3.5 * TIK)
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

    def met_control(self, toets):
        """A key pressed with Control held (Ctrl+D)."""
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(toets).key_up(Keys.CONTROL).perform()


class Chromium(Selenium):
    """Headless Chromium with a fresh profile and no network of its own.
    Its DevTools protocol gives the cases that need more than WebDriver: a
    device's viewport and touch screen, raw key events, screenshots."""

    naam = "chromium"
    aanraak = True

    def __init__(self):
        vereist("/usr/bin/chromium", "/usr/bin/chromedriver")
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
        minibrowser = next(iter(sorted(glob.glob("/usr/lib/*/webkit*gtk*/MiniBrowser"))), None)
        vereist("/usr/bin/WebKitWebDriver", minibrowser, "/usr/bin/Xvfb")
        from selenium.webdriver.webkitgtk.options import Options
        self.xscherm = Xscherm(1920, 1080)
        os.environ["DISPLAY"] = self.xscherm.display
        opties = Options()
        opties.binary_location = minibrowser
        opties.add_argument("--automation")
        try:
            self.driver = webdriver.WebKitGTK(options=opties, **webkit_driver("/usr/bin/WebKitWebDriver"))
        except Exception:
            self.xscherm.sluit()
            raise
        self.driver.set_script_timeout(30)
        self.driver.set_window_size(1200, 900)
        self.versie = "WebKitGTK " + self.driver.capabilities["browserVersion"]

    def sluit(self):
        try:
            self.driver.quit()
        finally:
            self.xscherm.sluit()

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


def webkit_driver(pad):
    """How Selenium is told where WebKitWebDriver is: by a Service where its
    WebKitGTK driver takes one (4.24 takes nothing else), by executable_path
    where it does not (4.8)."""
    from selenium.webdriver.webkitgtk.service import Service as WebKitService
    if "service" in inspect.signature(webdriver.WebKitGTK.__init__).parameters:
        return {"service": WebKitService(executable_path=pad)}
    return {"executable_path": pad}


# Selenium's keys by the names puppeteer knows them by.
PUPPETEER_TOETSEN = {Keys.ARROW_UP: "ArrowUp", Keys.ARROW_DOWN: "ArrowDown", Keys.ARROW_LEFT: "ArrowLeft",
                     Keys.ARROW_RIGHT: "ArrowRight", Keys.SPACE: " ", Keys.ENTER: "Enter",
                     Keys.ESCAPE: "Escape", Keys.F2: "F2", Keys.BACKSPACE: "Backspace"}


class Firefox(Browser):
    """Headless Firefox ESR, driven by puppeteer-core over WebDriver BiDi
    (firefox.mjs) with a fresh profile of its own."""

    naam = "firefox"
    BRUG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "firefox.mjs")

    def __init__(self):
        vereist("/usr/bin/firefox-esr", "node", os.path.join(BRON, "node_modules", "puppeteer-core"))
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

    def met_control(self, toets):
        self._doe("met_control", naam=toets)

    def bij_elke_pagina(self, script):
        self._doe("bij_elke_pagina", script=script)
        return True

    def als(self, breed, hoog, verhouding=1, aanraak=False):
        self._doe("als", breed=breed, hoog=hoog, verhouding=verhouding)
        return breed, hoog

    def fouten(self):
        return self._doe("fouten")


MOTOREN = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}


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
    with gzip, as hosts do, where the browser accepts it. stop() and start()
    take it away and bring it back on the same port: the same origin, so the
    same service worker."""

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
        self.behandelaar = functools.partial(Stil, directory=map_)
        self.poort = 0
        self.start()
        self.adres = f"http://127.0.0.1:{self.poort}/"

    def start(self):
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", self.poort), self.behandelaar)
        self.poort = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()

    def __enter__(self):
        return self

    def __exit__(self, *fout):
        self.stop()


def opening(b):
    b.wacht_op(lambda: "stop het spel met escape" in b.tekst(), wat="het openingsscherm")
    b.wacht_op(lambda: figuur(b) == EERSTE_CEL, wat="het figuur op zijn eerste cel")
    # The whole window: the last row holds the field's lower wall.
    b.wacht_op(lambda: "▓" in b.regels()[-1] and len(b.regels()) == NODIG[1], wat="het hele openingsscherm")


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
