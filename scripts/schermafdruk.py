#!/usr/bin/env python3
"""Pictures for docs/ of the consoles that are not a terminal, taken anew
with the tests' own drivers (tests/e2e); scripts/schermafdruk.sh takes the
terminal's (xterm). Each picture is a game in progress, not a check: the
tests check the game.

Usage: scripts/schermafdruk.py CONSOLE [PAD]
  web           docs/web.png, docs/telefoon-staand.png and
                docs/telefoon-liggend.png: the page in headless Chromium, in a
                desktop window and on a phone upright and on its side. PAD is
                the web build (build-web).
  windows       docs/windows-console.png and docs/windows-te-klein.png: the
                game in Wine's console window under Xvfb, made large enough
                by the game and then too small by the player. PAD is the
                source folder (.), whose build-windows is built if need be.
  linuxconsole  docs/linux-console.png: the game on the Linux console in
                QEMU. PAD is the game (build/ventje).

A PAD left out is the one named, in the source folder. Each needs the tools
of its tests (docs/testing.md); where one is missing it says which and
stops with status 77."""

import base64
import os
import sys

BRON = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
DOCS = os.path.join(BRON, "docs")
sys.path.insert(0, os.path.join(BRON, "tests", "e2e"))

from geval import vereist, vereist_module  # noqa: E402
from schermen import EERSTE_CEL, figuur_x, figuur_y  # noqa: E402


def web(bouw):
    vereist_module("selenium")
    from browsers import Chromium, Server, opening
    from selenium.webdriver.common.keys import Keys
    with Server(os.path.join(bouw, "pagina")) as server, Chromium() as b:
        for naam, breed, hoog, verhouding, aanraak in (("web.png", 1000, 760, 1, False),
                                                       ("telefoon-staand.png", 390, 844, 3, True),
                                                       ("telefoon-liggend.png", 844, 390, 3, True)):
            b.als(breed, hoog, verhouding, aanraak)
            b.ga(server.adres)
            opening(b)
            b.toets(Keys.ARROW_RIGHT)
            b.wacht_op(lambda: figuur_x(b) >= 30, wat="naar rechts lopen")
            b.toets(Keys.ARROW_DOWN)
            b.wacht_op(lambda: figuur_y(b) >= 20, wat="naar beneden lopen")
            b.toets(Keys.SPACE)
            b.wacht_op(b.stilstand, wat="stilstaan")
            png = b.cdp("Page.captureScreenshot", format="png")["data"]
            with open(os.path.join(DOCS, naam), "wb") as f:
                f.write(base64.b64decode(png))


def windows(bron):
    # windows.py reads the source folder from its command line, where
    # CTest puts it.
    sys.argv[1:] = [bron]
    from windows import VENSTERBEHEERDER, Wineconsole, Wineserver, wine_klaar
    from xscherm import Xscherm
    wine_klaar()
    vereist("wineconsole", "Xvfb", "xdotool", "import", VENSTERBEHEERDER[0])
    with Wineserver(), Xscherm(1280, 1024, VENSTERBEHEERDER) as scherm:
        c = Wineconsole(scherm)
        c.wacht_op(lambda: c.nu().toont_openingsscherm(), "het hele openingsscherm")
        scherm.afdruk(c.venster, os.path.join(DOCS, "windows-console.png"))
        c.formaat(500, 300)
        c.wacht_op(lambda: c.nu().toont_melding(), "de melding")
        scherm.afdruk(c.venster, os.path.join(DOCS, "windows-te-klein.png"))
        c.typ("Escape")
        c.einde()


def linuxconsole(spel):
    vereist("convert")
    from linuxconsole import FIGUUR_UTF8, Qemu, start
    with Qemu(os.path.abspath(spel), "LANG=C.UTF-8") as q:
        start(q)
        def plek():
            return q.scherm().figuur(FIGUUR_UTF8) or (0, 0)
        q.wacht_op(lambda: plek() == EERSTE_CEL, "het figuur op zijn eerste cel")
        q.toets("right")
        q.wacht_op(lambda: plek()[0] >= 32, "naar rechts lopen")
        q.toets("down")
        q.wacht_op(lambda: plek()[1] >= 16, "naar beneden lopen")
        q.toets("spc")
        q.schermafdruk(os.path.join(DOCS, "linux-console.png"))
        q.toets("esc")
        q.wacht_op(lambda: q.status() is not None, "het einde van het spel")


CONSOLES = {"web": (web, "build-web"), "windows": (windows, "."), "linuxconsole": (linuxconsole, "build/ventje")}

if __name__ == "__main__":
    if len(sys.argv) not in (2, 3) or sys.argv[1] not in CONSOLES:
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    maker, standaard = CONSOLES[sys.argv[1]]
    maker(os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else os.path.join(BRON, standaard))
    print(f"opgeslagen in {DOCS}/")
