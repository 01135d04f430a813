"""The game on the Linux console itself: Debian's kernel booted in QEMU (no
KVM needed), the game on tty1 of its VGA text console, the screen read from
/dev/vcsa1 and the keys typed through QEMU's monitor (sendkey), as a player
at that console would press them.

Usage: linuxconsole.py VENTJE CASE
  utf8     C.UTF-8: walls as the block glyph, the figure walks, Escape
           leaves the two result lines and status 0
  ascii    LANG=C: walls as an ASCII look-alike, not the letters the
           line-drawing set would show here

The guest is a small initramfs: busybox, the game and the libraries ldd
names. Its init starts the game on tty1 and copies /dev/vcsa1 to the
second serial port (base64, framed) whenever it changes; the first serial
port has the kernel's messages. Needs qemu-system-x86 (qemu-system-x86_64),
a kernel in /boot (linux-image-amd64), busybox (busybox-static) and cpio;
status 77 where one is missing."""

import base64
import glob
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

from geval import draai, overslaan
from schermen import DANK, EERSTE_CEL, SCORE, bovenmuren

BUSYBOX = "/bin/busybox"

# Each cell of /dev/vcsa1 is a glyph's index in the VGA font (code page
# 437) and its attribute. The kernel shows a character outside the font
# through its default map: the figure, ¤, as ☼ (0x0F).
WANDBLOK = 0xB2  # ▓
FIGUUR_UTF8 = 0x0F  # ☼

INIT = r"""#!/bin/busybox sh
/bin/busybox --install -s /bin
mount -t proc proc /proc
mount -t sysfs sys /sys
mount -t devtmpfs dev /dev
echo "init: het spel op tty1"
# The game in a session of its own on tty1, as from a login shell; its
# status, and whether the tty's settings are as they were before it.
setsid -c sh -c 'stty -g > /voor; env -i PATH=/bin HOME=/ TERM=linux {omgeving} /spel/ventje; s=$?
  stty -g > /na; if cmp -s /voor /na; then echo "$s gelijk"; else echo "$s anders"; fi > /status' \
  <> /dev/tty1 >&0 2>&0 &
# The screen out through ttyS1 whenever it changes; once the game has
# ended, the last screen and its status, then power off.
stty -F /dev/ttyS1 raw -echo
while :; do
  klaar=
  [ -f /status ] && klaar=1
  cat /dev/vcsa1 > /nu
  if ! cmp -s /nu /vorig; then
    echo SCHERM; base64 /nu; echo EINDE
    mv /nu /vorig
  fi
  if [ -n "$klaar" ]; then echo "STATUS $(cat /status)"; break; fi
  usleep 50000
done > /dev/ttyS1
sync
poweroff -f
"""


def kernel():
    kernels = sorted(glob.glob("/boot/vmlinuz-*"))
    if not kernels or not os.access(kernels[-1], os.R_OK):
        overslaan("geen leesbare kernel in /boot (linux-image-amd64)")
    return kernels[-1]


def bibliotheken(programma):
    """The shared libraries a program loads, the loader included, as ldd
    names them; none for a static program."""
    uit = subprocess.run(["ldd", programma], capture_output=True, text=True).stdout
    return re.findall(r"(/\S+) \(0x", uit)


def initramfs(map_, spel, omgeving):
    """A newc cpio archive: busybox, the game, their libraries, the C.UTF-8
    locale and the init script."""
    wortel = os.path.join(map_, "wortel")
    for sub in ("bin", "spel", "proc", "sys", "dev"):
        os.makedirs(os.path.join(wortel, sub))
    shutil.copy(BUSYBOX, os.path.join(wortel, "bin/busybox"))
    shutil.copy(spel, os.path.join(wortel, "spel/ventje"))
    for bibliotheek in set(bibliotheken(spel) + bibliotheken(BUSYBOX)):
        doel = os.path.join(wortel, bibliotheek.lstrip("/"))
        os.makedirs(os.path.dirname(doel), exist_ok=True)
        shutil.copy(bibliotheek, doel)
    for locale in glob.glob("/usr/lib/locale/C.utf8"):
        shutil.copytree(locale, os.path.join(wortel, locale.lstrip("/")))
    init = os.path.join(wortel, "init")
    with open(init, "w") as f:
        f.write(INIT.replace("{omgeving}", omgeving))
    os.chmod(init, 0o755)
    archief = os.path.join(map_, "initramfs.cpio")
    bestanden = subprocess.run(["find", "."], cwd=wortel, capture_output=True, check=True).stdout
    with open(archief, "wb") as f:
        subprocess.run(["cpio", "-o", "-H", "newc", "--quiet"], cwd=wortel, input=bestanden, stdout=f, check=True)
    return archief


class Scherm:
    """One read of /dev/vcsa1: its size, the cursor, and every cell as
    (glyph, attribute)."""

    def __init__(self, data):
        self.rijen, self.kolommen = data[0], data[1]
        self.cursor = (data[2], data[3])
        cellen = data[4:]
        self.cellen = [[(cellen[2 * (y * self.kolommen + x)], cellen[2 * (y * self.kolommen + x) + 1])
                        for x in range(self.kolommen)] for y in range(self.rijen)]

    def glyph(self, x, y):
        return self.cellen[y][x][0]

    def regels(self):
        """The screen as text; a glyph outside printable ASCII as its code
        page 437 character."""
        def teken(g):
            return chr(g) if 0x20 <= g < 0x7F else bytes([g]).decode("cp437")
        return ["".join(teken(g) for g, _ in rij) for rij in self.cellen]

    def tekst(self):
        return "\n".join(r.rstrip() for r in self.regels())

    def figuur(self, glyph):
        for y in range(13, 30):
            for x in range(11, 60):
                if self.glyph(x, y) == glyph:
                    return (x, y)
        return None


class Qemu:
    def __init__(self, spel, omgeving):
        if not shutil.which("qemu-system-x86_64"):
            overslaan("qemu-system-x86_64 ontbreekt (qemu-system-x86)")
        if not os.path.exists(BUSYBOX):
            overslaan("busybox ontbreekt (busybox-static)")
        if not shutil.which("cpio"):
            overslaan("cpio ontbreekt")
        self.map = tempfile.mkdtemp(prefix="ventje-qemu-")
        self.data = os.path.join(self.map, "scherm.txt")
        self.log = os.path.join(self.map, "kernel.txt")
        self.monitor_pad = os.path.join(self.map, "monitor")
        archief = initramfs(self.map, spel, omgeving)
        # vga=0x0f01: the VGA text mode of 80 x 50 cells, for the game needs
        # 66 x 31. The kernel's messages go to ttyS0, not to the screen.
        self.proces = subprocess.Popen(
            ["qemu-system-x86_64", "-m", "512", "-display", "none", "-vga", "std", "-no-reboot",
             "-kernel", kernel(), "-initrd", archief,
             "-append", "console=ttyS0 vga=0x0f01 panic=-1 quiet",
             "-serial", "file:" + self.log, "-serial", "file:" + self.data,
             "-monitor", f"unix:{self.monitor_pad},server=on,wait=off"],
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.monitor = None
        self.gelezen, self.rest, self.laatste, self.uitslag = 0, b"", None, None

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if self.monitor:
            self.monitor.close()
        if self.proces.poll() is None:
            self.proces.kill()
        self.proces.wait()
        shutil.rmtree(self.map, ignore_errors=True)

    def _lees(self):
        """Takes in what the guest has sent since the last read: the newest
        whole screen, and the game's status once it has ended."""
        if not os.path.exists(self.data):
            return
        with open(self.data, "rb") as f:
            f.seek(self.gelezen)
            nieuw = f.read()
        self.gelezen += len(nieuw)
        self.rest += nieuw.replace(b"\r", b"")
        stukken = re.findall(rb"SCHERM\n(.*?)EINDE\n", self.rest, re.S)
        if stukken:
            self.laatste = Scherm(base64.b64decode(stukken[-1]))
        gevonden = re.search(rb"STATUS (\d+) (\w+)\n", self.rest)
        if gevonden:
            self.uitslag = (int(gevonden.group(1)), gevonden.group(2).decode())
        einde = self.rest.rfind(b"EINDE\n")
        if einde >= 0:
            self.rest = self.rest[einde + len(b"EINDE\n"):]

    def scherm(self):
        """The newest whole screen the guest has sent, or None."""
        self._lees()
        return self.laatste

    def status(self):
        """Once the game has ended: its status, and "gelijk" where the tty's
        settings are as they were before it, else "anders"."""
        self._lees()
        return self.uitslag

    def geldt_binnen(self, voorwaarde, seconden):
        """Polls until the condition holds, or the time is up, or QEMU has
        ended."""
        eind = time.monotonic() + seconden
        while time.monotonic() < eind:
            if voorwaarde():
                return True
            if self.proces.poll() is not None:
                return voorwaarde()
            time.sleep(0.1)
        return False

    def faal(self, wat):
        """Fails, with the screen and the tail of the kernel's and init's
        messages."""
        scherm = self.scherm()
        kernel_log = open(self.log, errors="replace").read()[-3000:] if os.path.exists(self.log) else ""
        raise AssertionError(f"{wat}; scherm:\n{scherm.tekst() if scherm else '(nog geen)'}\n"
                             f"kernel en init:\n{kernel_log}")

    def wacht_op(self, voorwaarde, wat, seconden=120):
        if not self.geldt_binnen(voorwaarde, seconden):
            self.faal(f"{wat} niet gehaald binnen {seconden} s")

    def _monitor(self, opdracht):
        if not self.monitor:
            self.monitor = socket.socket(socket.AF_UNIX)
            self.monitor.connect(self.monitor_pad)
            self.monitor.settimeout(10)
        self.monitor.sendall(opdracht.encode() + b"\n")
        # The monitor echoes the command and gives its prompt when done.
        ontvangen = b""
        while not ontvangen.endswith(b"(qemu) ") or opdracht.encode() not in ontvangen:
            ontvangen += self.monitor.recv(4096)
        return ontvangen

    def toets(self, naam):
        self._monitor("sendkey " + naam)

    def schermafdruk(self, png):
        ppm = os.path.join(self.map, "scherm.ppm")
        self._monitor("screendump " + ppm)
        self.wacht_op(lambda: os.path.exists(ppm) and os.path.getsize(ppm) > 0, "de schermafdruk")
        # The VGA text mode's 720 x 400 pixels fill a 4:3 screen: taller
        # pixels, as a monitor shows them, at twice the width.
        subprocess.run(["convert", ppm, "-scale", "1440x1080!", png], check=True)


def tekst_bevat(q, tekst):
    return lambda: (q.scherm() is not None) and tekst in q.scherm().tekst()


def start(q):
    """Waits for the whole opening screen."""
    q.wacht_op(tekst_bevat(q, "stop het spel met escape"), "het openingsscherm", seconden=150)
    scherm = q.scherm()
    assert (scherm.kolommen, scherm.rijen) == (80, 50), (scherm.kolommen, scherm.rijen)
    return scherm


def einde(q):
    """Escape, then status 0, the tty as it was, and the two result lines on
    the cleared screen (the Linux console has no alternate screen): in the
    game's colours on the console's own black, all else grey on black."""
    q.toets("esc")
    q.wacht_op(lambda: q.status() is not None, "het einde van het spel")
    assert q.status() == (0, "gelijk"), q.status()
    tekst = q.scherm().tekst()
    kleuren = {attribuut for rij in q.scherm().cellen for _, attribuut in rij}
    assert all(k & 0xF0 == 0 for k in kleuren), f"{sorted(hex(k) for k in kleuren)}:\n{tekst}"
    scherm = q.scherm()
    for rij, woorden in zip(scherm.cellen, scherm.regels()):
        woorden = woorden.strip()
        gekleurd = {a for glyph, a in rij if glyph != 0x20}
        assert gekleurd <= {0x07} or woorden.startswith((SCORE, DANK)), f"{woorden}: {sorted(map(hex, gekleurd))}"
        assert 0x07 not in gekleurd or not woorden.startswith(SCORE), "de uitslag in de kleur van het spel"
    regels = [r.strip() for r in tekst.split("\n") if r.strip()]
    assert len(regels) == 2, tekst
    assert re.fullmatch(re.escape(SCORE) + r"\d+", regels[0]), tekst
    assert regels[1] == DANK, tekst


def test_utf8():
    with Qemu(VENTJE, "LANG=C.UTF-8") as q:
        scherm = start(q)
        muren = [scherm.cellen[y][x] for x, y in bovenmuren()]
        assert all(cel == (WANDBLOK, 0x0F) for cel in muren), scherm.tekst()
        q.wacht_op(lambda: q.scherm().figuur(FIGUUR_UTF8) == EERSTE_CEL, "het figuur op zijn eerste cel")
        x, y = q.scherm().figuur(FIGUUR_UTF8)
        assert q.scherm().cellen[y][x][1] == 0x0E, hex(q.scherm().cellen[y][x][1])  # yellow on black
        q.toets("right")
        # The pace as the screen shows it, a figure, not a check: the guest
        # sends the screen when it changes, at most every 50 ms.
        q.wacht_op(lambda: (q.scherm().figuur(FIGUUR_UTF8) or (0, 0))[0] >= 12, "naar rechts lopen")
        begin = time.monotonic()
        q.wacht_op(lambda: (q.scherm().figuur(FIGUUR_UTF8) or (0, 0))[0] >= 32, "twintig cellen naar rechts")
        print(f"tempo: {20 / (time.monotonic() - begin):.1f} cellen per seconde")
        # Nothing here could take the game up again after a stop (the shell
        # that started it has no job control), so Ctrl+Z leaves it playing.
        # A key that comes while the game takes the terminal back is
        # flushed with the rest of the input, so the arrow is pressed again
        # as a player would, until the figure turns.
        q.toets("ctrl-z")
        for keer in range(1, 6):
            q.toets("down")
            if q.geldt_binnen(lambda: (q.scherm().figuur(FIGUUR_UTF8) or (0, 0))[1] >= 16, 2):
                break
        else:
            q.faal("niet naar beneden na Ctrl+Z en vijf keer omlaag")
        print(f"naar beneden na Ctrl+Z: {keer} keer gedrukt")
        einde(q)


def test_ascii():
    # The line-drawing set does not show on the Linux console in UTF-8
    # mode: switched to, it leaves its letters ('a' for the checkerboard).
    with Qemu(VENTJE, "LANG=C") as q:
        scherm = start(q)
        muren = [scherm.glyph(x, y) for x, y in bovenmuren()]
        assert len(set(muren)) == 1, scherm.tekst()
        muur = chr(muren[0])
        assert 0x21 <= muren[0] < 0x7F and not muur.isalnum(), f"muren als {muur!r}:\n{scherm.tekst()}"
        q.wacht_op(lambda: q.scherm().figuur(ord("*")) == EERSTE_CEL, "het figuur als * op zijn eerste cel")
        einde(q)


if __name__ == "__main__":
    VENTJE = os.path.abspath(sys.argv[1])
    draai(globals())
