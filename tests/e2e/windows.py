"""The Windows build on Wine's console, in tmux. Usage: windows.py BRON CASE
Skipped (77) where the cross compiler or Wine is missing."""

import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

from terminal import OVERSLAAN, Tmux
import e2e

BRON = os.path.abspath(sys.argv[1])
BOUW = os.path.join(BRON, "build-windows")
WINE_OMGEVING = ("WINEPREFIX=" + os.path.join(BOUW, "wine"), "WINEDEBUG=-all")


def vereist(*programmas):
    for p in programmas:
        if not shutil.which(p):
            print(f"{p} ontbreekt: overgeslagen")
            sys.exit(OVERSLAAN)


def test_bouw():
    vereist("x86_64-w64-mingw32-g++-posix")
    subprocess.run(["cmake", "--preset", "windows"], cwd=BRON, check=True)
    subprocess.run(["cmake", "--build", "--preset", "windows", "-j2", "--target", "versie4", "console_tests"],
                   cwd=BRON, check=True)
    # Self-contained: nothing beside it but the system's own DLLs.
    uit = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", os.path.join(BOUW, "versie4.exe")],
                         capture_output=True, text=True, check=True).stdout
    dlls = {r.split()[-1].lower() for r in uit.splitlines() if "DLL Name:" in r}
    assert dlls <= {"kernel32.dll", "msvcrt.dll", "user32.dll", "advapi32.dll"}, dlls


def wine_klaar():
    vereist("x86_64-w64-mingw32-g++-posix", "wine")
    if not os.path.exists(os.path.join(BOUW, "versie4.exe")):
        test_bouw()


def wine_in_tmux(kolommen, rijen):
    t = Tmux(kolommen, rijen, WINE_OMGEVING)
    t.typ_letterlijk(f"cd {t.map}")
    t.typ("Enter")
    return t


def test_console_tests():
    wine_klaar()
    verslag = os.path.join(BOUW, "console_tests.xml")
    if os.path.exists(verslag):
        os.remove(verslag)
    # 80 columns: the tests' 80 x 300 buffer must be at least as wide as
    # the window.
    with wine_in_tmux(80, 25) as t:
        exe = os.path.join(BOUW, "tests", "console_tests.exe")
        t.typ_letterlijk(f"wine {exe} --gtest_brief=1 '--gtest_output=xml:Z:{verslag.replace('/', chr(92))}'; echo KLAAR=$?")
        t.typ("Enter")
        t.wacht_op(lambda: "\nKLAAR=" in t.tekst(), seconden=300, wat="het einde van de tests")
    wortel = ET.parse(verslag).getroot()
    fouten = [f"{c.get('classname')}.{c.get('name')}: {f.get('message')}"
              for c in wortel.iter("testcase") for f in c.iter("failure")]
    print(f"{wortel.get('tests')} tests op Wine's console, {len(fouten)} gefaald")
    assert not fouten, "\n".join(fouten)
    assert int(wortel.get("tests")) > 0


def test_spel():
    wine_klaar()
    with wine_in_tmux(100, 40) as t:
        # The same options as on POSIX, answered before the console is touched.
        exe = os.path.join(BOUW, 'versie4.exe')
        t.typ_letterlijk(f"wine {exe} --version; echo VERSIE=$?; wine {exe} --ander 2>&1; echo ANDER=$?")
        t.typ("Enter")
        t.wacht_op_tekst("\nANDER=", seconden=120)
        assert re.search(r"ventje \d+\.\d+\.\d+\s*\nVERSIE=0", t.tekst()), t.tekst()
        assert "onbekende optie '--ander'" in t.tekst() and "ANDER=2" in t.tekst(), t.tekst()
        t.typ_letterlijk(f"clear; wine {exe}; echo EXIT=$?")
        t.typ("Enter")
        t.wacht_op_tekst("stop het spel met escape", seconden=120)
        t.wacht_op(lambda: e2e.figuur(t) == (11, 13), wat="het figuur op zijn eerste cel")
        # Cell for cell as the POSIX build shows it. Wine draws black
        # backgrounds in the terminal's own, so only the foreground counts.
        verwacht = e2e.verwacht_openingsscherm()
        cellen = t.cellen()
        for y in range(40):
            for x in range(100):
                if verwacht[y][x] is None:
                    assert e2e.binnen_het_veld(cellen[y][x], x, y, False), f"cel {x},{y}: {cellen[y][x]}"
                else:
                    assert e2e.past(cellen[y][x], verwacht[y][x], False), f"cel {x},{y}: {cellen[y][x]} in plaats van {verwacht[y][x]}"
        # Wine's console puts the terminal in raw mode only once the game
        # first reads its input; keys before that would be echoed.
        t.wacht_op(t.rauw, wat="de terminal in raw mode")
        t.typ("Right")
        t.wacht_op(lambda: (e2e.figuur(t) or (0, 0))[0] >= 14, wat="naar rechts lopen")
        t.typ("Down")
        t.wacht_op(lambda: (e2e.figuur(t) or (0, 0))[1] >= 15, wat="naar beneden lopen")
        t.typ("Escape")
        t.wacht_op_tekst("bedankt voor het meespelen")
        regels = t.regels()
        assert regels[20].startswith(" " * 14 + "aantal gesprokkelde bonussen bedraagt "), regels[20]
        assert regels[23] == " " * 14 + "bedankt voor het meespelen", regels[23]
        t.wacht_op_tekst("EXIT=0")


if __name__ == "__main__":
    globals()["test_" + sys.argv[2]]()
    print("1 passed, 0 failed")
