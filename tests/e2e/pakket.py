"""The packages as a player gets them. Usage: pakket.py BRON CASE
deb: builds the Debian package, has lintian judge it, unpacks it into a
scratch root, reads its manual page and plays the unpacked game in tmux.
zip: the Windows zip holds ventje.exe, which starts under Wine.
Skipped (77) where the tools for a case are missing."""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

from terminal import OVERSLAAN, Tmux
import e2e

BRON = os.path.abspath(sys.argv[1])


def vereist(*programmas):
    for p in programmas:
        if not shutil.which(p):
            print(f"{p} ontbreekt: overgeslagen")
            sys.exit(OVERSLAAN)


def voer_uit(*opdracht, **opties):
    return subprocess.run(opdracht, cwd=BRON, check=True, capture_output=True, text=True, **opties)


def test_deb():
    vereist("cpack", "dpkg-deb", "dpkg-shlibdeps", "lintian", "man", "tmux")
    voer_uit("cmake", "--preset", "package")
    voer_uit("cmake", "--build", "--preset", "package", "-j2", "--target", "ventje", "handleiding")
    voer_uit("cpack", "--preset", "package")
    versie = next(r.split('"')[1] for r in open(os.path.join(BRON, "build-package", "CPackConfig.cmake"))
                  if r.startswith("set(CPACK_PACKAGE_VERSION "))
    deb = os.path.join(BRON, "build-package", "pakketten", f"ventje_{versie}_amd64.deb")
    assert os.path.exists(deb), os.listdir(os.path.dirname(deb))

    # lintian exits non-zero on errors; print what it says either way.
    lintian = subprocess.run(["lintian", deb], capture_output=True, text=True)
    print(lintian.stdout + lintian.stderr)
    assert lintian.returncode == 0 and not [r for r in lintian.stdout.splitlines() if r.startswith("E:")]
    afhankelijk = voer_uit("dpkg-deb", "-f", deb, "Depends").stdout
    assert "libc6" in afhankelijk and "libstdc++6" in afhankelijk, afhankelijk

    with tempfile.TemporaryDirectory() as wortel:
        voer_uit("dpkg-deb", "-x", deb, wortel)
        handleiding = os.path.join(wortel, "usr/share/man/man6/ventje.6.gz")
        man = subprocess.run(["man", "--warnings", "-l", handleiding], capture_output=True, text=True,
                             env=dict(os.environ, MANWIDTH="80", MANPAGER="cat", PAGER="cat"))
        assert man.returncode == 0 and man.stderr == "", man.stderr
        assert "KEYS" in man.stdout and "EXIT STATUS" in man.stdout, man.stdout
        assert os.path.exists(os.path.join(wortel, "usr/share/doc/ventje/copyright"))

        os.environ["VERSIE4"] = os.path.join(wortel, "usr/games/ventje")
        with Tmux(100, 40) as t:
            e2e.start(t)
            t.typ("Escape")
            t.wacht_op_tekst("bedankt voor het meespelen")
            e2e.terminal_hersteld(t, 0)


def test_zip():
    vereist("x86_64-w64-mingw32-g++-posix", "cpack")
    voer_uit("cmake", "--preset", "windows")
    voer_uit("cmake", "--build", "--preset", "windows", "-j2", "--target", "ventje")
    voer_uit("cpack", "--config", os.path.join(BRON, "build-windows", "CPackConfig.cmake"),
             "-B", os.path.join(BRON, "build-windows", "pakketten"))
    zips = glob.glob(os.path.join(BRON, "build-windows", "pakketten", "ventje-*-windows-x64.zip"))
    assert len(zips) == 1, zips
    with zipfile.ZipFile(zips[0]) as z, tempfile.TemporaryDirectory() as map_:
        namen = z.namelist()
        assert any(n.endswith("/ventje.exe") for n in namen) and any(n.endswith("/LEESMIJ.txt") for n in namen), namen
        z.extractall(map_)
        exe = next(glob.iglob(os.path.join(map_, "*", "ventje.exe")))
        if not shutil.which("wine"):
            print("wine ontbreekt: de zip is nagekeken, ventje.exe niet gestart")
            return
        omgeving = ("WINEPREFIX=" + os.path.join(BRON, "build-windows", "wine"), "WINEDEBUG=-all")
        with Tmux(100, 40, omgeving) as t:
            t.typ_letterlijk(f"wine {exe}; echo EXIT=$?")
            t.typ("Enter")
            t.wacht_op_tekst("stop het spel met escape", seconden=120)
            t.wacht_op(t.rauw, wat="de terminal in raw mode")
            t.typ("Escape")
            t.wacht_op_tekst("bedankt voor het meespelen")
            t.wacht_op_tekst("EXIT=0")


if __name__ == "__main__":
    globals()["test_" + sys.argv[2]]()
    print("1 passed, 0 failed")
