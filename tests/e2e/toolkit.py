"""The toolkit as a program of one's own gets it. Usage: toolkit.py BRON CASE [BOUW]
terminal: the toolkit of the build BOUW installed into an empty prefix; the
  example (examples/toetsen), copied out of the tree, configured with only
  that prefix, built, run in tmux: a key's code shows, and Escape twice
  ends it.
pkgconfig: a program of one file compiled and linked with nothing but what
  pkg-config says of that prefix.
windows: the same example for Windows, with a toolkit built by mingw-w64
  (build-windows) in a prefix of its own, run under Wine in tmux; and a
  grader's program (tests/toolkit/bestanden.cpp) built by mingw-w64 with
  the toolkit and without it, run under Wine with files, and with its
  output alone in a file: the same files.
web: the same example as a page, with the toolkit of the emscripten build
  BOUW, in headless Chromium.
deb: the developers' packages: lintian -I says nothing of them, and the
  example builds against the amd64 package's files unpacked into a scratch
  root.
The cases below install Krijt alone: configured from its own folder, only
the terminal console built, installed stripped; the program of
tests/toolkit is built against that prefix with warnings as errors.
eigen_namen: the library defines nothing a program might name as well
  (nm), and the program, whose own names are names the library uses
  inside, links and runs in tmux.
geen_spelwoord: no word of the game in the prefix's file names, texts or
  the libraries' strings.
find_package: the package asked for another console, or found by another
  toolchain, says so in one sentence; a wrong description file stops
  configure with the file, the key and what is expected.
zonder_terminal: input and output no terminal: the text as plain lines in
  the order written, and the program's own status; with the input at its
  end (/dev/null, a file read to its end) a key wait gives Escape at once,
  and the wait after it uses no processor; the bytes written, control
  bytes and UTF-8 among them, come out as written, printf and std::cout in
  the order written; a grader's program (tests/toolkit/bestanden.cpp)
  leaves the same files and status as without the toolkit:
  sync_with_stdio(false), freopen of stdin and stdout, fclose(stdout),
  setvbuf, std::wcout, a second thread, abort after endl and fflush, a
  last line without its end.
eigen_sein: the program's own Ctrl+C handler runs with the terminal given
  back, and the program plays on.
klok: the clock counts from the process's start.
breed_venster: in a window of 120 columns, text at column 100, and the
  window's size.
eigen_proces: what stays the program's own, in tmux: its locale after a
  call of the toolkit; a child it forks, which ends without giving back
  the terminal the parent still draws on; quick_exit, which gives it back
  with the last screen kept; std::cin, which reads on once cleared after
  the end of the input (Ctrl+D); its own Ctrl+C handler without
  SA_RESTART, which interrupts a line being read, as it would without the
  toolkit, what was typed staying for the next read.
uitwegen: every way out of a program in tmux (abort, an uncaught
  exception, a failed assert, SIGSEGV, SIGINT, SIGTERM, its own handler
  that prints and exits): the program's status, the terminal as it was,
  what the program wrote kept on the screen and the runtime's message
  below it; with 2> a file, the message in the file.
documentatie: docs/toolkit.md's commands as the page writes them, in bash,
  with a home of their own and nothing exported: the toolkit alone for the
  terminal, Windows and the page from a copy of this tree, then the page's
  program (its three files taken from the page) built by each of the three
  builds from its folder, and by pkg-config.
Skipped (77) where a case's tools are missing."""

import contextlib
import glob
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile

import pakket
import windows
from geval import draai, vereist, vereist_module
from terminal import Tmux, lees_af, terminal_hersteld, typ_spel

BRON = os.path.abspath(sys.argv[1])
BOUW = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else None
VOORBEELD = os.path.join(BRON, "examples", "toetsen")
PROEF = os.path.join(BRON, "tests", "toolkit")


def voer_uit(*opdracht, **opties):
    print("$", " ".join(opdracht))
    return subprocess.run(opdracht, check=True, **opties)


def uit_de_cache(bouw, naam):
    """A value of the build's CMake cache."""
    for regel in open(os.path.join(bouw, "CMakeCache.txt")):
        if regel.startswith(naam + ":"):
            return regel.split("=", 1)[1].strip()
    return ""


class Werkplaats:
    """A scratch folder outside the tree: the prefix the toolkit of a build
    is installed into, and a copy of the example to build against it."""

    def __init__(self, bouw):
        self.map = tempfile.mkdtemp(prefix="krijt-proef-")
        self.prefix = os.path.join(self.map, "prefix")
        self.voorbeeld = os.path.join(self.map, "toetsen")
        self.bouw = os.path.join(self.voorbeeld, "bouw")
        if bouw:
            voer_uit("cmake", "--install", bouw, "--component", "ontwikkeling", "--prefix", self.prefix)
        shutil.copytree(VOORBEELD, self.voorbeeld)

    def installeer_alleen(self, *opties):
        """Krijt as a user builds it from its own folder: configured as a
        project of its own (with opties), only the terminal console built,
        its component ontwikkeling installed stripped into the prefix."""
        bouw = os.path.join(self.map, "krijt")
        voer_uit("cmake", "-S", os.path.join(BRON, "console"), "-B", bouw, "-DBUILD_TESTING=OFF", *opties)
        voer_uit("cmake", "--build", bouw, "-j2", "--target", "terminalconsole")
        voer_uit("cmake", "--install", bouw, "--component", "ontwikkeling", "--strip", "--prefix", self.prefix)

    def configureer_proef(self, *opties, naam="proef"):
        """Configures the program of tests/toolkit against the prefix alone,
        warnings as errors, in a build folder of its own; the finished
        process, its output in stdout."""
        bouw = os.path.join(self.map, naam)
        opdracht = ["cmake", "-S", PROEF, "-B", bouw, f"-DCMAKE_PREFIX_PATH={self.prefix}",
                    "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror", *opties]
        print("$", " ".join(opdracht))
        uit = subprocess.run(opdracht, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        print(uit.stdout)
        return uit

    def bouw_proef(self):
        """The program of tests/toolkit built against the prefix alone: its
        path."""
        uit = self.configureer_proef()
        assert uit.returncode == 0, "configure van de proef mislukt"
        bouw = os.path.join(self.map, "proef")
        assert uit_de_cache(bouw, "Krijt_DIR").startswith(self.prefix + os.sep), uit_de_cache(bouw, "Krijt_DIR")
        gebouwd = voer_uit("cmake", "--build", bouw, "-j2", stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           text=True).stdout
        print(gebouwd)
        assert "Traceback" not in gebouwd, "een Python-fout tijdens het bouwen"
        return os.path.join(bouw, "proef")

    def __enter__(self):
        return self

    def __exit__(self, *fout):
        shutil.rmtree(self.map, ignore_errors=True)

    def bouw_voorbeeld(self, *opties, omgeving=None):
        """Configures and builds the example with warnings as errors; the
        toolkit must come from the prefix, and no text file in the prefix
        or the example's build may name the source tree (the libraries'
        debug information may: it says where they were compiled)."""
        voer_uit("cmake", "-S", self.voorbeeld, "-B", self.bouw, "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror", *opties,
                 env=omgeving)
        gevonden = uit_de_cache(self.bouw, "Krijt_DIR")
        assert gevonden.startswith(self.prefix + os.sep), f"Krijt gevonden in {gevonden}, niet in {self.prefix}"
        voer_uit("cmake", "--build", self.bouw, "-j2", env=omgeving)
        for wortel, _, namen in os.walk(self.map):
            for naam in namen:
                pad = os.path.join(wortel, naam)
                inhoud = b"" if os.path.islink(pad) else open(pad, "rb").read()
                if b"\0" not in inhoud and BRON.encode() in inhoud:
                    raise AssertionError(f"{pad} noemt de broncode ({BRON})")


def drukken_en_stoppen(t, wacht):
    """The example in the pane: the right arrow's code shows, and two
    presses of Escape end it with status 0."""
    t.wacht_op_tekst("twee keer escape", seconden=wacht)
    t.typ("Right")
    t.wacht_op_tekst("toets  +39 neer", seconden=wacht)
    t.typ("Escape")
    t.wacht_op_tekst("toets  +27 neer", seconden=wacht)
    t.typ("Escape")
    t.wacht_op_tekst("EXIT=0", seconden=wacht)


def test_terminal():
    vereist("tmux")
    with Werkplaats(BOUW) as w:
        w.bouw_voorbeeld(f"-DCMAKE_PREFIX_PATH={w.prefix}")
        with Tmux(80, 30) as t:
            t.typ_letterlijk(f"{os.path.join(w.bouw, 'toetsen')}; echo EXIT=$?")
            t.typ("Enter")
            t.wacht_op_tekst("teken 207, kleur 14 op 1: klopt")
            drukken_en_stoppen(t, 15)


# One file against the toolkit: a key code from the header, and the
# library's functions linked in (the console is taken only with an
# argument, so that it runs without a terminal).
EEN_BESTAND = r"""
#include <cstdio>
#include <krijt/console.h>

int main(int argc, char**) {
    if (argc > 1) ga_naar(Punt(1, 2));
    std::printf("escape %d\n", TOETS_ESCAPE);
    return 0;
}
"""


def test_pkgconfig():
    vereist("pkg-config", "c++")
    with Werkplaats(BOUW) as w:
        bron = os.path.join(w.map, "een.cpp")
        with open(bron, "w") as f:
            f.write(EEN_BESTAND)
        # Only the prefix's own .pc files.
        omgeving = dict(os.environ, PKG_CONFIG_LIBDIR=os.path.join(w.prefix, "lib", "pkgconfig"))
        omgeving.pop("PKG_CONFIG_PATH", None)
        vlaggen = voer_uit("pkg-config", "--cflags", "--libs", "krijt", env=omgeving, capture_output=True,
                           text=True).stdout.split()
        print("pkg-config:", " ".join(vlaggen))
        programma = os.path.join(w.map, "een")
        voer_uit("c++", "-std=c++17", "-Wall", "-Wextra", "-Werror", bron, "-o", programma, *vlaggen)
        assert "ga_naar" in voer_uit("nm", "-C", programma, capture_output=True, text=True).stdout
        uit = voer_uit(programma, capture_output=True, text=True).stdout
        assert uit == "escape 27\n", uit


def publieke_functies():
    """The names of the functions console.h declares."""
    koptekst = open(os.path.join(BRON, "console", "console.h")).read()
    return set(re.findall(r"^(?:const )?[\w:]+\*? (\w+)\(", koptekst, re.M))


def eerste_naam(symbool):
    """The outermost name of a mangled C++ symbol: its namespace ("krijt",
    "std"), its class, or a global function's own name; also for the
    typeinfo, vtable and guard variables made for a name. None where the
    symbol is no C++ name (a C one, a variable at global scope) or an
    operator."""
    gevonden = re.match(r"_Z(?:T[ISVT]|GV)?Z?N?[rVK]*[RO]?(S[tabdios]|\d+)", symbool)
    if not gevonden:
        return None
    if gevonden.group(1).startswith("S"):
        return "std"  # std:: itself, or one of its classes abbreviated
    lengte = int(gevonden.group(1))
    return symbool[gevonden.end():gevonden.end() + lengte]


def vreemde_symbolen(bibliotheek):
    """The symbols the library defines that a program of its own could
    define too, demangled: neither a function console.h declares nor
    inside krijt:: (typeinfo, vtables and guard variables included). Weak
    ones, which inline code leaves, may also be the standard library's or
    punt.h's."""
    functies = publieke_functies()
    assert {"ga_naar", "get_karakter", "ms_sinds_start", "waarom_geen_console"} <= functies, functies
    regels = voer_uit("nm", "-g", "--defined-only", bibliotheek, capture_output=True, text=True).stdout
    symbolen = [r.split(" ")[1:] for r in regels.splitlines() if r.count(" ") == 2]
    assert len(symbolen) > 20, regels
    vreemd = []
    for soort, symbool in symbolen:
        naam = eerste_naam(symbool)
        if naam == "krijt" or (naam in functies and symbool.startswith("_Z" + str(len(naam)) + naam)):
            continue
        zwak = soort in "WVu"
        if zwak and (naam in ("std", "__gnu_cxx", "Punt") or symbool in ("_ZnwmPv", "_ZdlPvS_")
                     or symbool == "DW.ref.__gxx_personality_v0"):
            continue
        vreemd.append(f"{soort} {symbool}")
    if vreemd:
        vreemd = voer_uit("c++filt", input="\n".join(vreemd), capture_output=True, text=True).stdout.split("\n")
    return vreemd


@contextlib.contextmanager
def proef_op_krijt_alleen():
    """A scratch folder with Krijt installed alone and the program of
    tests/toolkit built against it: the folder and the program's path."""
    with Werkplaats(None) as w:
        w.installeer_alleen()
        yield w, w.bouw_proef()


def op_het_scherm(t, opdracht):
    """The program of tests/toolkit typed into the pane: its rows once it
    asks for a key."""
    typ_spel(t, opdracht)
    t.wacht_op_tekst("druk een toets")
    return t.regels()


def toets_en_einde(t, status):
    """A key, typed once the program reads keys: it ends with status, and
    the terminal is as it was."""
    t.wacht_op(t.rauw, wat="de terminal in raw mode")
    t.typ("x")
    terminal_hersteld(t, status)


def test_eigen_namen():
    vereist("cmake", "c++", "nm", "c++filt", "tmux")
    with Werkplaats(None) as w:
        w.installeer_alleen()
        vreemd = vreemde_symbolen(os.path.join(w.prefix, "lib", "libkrijt-terminal.a"))
        assert not vreemd, "buiten krijt:: en console.h:\n" + "\n".join(vreemd)
        proef = w.bouw_proef()
        with Tmux(80, 24) as t:
            regels = op_het_scherm(t, f"{proef} tekst")
            assert regels[1].startswith("  eerste regel") and regels[3].startswith("  derde regel"), t.tekst()
            assert regels[5].startswith("cel 100, kleur 14 op 1"), t.tekst()
            toets_en_einde(t, 3)


def test_geen_spelwoord():
    vereist("cmake", "c++", "strings")
    woord = re.compile(rb"spel|ventje", re.I)
    with Werkplaats(None) as w:
        w.installeer_alleen()
        bestanden = sorted(os.path.relpath(os.path.join(wortel, n), w.prefix) for wortel, _, namen in os.walk(w.prefix)
                           for n in namen)
        assert "lib/libkrijt-terminal.a" in bestanden and "include/krijt/console.h" in bestanden, bestanden
        gevonden = []
        for relatief in bestanden:
            pad = os.path.join(w.prefix, relatief)
            if woord.search(relatief.encode()):
                gevonden.append(f"{relatief}: de naam")
            inhoud = open(pad, "rb").read()
            if b"\0" in inhoud:
                inhoud = voer_uit("strings", "-a", pad, capture_output=True).stdout
            gevonden += [f"{relatief}:{nummer}: {regel.decode(errors='replace').strip()}"
                         for nummer, regel in enumerate(inhoud.splitlines(), 1) if woord.search(regel)]
        assert not gevonden, "het spel genoemd in de geinstalleerde Krijt:\n" + "\n".join(gevonden)


def configure_faalt(w, naam, *opties):
    """Configure of the program of tests/toolkit, which must fail: its
    output with the line breaks CMake put in taken out."""
    uit = w.configureer_proef(*opties, naam=naam)
    assert uit.returncode != 0, f"{naam}: configure slaagde"
    assert "Traceback" not in uit.stdout, f"{naam}: een Python-fout"
    return " ".join(uit.stdout.split())


# Description files configure stops at: the file, the key it names, and
# what it says is expected.
BESCHRIJVINGSFOUTEN = (
    ("gespeld.json", '"kolomen"', "is not a key of a description file; the keys are: naam, titel"),
    ("soort.json", '"rijen"', "not a number: the window the program needs, in rows"),
    ("zonder_naam.json", '"naam"', "is missing: a string"),
)


def test_find_package():
    vereist("cmake", "c++")
    with Werkplaats(None) as w:
        w.installeer_alleen()
        w.bouw_proef()
        tekst = configure_faalt(w, "windows", "-DCONSOLE=windows")
        assert "not the windows console" in tekst, tekst
        for bestand, sleutel, verwacht in BESCHRIJVINGSFOUTEN:
            pad = os.path.join(PROEF, "fout", bestand)
            tekst = configure_faalt(w, bestand, f"-DBESCHRIJVING={pad}")
            assert f"{pad}: {sleutel} " in tekst and verwacht in tekst, tekst
        # A toolchain for another console: one sentence says so, before the
        # version or iconv could say less.
        vereist("x86_64-w64-mingw32-g++-posix")
        tekst = configure_faalt(w, "mingw", f"--toolchain={os.path.join(BRON, 'cmake', 'mingw-w64.cmake')}",
                                f"-DKrijt_DIR={os.path.join(w.prefix, 'lib', 'cmake', 'Krijt')}")
        assert "this toolchain builds for the windows console" in tekst, tekst
        assert "not accepted" not in tekst and "Iconv" not in tekst, tekst


def test_zonder_terminal():
    vereist("cmake", "c++")
    with proef_op_krijt_alleen() as (w, proef):
        bestand = os.path.join(w.map, "uitvoer")
        with open(os.devnull) as invoer, open(bestand, "w") as uit:
            status = subprocess.run([proef, "tekst"], stdin=invoer, stdout=uit, timeout=60).returncode
        tekst = open(bestand).read()
        assert tekst == "nog zonder toolkit\neerste regel\nderde regel\ncel 100, kleur 14 op 1", repr(tekst)
        assert status == 3, status
        uit = subprocess.run([proef, "bytes"], stdin=subprocess.DEVNULL, capture_output=True, timeout=20)
        assert uit.stdout == "a\tb\r\n\bc café €\n42\neinde\n".encode(), uit.stdout
        # A grader's input: cin, a key wait and scanf take its bytes in turn,
        # from a pipe and from a file alike.
        invoerbestand = os.path.join(w.map, "invoer")
        with open(invoerbestand, "w") as f:
            f.write("Jan\nx\n5\n")
        with open(invoerbestand) as invoer:
            uit = subprocess.run([proef, "beurten"], stdin=invoer, capture_output=True, timeout=20)
        assert uit.stdout == b"naam: druk een toets\ngetal: Jan 88 5\n", uit.stdout
        uit = subprocess.run([proef, "beurten"], input=b"Jan\nx\n5\n", capture_output=True, timeout=20)
        assert uit.stdout == b"naam: druk een toets\ngetal: Jan 88 5\n", uit.stdout
        leeg = os.path.join(w.map, "leeg")
        open(leeg, "w").close()
        for bron in (os.devnull, leeg):
            voor = resource.getrusage(resource.RUSAGE_CHILDREN)
            with open(bron) as invoer:
                p = subprocess.run([proef, "einde"], stdin=invoer, capture_output=True, timeout=20)
            na = resource.getrusage(resource.RUSAGE_CHILDREN)
            processor = na.ru_utime + na.ru_stime - voor.ru_utime - voor.ru_stime
            assert (p.stdout, p.returncode) == (b"druk een toets\ntoets 27\n", 0), (bron, p.stdout, p.returncode)
            assert processor < 0.25, f"{bron}: {processor:.2f} s processor in een wacht van 0.5 s"
        # A grader's program built with the toolkit and without it leaves the
        # same files, byte for byte, and ends the same way.
        proefbouw = os.path.dirname(proef)
        for geval in GRADERGEVALLEN:
            assert laat_na(os.path.join(proefbouw, "bestanden"), geval, w.map) == \
                laat_na(os.path.join(proefbouw, "bestanden_kaal"), geval, w.map), geval


GRADERGEVALLEN = ("vrij", "heropen", "dicht", "buffer", "breed", "draad", "kapot", "open")


def laat_na(programma, geval, map, *, omgeving=None):
    """What a program of tests/toolkit/bestanden.cpp (a command: its path,
    after wine where it is Windows') leaves run as a grader runs it, its
    input, output and errors files: their bytes, a file it opens itself,
    and its status. A second thread's lines in the order of each thread."""
    programma = programma if isinstance(programma, list) else [programma]
    werk = tempfile.mkdtemp(dir=map)
    pad = lambda naam: os.path.join(werk, naam)
    with open(pad("in"), "w") as f:
        f.write("21\n")
    with open(pad("getal"), "w") as f:
        f.write("7\n")
    with open(pad("in")) as invoer, open(pad("uit"), "w") as uit, open(pad("fout"), "w") as fout:
        status = subprocess.run([*programma, geval, pad("getal"), pad("eigen")], stdin=invoer, stdout=uit,
                                stderr=fout, env=omgeving, timeout=120).returncode
    na = [status] + [open(pad(naam), "rb").read() if os.path.exists(pad(naam)) else None
                     for naam in ("uit", "fout", "eigen")]
    if geval == "draad":
        regels = na[1].splitlines()
        na[1] = [r for r in regels if r.startswith(b"draad")], [r for r in regels if r.startswith(b"hoofd")]
    print(*programma, geval, na if geval != "draad" else na[0])
    return na


def test_eigen_sein():
    vereist("cmake", "c++", "tmux")
    with proef_op_krijt_alleen() as (_, proef):
        with Tmux(80, 24) as t:
            verslag = os.path.join(t.map, "verslag")
            typ_spel(t, f"{proef} sein {verslag}")
            t.wacht_op_tekst("wacht op ctrl+c")
            t.wacht_op(t.rauw, wat="de terminal in raw mode")
            t.typ("C-c")
            # The program's handler ran with the terminal given back, and
            # the program runs on with it taken again.
            t.wacht_op_tekst("ctrl+c gezien")
            assert open(verslag).read() == "hersteld\n", open(verslag).read()
            assert t.eigen_scherm(), "het alternatieve scherm hoort weer aan te staan"
            toets_en_einde(t, 0)


def test_klok():
    vereist("cmake", "c++")
    with proef_op_krijt_alleen() as (_, proef):
        uit = voer_uit(proef, "klok", stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60).stdout
        ms = int(uit.split()[1])
        assert 1400 <= ms < 60000, uit


def test_breed_venster():
    vereist("cmake", "c++", "tmux")
    with proef_op_krijt_alleen() as (_, proef):
        with Tmux(120, 30) as t:
            regels = op_het_scherm(t, f"{proef} breed")
            assert regels[2][100:].startswith("kolom 100"), t.tekst()
            assert regels[4].startswith("venster 120 bij 30"), t.tekst()
            toets_en_einde(t, 0)


def test_eigen_proces():
    vereist("cmake", "c++", "tmux")
    with proef_op_krijt_alleen() as (_, proef):
        with Tmux(80, 24) as t:
            regels = op_het_scherm(t, f"{proef} locale")
            assert regels[1] == "locale C", t.tekst()
            toets_en_einde(t, 0)
        with Tmux(80, 24) as t:
            op_het_scherm(t, f"{proef} kind")
            assert t.rauw() and t.eigen_scherm(), "het kind gaf de terminal terug"
            toets_en_einde(t, 0)
        with Tmux(80, 24) as t:
            op_het_scherm(t, f"{proef} snel")
            toets_en_einde(t, 4)
            assert "snel weg" in t.tekst(), t.tekst()
        with Tmux(80, 24) as t:
            typ_spel(t, f"{proef} lezen")
            t.wacht_op_tekst("getal:")
            t.wacht_op(t.rauw, wat="de terminal in raw mode")
            t.typ("C-d")
            t.wacht_op_tekst("einde; opnieuw:")
            t.typ("7", "Enter")
            t.wacht_op_tekst("gelezen 7")
            toets_en_einde(t, 0)
        with Tmux(80, 24) as t:
            typ_spel(t, f"{proef} onderbreek")
            t.wacht_op_tekst("typ een regel:")
            t.wacht_op(t.rauw, wat="de terminal in raw mode")
            t.typ("a", "b")
            t.wacht_op_tekst("typ een regel: ab")
            t.typ("C-c")
            t.wacht_op_tekst("onderbroken; verder:")
            t.typ("c", "d", "Enter")
            t.wacht_op_tekst("gelezen: abcd")
            toets_en_einde(t, 0)


def test_stromen():
    """The program's streams as it made them: output on the screen as it is
    written, children's lines where the cursor is, the C++ library's
    streams rebuilt or wide, stdout buffered or sent to a file, a second
    thread's lines."""
    vereist("cmake", "c++", "tmux")
    with proef_op_krijt_alleen() as (_, proef):
        with Tmux(80, 24) as t:
            typ_spel(t, f"{proef} bezig")
            t.wacht_op_tekst("Bezig...", seconden=2)
            assert "klaar" not in t.tekst(), "de regel kwam pas na het werk"
            t.wacht_op_tekst("druk een toets")
            toets_en_einde(t, 0)
        for geval, rijen in (("kinderen", ["voor het kind", "van het kind", "tweede regel", "na het kind"]),
                             ("buffer", ["een", "twee", "drie"]),
                             ("breed_teken", ["breed geschreven"])):
            with Tmux(80, 24) as t:
                regels = op_het_scherm(t, f"{proef} {geval}")
                assert [r.rstrip() for r in regels[:len(rijen)]] == rijen, (geval, t.tekst())
                toets_en_einde(t, 0)
        with Tmux(80, 24) as t:
            typ_spel(t, f"{proef} vrij")
            t.wacht_op_tekst("getal:")
            t.typ("4", "2", "Enter")
            t.wacht_op_tekst("druk een toets")
            assert t.regels()[1].rstrip() == "vrij van stdio 42", t.tekst()
            toets_en_einde(t, 0)
        with Tmux(80, 24) as t:
            typ_spel(t, f"{proef} draad")
            t.wacht_op_tekst("draad 4")
            assert [r.rstrip() for r in t.regels()[1:6]] == [f"draad {i}" for i in range(5)], t.tekst()
            toets_en_einde(t, 0)
        with Tmux(80, 24) as t:
            op_het_scherm(t, f"{proef} bestand")
            assert lees_af(t, "uit.txt") == "in het bestand\nook in het bestand\n"
            assert t.regels()[0].startswith("op het scherm"), t.tekst()
            toets_en_einde(t, 0)


def test_draden():
    """A second thread writes while main waits for a key, and while it reads
    a line, and, without a console, while main writes: every line shows,
    and ThreadSanitizer, the toolkit and the program built with it, finds
    no race."""
    vereist("cmake", "c++", "tmux")
    tsan = "-fsanitize=thread -g"
    with Werkplaats(None) as w:
        w.installeer_alleen(f"-DCMAKE_CXX_FLAGS={tsan}")
        assert w.configureer_proef(f"-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror {tsan}").returncode == 0
        voer_uit("cmake", "--build", os.path.join(w.map, "proef"), "-j2")
        proef = os.path.join(w.map, "proef", "proef")
        verslag = os.path.join(w.map, "tsan")
        opdracht = f"TSAN_OPTIONS='log_path={verslag} exitcode=66' {proef}"
        with Tmux(80, 24) as t:
            typ_spel(t, f"{opdracht} draad")
            t.wacht_op_tekst("draad 4", seconden=30)
            assert [r.rstrip() for r in t.regels()[1:6]] == [f"draad {i}" for i in range(5)], t.tekst()
            toets_en_einde(t, 0)
        with Tmux(80, 24) as t:
            typ_spel(t, f"{opdracht} draad_regel")
            t.wacht_op_tekst("draad 4", seconden=30)
            t.wacht_op(t.rauw, wat="de terminal in raw mode")
            t.typ("h", "a", "l", "l", "o", "Enter")
            t.wacht_op_tekst("gelezen: hallo")
            toets_en_einde(t, 0)
        # Without a console (a grader's files): the plain lines, which a
        # second thread's std::cout reaches while main's does.
        bestanden = os.path.join(w.map, "proef", "bestanden")
        with open(os.path.join(w.map, "uit"), "w") as uit:
            status = subprocess.run(f"{opdracht.replace(proef, bestanden)} draad", shell=True,
                                    stdin=subprocess.DEVNULL, stdout=uit, timeout=300).returncode
        regels = open(os.path.join(w.map, "uit")).read().splitlines()
        assert status == 0 and len(regels) == 4000, (status, len(regels))
        rapporten = [n for n in os.listdir(w.map) if n.startswith("tsan")]
        assert not rapporten, open(os.path.join(w.map, rapporten[0])).read()


def test_uitwegen():
    vereist("cmake", "c++", "tmux")
    with proef_op_krijt_alleen() as (_, proef):
        for hoe, status, woorden in (("abort", 134, ""), ("uitzondering", 134, "what():  kapot"),
                                     ("assert", 134, "Assertion"), ("segv", 139, ""), ("int", 130, ""),
                                     ("term", 143, ""), ("eigen", 1, "Afgebroken")):
            with Tmux(80, 24) as t:
                op_het_scherm(t, f"{proef} kapot {hoe}")
                toets_en_einde(t, status)
                assert "voor het einde" in t.tekst() and woorden in t.tekst(), (hoe, t.tekst())
        with Tmux(80, 24) as t:
            op_het_scherm(t, f"{proef} kapot uitzondering 2> fout.txt")
            toets_en_einde(t, 134)
            assert "voor het einde" in t.tekst(), t.tekst()
            fout = open(os.path.join(t.map, "fout.txt")).read()
            assert "what():  kapot" in fout and "what()" not in t.tekst(), (fout, t.tekst())


def test_documentatie():
    vereist("cmake", "c++", "bash", "pkg-config", "x86_64-w64-mingw32-g++-posix", "emcmake")
    tekst = open(os.path.join(BRON, "docs", "toolkit.md"), encoding="utf-8").read()

    def gevonden(patroon):
        treffer = re.search(patroon, tekst, re.M | re.S)
        assert treffer, f"docs/toolkit.md: {patroon} niet gevonden"
        return treffer.group(1)

    with tempfile.TemporaryDirectory() as thuis:
        omgeving = {k: v for k, v in os.environ.items() if k not in ("NODE_PATH", "PKG_CONFIG_PATH")}
        omgeving["HOME"] = thuis

        def sh(opdracht, map_):
            print("$", opdracht, flush=True)
            subprocess.run(["bash", "-ec", opdracht], cwd=map_, env=omgeving, check=True)

        boom = os.path.join(thuis, "ventje")
        shutil.copytree(BRON, boom, ignore=shutil.ignore_patterns("build*", "node_modules", ".git"))
        # The toolkit alone: the table's row, then the block for Windows
        # and the page, from the tree's root.
        for opdracht in re.findall(r"`([^`]+)`", gevonden(r"^\| this tree, the toolkit alone \| (.*?) \|")):
            sh(opdracht, boom)
        for regel in gevonden(r"from\nthis tree's root:\n\n((?:    [^\n]*\n)+)").splitlines():
            sh(regel.strip(), boom)
        assert os.path.isfile(os.path.join(thuis, "krijt-windows", "share", "krijt", "cmake", "mingw-w64.cmake"))

        programma = os.path.join(thuis, "hallo")
        os.makedirs(programma)
        for soort, naam in (("cpp", "hallo.cpp"), ("json", "hallo.json"), ("cmake", "CMakeLists.txt")):
            with open(os.path.join(programma, naam), "w", encoding="utf-8") as f:
                f.write(gevonden(rf"^```{soort}\n(.*?)^```"))
        rijen = gevonden(r"^The three builds[^\n]*\n\n[^\n]*\n\|---\|---\|---\|\n((?:\|[^\n]*\n)+)").splitlines()
        assert len(rijen) == 3, rijen
        for rij in rijen:
            _, voor, opdracht, maakt, _ = rij.split("|")
            sh(re.search(r"`([^`]+)`", opdracht).group(1), programma)
            gemaakt = os.path.join(programma, re.search(r"`([^`]+)`", maakt).group(1))
            assert os.path.isfile(gemaakt), f"{voor.strip()}: {gemaakt} ontbreekt"
        # Without CMake: pkg-config, with the prefix the page names.
        pc = gevonden(r"^- Without CMake: `([^`]+)`")
        map_ = gevonden(r"^  \(after `(export PKG_CONFIG_PATH=[^`]+)`")
        sh(f"{map_}; {pc}", programma)
        assert os.path.isfile(os.path.join(programma, "hallo"))


@contextlib.contextmanager
def windows_werkplaats(soort=Werkplaats):
    """The toolkit built by mingw-w64 (build-windows) and installed into a
    prefix of its own, and the werkplaats's program built against it: the
    werkplaats, of the kind soort."""
    vereist("x86_64-w64-mingw32-g++-posix", "wine", "tmux")
    voer_uit("cmake", "--preset", "windows", cwd=BRON)
    voer_uit("cmake", "--build", "--preset", "windows", "-j2", "--target", "windowsconsole", cwd=BRON)
    with soort(windows.BOUW) as w:
        # The toolchain file as a programmer would have it, of their own.
        # A cross toolchain looks for packages only below its own root: the
        # package's folder is named outright.
        toolchain = shutil.copy(os.path.join(BRON, "cmake", "mingw-w64.cmake"), w.map)
        w.bouw_voorbeeld(f"--toolchain={toolchain}",
                         f"-DKrijt_DIR={os.path.join(w.prefix, 'lib', 'cmake', 'Krijt')}")
        yield w


def test_windows():
    with windows_werkplaats() as w:
        with windows.wine_in_tmux(80, 30) as t:
            t.typ_letterlijk(f"wine {os.path.join(w.bouw, 'toetsen.exe')}; echo EXIT=$?")
            t.typ("Enter")
            t.wacht_op_tekst("teken 207, kleur 14 op 1: klopt", seconden=120)
            # Wine's console takes the terminal raw once the program first
            # reads its input; keys before that would be echoed.
            t.wacht_op(t.rauw, wat="de terminal in raw mode")
            drukken_en_stoppen(t, 60)
        # A grader's files on Windows: the program of tests/toolkit/bestanden.cpp
        # built by mingw-w64 with the toolkit and without it leaves the same
        # files, byte for byte, and ends the same way.
        uit = w.configureer_proef(f"--toolchain={os.path.join(w.map, 'mingw-w64.cmake')}", "-DCONSOLE=windows",
                                  f"-DKrijt_DIR={os.path.join(w.prefix, 'lib', 'cmake', 'Krijt')}", naam="bestanden")
        assert uit.returncode == 0, "configure van de proef voor Windows mislukt"
        bouw = os.path.join(w.map, "bestanden")
        voer_uit("cmake", "--build", bouw, "-j2", "--target", "bestanden", "bestanden_kaal")
        omgeving = windows.wine_omgeving()
        with windows.Wineserver():
            # Wine's own start says things on the first program's errors
            # (Wine 10: its desktop): done first, out of sight.
            subprocess.run(["wine", "cmd", "/c", "exit"], env=omgeving, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
            # Not the second thread: the C runtime's printf and a thread's
            # fwrite mix their lines' bytes there, without the toolkit too.
            for geval in (g for g in GRADERGEVALLEN if g != "draad"):
                met = laat_na(["wine", os.path.join(bouw, "bestanden.exe")], geval, w.map, omgeving=omgeving)
                zonder = laat_na(["wine", os.path.join(bouw, "bestanden_kaal.exe")], geval, w.map,
                                 omgeving=omgeving)
                assert met == zonder, geval
                assert met[1], f"{geval}: geen uitvoer"
        # Only the output to a file, the input the console's (> uit.txt at
        # a prompt): no console, and the file as without the toolkit.
        with windows.wine_in_tmux(80, 30) as t:
            for naam in ("bestanden", "bestanden_kaal"):
                t.typ_letterlijk(f"wine {os.path.join(bouw, naam + '.exe')} buffer > {naam}.txt; echo KLAAR=$? >> {naam}.txt")
                t.typ("Enter")
                pad = os.path.join(t.map, naam + ".txt")
                t.wacht_op(lambda: os.path.exists(pad) and b"KLAAR=" in open(pad, "rb").read(), seconden=120,
                           wat=naam + ".txt")
            met, zonder = (open(os.path.join(t.map, n + ".txt"), "rb").read() for n in ("bestanden", "bestanden_kaal"))
            assert met == zonder and met.startswith(b"printf 0\r\ncout 0\r\n"), (met, zonder)


def test_web():
    vereist_module("selenium")
    from browsers import Chromium, Server
    from selenium.webdriver.common.keys import Keys
    # Debian's emscripten as installed: nothing exported for it.
    omgeving = dict(os.environ)
    omgeving.pop("NODE_PATH", None)
    with Werkplaats(BOUW) as w:
        # What the toolkit installs for the page names no program of its
        # own: not the game, in its files or in its library's strings (the
        # paths of the tree it was built in aside).
        delen = [os.path.join(wortel, n) for wortel, _, namen in os.walk(w.prefix) for n in namen
                 if os.sep + "web" + os.sep in os.path.join(wortel, n) or n == "libkrijt-web.a"]
        assert any(d.endswith("libkrijt-web.a") for d in delen) and any(d.endswith("start.js") for d in delen), delen
        for pad in delen:
            inhoud = open(pad, "rb").read().replace(BRON.encode(), b"").replace(BOUW.encode(), b"").lower()
            for woord in (b"spel", b"ventje"):
                assert woord not in inhoud, f"{pad} noemt {woord.decode()}"
        w.bouw_voorbeeld(f"--toolchain={uit_de_cache(BOUW, 'CMAKE_TOOLCHAIN_FILE')}",
                         f"-DKrijt_DIR={os.path.join(w.prefix, 'lib', 'cmake', 'Krijt')}", omgeving=omgeving)
        pagina = os.path.join(w.bouw, "pagina")
        assert {"index.html", "krijt.js", "app.webmanifest", "werker.js"} <= set(os.listdir(pagina))
        with Server(pagina) as server, Chromium() as b:
            b.ga(server.adres)
            assert b.driver.title == "Toetsen, kleuren en een cel", b.driver.title
            # The page shows each frame as the program sends it: the cell's
            # line may come a frame after the first lines.
            b.wacht_op(lambda: "teken 207, kleur 14 op 1: klopt" in b.tekst(), wat="de teruggelezen cel")
            b.toets(Keys.ARROW_RIGHT)
            b.wacht_op(lambda: "toets  +39 neer" in b.tekst() and "toets  -39 op" in b.tekst(),
                       wat="de pijl naar rechts, neer en op")
            b.toets(Keys.ESCAPE, Keys.ESCAPE)
            b.wacht_op(b.klaar, wat="het einde na twee keer escape")
            assert not b.fouten(), b.fouten()


def test_deb():
    """The developers' packages: lintian -I says nothing of either, both are
    Multi-Arch: same; the amd64 one installed by dpkg into a scratch root
    holds what a program needs, without a game word outside its copyright
    and changelog, and builds the example; the arm64 one then installs
    beside it, which dpkg refuses where a file both carry differs."""
    vereist("dpkg-deb", "dpkg", "dpkg-query", "lintian", "cmake")
    debs = {arch: os.path.join(pakket.PAKKETTEN, f"libkrijt-dev_{pakket.versie()}_{arch}.deb")
            for arch in ("amd64", "arm64")}
    pakket.pakket(os.path.basename(debs["amd64"]))
    for deb in debs.values():
        if os.path.exists(deb):
            pakket.lintian(deb)
            veld = voer_uit("dpkg-deb", "--field", deb, "Multi-Arch", capture_output=True, text=True).stdout
            assert veld.strip() == "same", f"{deb}: Multi-Arch: {veld.strip()}"

    with Werkplaats(None) as w:
        # An empty dpkg database of our own: nothing of the system's, no
        # root needed, no maintainer script to run.
        wortel = w.prefix
        for map_ in ("var/lib/dpkg/info", "var/lib/dpkg/updates"):
            os.makedirs(os.path.join(wortel, map_))
        open(os.path.join(wortel, "var/lib/dpkg/status"), "w").close()
        dpkg = ("dpkg", f"--root={wortel}", "--force-not-root", "--force-script-chrootless")
        voer_uit(*dpkg, "-i", debs["amd64"])

        inhoud = {os.path.relpath(os.path.join(map_, n), wortel)
                  for map_, _, namen in os.walk(os.path.join(wortel, "usr")) for n in namen}
        for nodig in ("usr/include/krijt/console.h", "usr/lib/x86_64-linux-gnu/libkrijt-terminal.a",
                      "usr/lib/x86_64-linux-gnu/cmake/Krijt/KrijtConfig.cmake",
                      "usr/lib/x86_64-linux-gnu/pkgconfig/krijt.pc",
                      "usr/share/krijt/cmake/programma.cmake", "usr/share/doc/libkrijt-dev/copyright"):
            assert nodig in inhoud, f"{nodig} ontbreekt in {sorted(inhoud)}"
        # Only what the terminal console's programs need: no Windows
        # resources and no page parts.
        assert not [p for p in inhoud if re.match(r"usr/share/krijt/(web|windows)/", p)], sorted(inhoud)
        spelwoord = re.compile(rb"ventje|spel", re.I)
        genoemd = [p for p in inhoud if spelwoord.search(p.encode())]
        genoemd += [p for p in inhoud if not p.startswith("usr/share/doc/")
                    and spelwoord.search(open(os.path.join(wortel, p), "rb").read())]
        assert not genoemd, f"het spel genoemd in {sorted(genoemd)}"

        # The package's files, wherever they lie, build a program.
        w.prefix = os.path.join(wortel, "usr")
        w.bouw_voorbeeld(f"-DCMAKE_PREFIX_PATH={w.prefix}")

        # The arm64 package is made only where its cross compiler is.
        vereist("aarch64-linux-gnu-g++")
        pakket.pakket(os.path.basename(debs["arm64"]))
        voer_uit(*dpkg, "--add-architecture", "arm64")
        voer_uit(*dpkg, "-i", debs["arm64"])
        staat = voer_uit("dpkg-query", f"--root={wortel}", "-W", "-f",
                         "${Package}:${Architecture} ${db:Status-Abbrev}\n", "libkrijt-dev",
                         capture_output=True, text=True).stdout.split("\n")
        assert sorted(r.strip() for r in staat if r) == ["libkrijt-dev:amd64 ii", "libkrijt-dev:arm64 ii"], staat


if __name__ == "__main__":
    draai(globals())
