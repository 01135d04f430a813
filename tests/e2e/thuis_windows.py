"""The Windows build's face and name: the .exe's icon and version
information as wrestool (icoutils) reads them, and its console window's
title in Wine's console. Usage: thuis_windows.py BRON CASE
Skipped (77) where the cross compiler, icoutils or Wine is missing."""

import os
import re
import struct
import subprocess
import sys
import tempfile

from windows import BOUW, BRON, Wineconsole, Wineserver, Xscherm, test_bouw, vereist, wine_klaar

EXE = os.path.join(BOUW, "ventje.exe")
TITEL = "Ventje"


def project_versie():
    tekst = open(os.path.join(BRON, "CMakeLists.txt")).read()
    return re.search(r"project\(ventje VERSION (\d+)\.(\d+)\.(\d+)", tekst).groups()


def wrestool(*argumenten):
    return subprocess.run(["wrestool", *argumenten, EXE], capture_output=True, check=True).stdout


def test_bronnen():
    vereist("x86_64-w64-mingw32-g++-posix", "wrestool", "icotool")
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
    globals()["test_" + sys.argv[2]]()
    print("1 passed, 0 failed")
