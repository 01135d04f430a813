"""A screen of its own for a program that needs an X display (Wine's console
window, WebKit's MiniBrowser): an Xvfb server for as long as the case runs,
without a window manager unless the case asks for one."""

import os
import subprocess

from geval import Afsluitbaar, wacht_op


class Xscherm(Afsluitbaar):
    """A screen of breed x hoog pixels; display is its name for DISPLAY.
    With beheerder, the command of a window manager, that runs on it, as on
    a player's desktop: a window resized from outside then goes through it,
    as a player's resize does."""

    def __init__(self, breed, hoog, beheerder=None):
        lees, schrijf = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(schrijf), "-screen", "0", f"{breed}x{hoog}x24",
                                      "-nolisten", "tcp"], pass_fds=(schrijf,), stderr=subprocess.DEVNULL)
        os.close(schrijf)
        with os.fdopen(lees) as f:
            self.display = ":" + f.readline().strip()
        self.beheerder = None
        if beheerder:
            self.beheerder = subprocess.Popen(beheerder, env=dict(os.environ, DISPLAY=self.display),
                                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # It has taken the screen once it answers for its desktops.
            try:
                wacht_op(lambda: self._xdotool("get_num_desktops").returncode == 0, 30, "de vensterbeheerder",
                         lambda: "")
            except BaseException:
                self.sluit()
                raise

    def sluit(self):
        for proces in (self.beheerder, self.xvfb):
            if proces:
                proces.terminate()
                proces.wait()

    def _xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=self.display),
                              capture_output=True, text=True)

    def xdotool(self, *args):
        return self._xdotool(*args).stdout

    def venster(self, *zoek):
        """The first window xdotool's search finds by zoek, once it is
        shown: a program names its window before it maps it, and keys sent
        to a window not yet mapped are lost."""
        def gevonden():
            return self.xdotool("search", "--onlyvisible", *zoek).split()
        wacht_op(gevonden, 30, "het venster", lambda: "")
        return gevonden()[0]

    def typ(self, venster, *toetsen, letterlijk=False):
        """Keys typed into venster, as xdotool's key names or, letterlijk,
        as text. The focus is asked until the server grants it, so that no
        key goes to another window."""
        wacht_op(lambda: self._xdotool("windowfocus", "--sync", venster).returncode == 0, 30,
                 "de focus op het venster", lambda: "")
        self.xdotool("type" if letterlijk else "key", "--delay", "30", *toetsen)

    def afdruk(self, venster, pad):
        subprocess.run(["import", "-display", self.display, "-window", venster, pad], check=True)
