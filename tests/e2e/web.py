"""The page in headless Chromium, driven by Selenium. Usage: web.py BOUW CASE
Skipped (77) where Chromium, its driver or Selenium is missing."""

import functools
import gzip
import http.server
import os
import shutil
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

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
except ImportError:
    print("selenium ontbreekt: overgeslagen")
    sys.exit(OVERSLAAN)
for programma in ("/usr/bin/chromium", "/usr/bin/chromedriver"):
    if not os.path.exists(programma):
        print(f"{programma} ontbreekt: overgeslagen")
        sys.exit(OVERSLAAN)


class Browser:
    """Headless Chromium with a fresh profile and no network of its own."""

    def __init__(self):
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
        self.gelogd = []

    def __enter__(self):
        return self

    def __exit__(self, *fout):
        self.driver.quit()
        shutil.rmtree(self.profiel, ignore_errors=True)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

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

    def toets(self, *toetsen):
        acties = ActionChains(self.driver)
        for t in toetsen:
            acties.send_keys(t)
        acties.perform()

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


def als_sgr(klassen):
    """'v14 a0' as the SGR numbers a terminal would use: ("93", "40")."""
    voor = achter = ""
    for k in klassen.split():
        n = int(k[1:])
        ansi = ((n & 1) << 2) | (n & 2) | ((n & 4) >> 2)
        if k[0] == "v":
            voor = str((90 if n & 8 else 30) + ansi)
        elif k[0] == "a":
            achter = str((100 if n & 8 else 40) + ansi)
    return voor, achter


class Server:
    """Any static web server will do: this one serves a folder on loopback."""

    def __init__(self, map_):
        class Stil(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass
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
    with Server(PAGINA) as server, Browser() as b:
        b.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": METER})
        b.driver.get(server.adres)
        opening(b)
        print(f"van navigatie tot openingsscherm: {b.js('return window.openingOp'):.0f} ms")

        # Cell for cell, as the terminal shows it.
        verwacht = e2e.verwacht_openingsscherm(80, 31)
        cellen = b.cellen()
        assert len(cellen) == 31 and len(cellen[0]) == 80, (len(cellen), len(cellen[0]))
        for y in range(31):
            for x in range(80):
                if verwacht[y][x] is None:
                    assert e2e.binnen_het_veld(cellen[y][x], x, y), f"cel {x},{y}: {cellen[y][x]}"
                else:
                    assert e2e.past(cellen[y][x], verwacht[y][x]), f"cel {x},{y}: {cellen[y][x]} in plaats van {verwacht[y][x]}"
        rij = b.regels()[13]
        assert b.js("return window.scrollY") == 0

        # Right along the first row, then stop: every bonus passed counts.
        b.toets(Keys.ARROW_RIGHT)
        b.wacht_op(lambda: (figuur(b) or (0, 0))[0] >= 25, wat="naar rechts lopen")
        b.toets(Keys.SPACE)

        def staat_stil():
            eerst = figuur(b)
            time.sleep(0.35)  # over three ticks: a walking figure moves
            return eerst is not None and figuur(b) == eerst
        b.wacht_op(staat_stil, wat="stilstaan")
        stil = figuur(b)
        bonussen = rij[12:stil[0] + 1].count("~")
        assert b.js("return window.scrollY") == 0, "de pijltjes en de spatie horen de pagina niet te schuiven"

        # The buttons of a touch screen: down, as a key.
        b.js("document.querySelector('#knoppen [data-code=ArrowDown]')"
             ".dispatchEvent(new PointerEvent('pointerdown', {bubbles: true, cancelable: true}))")
        b.wacht_op(lambda: (figuur(b) or (0, 0))[1] >= 15, wat="naar beneden met de knop")
        b.toets(Keys.SPACE)

        b.toets(Keys.ESCAPE)
        b.wacht_op(lambda: "bedankt voor het meespelen" in b.tekst(), wat="het slotscherm")
        regels = b.regels()
        assert regels[20].rstrip() == " " * 14 + f"aantal gesprokkelde bonussen bedraagt {bonussen}", repr(regels[20])
        assert regels[23].rstrip() == " " * 14 + "bedankt voor het meespelen"

        # Another game, with Enter, then with the button.
        b.wacht_op(lambda: b.js("return !document.getElementById('einde').hidden"), wat="nog een keer")
        b.toets(Keys.ENTER)
        opening(b)
        assert b.js("return document.getElementById('einde').hidden")
        b.toets(Keys.ESCAPE)
        b.wacht_op(lambda: b.js("return !document.getElementById('einde').hidden"), wat="nog een keer")
        assert "bedraagt 0" in b.tekst()
        b.driver.find_element("id", "opnieuw").click()
        opening(b)
        assert not b.fouten(), b.fouten()
        gewicht = sum(len(gzip.compress(open(os.path.join(PAGINA, f), "rb").read(), 9))
                      for f in ("index.html", "ventje.js"))
        print(f"pagina: {gewicht} bytes gzip")


def test_van_schijf():
    # Opened straight from disk: no server at all.
    with Browser() as b:
        b.driver.get("file://" + os.path.join(PAGINA, "index.html"))
        opening(b)
        assert not b.fouten(), b.fouten()


def test_toetsen():
    # The page's keys as the program gets them: a small program in the
    # real page prints every key code it reads.
    map_ = os.path.join(BOUW, "tests", "toetsen")
    with Server(map_) as server, Browser() as b:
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
    with Server(map_) as server, Browser() as b:
        b.driver.get(server.adres + "console_tests.html")
        b.wacht_op(lambda: b.js("return window.uitslag") is not None, seconden=120, wat="het einde van de tests")
        uit = b.js("return document.getElementById('uit').textContent")
        print(uit)
        assert b.js("return window.uitslag") == 0, uit
        assert "PASSED" in uit


def test_afdruk():
    """Not a test: the README's picture of the page, a game in progress."""
    uit = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "web.png")
    with Server(PAGINA) as server, Browser() as b:
        b.driver.set_window_size(1000, 760)
        b.driver.get(server.adres)
        opening(b)
        b.toets(Keys.ARROW_RIGHT)
        b.wacht_op(lambda: (figuur(b) or (0, 0))[0] >= 30, wat="naar rechts lopen")
        b.toets(Keys.ARROW_DOWN)
        b.wacht_op(lambda: (figuur(b) or (0, 0))[1] >= 20, wat="naar beneden lopen")
        b.toets(Keys.SPACE)
        time.sleep(0.3)
        b.driver.save_screenshot(os.path.abspath(uit))


if __name__ == "__main__":
    globals()["test_" + sys.argv[2]]()
    print("1 passed, 0 failed")
