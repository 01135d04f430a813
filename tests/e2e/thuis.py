"""The game at home in the player's terminal: the window's title while it
plays and the player's own after it, and Ctrl+L drawing the screen anew.
Usage: thuis.py VENTJE CASE"""

import os
import shutil
import subprocess
import sys

from terminal import OVERSLAAN, Tmux, wacht_op
from e2e import figuur, loopt, start, terminal_hersteld, typ_spel
from windows import Xscherm

TITEL = "Ventje"
EIGEN_TITEL = "speler"


def test_ctrl_l():
    # Another program writes over the game, in the field and beyond it;
    # Ctrl+L takes it all away, and the figure walks on the way it went.
    with Tmux(100, 40) as t:
        start(t)
        t.typ("Right")
        t.wacht_op(lambda: (figuur(t) or (0, 0))[0] >= 14, wat="naar rechts lopen")
        # In one write, with the cursor and colours saved and restored
        # around it: the figure's next steps still land where the game
        # means them, so that only Ctrl+L can take the scribble away.
        with open(t.info("#{pane_tty}"), "w") as tty:
            tty.write("\x1b7\x1b[20;20HKRABBEL\x1b[36;70HKRASSEN\x1b8")
        t.wacht_op(lambda: "KRABBEL" in t.tekst() and "KRASSEN" in t.tekst(), wat="de krabbels")
        t.typ("C-l")
        t.wacht_op(lambda: "KRABBEL" not in t.tekst() and "KRASSEN" not in t.tekst(), wat="de krabbels weg")
        x = figuur(t)[0]
        t.wacht_op(lambda: (figuur(t) or (0, 0))[0] > x, wat="verder naar rechts")
        assert t.eigen_scherm() and not t.cursor_zichtbaar()
        t.typ("Escape")
        t.wacht_op_tekst("bedankt voor het meespelen")
        terminal_hersteld(t, 0)


def titel(t):
    return t.info("#{pane_title}")


def zet_eigen_titel(t):
    t.typ_letterlijk(f"printf '\\033]2;{EIGEN_TITEL}\\007'")
    t.typ("Enter")
    t.wacht_op(lambda: titel(t) == EIGEN_TITEL, wat="de eigen titel")


def test_titel():
    # tmux keeps a title stack as xterm does: the game's title while it
    # plays, the player's back on every way out and during a stop.
    with Tmux(100, 40) as t:
        zet_eigen_titel(t)
        start(t)
        t.wacht_op(lambda: titel(t) == TITEL, wat="de titel van het spel")
        t.typ("C-z")
        t.wacht_op_tekst("Stopped")
        t.wacht_op(lambda: titel(t) == EIGEN_TITEL, wat="de eigen titel tijdens de stop")
        t.typ_letterlijk("fg")
        t.typ("Enter")
        t.wacht_op(lambda: figuur(t) is not None, wat="het spel terug")
        t.wacht_op(lambda: titel(t) == TITEL, wat="de titel van het spel na fg")
        t.typ("Escape")
        terminal_hersteld(t, 0)
        assert titel(t) == EIGEN_TITEL, titel(t)
    for sein, status in (("TERM", 143), ("HUP", 129)):
        with Tmux(100, 40) as t:
            zet_eigen_titel(t)
            start(t)
            t.wacht_op(lambda: titel(t) == TITEL, wat="de titel van het spel")
            subprocess.run(["pkill", "-" + sein, "-f", "^" + os.environ["VENTJE"] + "$"], check=True)
            terminal_hersteld(t, status)
            assert titel(t) == EIGEN_TITEL, (sein, titel(t))
    # Where the terminal may not give the title back, the game leaves it
    # alone: no sequence to save or set a title goes out at all.
    for term in ("linux", "screen", "vt100"):
        with Tmux(100, 40, (f"TERM={term}",)) as t:
            bytes_pad = os.path.join(t.map, "uitvoer")
            t.bewaar_uitvoer(bytes_pad)
            typ_spel(t)
            t.wacht_op_tekst("stop het spel met escape")
            t.typ("Escape")
            t.wacht_op(lambda: not loopt(), wat="het einde van het spel")
            uit = open(bytes_pad, "rb").read()
            assert not any(r in uit for r in (b"\x1b]", b"\x1b[22;", b"\x1b[23;")), (term, uit[:200])


class Xterm:
    """xterm on a screen of its own (Xvfb, no window manager), its shell
    typed into from the X server as a player types; the window's name is
    what a taskbar shows."""

    def __init__(self):
        for programma in ("xterm", "Xvfb", "xdotool"):
            if not shutil.which(programma):
                print(f"{programma} ontbreekt: overgeslagen")
                sys.exit(OVERSLAAN)
        self.scherm = Xscherm(1280, 1024)
        self.xdotool = self.scherm.xdotool
        # TERM is xterm's own.
        self.xterm = subprocess.Popen(
            ["xterm", "-T", EIGEN_TITEL, "-geometry", "100x40", "-e", "bash", "--norc", "--noprofile"],
            env=dict(os.environ, DISPLAY=self.scherm.display, LANG="C.UTF-8", PS1="$ "),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wacht_op(lambda: self.xdotool("search", "--pid", str(self.xterm.pid)).split(), "het venster")
        self.venster = self.xdotool("search", "--pid", str(self.xterm.pid)).split()[0]
        self.wacht_op(lambda: self.titel() == EIGEN_TITEL, "de eigen titel")

    def __enter__(self):
        return self

    def __exit__(self, *fout):
        self.xterm.kill()
        self.xterm.wait()
        self.scherm.__exit__()

    def titel(self):
        return self.xdotool("getwindowname", self.venster).strip()

    def typ(self, *toetsen):
        self.xdotool("windowfocus", "--sync", self.venster)
        self.xdotool("key", "--delay", "30", *toetsen)

    def typ_letterlijk(self, tekst):
        self.xdotool("windowfocus", "--sync", self.venster)
        self.xdotool("type", "--delay", "30", tekst)

    def wacht_op(self, voorwaarde, wat, seconden=30):
        wacht_op(voorwaarde, seconden, wat, self.titel)


def test_titel_xterm():
    # Three ways out: Escape, Ctrl+Z (and fg after it), and a signal.
    with Xterm() as x:
        x.typ_letterlijk(os.environ["VENTJE"])
        x.typ("Return")
        x.wacht_op(lambda: x.titel() == TITEL, "de titel van het spel")
        x.wacht_op(loopt, "het spel")
        x.typ("ctrl+z")
        x.wacht_op(lambda: x.titel() == EIGEN_TITEL, "de eigen titel tijdens de stop")
        x.typ_letterlijk("fg")
        x.typ("Return")
        x.wacht_op(lambda: x.titel() == TITEL, "de titel van het spel na fg")
        x.typ("Escape")
        x.wacht_op(lambda: not loopt(), "het einde van het spel")
        x.wacht_op(lambda: x.titel() == EIGEN_TITEL, "de eigen titel na Escape")
        x.typ_letterlijk(os.environ["VENTJE"])
        x.typ("Return")
        x.wacht_op(lambda: x.titel() == TITEL, "de titel van het spel")
        subprocess.run(["pkill", "-TERM", "-f", "^" + os.environ["VENTJE"] + "$"], check=True)
        x.wacht_op(lambda: not loopt(), "het einde van het spel")
        x.wacht_op(lambda: x.titel() == EIGEN_TITEL, "de eigen titel na het sein")


if __name__ == "__main__":
    os.environ["VENTJE"] = os.path.abspath(sys.argv[1])
    globals()["test_" + sys.argv[2]]()
    print("1 passed, 0 failed")
