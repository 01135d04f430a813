"""The real game in a real terminal: tmux runs it, send-keys types,
capture-pane reads the screen (Tmux); and the steps of a game played from
the pane's shell, with the terminal checked as it was before it. The game
is the command in $VENTJE; the game a shell started is known by its pid,
found from the shell's (proces_van_de_shell), never by its name."""

import os
import re
import shutil
import subprocess
import uuid

from geval import Afsluitbaar, vereist, wacht_op
from schermen import DANK, EERSTE_CEL, figuur, figuur_x
from xscherm import Xscherm


class Tmux(Afsluitbaar):
    def __init__(self, kolommen=100, rijen=40, omgeving=(), opdracht=None, opties=()):
        """A shell in a fresh tmux server, or, with opdracht, that command
        as the pane's own (run by sh -c, as a launcher would). opties are
        tmux options (name, value) set before anything runs."""
        vereist("tmux")
        self.socket = "ventje-" + uuid.uuid4().hex[:8]
        self.map = os.path.join("/tmp", self.socket)
        os.makedirs(self.map, exist_ok=True)
        # The server starts with a pane that waits; the options are set
        # before the real pane replaces it.
        self._tmux("new-session", "-d", "-x", str(kolommen), "-y", str(rijen), "sleep 3600")
        self._tmux("set-option", "-g", "status", "off")
        for naam, waarde in opties:
            self._tmux("set-option", "-g", naam, waarde)
        programma = ["sh", "-c", opdracht] if opdracht else ["bash", "--norc", "--noprofile"]
        self._tmux("respawn-pane", "-k",
                   "env", "-i", "PATH=" + os.environ.get("PATH", "/usr/bin:/bin"), "TERM=xterm-256color", "LANG=C.UTF-8",
                   "HOME=" + self.map, "PS1=$ ", *omgeving, *programma)
        # The pane's own process: the shell, or the command's sh.
        self.shell = int(self.info("#{pane_pid}"))
        self.spel = None  # the game's pid, once typ_spel has started it
        if not opdracht:
            self.wacht_op(lambda: "$" in self.tekst())

    def _tmux(self, *args):
        return subprocess.run(["tmux", "-L", self.socket] + list(args), check=True,
                              capture_output=True, text=True).stdout

    def sluit(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"], capture_output=True)
        shutil.rmtree(self.map, ignore_errors=True)

    def typ(self, *toetsen):
        self._tmux("send-keys", *toetsen)

    def typ_letterlijk(self, tekst):
        self._tmux("send-keys", "-l", tekst)

    def tekst(self):
        return self._tmux("capture-pane", "-p")

    def regels(self):
        return self.tekst().split("\n")

    def info(self, formaat):
        return self._tmux("display-message", "-p", formaat).strip()

    def rauw(self):
        """Whether the pane's terminal is in raw mode (no echo)."""
        tty = self.info("#{pane_tty}")
        instellingen = subprocess.run(["stty", "-F", tty, "-a"], capture_output=True, text=True).stdout
        return "-echo " in instellingen and "-icanon" in instellingen

    def eigen_scherm(self):
        """Whether the pane shows the alternate screen."""
        return self.info("#{alternate_on}") == "1"

    def cursor_zichtbaar(self):
        return self.info("#{cursor_flag}") == "1"

    def bewaar_uitvoer(self):
        """From now on every byte the pane's program writes is kept, for
        uitvoer()."""
        self._tmux("pipe-pane", "-O", "cat > " + os.path.join(self.map, "uitvoer"))

    def uitvoer(self):
        """The bytes kept since bewaar_uitvoer()."""
        with open(os.path.join(self.map, "uitvoer"), "rb") as f:
            return f.read()

    def formaat(self, kolommen, rijen):
        self._tmux("resize-window", "-x", str(kolommen), "-y", str(rijen))

    def wacht_op(self, voorwaarde, seconden=15, wat="voorwaarde"):
        wacht_op(voorwaarde, seconden, wat, self.tekst)

    def wacht_op_tekst(self, tekst, seconden=15):
        self.wacht_op(lambda: tekst in self.tekst(), seconden, repr(tekst))

    def cellen(self):
        """The visible screen as rows of (character, foreground, background)
        for every cell; colours are tmux's SGR numbers as strings, "" for
        the terminal's own."""
        rijen = []
        # The colours set carry on from one line to the next; -N keeps the
        # trailing blanks, whose background counts too.
        voor, achter = "", ""
        for regel in self._tmux("capture-pane", "-p", "-e", "-N").split("\n"):
            rij = []
            for stuk in re.split(r"(\x1b\[[0-9;]*m)", regel):
                if stuk.startswith("\x1b["):
                    codes = stuk[2:-1].split(";") if stuk[2:-1] else ["0"]
                    for c in codes:
                        n = int(c or 0)
                        if n == 0:
                            voor, achter = "", ""
                        elif n == 39:
                            voor = ""
                        elif n == 49:
                            achter = ""
                        elif 30 <= n <= 37 or 90 <= n <= 97:
                            voor = str(n)
                        elif 40 <= n <= 47 or 100 <= n <= 107:
                            achter = str(n)
                else:
                    rij.extend((teken, voor, achter) for teken in stuk)
            rijen.append(rij)
        # A cell nothing was ever written to is blank in the terminal's own colours.
        kolommen, hoogte = int(self.info("#{pane_width}")), int(self.info("#{pane_height}"))
        return [rij + [(" ", "", "")] * (kolommen - len(rij)) for rij in rijen[:hoogte]]


def spel():
    return os.path.abspath(os.environ.get("VENTJE", "build/ventje"))


def lees_af(t, naam):
    """A file the shell in the pane writes: read once it is whole."""
    pad = os.path.join(t.map, naam)

    def klaar():
        return os.path.exists(pad) and open(pad).read().endswith("\n")
    t.wacht_op(klaar, wat=naam)
    return open(pad).read()


def proces_stat(pid):
    """The fields of /proc/PID/stat after the command's name: [0] the
    state, [5] the terminal's foreground process group (tpgid), [11] and
    [12] the user and system time in clock ticks."""
    return open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()


def loopt(pid):
    """Whether the process is there and has not ended (a zombie has). A
    process reaped while its stat is read answers ESRCH rather than ENOENT."""
    try:
        return proces_stat(pid)[0] != "Z"
    except (FileNotFoundError, ProcessLookupError):
        return False


def voorgrond(shell):
    """The terminal's foreground process group, as the shell's stat says
    it: the shell's own pid while it waits for a command."""
    return int(proces_stat(shell)[5])


def wacht_op_de_shell(terminal):
    """Until the terminal's shell holds the foreground again: a command
    that has written its last byte may still hold it a moment."""
    terminal.wacht_op(lambda: voorgrond(terminal.shell) == terminal.shell, wat="de shell in de voorgrond")


def proces_van_de_shell(terminal):
    """The pid of the program the terminal's shell has just started. With
    job control a command runs in a process group of its own, and the
    terminal gives that group the foreground: its leader is the program
    (the emulator that runs it, in a cross build; a sh -c that execs it
    becomes it). The command must have been typed once the shell held the
    foreground (wacht_op_de_shell), or an earlier command's group could
    be taken for it."""
    terminal.wacht_op(lambda: voorgrond(terminal.shell) != terminal.shell, wat="een programma in de voorgrond")
    return voorgrond(terminal.shell)


def typ_spel(t, opdracht="{spel}"):
    """Notes the terminal's settings for terminal_hersteld, then runs the
    game from the pane's shell by the command line opdracht, in which
    {spel} stands for the game; t.spel is its pid from then on."""
    t.typ_letterlijk(f"cd {t.map}; stty -g > voor.stty")
    t.typ("Enter")
    lees_af(t, "voor.stty")
    wacht_op_de_shell(t)
    t.typ_letterlijk(opdracht.format(spel=spel()))
    t.typ("Enter")
    t.spel = proces_van_de_shell(t)


def start(t, opdracht="{spel}"):
    typ_spel(t, opdracht)
    t.wacht_op_tekst("stop het spel met escape")
    t.wacht_op(lambda: figuur(t) == EERSTE_CEL, wat="het figuur op zijn eerste cel")
    assert t.eigen_scherm(), "het spel hoort op het alternatieve scherm te staan"


def terminal_hersteld(t, status):
    """After the game: the same terminal settings, a visible cursor, and a
    shell that echoes and runs what is typed."""
    t.wacht_op(lambda: not loopt(t.spel), wat="het einde van het spel")
    # The shell's prompt first, where the cursor is: typed before the shell
    # reads again, the line would be echoed ahead of the prompt.
    t.wacht_op(lambda: t.regels()[int(t.info("#{cursor_y}"))].rstrip().endswith("$"), wat="de prompt van de shell")
    # Typed into the shell: it echoes, and runs it.
    t.typ_letterlijk("echo EXIT=$?; stty -g > na.stty")
    t.wacht_op_tekst("echo EXIT=$?; stty -g > na.stty")
    t.typ("Enter")
    t.wacht_op_tekst(f"\nEXIT={status}")
    voor, na = lees_af(t, "voor.stty"), lees_af(t, "na.stty")
    assert voor == na, f"de terminalinstellingen zijn veranderd: {voor} -> {na}"
    assert t.cursor_zichtbaar(), "de cursor is niet zichtbaar"
    assert not t.eigen_scherm(), "het alternatieve scherm staat nog aan"


def speel(t, opdracht="{spel}", wacht=15):
    """A short game from the shell to Escape: the opening screen, a few
    steps to the right, the closing screen; status 0 and the terminal as it
    was. wacht: the seconds each step may take (an emulator is slow)."""
    start(t, opdracht)
    t.typ("Right")
    t.wacht_op(lambda: figuur_x(t) >= 14, seconden=wacht, wat="naar rechts lopen")
    t.typ("Escape")
    t.wacht_op_tekst(DANK, seconden=wacht)
    terminal_hersteld(t, 0)


class Xterm(Afsluitbaar):
    """xterm on a screen of its own (Xvfb, no window manager), its shell
    typed into from the X server as a player types; the window's name is
    what a taskbar shows. titel is the window's name at the start; shell
    is the pid of xterm's shell."""

    def __init__(self, titel):
        vereist("xterm", "Xvfb", "xdotool")
        self.scherm = Xscherm(1280, 1024)
        # TERM is xterm's own.
        self.xterm = subprocess.Popen(
            ["xterm", "-T", titel, "-geometry", "100x40", "-e", "bash", "--norc", "--noprofile"],
            env=dict(os.environ, DISPLAY=self.scherm.display, LANG="C.UTF-8", PS1="$ ", HISTFILE=""),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.venster = self.scherm.venster("--pid", str(self.xterm.pid))
        self.wacht_op(lambda: self.titel() == titel, "de eigen titel")
        kinderen = f"/proc/{self.xterm.pid}/task/{self.xterm.pid}/children"
        self.wacht_op(lambda: open(kinderen).read().split(), "de shell")
        self.shell = int(open(kinderen).read().split()[0])

    def sluit(self):
        self.xterm.kill()
        self.xterm.wait()
        self.scherm.sluit()

    def titel(self):
        return self.scherm.xdotool("getwindowname", self.venster).strip()

    def typ(self, *toetsen):
        self.scherm.typ(self.venster, *toetsen)

    def typ_letterlijk(self, tekst):
        self.scherm.typ(self.venster, tekst, letterlijk=True)

    def wacht_op(self, voorwaarde, wat, seconden=30):
        wacht_op(voorwaarde, seconden, wat, self.titel)
