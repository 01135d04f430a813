"""The packages as a player gets them. Usage: pakket.py BRON CASE
bouw: the package workflow, which makes every package in
  build-package/pakketten; the other cases check what it made.
deb: the Debian package, judged by lintian, unpacked into a scratch root:
  its manual page, its menu entry, icon and metainfo, and the game played in
  tmux.
arm64: the same for the arm64 package, its dependencies computed for arm64
  and no stricter than amd64's, the game played under qemu-user.
pictogrammen: the icon rendered at each size in every Linux package (the
  build renders them with rsvg-convert).
tarball: the tarball for any x86_64 Linux: what it holds, a command linked
  fully statically, played in an empty chroot.
tarball_arm64: the same for aarch64, played under qemu-user without the
  ARM C library.
sha256sums: SHA256SUMS covers every package in the folder.
zip: the Windows zip holds ventje.exe, built to be placed anywhere in
  memory and never to run data.
zip_wine: the zip's ventje.exe started under Wine and played to Escape.
gehard: the x86_64 commands as hardening-check judges them, and the build
  flags and notes it cannot see.
gehard_arm64: the same for the aarch64 commands.
reproduceerbaar: the package workflow once more, in another folder, with
  umask 0002 and LC_ALL=C: every package the same bytes.
Skipped (77) where the tools for a case are missing, naming the tool."""

import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile
import xml.etree.ElementTree as ET
import zipfile

from geval import draai, vereist
from schermen import DANK
from terminal import Tmux, speel, terminal_hersteld, typ_spel

BRON = os.path.abspath(sys.argv[1])
PAKKETTEN = os.path.join(BRON, "build-package", "pakketten")
AARCH64_WORTEL = "/usr/aarch64-linux-gnu"
METAINFO = "share/metainfo/org.example.ventje.metainfo.xml"
MENU = "share/applications/ventje.desktop"
PICTOGRAM_MATEN = (48, 64, 128, 256)


def voer_uit(*opdracht, **opties):
    return subprocess.run(opdracht, cwd=BRON, check=True, capture_output=True, text=True, **opties)


def versie():
    return re.search(r"project\(ventje VERSION ([0-9.]+)", open(os.path.join(BRON, "CMakeLists.txt")).read())[1]


def pakket(naam):
    pad = os.path.join(PAKKETTEN, naam)
    assert os.path.exists(pad), f"{naam} ontbreekt in {sorted(os.listdir(PAKKETTEN))}"
    return pad


def pak_uit(naam, map_):
    """Unpacks a .deb or a tarball into map_; the install prefix in it (the
    .deb's usr, the tarball's one folder)."""
    if naam.endswith(".deb"):
        voer_uit("dpkg-deb", "-x", pakket(naam), map_)
        return os.path.join(map_, "usr")
    with tarfile.open(pakket(naam)) as tar:
        tar.extractall(map_)
    return os.path.join(map_, naam.removesuffix(".tar.gz"))


def menu(prefix):
    """The desktop entry's fields."""
    return dict(r.split("=", 1) for r in open(os.path.join(prefix, MENU)).read().splitlines() if "=" in r)


def lintian(deb):
    """No errors, no warnings and no information; what lintian says is
    printed either way."""
    uit = subprocess.run(["lintian", "-I", deb], capture_output=True, text=True)
    print(uit.stdout + uit.stderr)
    klachten = [r for r in uit.stdout.splitlines() if r[:2] in ("E:", "W:", "I:")]
    assert uit.returncode == 0 and not klachten, klachten


def menu_en_softwarecentrum(prefix):
    """The desktop entry, its icon and the metainfo below an install prefix,
    as desktop-file-validate and appstreamcli judge them."""
    uit = subprocess.run(["desktop-file-validate", os.path.join(prefix, MENU)], capture_output=True, text=True)
    assert uit.returncode == 0 and not uit.stdout.strip(), uit.stdout + uit.stderr
    velden = menu(prefix)
    assert velden["Terminal"] == "true" and velden["Categories"] == "Game;ArcadeGame;", velden
    assert all(k in velden for k in ("Name", "Comment", "Keywords", "Name[nl]", "Comment[nl]", "Keywords[nl]")), velden
    # The icon the entry names, as drawn; its rendered sizes are
    # test_pictogrammen's.
    pad = os.path.join(prefix, "share/icons/hicolor/scalable/apps", velden["Icon"] + ".svg")
    assert os.path.getsize(pad) > 0, pad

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


def speel_waar_ook(t, opdracht, wacht=15):
    """Plays a command that may find no locale at all to Escape: the figure
    in UTF-8 (¤) or as its ASCII look-alike (*), never anything else; every
    byte it sends valid UTF-8 for the pane's UTF-8 terminal, and none above
    0x7F with the ASCII look; status 0 and the terminal as it was."""
    t.bewaar_uitvoer()
    typ_spel(t, opdracht)
    t.wacht_op_tekst("stop het spel met escape", seconden=wacht)
    t.wacht_op(lambda: t.regels()[13][11:12] in ("¤", "*"), seconden=wacht, wat="het figuur op zijn eerste cel")
    figuur = t.regels()[13][11]
    t.typ("Right")
    t.wacht_op(lambda: t.regels()[13][11:12] == " ", seconden=wacht, wat="naar rechts lopen")
    t.typ("Escape")
    t.wacht_op_tekst(DANK, seconden=wacht)
    terminal_hersteld(t, 0)
    bytes_ = t.uitvoer()
    bytes_.decode("utf-8")
    if figuur == "*":
        assert not [b for b in bytes_ if b > 0x7F], "bytes boven 0x7F bij de ASCII-tekens"
    print(f"{opdracht}: het figuur als {figuur}")
    return figuur


def qemu():
    return f"{shutil.which('qemu-aarch64')} -L {AARCH64_WORTEL}"


def zonder_bronnentijd():
    """The environment without a SOURCE_DATE_EPOCH: the workflow finds the
    time itself."""
    return {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}


def test_bouw():
    vereist("cpack", "dpkg-deb", "dpkg-shlibdeps")
    # Only what this run makes: a package of an older version would stay
    # beside it, in SHA256SUMS too.
    shutil.rmtree(PAKKETTEN, ignore_errors=True)
    subprocess.run(["cmake", "--workflow", "--preset", "package"], cwd=BRON, check=True, env=zonder_bronnentijd())


def test_deb():
    vereist("dpkg-deb", "lintian", "man", "tmux", "desktop-file-validate", "appstreamcli")
    deb = pakket(f"ventje_{versie()}_amd64.deb")
    lintian(deb)

    with tempfile.TemporaryDirectory() as map_:
        prefix = pak_uit(os.path.basename(deb), map_)
        juiste_afhankelijkheden(deb, os.path.join(prefix, "games/ventje"))
        handleiding = os.path.join(prefix, "share/man/man6/ventje.6.gz")
        man = subprocess.run(["man", "--warnings", "-l", handleiding], capture_output=True, text=True,
                             env=dict(os.environ, MANWIDTH="80", MANPAGER="cat", PAGER="cat"))
        assert man.returncode == 0 and man.stderr == "", man.stderr
        assert "KEYS" in man.stdout and "EXIT STATUS" in man.stdout, man.stdout
        assert os.path.exists(os.path.join(prefix, "share/doc/ventje/copyright"))
        verwijst_binnen(os.path.join(prefix, "share/doc/ventje/README.md"))
        menu_en_softwarecentrum(prefix)
        with Tmux(100, 40) as t:
            speel(t, os.path.join(prefix, "games/ventje"))


def test_arm64():
    vereist("aarch64-linux-gnu-g++", "qemu-aarch64", "dpkg-deb", "lintian", "tmux", "desktop-file-validate", "appstreamcli")
    deb = pakket(f"ventje_{versie()}_arm64.deb")
    lintian(deb)
    assert voer_uit("dpkg-deb", "-f", deb, "Architecture").stdout.strip() == "arm64"

    with tempfile.TemporaryDirectory() as map_:
        prefix = pak_uit(os.path.basename(deb), map_)
        ventje = os.path.join(prefix, "games/ventje")
        assert "AArch64" in voer_uit("readelf", "-h", ventje).stdout
        # Computed from the arm64 libraries: the same packages as on amd64,
        # never the cross compiler's own, and each no newer than amd64 asks
        # for the same needs.
        arm64 = juiste_afhankelijkheden(deb, ventje)
        amd64 = afhankelijkheden(pakket(f"ventje_{versie()}_amd64.deb"))
        for naam, versie_ in arm64.items():
            assert subprocess.run(["dpkg", "--compare-versions", versie_, "le", amd64[naam]]).returncode == 0, \
                f"arm64 vraagt {naam} (>= {versie_}), amd64 {naam} (>= {amd64[naam]})"
        menu_en_softwarecentrum(prefix)
        with Tmux(100, 40) as t:
            speel(t, f"{qemu()} {ventje}", wacht=60)


def test_pictogrammen():
    """The icon the menu entry names, at every size a desktop asks for, in
    every package for Linux the folder holds (those for arm64 where they
    were made): PNGs the build renders only with rsvg-convert."""
    vereist("rsvg-convert", "dpkg-deb")
    namen = sorted(n for n in os.listdir(PAKKETTEN) if re.match(r"ventje_.*\.deb$|ventje-.*-linux-.*\.tar\.gz$", n))
    assert {f"ventje_{versie()}_amd64.deb", f"ventje-{versie()}-linux-x86_64.tar.gz"} <= set(namen), namen
    for naam in namen:
        with tempfile.TemporaryDirectory() as map_:
            prefix = pak_uit(naam, map_)
            for maat in PICTOGRAM_MATEN:
                pad = os.path.join(prefix, f"share/icons/hicolor/{maat}x{maat}/apps", menu(prefix)["Icon"] + ".png")
                assert os.path.exists(pad), f"{naam}: {os.path.relpath(pad, prefix)} ontbreekt"
                png = open(pad, "rb").read(24)
                assert png[:8] == b"\x89PNG\r\n\x1a\n" and int.from_bytes(png[16:20], "big") == maat, (naam, pad)
        print(f"{naam}: {len(PICTOGRAM_MATEN)} pictogrammen")


def afhankelijkheden(deb):
    """A package's Depends: each package's name and its lowest version."""
    afhankelijk = voer_uit("dpkg-deb", "-f", deb, "Depends").stdout
    return {m[1]: m[2] for m in re.finditer(r"([\w.+-]+)(?:\s*\(>=\s*([^)]+)\))?", afhankelijk)}


def verwijst_binnen(leesmij):
    """The README a package carries is there, and every link and picture in
    it that is not a web address leads to a file beside it in the package."""
    tekst = open(leesmij).read()
    doelen = re.findall(r"\]\(([^)\s]+)\)", tekst) + re.findall(r'src="([^"]+)"', tekst)
    binnen = [d.split("#")[0] for d in doelen if not re.match(r"[a-z]+:|#", d)]
    weg = [d for d in binnen if not os.path.exists(os.path.join(os.path.dirname(leesmij), d))]
    assert not weg, f"{leesmij} verwijst naar wat het pakket niet heeft: {weg}"


def juiste_afhankelijkheden(deb, ventje):
    """The game's package asks for the C library, libgcc and libstdc++, each
    with a lowest version, libc6 exactly as new as the newest glibc symbol
    version the command ventje needs. Its Depends, by name."""
    afhankelijk = afhankelijkheden(deb)
    print(f"{os.path.basename(deb)}: {afhankelijk}")
    assert afhankelijk.keys() == {"libc6", "libgcc-s1", "libstdc++6"}, afhankelijk
    assert all(afhankelijk.values()), f"zonder laagste versie: {afhankelijk}"
    nodig = ".".join(map(str, glibc_versie(ventje)))
    assert afhankelijk["libc6"] == nodig, f"libc6 (>= {afhankelijk['libc6']}), de opdracht vraagt GLIBC_{nodig}"
    return afhankelijk


def nodige_bibliotheken(programma):
    uit = voer_uit("readelf", "-d", programma).stdout
    return set(re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]", uit))


def glibc_versie(programma):
    """The newest glibc symbol version the program asks for."""
    uit = voer_uit("readelf", "-V", "--wide", programma).stdout
    return max((tuple(map(int, v.split("."))) for v in re.findall(r"Name: GLIBC_([0-9.]+)", uit)), default=None)


def statisch_pie(programma):
    """Linked fully statically and still position independent: no loader,
    no library, an ELF of type DYN."""
    kop = voer_uit("readelf", "-hlW", programma).stdout
    assert re.search(r"Type:\s+DYN", kop) and "INTERP" not in kop, kop
    assert not nodige_bibliotheken(programma), nodige_bibliotheken(programma)


def tarball(processor, map_):
    """The tarball for any Linux on processor, unpacked into map_: what it
    holds, its menu entry and metainfo, and its command linked fully
    statically; the command's path."""
    naam = f"ventje-{versie()}-linux-{processor}.tar.gz"
    with tarfile.open(pakket(naam)) as tar:
        inhoud = set(tar.getnames())
    map_in_tar = naam.removesuffix(".tar.gz")
    for bestand in ("bin/ventje", "share/man/man6/ventje.6.gz", "README.md", "LICENSE", MENU, METAINFO):
        assert f"{map_in_tar}/{bestand}" in inhoud, (bestand, sorted(inhoud))
    prefix = pak_uit(naam, map_)
    verwijst_binnen(os.path.join(prefix, "README.md"))
    ventje = os.path.join(prefix, "bin/ventje")
    statisch_pie(ventje)
    menu_en_softwarecentrum(prefix)
    return ventje


def test_tarball():
    vereist("readelf", "tmux", "desktop-file-validate", "appstreamcli", "chroot")
    with tempfile.TemporaryDirectory() as map_:
        ventje = tarball("x86_64", map_)
        # An empty root: nothing in it but the command. No C library, no
        # locale, no /dev, no /etc: the pane's pty is the terminal it
        # inherits.
        wortel = os.path.join(map_, "wortel")
        os.mkdir(wortel)
        shutil.copy(ventje, os.path.join(wortel, "ventje"))
        chroot = "chroot" if os.geteuid() == 0 else "unshare -r chroot"
        uit = voer_uit(*chroot.split(), wortel, "/ventje", "--version").stdout
        assert versie() in uit, uit
        with Tmux(100, 40) as t:
            speel_waar_ook(t, f"{chroot} {wortel} /ventje")


def test_tarball_arm64():
    vereist("aarch64-linux-gnu-g++", "qemu-aarch64", "readelf", "tmux", "desktop-file-validate", "appstreamcli")
    with tempfile.TemporaryDirectory() as map_:
        ventje = tarball("aarch64", map_)
        # No ARM C library for qemu to find (no -L): the command brings all
        # it needs.
        emulator = shutil.which("qemu-aarch64")
        uit = subprocess.run([emulator, ventje, "--version"], capture_output=True, text=True,
                             env={"PATH": "/usr/bin:/bin"}, check=True).stdout
        assert versie() in uit, uit
        with Tmux(100, 40) as t:
            speel_waar_ook(t, f"{emulator} {ventje}", wacht=60)


def test_sha256sums():
    vereist("sha256sum")
    assert not os.path.exists(os.path.join(PAKKETTEN, "_CPack_Packages")), "CPack's werkmap staat tussen de pakketten"
    sommen = open(pakket("SHA256SUMS")).read().splitlines()
    genoemd = sorted(r.split("  ", 1)[1] for r in sommen)
    assert genoemd == sorted(set(os.listdir(PAKKETTEN)) - {"SHA256SUMS"}), genoemd
    assert f"ventje_{versie()}_amd64.deb" in genoemd and f"ventje-{versie()}-linux-x86_64.tar.gz" in genoemd, genoemd
    uit = subprocess.run(["sha256sum", "-c", "SHA256SUMS"], cwd=PAKKETTEN, capture_output=True, text=True)
    assert uit.returncode == 0, uit.stdout + uit.stderr


def windows_zip(map_):
    """The Windows zip unpacked into map_, ventje.exe and LEESMIJ.txt in
    it; ventje.exe's path."""
    with zipfile.ZipFile(pakket(f"ventje-{versie()}-windows-x64.zip")) as z:
        namen = z.namelist()
        assert any(n.endswith("/ventje.exe") for n in namen) and any(n.endswith("/LEESMIJ.txt") for n in namen), namen
        z.extractall(map_)
    return next(glob.iglob(os.path.join(map_, "*", "ventje.exe")))


def test_zip():
    vereist("x86_64-w64-mingw32-g++-posix", "x86_64-w64-mingw32-objdump")
    with tempfile.TemporaryDirectory() as map_:
        exe = windows_zip(map_)
        # Address space layout randomisation and no execution from data.
        kop = voer_uit("x86_64-w64-mingw32-objdump", "-p", exe).stdout
        kenmerken = kop[kop.index("DllCharacteristics"):].split("\n\n")[0]
        for kenmerk in ("HIGH_ENTROPY_VA", "DYNAMIC_BASE", "NX_COMPAT"):
            assert kenmerk in kenmerken, kenmerken


def test_zip_wine():
    vereist("x86_64-w64-mingw32-g++-posix", "wine", "tmux")
    with tempfile.TemporaryDirectory() as map_:
        exe = windows_zip(map_)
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
            t.wacht_op_tekst(DANK)
            t.wacht_op_tekst("EXIT=0")


# What hardening-check must answer "yes" to, for a dynamically linked
# command and for a fully static one. It cannot judge the rest of these
# binaries (docs/packaging.md says why), so the build itself is checked for them:
# the flags of every compile and the notes of every object.
JA = {
    "dynamisch": ["Position Independent Executable", "Stack protected", "Fortify Source functions", "Read-only relocations",
                  "Immediate binding"],
    "statisch": ["Read-only relocations", "Immediate binding"],
}
VLAGGEN = ["-fstack-protector-strong", "-fstack-clash-protection", "-D_FORTIFY_SOURCE=2", "-Wformat",
           "-Werror=format-security", "-fPIE"]
EIGEN = {"x86_64": ("-fcf-protection", "x86 feature: IBT, SHSTK"),
         "aarch64": ("-mbranch-protection=standard", "AArch64 feature: BTI, PAC")}


def gehard(processor, debian):
    """The commands for processor (Debian's name for it: debian), the .deb's
    and the tarball's, and the builds that made them."""
    vereist("hardening-check", "dpkg-deb", "readelf")
    achter = "" if debian == "amd64" else "-" + debian
    opdrachten = [("package" + achter, f"ventje_{versie()}_{debian}.deb", "dynamisch"),
                  ("package-portable" + achter, f"ventje-{versie()}-linux-{processor}.tar.gz", "statisch")]
    fouten = []
    for preset, naam, soort in opdrachten:
        with tempfile.TemporaryDirectory() as map_:
            prefix = pak_uit(naam, map_)
            ventje = os.path.join(prefix, "games/ventje" if naam.endswith(".deb") else "bin/ventje")
            uit = subprocess.run(["hardening-check", ventje], capture_output=True, text=True).stdout
            print(f"{naam}:\n{uit}")
            oordeel = dict(r.strip().split(": ", 1) for r in uit.splitlines()[1:] if ": " in r)
            fouten += [f"{naam}: {regel}: {oordeel.get(regel)}" for regel in JA[soort]
                       if not (oordeel.get(regel) or "").startswith("yes")]
            if soort == "statisch":
                statisch_pie(ventje)

        bouw = os.path.join(BRON, "build-package", "" if preset == "package" else preset)
        vlag, noot = EIGEN[processor]
        for opdracht in json.load(open(os.path.join(bouw, "compile_commands.json"))):
            if re.search(r"/(console|game|versie4)/", opdracht["file"]):
                ontbreekt = [v for v in VLAGGEN + [vlag] if v not in opdracht["command"].split()]
                fouten += [f"{preset}: {opdracht['file']} zonder {ontbreekt}"] if ontbreekt else []
        # The package preset's folder holds the other presets' folders.
        objecten = [o for doel in ("ventje", "spel", "toolkit", "terminaldelen")
                    for o in glob.glob(os.path.join(bouw, "**", f"{doel}.dir", "**", "*.o"), recursive=True)
                    if not os.path.relpath(o, bouw).startswith("package-")]
        assert objecten, bouw
        for o in objecten:
            if noot not in voer_uit("readelf", "-nW", o).stdout:
                fouten.append(f"{o}: zonder '{noot}'")
    assert not fouten, "\n".join(fouten)


def test_gehard():
    gehard("x86_64", "amd64")


def test_gehard_arm64():
    vereist("aarch64-linux-gnu-g++")
    gehard("aarch64", "arm64")


def test_reproduceerbaar():
    """The package workflow once more, in another folder, with umask 0002
    and LC_ALL=C, neither build given a SOURCE_DATE_EPOCH: every package
    the same bytes as the first build's (test_bouw)."""
    vereist("cpack", "dpkg-deb", "dpkg-shlibdeps")
    eerste = dict(reversed(r.split("  ", 1)) for r in open(pakket("SHA256SUMS")).read().splitlines())
    kopie = tempfile.mkdtemp(prefix="ventje-nogmaals-")
    bron = os.path.join(kopie, "een-andere-map")
    # The source as it stands, its git data too (the time of its last
    # commit), without any build. A git worktree's copy shares the
    # worktree's HEAD: commit nothing while this runs.
    shutil.copytree(BRON, bron, symlinks=True,
                    ignore=lambda map_, namen: [n for n in namen if map_ == BRON and
                                                (n.startswith("build") or n == "node_modules")])
    omgeving = dict(zonder_bronnentijd(), LC_ALL="C", LANG="C")
    subprocess.run(["cmake", "--workflow", "--preset", "package"], cwd=bron, check=True, env=omgeving,
                   preexec_fn=lambda: os.umask(0o002))
    tweede_pad = os.path.join(bron, "build-package", "pakketten", "SHA256SUMS")
    tweede = dict(reversed(r.split("  ", 1)) for r in open(tweede_pad).read().splitlines())
    assert eerste.keys() == tweede.keys(), (sorted(eerste), sorted(tweede))
    anders = sorted(n for n in eerste if eerste[n] != tweede[n])
    assert not anders, f"anders in de tweede bouw ({os.path.dirname(tweede_pad)}): {anders}"
    assert open(pakket("SHA256SUMS"), "rb").read() == open(tweede_pad, "rb").read()
    print(f"{len(eerste)} pakketten en SHA256SUMS gelijk")
    shutil.rmtree(kopie)


if __name__ == "__main__":
    draai(globals())
