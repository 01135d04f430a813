"""Drives the real game in a real terminal: tmux runs it, send-keys types,
capture-pane reads the screen. Every wait is on a condition, with a generous
deadline, so a slow machine makes a test slower, not flaky."""

import os
import re
import shutil
import subprocess
import sys
import time
import uuid

OVERSLAAN = 77  # CTest's skip code


class Tijdslimiet(AssertionError):
    pass


def wacht_op(voorwaarde, seconden, wat, scherm):
    """Polls until the condition holds; on a time-out, says what the screen
    (scherm(), as text) showed."""
    eind = time.monotonic() + seconden
    while time.monotonic() < eind:
        if voorwaarde():
            return
        time.sleep(0.05)
    raise Tijdslimiet(f"{wat} niet gehaald binnen {seconden} s; scherm:\n{scherm()}")


class Tmux:
    def __init__(self, kolommen=100, rijen=40, omgeving=(), opdracht=None, opties=()):
        """A shell in a fresh tmux server, or, with opdracht, that command
        as the pane's own (run by sh -c, as a launcher would). opties are
        tmux options (name, value) set before anything runs."""
        if not shutil.which("tmux"):
            print("tmux ontbreekt: overgeslagen")
            sys.exit(OVERSLAAN)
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
        if not opdracht:
            self.wacht_op(lambda: "$" in self.tekst())

    def _tmux(self, *args):
        return subprocess.run(["tmux", "-L", self.socket] + list(args), check=True,
                              capture_output=True, text=True).stdout

    def sluit(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"], capture_output=True)
        shutil.rmtree(self.map, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *fout):
        self.sluit()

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

    def bewaar_uitvoer(self, pad):
        """From now on every byte the pane's program writes also goes to pad."""
        self._tmux("pipe-pane", "-O", "cat > " + pad)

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
    pad = os.environ.get("VENTJE") or (sys.argv[1] if len(sys.argv) > 1 else "build/ventje")
    return os.path.abspath(pad)
