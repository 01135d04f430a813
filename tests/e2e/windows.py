"""The Windows build on Wine's console, in tmux. Usage: windows.py BRON CASE
Skipped (77) where the cross compiler or Wine is missing."""

import os
import re
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

from geval import draai, vereist, wacht_op
from schermen import (DANK, NODIG, NODIG_REGEL, afwijking_openingsscherm, controleer_openingsscherm,
                      controleer_slotscherm, figuur, figuur_x, figuur_y)
from terminal import Tmux
from xscherm import Xscherm

BRON = os.path.abspath(sys.argv[1])
BOUW = os.path.join(BRON, "build-windows")
WINE_OMGEVING = ("WINEPREFIX=" + os.path.join(BOUW, "wine"), "WINEDEBUG=-all")


def test_bouw():
    vereist("x86_64-w64-mingw32-g++-posix")
    subprocess.run(["cmake", "--preset", "windows"], cwd=BRON, check=True)
    subprocess.run(["cmake", "--build", "--preset", "windows", "-j2", "--target", "ventje", "console_tests", "kijker"],
                   cwd=BRON, check=True)
    # Self-contained: nothing beside it but the system's own DLLs.
    uit = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", os.path.join(BOUW, "ventje.exe")],
                         capture_output=True, text=True, check=True).stdout
    dlls = {r.split()[-1].lower() for r in uit.splitlines() if "DLL Name:" in r}
    assert dlls <= {"kernel32.dll", "msvcrt.dll", "user32.dll", "advapi32.dll"}, dlls


def wine_klaar():
    vereist("x86_64-w64-mingw32-g++-posix", "wine")
    if not all(os.path.exists(os.path.join(BOUW, exe)) for exe in ("ventje.exe", os.path.join("tests", "kijker.exe"))):
        test_bouw()


def wine_omgeving(**meer):
    return dict(os.environ, **dict(w.split("=", 1) for w in WINE_OMGEVING), **meer)


class Wineserver:
    """Wine's server kept running for the prefix while the test runs, so
    that each program's time is its own and not the server's start; at the
    end it ends, with every program of the prefix left over. A server of
    the prefix still up from an earlier case (wine run in tmux leaves one
    for a while) is ended first: its desktop has no display, and Wine 10
    would open a console window there, where it never shows."""

    def __enter__(self):
        os.makedirs(os.path.join(BOUW, "wine"), exist_ok=True)  # wine fills it at its first start
        self.stop()
        subprocess.run(["wineserver", "-p"], env=wine_omgeving())
        return self

    def __exit__(self, *fout):
        self.stop()

    @staticmethod
    def stop():
        subprocess.run(["wineserver", "-k"], env=wine_omgeving(), stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-w"], env=wine_omgeving())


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
        exe = os.path.join(BOUW, "console", "tests", "console_tests.exe")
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
        exe = os.path.join(BOUW, 'ventje.exe')
        t.typ_letterlijk(f"wine {exe} --version; echo VERSIE=$?; wine {exe} --ander 2>&1; echo ANDER=$?")
        t.typ("Enter")
        t.wacht_op_tekst("\nANDER=", seconden=120)
        assert re.search(r"ventje \d+\.\d+\.\d+\s*\nVERSIE=0", t.tekst()), t.tekst()
        assert "onbekende optie '--ander'" in t.tekst() and "ANDER=2" in t.tekst(), t.tekst()
        t.typ_letterlijk(f"clear; wine {exe}; echo EXIT=$?")
        t.typ("Enter")
        t.wacht_op_tekst("stop het spel met escape", seconden=120)
        t.wacht_op(lambda: figuur(t) == (11, 13), wat="het figuur op zijn eerste cel")
        # Cell for cell as the POSIX build shows it. Wine draws black
        # backgrounds in the terminal's own, so only the foreground counts.
        controleer_openingsscherm(t.cellen(), achtergrond=False)
        # Wine's console puts the terminal in raw mode only once the game
        # first reads its input; keys before that would be echoed.
        t.wacht_op(t.rauw, wat="de terminal in raw mode")
        t.typ("Right")
        t.wacht_op(lambda: figuur_x(t) >= 14, wat="naar rechts lopen")
        t.typ("Down")
        t.wacht_op(lambda: figuur_y(t) >= 15, wat="naar beneden lopen")
        t.typ("Escape")
        t.wacht_op_tekst(DANK)
        controleer_slotscherm(t.regels())
        t.wacht_op_tekst("EXIT=0")


MELDING = "ventje: invoer en uitvoer moeten een console zijn; zo kan het spel niet gespeeld worden"

# A program of its own on the toolkit: it says why it has no console, if
# so, draws, reads back, asks for a key, the window and the clock, and ends
# with a status of its own. Without a console its text is this, in order;
# the last line has no end of its own, and gets none: the output ends as
# the program left it.
EIGEN_CPP = r"""
#include <iostream>

#include "console.h"

int main() {
    const char* waarom = waarom_geen_console();
    std::cout << "waarom: " << (waarom ? waarom : "-") << "\n";
    set_kleur(GEEL, BLAUW);
    ga_naar(3, 2);
    std::cout << "een" << BLOK3;
    ga_naar(0, 3);
    std::cout << "twee";
    ga_naar(10, 3);
    std::cout << "drie";
    const bool terug = get_karakter(3, 2) == 'e' && get_karakter(6, 2) == BLOK3 && get_karakter(10, 3) == 'd' &&
                       get_voorgrondkleur(6, 2) == GEEL && get_achtergrondkleur(6, 2) == BLAUW;
    const int toets = get_toetscode();
    const Punt venster = get_venstergrootte();
    const int begin = ms_sinds_start();
    wacht_ms(100);
    const bool klok = begin >= 0 && begin < 60000 && ms_sinds_start() - begin >= 100;
    ga_naar(0, 5);
    std::cout << "terug " << terug << ", toets " << toets << ", venster " << venster.x << " x " << venster.y
              << ", klok " << klok << "\n";
    std::cout << "einde";
    return 7;
}
"""
EIGEN_UIT = (b"waarom: invoer en uitvoer moeten een console zijn\r\n"
             b"een\xb2\r\n"
             b"tweedrie\r\n"
             b"terug 1, toets 0, venster 80 x 25, klok 1\r\n"
             b"einde")


def bouw_eigen():
    """The program above, built against the toolkit's library as it stands."""
    vereist("x86_64-w64-mingw32-g++-posix")
    bron, exe = os.path.join(BOUW, "eigen.cpp"), os.path.join(BOUW, "eigen.exe")
    with open(bron, "w") as f:
        f.write(EIGEN_CPP)
    subprocess.run(["x86_64-w64-mingw32-g++-posix", "-std=c++17", "-Wall", "-Wextra", "-Werror", "-static",
                    "-I", os.path.join(BRON, "console"), bron, os.path.join(BOUW, "console", "libkrijt-windows.a"),
                    "-o", exe], check=True)
    return exe


def test_geen_console():
    wine_klaar()
    exe = os.path.join(BOUW, "ventje.exe")
    eigen = bouw_eigen()
    uit, fout, invoer = (os.path.join(BOUW, n) for n in ("uit.txt", "fout.txt", "invoer.txt"))
    with open(invoer, "wb") as f:
        f.write(b"\x1b\x1b\r\n")

    # Files, never pipes: a program that wine starts in the background on
    # its first run would hold a pipe open long after.
    def zonder_console(*argumenten, programma=exe, stdin=subprocess.DEVNULL):
        with open(uit, "wb") as u, open(fout, "wb") as f:
            begin = time.monotonic()
            status = subprocess.run(["wine", programma, *argumenten], stdin=stdin, stdout=u, stderr=f,
                                    env=wine_omgeving(), timeout=120).returncode
            duur = time.monotonic() - begin
        with open(uit, "rb") as u, open(fout, "rb") as f:
            return status, u.read(), f.read(), duur

    with Wineserver():
        # The options need no console.
        for optie, tekst in (("--help", r"Gebruik: ventje \[--help \| --version\]\r\n"), ("--version", r"ventje \d+\.\d+\.\d+\r\n$")):
            status, tekst_uit, _, _ = zonder_console(optie)
            assert status == 0 and re.match(tekst, tekst_uit.decode()), (optie, status, tekst_uit)
        # The game without one: one line, status 1, and at once.
        status, tekst_uit, tekst_fout, duur = zonder_console()
        print(f"zonder console: status {status} na {duur:.2f} s")
        assert (status, tekst_uit, tekst_fout) == (1, b"", MELDING.encode() + b"\r\n"), (status, tekst_uit, tekst_fout)
        assert duur < 2, duur
        # The toolkit works on without a console and leaves the end to the
        # program: input from NUL and from a file, output to a file.
        for bron in (os.devnull, invoer):
            with open(bron, "rb") as i:
                status, tekst_uit, tekst_fout, duur = zonder_console(programma=eigen, stdin=i)
            print(f"eigen programma, invoer uit {bron}: status {status} na {duur:.2f} s")
            assert (status, tekst_uit, tekst_fout) == (7, EIGEN_UIT, b""), (bron, status, tekst_uit, tekst_fout)
    # Half a console: the terminal on one side only, in a real terminal.
    with wine_in_tmux(100, 40) as t:
        t.typ_letterlijk(f"wine {exe} < /dev/null; echo IN=$?; wine {exe} > uit.txt; echo UIT=$?")
        t.typ("Enter")
        t.wacht_op(lambda: re.search(r"\nUIT=\d", t.tekst()), seconden=60, wat="beide einden")
        assert re.search(re.escape(MELDING) + r"\s*\nIN=1", t.tekst()), t.tekst()
        assert re.search(re.escape(MELDING) + r"\s*\nUIT=1", t.tekst()), t.tekst()
        # The program of its own with the console on the input side only.
        t.typ_letterlijk(f"wine {eigen} > eigen.txt; echo EIGEN=$?")
        t.typ("Enter")
        t.wacht_op(lambda: re.search(r"\nEIGEN=\d", t.tekst()), seconden=60, wat="het einde van het eigen programma")
        assert "\nEIGEN=7" in t.tekst(), t.tekst()
        with open(os.path.join(t.map, "eigen.txt"), "rb") as f:
            assert f.read() == EIGEN_UIT
        # And with a console on both sides: no reason, and the window's size.
        t.typ_letterlijk(f"clear; wine {eigen}; echo OP_CONSOLE=$?")
        t.typ("Enter")
        t.wacht_op(lambda: re.search(r"OP_CONSOLE=\d", t.tekst()), seconden=60, wat="het eigen programma op de console")
        assert t.regels()[0].rstrip() == "waarom: -", t.tekst()
        assert "terug 1, toets 0, venster 100 x 40, klok 1" in t.tekst() and "OP_CONSOLE=7" in t.tekst(), t.tekst()


class Beeld:
    """One look at the console as the watcher wrote it down: the window
    (left, top, width, height), the code pages, the cursor and the visible
    rows."""

    def __init__(self, regels):
        self.kop = regels[0]
        self.venster = tuple(int(w) for w in regels[1].split()[1:])
        self.codetabellen = regels[2].split()[1:]
        self.cursor = regels[3].split()[1:]
        self.rijen = [r[1:] for r in regels[4:] if r.startswith("|")]

    def regels(self):
        return self.rijen

    def tekst(self):
        return "\n".join(self.rijen)

    def toont_openingsscherm(self):
        """The whole opening screen in view, character for character: the
        watcher writes down no colours."""
        links, boven, breed, hoog = self.venster
        if (links, boven) != (0, 0) or breed < NODIG[0] or hoog < NODIG[1]:
            return False
        cellen = [[(teken, None, None) for teken in rij[:breed]] for rij in self.rijen[:hoog]]
        return afwijking_openingsscherm(cellen, voorgrond=False, achtergrond=False) is None

    def toont_melding(self):
        _, _, breed, hoog = self.venster
        return (self.rijen[:4] == [r.ljust(breed)[:breed] for r in ("Het venster is te klein.", NODIG_REGEL,
                                                                     f"nu: {breed} x {hoog}.", "Maak het venster groter.")]
                and (breed < NODIG[0] or hoog < NODIG[1]) and all(not r.strip() for r in self.rijen[4:]))


class Wineconsole:
    """The game in Wine's own console window, watched by the watcher; keys
    and window sizes come from the X server, as a player's would."""

    def __init__(self, scherm):
        self.scherm = scherm
        self.verslag = os.path.join(BOUW, "kijker.txt")
        if os.path.exists(self.verslag):
            os.remove(self.verslag)
        self.proces = subprocess.Popen(
            ["wineconsole", os.path.join(BOUW, "tests", "kijker.exe"), "Z:" + self.verslag.replace("/", "\\"),
             os.path.join(BOUW, "ventje.exe")],
            env=wine_omgeving(DISPLAY=scherm.display), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wacht_op(lambda: self.nu().kop == "tijdens", "de console", seconden=120)
        # Named after the watcher, or already after the game.
        self.venster = self.scherm.venster("--name", "kijker|Ventje")

    def blokken(self):
        try:
            with open(self.verslag, "rb") as f:
                tekst = f.read().decode("cp850")
        except FileNotFoundError:
            return []
        blokken, blok = [], []
        for regel in tekst.split("\n"):
            if regel in ("voor", "tijdens", "na") and blok:
                blokken.append(blok)
                blok = []
            blok.append(regel)
        blokken.append(blok)
        return [Beeld(b) for b in blokken if b[0] in ("voor", "tijdens", "na")]

    def nu(self):
        blokken = self.blokken()
        return blokken[-1] if len(blokken) > 1 else Beeld(["", "venster 0 0 0 0", "", ""])

    def wacht_op(self, voorwaarde, wat, seconden=30):
        wacht_op(voorwaarde, seconden, wat, lambda: self.nu().tekst())

    def formaat(self, breed, hoog):
        self.scherm.xdotool("windowsize", self.venster, str(breed), str(hoog))

    def typ(self, toets):
        self.scherm.typ(self.venster, toets)

    def einde(self):
        """The watcher's last look: before and after the game."""
        self.wacht_op(lambda: os.path.exists(self.verslag) and open(self.verslag, "rb").read().endswith(b"klaar\n"),
                      "het einde van het spel")
        voor, na = self.blokken()
        status = int(open(self.verslag, "rb").read().decode("cp850").split("status ")[1].split()[0])
        self.proces.wait(timeout=30)
        return voor, na, status


# A window manager, as on a player's desktop: Wine 10 follows a window
# resized from outside only through one (Wine 8 also without).
VENSTERBEHEERDER = ("openbox", "--sm-disable")


def test_wineconsole():
    """In Wine's console window (80 x 25 to begin with): the window made
    large enough for the whole game; made smaller by the player, the notice,
    and the game as it stood once it is large again; Ctrl+C puts back the
    code pages and the cursor. On a screen too small for the game, the
    notice from the start, and Escape still ends the game."""
    wine_klaar()
    vereist("wineconsole", "Xvfb", "xdotool", VENSTERBEHEERDER[0])
    with Wineserver(), Xscherm(1280, 1024, VENSTERBEHEERDER) as scherm:
        c = Wineconsole(scherm)
        c.wacht_op(lambda: c.nu().toont_openingsscherm(), "het hele openingsscherm")
        assert c.nu().venster[2:] == (80, NODIG[1]), c.nu().venster  # only as much larger as needed
        c.formaat(500, 300)
        c.wacht_op(lambda: c.nu().toont_melding(), "de melding")
        c.formaat(700, 540)
        c.wacht_op(lambda: c.nu().toont_openingsscherm(), "het openingsscherm terug")
        # It plays on as it was.
        c.typ("Right")
        c.wacht_op(lambda: figuur_x(c.nu()) >= 14, "naar rechts lopen")
        c.typ("ctrl+c")
        voor, na, _ = c.einde()
        assert voor.codetabellen == ["437", "437"], voor.codetabellen
        assert (na.codetabellen, na.cursor) == (voor.codetabellen, voor.cursor), (na.codetabellen, na.cursor)
    # 400 pixels hold fewer than 31 rows of Wine's console.
    with Wineserver(), Xscherm(800, 400, VENSTERBEHEERDER) as scherm:
        c = Wineconsole(scherm)
        c.wacht_op(lambda: c.nu().toont_melding(), "de melding")
        c.typ("Escape")
        voor, na, status = c.einde()
        assert status == 0
        assert DANK in na.tekst(), na.tekst()
        assert (na.codetabellen, na.cursor) == (voor.codetabellen, voor.cursor), (na.codetabellen, na.cursor)


# The .exe's face and name: its icon and version information as wrestool
# (icoutils) reads them, and its console window's title.
EXE = os.path.join(BOUW, "ventje.exe")
TITEL = "Ventje"


def project_versie():
    tekst = open(os.path.join(BRON, "CMakeLists.txt")).read()
    return re.search(r"project\(ventje VERSION (\d+)\.(\d+)\.(\d+)", tekst).groups()


def wrestool(*argumenten):
    return subprocess.run(["wrestool", *argumenten, EXE], capture_output=True, check=True).stdout


def test_bronnen():
    # The icon's sizes are the PNGs the build renders with rsvg-convert.
    vereist("x86_64-w64-mingw32-g++-posix", "wrestool", "icotool", "rsvg-convert")
    if not os.path.exists(EXE):
        test_bouw()
    lijst = wrestool("-l").decode()
    assert "type=group_icon" in lijst and "type=version" in lijst, lijst
    # The icon at the sizes Windows draws it, from the small list view's to
    # a large tile's.
    with tempfile.NamedTemporaryFile(suffix=".ico") as ico:
        ico.write(wrestool("-x", "--type=group_icon"))
        ico.flush()
        maten = subprocess.run(["icotool", "-l", ico.name], capture_output=True, text=True, check=True).stdout
    breedtes = sorted(int(b) for b in re.findall(r"--width=(\d+)", maten))
    assert breedtes == [16, 24, 32, 48, 64, 256], maten
    # The version information: the numbers in the fixed part, and the
    # texts Explorer's Properties show, UTF-16 as the resource keeps them.
    versie = wrestool("-x", "--raw", "--type=version")
    hoofd, neven, patch = (int(n) for n in project_versie())
    vast = versie.index(struct.pack("<I", 0xFEEF04BD))
    _, bestand_ms, bestand_ls, product_ms, product_ls = struct.unpack_from("<5I", versie, vast + 4)
    assert (bestand_ms, bestand_ls) == (product_ms, product_ls) == (hoofd << 16 | neven, patch << 16), versie[vast:vast + 24]
    tekst = versie.decode("utf-16-le", errors="replace")

    def waarde(naam):
        gevonden = re.search(naam + "\x00+([^\x00]+)", tekst)
        return gevonden and gevonden.group(1)
    copyright = next(r for r in open(os.path.join(BRON, "LICENSE")).read().splitlines() if r.startswith("Copyright "))
    verwacht = {"ProductName": TITEL, "FileDescription": TITEL, "ProductVersion": f"{hoofd}.{neven}.{patch}",
                "FileVersion": f"{hoofd}.{neven}.{patch}", "LegalCopyright": copyright,
                "OriginalFilename": "ventje.exe"}
    gelezen = {naam: waarde(naam) for naam in verwacht}
    assert gelezen == verwacht, gelezen


def titels(c):
    """The console's title in each of the watcher's looks so far."""
    with open(c.verslag, "rb") as f:
        return re.findall(r"^titel (.*)$", f.read().decode("cp850"), re.M)


def test_titel():
    """The window titled with the game's name while it plays; the title it
    had back after Escape and after Ctrl+C."""
    wine_klaar()
    vereist("wineconsole", "Xvfb", "xdotool")
    for toets in ("Escape", "ctrl+c"):
        with Wineserver(), Xscherm(1280, 1024) as scherm:
            c = Wineconsole(scherm)
            c.wacht_op(lambda: c.nu().toont_openingsscherm(), "het hele openingsscherm")
            c.wacht_op(lambda: scherm.xdotool("getwindowname", c.venster).strip() == TITEL, "de titel van het venster")
            c.wacht_op(lambda: titels(c)[-1] == TITEL, "de titel van de console")
            c.typ(toets)
            c.einde()
            voor, na = titels(c)
            assert voor != TITEL and na == voor, (toets, voor, na)


if __name__ == "__main__":
    draai(globals())
