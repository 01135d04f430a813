"""The window's title in the terminals Debian ships besides xterm, each on a
screen of its own (Xvfb, no window manager), its shell typed into from the
X server as a player types. Usage: terminals.py VENTJE CASE
A case whose terminal is not installed is skipped (77), naming it."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import termios

from e2e import EIGEN_TITEL, TITEL
from geval import draai, vereist, wacht_op
from terminal import Xterm, loopt, proces_stat, proces_van_de_shell, spel, voorgrond, wacht_op_de_shell
from xscherm import Xscherm


def nakomelingen(pid):
    """Every process descended from pid, nearest first."""
    kinderen = {}
    for naam in os.listdir("/proc"):
        if naam.isdigit():
            try:
                kinderen.setdefault(int(proces_stat(naam)[1]), []).append(int(naam))
            except (OSError, ValueError):
                pass  # ended meanwhile
    gevonden, rij = [], [pid]
    while rij:
        for kind in sorted(kinderen.get(rij.pop(0), [])):
            gevonden.append(kind)
            rij.append(kind)
    return gevonden


def eigen_terminal(pid):
    """The path of process pid's controlling terminal, a pseudo-terminal
    (its standard descriptors may lead elsewhere: the toolkit's own)."""
    tty_nr = int(open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()[4])
    major, minor = (tty_nr >> 8) & 0xFFF, (tty_nr & 0xFF) | ((tty_nr >> 12) & 0xFFF00)
    assert 136 <= major <= 143, f"geen pseudo-terminal: {major}:{minor}"
    return f"/dev/pts/{(major - 136) * 256 + minor}"


def rauw(pid):
    """Whether the terminal process pid runs in is in raw mode (no echo,
    no line editing): the game has taken it and reads keys."""
    tty = os.open(eigen_terminal(pid), os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
    try:
        lflag = termios.tcgetattr(tty)[3]
    finally:
        os.close(tty)
    return not lflag & (termios.ECHO | termios.ICANON)


class Venster(Xterm):
    """A terminal emulator in xterm's place, typed into and its window's
    name read as xterm's are, on a screen of its own, running bash; HOME is a
    folder of its own, so no settings of the machine's user count. The game
    is found by pid: the shell among the terminal's descendants, and the
    game as the foreground process group of the shell's terminal."""

    def __init__(self, opdracht, bestanden=None):
        vereist(opdracht[0], "Xvfb", "xdotool", "bash")
        self.thuis = tempfile.mkdtemp(prefix="ventje-terminal-")
        for pad, tekst in (bestanden or {}).items():
            os.makedirs(os.path.dirname(os.path.join(self.thuis, pad)), exist_ok=True)
            with open(os.path.join(self.thuis, pad), "w") as f:
                f.write(tekst)
        self.scherm = Xscherm(1280, 1024)
        omgeving = {n: w for n, w in os.environ.items() if n not in ("TERM", "KONSOLE_VERSION", "TMUX", "VTE_VERSION")}
        omgeving.update(DISPLAY=self.scherm.display, HOME=self.thuis, XDG_CONFIG_HOME=os.path.join(self.thuis, ".config"),
                        XDG_DATA_HOME=os.path.join(self.thuis, ".local", "share"), LANG="C.UTF-8", PS1="$ ",
                        HISTFILE="")
        self.proces = subprocess.Popen(opdracht, env=omgeving, cwd=self.thuis, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL, start_new_session=True)
        self.shell = None
        try:
            wacht_op(self.vind_shell, 60, "de shell van de terminal", lambda: "")
            self.venster = self.scherm.venster("--pid", str(self.proces.pid))
        except BaseException:
            self.sluit()
            raise

    def vind_shell(self):
        """The shell: leads a session on a terminal, and runs a program of
        its own (a child the terminal forked runs the terminal's until it
        starts the shell)."""
        terminal = os.readlink(f"/proc/{self.proces.pid}/exe")
        for pid in nakomelingen(self.proces.pid):
            try:
                velden = proces_stat(pid)  # [3] the session, [4] its terminal
                if int(velden[3]) == pid and int(velden[4]) != 0 and os.readlink(f"/proc/{pid}/exe") != terminal:
                    self.shell = pid
                    return True
            except (OSError, ValueError):
                pass  # ended meanwhile
        return False

    def sluit(self):
        """The game (its process group) if it still runs, the shell, and the
        terminal with whatever it started in its own group."""
        groepen = []
        if self.shell:
            try:
                groep = voorgrond(self.shell)
                if groep > 1:
                    groepen.append(-groep)
                groepen.append(self.shell)
            except (OSError, ValueError):
                pass  # the shell has ended
        groepen.append(-self.proces.pid)
        for pid in groepen:
            try:
                os.kill(pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass
        self.proces.wait()
        self.scherm.sluit()
        shutil.rmtree(self.thuis, ignore_errors=True)

    def omgeving(self, naam):
        """A variable of the shell's environment, as the terminal set it."""
        with open(f"/proc/{self.shell}/environ", "rb") as f:
            for paar in f.read().decode().split("\0"):
                if paar.startswith(naam + "="):
                    return paar[len(naam) + 1:]
        return None


def speel(venster, term, titel_tijdens):
    """In a terminal that calls itself term: the player's own title set
    from the shell; the game played, its window titled titel_tijdens
    meanwhile; Escape, and the player's title back."""
    assert venster.omgeving("TERM") == term, venster.omgeving("TERM")
    venster.typ_letterlijk(f"printf '\\033]0;{EIGEN_TITEL}\\007'")
    venster.typ("Return")
    venster.wacht_op(lambda: EIGEN_TITEL in venster.titel(), "de eigen titel")
    wacht_op_de_shell(venster)
    venster.typ_letterlijk(spel())
    venster.typ("Return")
    pid = proces_van_de_shell(venster)
    venster.wacht_op(lambda: titel_tijdens in venster.titel(), f"de titel {titel_tijdens!r} tijdens het spel")
    # Where the title stays the player's it says nothing of the game yet: a
    # key typed before the game takes the terminal is dropped as it does.
    venster.wacht_op(lambda: rauw(pid), "de terminal in raw mode")
    venster.typ("Escape")
    venster.wacht_op(lambda: not loopt(pid), "het einde van het spel")
    venster.wacht_op(lambda: EIGEN_TITEL in venster.titel() and TITEL not in venster.titel(), "de eigen titel na het spel")


def test_titel_konsole():
    # Konsole keeps no title stack: the game leaves the title alone, also
    # where the window shows the title a program sets (%w).
    profiel = "\n".join(("[General]", "Name=ventje", "Parent=FALLBACK/", "Command=/bin/bash --norc --noprofile",
                         "LocalTabTitleFormat=%w", "RemoteTabTitleFormat=%w", "TerminalColumns=100",
                         "TerminalRows=40", ""))
    with Venster(["konsole", "--nofork", "--profile", "ventje"],
                 {".local/share/konsole/ventje.profile": profiel}) as venster:
        assert venster.omgeving("KONSOLE_VERSION"), "Konsole hoort KONSOLE_VERSION te zetten"
        speel(venster, "xterm-256color", EIGEN_TITEL)


def test_titel_alacritty():
    # Alacritty's own TERM, which it takes where its terminfo entry is
    # installed (ncurses-term), and its title stack.
    with Venster(["alacritty", "-o", "env.TERM=alacritty", "-o", "window.dimensions.columns=100",
                  "-o", "window.dimensions.lines=40", "-e", "bash", "--norc", "--noprofile"]) as venster:
        speel(venster, "alacritty", TITEL)


def test_titel_kitty():
    # Without kitty's shell integration, which titles the window itself.
    with Venster(["kitty", "-o", "shell_integration=disabled", "-o", "initial_window_width=100c",
                  "-o", "initial_window_height=40c", "bash", "--norc", "--noprofile"]) as venster:
        speel(venster, "xterm-kitty", TITEL)


def test_titel_xfce4_terminal():
    # A VTE terminal, as GNOME Terminal is.
    with Venster(["xfce4-terminal", "--disable-server", "--geometry=100x40", "-x", "bash", "--norc",
                  "--noprofile"]) as venster:
        speel(venster, "xterm-256color", TITEL)


if __name__ == "__main__":
    os.environ["VENTJE"] = os.path.abspath(sys.argv[1])
    draai(globals())
