"""The packages as a player gets them. Usage: pakket.py BRON CASE
bouw: the package workflow, which makes every package in
  build-package/pakketten; the other cases check what it made.
deb: the Debian package, judged by lintian, unpacked into a scratch root:
  its manual page, its menu entry, icon and metainfo, and the game played in
  tmux.
arm64: the same for the arm64 package, its dependencies computed for arm64,
  the game played under qemu-user.
tarball: the tarballs for any Linux: what they hold, a command that needs
  nothing beyond the C library, the glibc version the README names, and the
  x86_64 one played in tmux.
sha256sums: SHA256SUMS covers every package in the folder.
zip: the Windows zip holds ventje.exe, which starts under Wine.
Skipped (77) where the tools for a case are missing."""

import glob
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile
import xml.etree.ElementTree as ET
import zipfile

from terminal import OVERSLAAN, Tmux
import e2e

BRON = os.path.abspath(sys.argv[1])
PAKKETTEN = os.path.join(BRON, "build-package", "pakketten")
AARCH64_WORTEL = "/usr/aarch64-linux-gnu"
METAINFO = "share/metainfo/org.example.ventje.metainfo.xml"
PICTOGRAMMEN = ["scalable/apps/ventje.svg"] + [f"{m}x{m}/apps/ventje.png" for m in (48, 64, 128, 256)]


def vereist(*programmas):
    for p in programmas:
        if not shutil.which(p):
            print(f"{p} ontbreekt: overgeslagen")
            sys.exit(OVERSLAAN)


def voer_uit(*opdracht, **opties):
    return subprocess.run(opdracht, cwd=BRON, check=True, capture_output=True, text=True, **opties)


def versie():
    return re.search(r"project\(ventje VERSION ([0-9.]+)", open(os.path.join(BRON, "CMakeLists.txt")).read())[1]


def pakket(naam):
    pad = os.path.join(PAKKETTEN, naam)
    assert os.path.exists(pad), f"{naam} ontbreekt in {sorted(os.listdir(PAKKETTEN))}"
    return pad


def lintian(deb):
    """No errors and no warnings; what lintian says is printed either way."""
    uit = subprocess.run(["lintian", deb], capture_output=True, text=True)
    print(uit.stdout + uit.stderr)
    klachten = [r for r in uit.stdout.splitlines() if r[:2] in ("E:", "W:")]
    assert uit.returncode == 0 and not klachten, klachten


def menu_en_softwarecentrum(prefix):
    """The desktop entry, its icon and the metainfo below an install prefix,
    as desktop-file-validate and appstreamcli judge them."""
    entry = os.path.join(prefix, "share/applications/ventje.desktop")
    uit = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
    assert uit.returncode == 0 and not uit.stdout.strip(), uit.stdout + uit.stderr
    velden = dict(r.split("=", 1) for r in open(entry).read().splitlines() if "=" in r)
    assert velden["Terminal"] == "true" and velden["Categories"] == "Game;ArcadeGame;", velden
    assert all(k in velden for k in ("Name", "Comment", "Keywords", "Name[nl]", "Comment[nl]", "Keywords[nl]")), velden
    # The icon the entry names, in every size; the PNGs are rendered where
    # rsvg-convert is installed.
    pictogrammen = PICTOGRAMMEN if shutil.which("rsvg-convert") else PICTOGRAMMEN[:1]
    if pictogrammen != PICTOGRAMMEN:
        print("WAARSCHUWING: rsvg-convert ontbreekt: alleen het schaalbare pictogram nagekeken")
    for pictogram in pictogrammen:
        pad = os.path.join(prefix, "share/icons/hicolor", pictogram.replace("ventje", velden["Icon"]))
        assert os.path.getsize(pad) > 0, pad
        if pad.endswith(".png"):
            png = open(pad, "rb").read(24)
            maat = int(pictogram.split("x")[0])
            assert png[:8] == b"\x89PNG\r\n\x1a\n" and int.from_bytes(png[16:20], "big") == maat, pad

    metainfo = os.path.join(prefix, METAINFO)
    uit = subprocess.run(["appstreamcli", "validate", "--no-net", "--no-color", metainfo], capture_output=True, text=True)
    print(uit.stdout + uit.stderr)
    assert uit.returncode == 0, uit.stdout
    assert not re.search(r"^[EW]:", uit.stdout, re.M), uit.stdout
    wortel = ET.parse(metainfo).getroot()
    assert wortel.findtext("launchable") == "ventje.desktop"
    # A release for the version being shipped, the newest first.
    assert wortel.find("releases/release").get("version") == versie(), "geen release voor deze versie"
    for beeld in wortel.iter("image"):
        assert os.path.exists(os.path.join(BRON, "docs", beeld.text.rsplit("/", 1)[1])), beeld.text


def speel(t, opdracht, wacht=15):
    """Plays the game to Escape: status 0 and the terminal as it was."""
    os.environ["VERSIE4"] = opdracht
    e2e.start(t)
    t.typ("Right")
    t.wacht_op(lambda: (e2e.figuur(t) or (0, 0))[0] >= 14, seconden=wacht, wat="naar rechts lopen")
    t.typ("Escape")
    t.wacht_op_tekst("bedankt voor het meespelen", seconden=wacht)
    e2e.terminal_hersteld(t, 0)


def qemu():
    return f"{shutil.which('qemu-aarch64')} -L {AARCH64_WORTEL}"


def test_bouw():
    vereist("cpack", "dpkg-deb", "dpkg-shlibdeps")
    # Only what this run makes: a package of an older version would stay
    # beside it, in SHA256SUMS too.
    shutil.rmtree(PAKKETTEN, ignore_errors=True)
    subprocess.run(["cmake", "--workflow", "--preset", "package"], cwd=BRON, check=True)


def test_deb():
    vereist("dpkg-deb", "lintian", "man", "tmux", "desktop-file-validate", "appstreamcli")
    deb = pakket(f"ventje_{versie()}_amd64.deb")
    lintian(deb)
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
        menu_en_softwarecentrum(os.path.join(wortel, "usr"))
        with Tmux(100, 40) as t:
            speel(t, os.path.join(wortel, "usr/games/ventje"))


def test_arm64():
    vereist("aarch64-linux-gnu-g++", "qemu-aarch64", "dpkg-deb", "lintian", "tmux", "desktop-file-validate", "appstreamcli")
    deb = pakket(f"ventje_{versie()}_arm64.deb")
    lintian(deb)
    assert voer_uit("dpkg-deb", "-f", deb, "Architecture").stdout.strip() == "arm64"
    # Computed from the arm64 libraries: the same packages as on amd64,
    # never the cross compiler's own.
    def namen(deb):
        afhankelijk = voer_uit("dpkg-deb", "-f", deb, "Depends").stdout
        return {re.split(r"[ (]", d.strip())[0] for d in afhankelijk.split(",")}
    assert namen(deb) == namen(pakket(f"ventje_{versie()}_amd64.deb")), namen(deb)

    with tempfile.TemporaryDirectory() as wortel:
        voer_uit("dpkg-deb", "-x", deb, wortel)
        ventje = os.path.join(wortel, "usr/games/ventje")
        assert "AArch64" in voer_uit("readelf", "-h", ventje).stdout
        menu_en_softwarecentrum(os.path.join(wortel, "usr"))
        with Tmux(100, 40) as t:
            speel(t, f"{qemu()} {ventje}", wacht=60)


def nodige_bibliotheken(programma):
    uit = voer_uit("readelf", "-d", programma).stdout
    return set(re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]", uit))


def glibc_versie(programma):
    """The newest glibc symbol version the program asks for."""
    uit = voer_uit("readelf", "-V", "--wide", programma).stdout
    return max((tuple(map(int, v.split("."))) for v in re.findall(r"Name: GLIBC_([0-9.]+)", uit)), default=None)


def test_tarball():
    vereist("readelf", "tmux", "desktop-file-validate", "appstreamcli")
    processors = ["x86_64"]
    if shutil.which("aarch64-linux-gnu-g++"):
        processors.append("aarch64")
    else:
        print("WAARSCHUWING: aarch64-linux-gnu-g++ ontbreekt: alleen de tarball voor x86_64 nagekeken")
    readme = open(os.path.join(BRON, "README.md")).read()
    for processor in processors:
        naam = f"ventje-{versie()}-linux-{processor}"
        with tarfile.open(pakket(naam + ".tar.gz")) as tar, tempfile.TemporaryDirectory() as map_:
            inhoud = set(tar.getnames())
            for bestand in ("bin/ventje", "share/man/man6/ventje.6.gz", "README.md", "LICENSE",
                            "share/applications/ventje.desktop", METAINFO):
                assert f"{naam}/{bestand}" in inhoud, (bestand, sorted(inhoud))
            tar.extractall(map_)
            prefix = os.path.join(map_, naam)
            ventje = os.path.join(prefix, "bin/ventje")
            bibliotheken = nodige_bibliotheken(ventje)
            assert bibliotheken and all(re.fullmatch(r"libc\.so\.6|libm\.so\.6|ld-linux-[\w-]+\.so\.\d", b)
                                        for b in bibliotheken), bibliotheken
            glibc = ".".join(map(str, glibc_versie(ventje)))
            print(f"{naam}: {sorted(bibliotheken)}, glibc {glibc} of nieuwer")
            assert f"glibc {glibc}" in readme, f"de README noemt glibc {glibc} niet voor {naam}"
            menu_en_softwarecentrum(prefix)
            if processor == "x86_64":
                with Tmux(100, 40) as t:
                    speel(t, ventje)


def test_sha256sums():
    vereist("sha256sum")
    assert not os.path.exists(os.path.join(PAKKETTEN, "_CPack_Packages")), "CPack's werkmap staat tussen de pakketten"
    sommen = open(pakket("SHA256SUMS")).read().splitlines()
    genoemd = sorted(r.split("  ", 1)[1] for r in sommen)
    assert genoemd == sorted(set(os.listdir(PAKKETTEN)) - {"SHA256SUMS"}), genoemd
    assert f"ventje_{versie()}_amd64.deb" in genoemd and f"ventje-{versie()}-linux-x86_64.tar.gz" in genoemd, genoemd
    uit = subprocess.run(["sha256sum", "-c", "SHA256SUMS"], cwd=PAKKETTEN, capture_output=True, text=True)
    assert uit.returncode == 0, uit.stdout + uit.stderr


def test_zip():
    vereist("x86_64-w64-mingw32-g++-posix")
    with zipfile.ZipFile(pakket(f"ventje-{versie()}-windows-x64.zip")) as z, tempfile.TemporaryDirectory() as map_:
        namen = z.namelist()
        assert any(n.endswith("/ventje.exe") for n in namen) and any(n.endswith("/LEESMIJ.txt") for n in namen), namen
        z.extractall(map_)
        exe = next(glob.iglob(os.path.join(map_, "*", "ventje.exe")))
        if not shutil.which("wine"):
            print("wine ontbreekt: de zip is nagekeken, ventje.exe niet gestart")
            return
        # The Wine prefix of the Windows build's tests, made once.
        prefix = os.path.join(BRON, "build-windows", "wine")
        os.makedirs(os.path.dirname(prefix), exist_ok=True)
        omgeving = ("WINEPREFIX=" + prefix, "WINEDEBUG=-all")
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
