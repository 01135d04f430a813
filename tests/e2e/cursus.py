"""Programs as a console course's students write them (tests/cursus: cin,
getline, printf, waits, cells read back), built unchanged against an
installed Krijt and used as a student uses them.
Usage: cursus.py BRON CASE BOUW
terminal: the toolkit of the build BOUW installed into an empty prefix; the
  programs, copied out of the tree, configured with only that prefix
  (warnings as errors) and built; in tmux: the menu's choices and the end
  of the input, the greeting's typed lines echoed, erased, read back and
  followed by its printf line in its place, the kept screen after the end,
  an idle processor while a line is awaited, ten keys typed at once, and
  the C library's scanf, getchar, fgets, puts, putchar and stderr, also
  through a grader's pipes.
venster: a program that names no window: after 100 lines in a 40-row
  window, the last lines and the prompt with the cursor after it, not the
  notice that the window is too small; a name typed past the edge of a
  30-column window, its end beside the cursor.
pkgconfig: the greeting compiled with nothing but pkg-config --cflags
  --libs krijt, typed to in tmux (a name with a letter beyond ASCII), and
  fed through pipes as a grader does.
windows: the programs built by mingw-w64 against the Windows toolkit in a
  prefix of its own (build-windows), run under Wine in tmux: the greeting
  and the sum on the console's own line input, and the 100 lines in a
  40-row window.
Skipped (77) where a case's tools are missing."""

import os
import shutil
import subprocess
import time

import windows
from geval import draai, vereist
from terminal import Tmux, proces_stat, terminal_hersteld, typ_spel
from toolkit import BOUW, BRON, Werkplaats, voer_uit, windows_werkplaats

CURSUS = os.path.join(BRON, "tests", "cursus")
PROGRAMMAS = ("menu", "groet", "reactie", "honderd", "som")

VRAAG = "     Hoe heet je? "


def groet_scherm(naam):
    """The greeting's screen once the name, Enter, "41", Enter were typed:
    each row of the buffer from the top, as the student sees it."""
    return [
        "Welkom bij de groet",
        "",
        VRAAG + naam,
        "",
        "     Hoe oud ben je? 41",
        "",
        f"          Dag {naam}, volgend jaar ben je 42.",
        "",
        f"          Teruggelezen: [{naam}] [W] [D]",
        "",
        f"            KLAAR {naam}",
    ]


# The sum, the C library's way, once 12, 95 and Jan were typed: the
# warning on stderr among the lines on stdout, in the order written.
SOM_INVOER = (("Eerste getal:", "12"), ("Tweede getal:", "95"), ("Je naam:", "Jan"))
SOM = [
    "Optellen",
    "Eerste getal: 12",
    "Tweede getal: 95",
    "Je naam: Jan",
    "Dat is veel!",
    "Jan: 12 + 95 = 107",
    "-" * 20,
    "Teruggelezen: [D]",
    "KLAAR som",
]
PROMPT = "Druk op een toets: "
TE_KLEIN = "Het venster is te klein"


class Cursuswerkplaats(Werkplaats):
    """A scratch folder with the toolkit of a build installed into a
    prefix, and the course's programs copied beside it to build."""

    def __init__(self, bouw):
        super().__init__(bouw)
        shutil.rmtree(self.voorbeeld)
        self.voorbeeld = os.path.join(self.map, "cursus")
        self.bouw = os.path.join(self.voorbeeld, "bouw")
        shutil.copytree(CURSUS, self.voorbeeld)

    def programma(self, naam, exe=""):
        pad = os.path.join(self.bouw, naam + exe)
        assert os.path.exists(pad), f"{pad} is niet gebouwd"
        return pad


def rijen_vanaf(regels, eerste, aantal):
    """aantal rows of the pane from the first that starts with eerste,
    without their trailing blanks."""
    begin = next((i for i, r in enumerate(regels) if r.startswith(eerste)), None)
    assert begin is not None, f"{eerste!r} niet op het scherm:\n" + "\n".join(regels)
    return [r.rstrip() for r in regels[begin:begin + aantal]]


def cursor(t):
    return tuple(int(w) for w in t.info("#{cursor_x} #{cursor_y}").split())


def processortijd(pid):
    """The process's user and system time so far, in seconds."""
    velden = proces_stat(pid)
    return (int(velden[11]) + int(velden[12])) / os.sysconf("SC_CLK_TCK")


def in_rust(t, waarbij):
    """The share of one core the program in the pane uses over 1.5 s, printed."""
    begin_tijd, begin = processortijd(t.spel), time.monotonic()
    time.sleep(1.5)
    gebruikt = (processortijd(t.spel) - begin_tijd) / (time.monotonic() - begin)
    print(f"processor tijdens {waarbij}: {gebruikt:.1%}")
    return gebruikt


def menu(t, programma):
    """1 Enter says hello; 0 Enter ends it with a goodbye left on the
    screen. Again, with Ctrl+D, the end of the input, in place of a choice."""
    typ_spel(t, programma)
    t.wacht_op_tekst("Keuze:")
    t.wacht_op(t.rauw, wat="de terminal in raw mode")
    t.typ("1", "Enter")
    t.wacht_op_tekst("Hallo!")
    # Shown for half a second, then the menu anew.
    t.wacht_op(lambda: "Hallo!" not in t.tekst() and "Keuze:" in t.tekst(), wat="het menu opnieuw")
    t.typ("0", "Enter")
    terminal_hersteld(t, 0)
    assert "Tot ziens" in t.tekst(), t.tekst()

    t.typ("C-l")
    typ_spel(t, programma)
    t.wacht_op_tekst("Keuze:")
    t.wacht_op(t.rauw, wat="de terminal in raw mode")
    t.typ("C-d")
    terminal_hersteld(t, 0)
    assert "Tot ziens" in t.tekst(), t.tekst()


def groet(t, programma, naam="Jan"):
    """The greeting typed to as a student types, with a mistake (the name's
    last letter twice) erased; no processor used while it waits for the
    line. A letter beyond ASCII is one byte of code page 850, one cell."""
    typ_spel(t, programma)
    t.wacht_op_tekst(VRAAG.rstrip())
    t.wacht_op(t.rauw, wat="de terminal in raw mode")
    # Waiting for a typed line costs nothing.
    gebruikt = in_rust(t, "het wachten op een regel")
    assert gebruikt < 0.10, f"{gebruikt:.1%} van de processor terwijl het programma op een regel wacht"

    t.typ_letterlijk(naam + naam[-1])
    t.wacht_op_tekst(VRAAG + naam + naam[-1])
    t.typ("BSpace")
    t.wacht_op(lambda: t.regels()[2].rstrip() == VRAAG + naam, wat=f"{naam} na de backspace")
    assert cursor(t) == (len(VRAAG) + len(naam), 2), (cursor(t), t.tekst())
    t.typ("Enter")
    t.wacht_op_tekst("Hoe oud ben je?")
    t.typ_letterlijk("41")
    t.typ("Enter")
    # What was on screen stays on the terminal, each row in its column.
    terminal_hersteld(t, 0)
    scherm = groet_scherm(naam)
    assert rijen_vanaf(t.regels(), "Welkom", len(scherm)) == scherm, t.tekst()


def beantwoord(t, vragen, seconden=15):
    """Each answer typed once its question shows, then Enter."""
    for vraag, antwoord in vragen:
        t.wacht_op_tekst(vraag, seconden=seconden)
        t.typ_letterlijk(antwoord)
        t.typ("Enter")


def som(t, programma):
    """scanf, getchar and fgets read the lines typed; puts, putchar, printf
    and stderr write in order at the cursor."""
    typ_spel(t, programma)
    t.wacht_op_tekst("Eerste getal:")
    t.wacht_op(t.rauw, wat="de terminal in raw mode")
    beantwoord(t, SOM_INVOER)
    terminal_hersteld(t, 0)
    assert rijen_vanaf(t.regels(), "Optellen", len(SOM)) == SOM, t.tekst()


def reactie(t, programma):
    """Ten keys typed at once: each waited for in turn, none lost in the
    pauses between."""
    typ_spel(t, programma)
    t.wacht_op_tekst("Druk tien keer op een toets.")
    t.wacht_op(t.rauw, wat="de terminal in raw mode")
    t.typ_letterlijk("abcdefghij")
    t.wacht_op_tekst("KLAAR na tien toetsen")
    rondes = rijen_vanaf(t.regels(), "Ronde 1:", 10)
    assert rondes == [f"Ronde {n}: toets {64 + n}" for n in range(1, 11)], t.tekst()
    terminal_hersteld(t, 0)


def test_terminal():
    vereist("cmake", "c++", "tmux")
    with Cursuswerkplaats(BOUW) as w:
        w.bouw_voorbeeld(f"-DCMAKE_PREFIX_PATH={w.prefix}")
        for naam, speel in (("menu", menu), ("groet", groet), ("reactie", reactie), ("som", som)):
            print(f"-- {naam}")
            with Tmux(80, 40) as t:
                speel(t, w.programma(naam))
        # A grader's pipes: the output as plain lines, with nothing echoed,
        # and the warning apart on stderr, as without the toolkit.
        uit = subprocess.run([w.programma("som")], input="12\n95\nJan\n", capture_output=True, text=True, timeout=60)
        regels = uit.stdout.splitlines()
        assert regels[:3] == ["Optellen", "Eerste getal: Tweede getal: Je naam: Jan: 12 + 95 = 107", "-" * 20], uit.stdout
        assert regels[-1] == "KLAAR som" and uit.stderr == "Dat is veel!\n" and uit.returncode == 0, uit


def honderd_regels(t):
    """The pane after the 100 lines: the window has followed the cursor
    down, the prompt on its last row and the cursor after it."""
    t.wacht_op(lambda: PROMPT.rstrip() in t.tekst() or TE_KLEIN in t.tekst(), seconden=60, wat="de vraag om een toets")
    regels = t.regels()
    assert TE_KLEIN not in t.tekst(), t.tekst()
    rij = next(i for i, r in enumerate(regels) if r.startswith(PROMPT.rstrip()))
    assert regels[rij - 1].rstrip() == "Regel 100", t.tekst()
    assert cursor(t) == (len(PROMPT), rij), (cursor(t), t.tekst())
    return rij


def test_venster():
    vereist("cmake", "c++", "tmux")
    with Cursuswerkplaats(BOUW) as w:
        w.bouw_voorbeeld(f"-DCMAKE_PREFIX_PATH={w.prefix}")
        with Tmux(80, 40) as t:
            typ_spel(t, w.programma("honderd"))
            rij = honderd_regels(t)
            assert rij == 39 and t.regels()[0].rstrip() == "Regel 62", t.tekst()
            t.wacht_op(t.rauw, wat="de terminal in raw mode")
            in_rust(t, "het wachten op een toets")
            t.typ("x")
            terminal_hersteld(t, 0)
        # A window narrower than the line being typed: it follows the cursor
        # sideways, so that what is typed last stays in view.
        with Tmux(30, 20) as t:
            typ_spel(t, w.programma("groet"))
            t.wacht_op_tekst("Hoe heet je?")
            t.wacht_op(t.rauw, wat="de terminal in raw mode")
            naam = "Abcdefghijklmnopqrstuvwxyz"
            t.typ_letterlijk(naam)
            t.wacht_op_tekst("stuvwxyz")
            kolom = int(t.info("#{cursor_x}"))
            assert t.regels()[int(t.info("#{cursor_y}"))][:kolom].endswith("stuvwxyz"), t.tekst()
            # The window stays where it went, as a console window does, until
            # the cursor leaves it: the next question shows from column 15.
            t.typ("Enter")
            t.wacht_op_tekst("n je?")
            t.typ_letterlijk("41")
            t.typ("Enter")
            t.wacht_op_tekst("KLAAR")
            t.formaat(80, 20)  # for the shell's own lines that follow
            terminal_hersteld(t, 0)


def test_pkgconfig():
    vereist("pkg-config", "c++", "tmux")
    with Werkplaats(BOUW) as w:
        # Only the prefix's own .pc files.
        omgeving = dict(os.environ, PKG_CONFIG_LIBDIR=os.path.join(w.prefix, "lib", "pkgconfig"))
        omgeving.pop("PKG_CONFIG_PATH", None)
        vlaggen = voer_uit("pkg-config", "--cflags", "--libs", "krijt", env=omgeving, capture_output=True,
                           text=True).stdout.split()
        # Every program builds so, without a warning; the greeting is used.
        for naam in PROGRAMMAS:
            voer_uit("c++", "-std=c++17", "-Wall", "-Wextra", "-Werror", os.path.join(CURSUS, naam + ".cpp"), "-o",
                     os.path.join(w.map, naam), *vlaggen)
        programma = os.path.join(w.map, "groet")
        with Tmux(80, 40) as t:
            groet(t, programma, naam="José")
        # A grader's input and output are pipes: the bytes come as they were
        # written, and the typed lines are read from the input. The C
        # library's text goes past the toolkit, as on Windows: a printf
        # line without its end runs on into the next.
        uit = subprocess.run([programma], input="Jan\n41\n", capture_output=True, text=True, timeout=60)
        regels = [r.strip() for r in uit.stdout.splitlines()]
        verwacht = ["Welkom bij de groet", "Hoe heet je?", "Hoe oud ben je?",
                    "Dag Jan, volgend jaar ben je 42.Teruggelezen: [   ] [W] [ ]", "KLAAR Jan"]
        assert regels == verwacht, uit.stdout
        assert uit.returncode == 0 and not uit.stderr, (uit.returncode, uit.stderr)


def test_windows():
    with windows_werkplaats(Cursuswerkplaats) as w:
        for naam in PROGRAMMAS:
            w.programma(naam, ".exe")
        # Wine makes its prefix at its first start, and says so on the
        # terminal: done first, out of sight. Files, never pipes: a program
        # wine starts in the background then would hold a pipe open.
        subprocess.run(["wine", "cmd", "/c", "exit"], env=windows.wine_omgeving(), stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)

        # A grader's files: the output as plain lines in the order written,
        # nothing echoed, the warning apart, as on the terminal.
        invoer, uitvoer, fouten = (os.path.join(w.map, n) for n in ("in.txt", "uit.txt", "fout.txt"))
        with open(invoer, "w") as f:
            f.write("12\n95\nJan\n")
        with open(invoer) as i, open(uitvoer, "w") as u, open(fouten, "w") as f:
            status = subprocess.run(["wine", w.programma("som", ".exe")], env=windows.wine_omgeving(), stdin=i,
                                    stdout=u, stderr=f, timeout=300).returncode
        regels = open(uitvoer, newline="").read().split("\r\n")
        assert regels[:3] == ["Optellen", "Eerste getal: Tweede getal: Je naam: Jan: 12 + 95 = 107", "-" * 20], regels
        assert regels[-2:] == ["KLAAR som", ""] and open(fouten).read().strip() == "Dat is veel!", regels
        assert status == 0, status

        # The console's own line input: Wine echoes, erases and ends the
        # line, and the program reads it as on Windows. Wine's console in a
        # terminal shows the buffer from a row of its own choosing: the rows
        # are compared from the question on.
        with windows.wine_in_tmux(80, 40) as t:
            t.typ_letterlijk(f"clear; wine {w.programma('groet', '.exe')}; echo EXIT=$?")
            t.typ("Enter")
            t.wacht_op_tekst(VRAAG.strip(), seconden=120)
            t.wacht_op(t.rauw, wat="de terminal in raw mode")
            t.typ_letterlijk("Jann")
            t.wacht_op_tekst(VRAAG + "Jann", seconden=30)
            t.typ("BSpace")
            t.wacht_op(lambda: VRAAG + "Jan\n" in t.tekst(), seconden=30, wat="Jan na de backspace")
            t.typ("Enter")
            t.wacht_op_tekst("Hoe oud ben je?", seconden=30)
            t.typ_letterlijk("41")
            t.typ("Enter")
            t.wacht_op_tekst("EXIT=", seconden=60)
            assert "EXIT=0" in t.tekst(), t.tekst()
            assert "Welkom bij de groet" in t.tekst(), t.tekst()
            scherm = groet_scherm("Jan")[2:]
            assert rijen_vanaf(t.regels(), VRAAG.rstrip(), len(scherm)) == scherm, t.tekst()

        # The C library's streams are the console's own on Windows.
        with windows.wine_in_tmux(80, 40) as t:
            t.typ_letterlijk(f"clear; wine {w.programma('som', '.exe')}; echo EXIT=$?")
            t.typ("Enter")
            t.wacht_op_tekst("Eerste getal:", seconden=120)
            t.wacht_op(t.rauw, wat="de terminal in raw mode")
            beantwoord(t, SOM_INVOER, seconden=30)
            t.wacht_op_tekst("EXIT=", seconden=60)
            assert "EXIT=0" in t.tekst(), t.tekst()
            assert rijen_vanaf(t.regels(), "Optellen", len(SOM)) == SOM, t.tekst()

        # No window named: the console's window follows the cursor.
        with windows.wine_in_tmux(80, 40) as t:
            t.typ_letterlijk(f"clear; wine {w.programma('honderd', '.exe')}; echo EXIT=$?")
            t.typ("Enter")
            honderd_regels(t)
            t.wacht_op(t.rauw, wat="de terminal in raw mode")
            t.typ("x")
            t.wacht_op_tekst("EXIT=", seconden=60)
            assert "EXIT=0" in t.tekst(), t.tekst()


if __name__ == "__main__":
    draai(globals())
