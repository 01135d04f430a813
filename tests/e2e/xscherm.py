"""A screen of its own for a program that needs an X display (Wine's console
window, WebKit's MiniBrowser): an Xvfb server, without a window manager,
for as long as the case runs."""

import os
import subprocess

from geval import Afsluitbaar


class Xscherm(Afsluitbaar):
    """A screen of breed x hoog pixels; display is its name for DISPLAY."""

    def __init__(self, breed, hoog):
        lees, schrijf = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(schrijf), "-screen", "0", f"{breed}x{hoog}x24",
                                      "-nolisten", "tcp"], pass_fds=(schrijf,), stderr=subprocess.DEVNULL)
        os.close(schrijf)
        with os.fdopen(lees) as f:
            self.display = ":" + f.readline().strip()

    def sluit(self):
        self.xvfb.terminate()
        self.xvfb.wait()

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=self.display),
                              capture_output=True, text=True).stdout

    def afdruk(self, venster, pad):
        subprocess.run(["import", "-display", self.display, "-window", venster, pad], check=True)
