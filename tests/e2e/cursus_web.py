"""The course's programs (tests/cursus) as pages: built unchanged against the
toolkit of the emscripten build BOUW installed into a prefix of its own, and
used in a browser as a student uses them.
Usage: cursus_web.py BRON CASE BOUW [ENGINE]
bouw: the toolkit installed, the programs configured with only that prefix
  (warnings as errors) and built as pages into BOUW/cursus, which the other
  case opens.
pagina: each page served, in ENGINE (chromium, the default, firefox or
  webkit): ten keys each waited for, with pauses between; the greeting's
  name typed with a mistake erased, its age, its printf line and the last
  line before main returns; the sum through scanf, getchar, fgets, puts,
  putchar and stderr; the menu's choice, then the end of the input
  (Ctrl+D); 100 lines in a window that follows the cursor; a line of 110
  characters in the 120 columns a program names, read back at column 105;
  an exception nobody catches, after which its last line shows. Each page
  then says that the program has ended (or was broken off), a screen
  reader hears that too, and no error reaches the browser's log.
Skipped (77) where the engine, its driver or Selenium is missing."""

import os
import shutil
import sys

from cursus import PROGRAMMAS, PROMPT, SOM, SOM_INVOER, VRAAG, Cursuswerkplaats, groet_scherm
from geval import draai, vereist_module
from toolkit import BOUW, uit_de_cache

PAGINAS = os.path.join(BOUW, "cursus")
EINDE = "Het programma is afgelopen."  # the page's own words, by default
AFGEBROKEN = "Het programma is afgebroken."
VENSTER = (80, 25)                     # the page's window, by default


def test_bouw():
    # As a programmer's own shell has it: Debian's emscripten as installed,
    # nothing exported for it.
    omgeving = dict(os.environ)
    omgeving.pop("NODE_PATH", None)
    shutil.rmtree(PAGINAS, ignore_errors=True)
    with Cursuswerkplaats(BOUW) as w:
        w.bouw_voorbeeld(f"--toolchain={uit_de_cache(BOUW, 'CMAKE_TOOLCHAIN_FILE')}",
                         f"-DKrijt_DIR={os.path.join(w.prefix, 'lib', 'cmake', 'Krijt')}", omgeving=omgeving)
        for naam in PROGRAMMAS + ("breed", "kapot"):
            shutil.copytree(os.path.join(w.bouw, f"{naam}-pagina"), os.path.join(PAGINAS, naam))


# The cursor's cell in the window: its span's place among its row's runs.
CURSOR = """
const rijen = document.querySelectorAll('#scherm > div');
for (let y = 0; y < rijen.length; ++y) {
  let x = 0;
  for (const loop of rijen[y].querySelectorAll('span')) {
    if (loop.classList.contains('cursor')) return [x, y];
    x += parseInt(loop.style.getPropertyValue('--n'), 10);
  }
}
return null;
"""


def rijen(b):
    return [r.rstrip() for r in b.regels()]


def toont(b, tekst, wat=None):
    b.wacht_op(lambda: tekst in b.tekst(), wat=wat or repr(tekst))


def reactie(b, toetsen):
    # One key at a time, each ending a wait of its own.
    toont(b, "Druk tien keer op een toets.")
    for n, letter in enumerate("abcdefghij", 1):
        b.toets(letter)
        toont(b, f"Ronde {n}: toets {64 + n}")
    toont(b, "KLAAR na tien toetsen")
    assert rijen(b)[1:12] == [f"Ronde {n}: toets {64 + n}" for n in range(1, 11)] + ["KLAAR na tien toetsen"], \
        b.tekst()


def groet(b, toetsen):
    toont(b, VRAAG.rstrip())
    b.toets(*"Jann")
    b.wacht_op(lambda: rijen(b)[2] == VRAAG + "Jann", wat="Jann getypt")
    b.toets(toetsen.BACKSPACE)
    b.wacht_op(lambda: rijen(b)[2] == VRAAG + "Jan", wat="Jan na de backspace")
    assert b.js(CURSOR) == [len(VRAAG) + 3, 2], (b.js(CURSOR), b.tekst())
    b.toets(toetsen.ENTER)
    toont(b, "Hoe oud ben je?")
    b.toets("4", "1", toetsen.ENTER)
    b.wacht_op(b.klaar, wat="het einde")
    assert rijen(b)[:11] == groet_scherm("Jan"), b.tekst()


def som(b, toetsen):
    for vraag, antwoord in SOM_INVOER:
        toont(b, vraag)
        b.toets(*antwoord, toetsen.ENTER)
    b.wacht_op(b.klaar, wat="het einde")
    assert rijen(b)[:len(SOM)] == SOM, b.tekst()


def menu(b, toetsen):
    toont(b, "Keuze: ")
    b.toets("1", toetsen.ENTER)
    toont(b, "Hallo!")
    b.wacht_op(lambda: "Hallo!" not in b.tekst() and "Keuze: " in b.tekst(), wat="het menu opnieuw")
    b.met_control("d")
    b.wacht_op(b.klaar, wat="het einde na Ctrl+D")
    gezien = rijen(b)
    assert gezien[:3] == ["MENU", "1. Zeg hallo", "0. Stoppen"] and gezien[3].startswith("Keuze:"), b.tekst()
    assert "Tot ziens" in b.tekst(), b.tekst()


def honderd(b, toetsen):
    # The window has followed the cursor down the buffer: the last lines,
    # the prompt on its last row and the cursor after it.
    toont(b, PROMPT.rstrip())
    gezien = rijen(b)
    assert (len(b.regels()[0]), len(gezien)) == VENSTER, b.tekst()
    assert gezien[0] == "Regel 77" and gezien[-2:] == ["Regel 100", PROMPT.rstrip()], b.tekst()
    assert b.js(CURSOR) == [len(PROMPT), VENSTER[1] - 1], (b.js(CURSOR), b.tekst())
    b.toets("x")
    b.wacht_op(b.klaar, wat="het einde")
    assert rijen(b)[-2:] == [PROMPT + "88", ""], b.tekst()


def breed(b, toetsen):
    # The buffer as wide as the window the program names.
    toont(b, "Druk op een toets.")
    regel = "".join(chr(ord("a") + i % 26) for i in range(110))
    assert len(b.regels()[0]) == 120 and rijen(b)[:2] == [regel, "Kolom 105: b"], b.tekst()
    b.toets("x")
    toont(b, "KLAAR breed")


def kapot(b, toetsen):
    toont(b, "Druk op een toets.")
    b.toets("x")
    b.wacht_op(b.klaar, wat="het einde")
    assert rijen(b)[:3] == ["Voor het einde", "Druk op een toets.", "Nu gaat het mis"], b.tekst()


def test_pagina():
    vereist_module("selenium")
    from browsers import MOTOREN, Server
    from selenium.webdriver.common.keys import Keys
    motor = MOTOREN[sys.argv[4] if len(sys.argv) > 4 else "chromium"]
    assert os.path.isdir(PAGINAS), f"{PAGINAS} ontbreekt: eerst het geval bouw"
    with Server(PAGINAS) as server, motor() as b:
        print(b.versie)
        for naam, gebruik in (("reactie", reactie), ("groet", groet), ("som", som), ("menu", menu),
                              ("honderd", honderd), ("breed", breed), ("kapot", kapot)):
            print(f"-- {naam}")
            b.ga(f"{server.adres}{naam}/")
            gebruik(b, Keys)
            # The page says the program has ended, beside what it left.
            b.wacht_op(b.klaar, wat="het einde")
            woorden = AFGEBROKEN if naam == "kapot" else EINDE
            einde = b.js("const e = document.getElementById('afgelopen');"
                         " return [e.textContent, getComputedStyle(e).visibility]")
            assert einde == [woorden, "visible"], einde
            uitslag = b.js("return document.getElementById('uitslag').textContent")
            assert uitslag.endswith(f". {woorden}"), uitslag
            assert not b.fouten(), b.fouten()


if __name__ == "__main__":
    draai(globals())
