"""The game as a player meets it in a terminal (tmux). Usage: e2e.py VENTJE CASE
VENTJE is the game's command line (a cross build's has the emulator first)."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from geval import draai, overslaan
from schermen import (DANK, DANK_PLEK, EERSTE_CEL, NODIG_REGEL, SCORE, SCORE_PLEK, TIK, controleer_openingsscherm, controleer_slotscherm,
                      figuur, figuur_x, figuur_y)
from terminal import (Tmux, Xterm, lees_af, loopt, proces_stat, proces_van_de_shell, speel, spel, start,
                      terminal_hersteld, typ_spel, wacht_op_de_shell)


def effen(t):
    """Every cell of the window has the console's black background: no
    cell is left in the terminal's own colours."""
    for y, rij in enumerate(t.cellen()):
        for x, (teken, voor, achter) in enumerate(rij):
            assert achter == "40", f"cel {x},{y}: {(teken, voor, achter)}"
            assert voor != "", f"cel {x},{y} in de voorgrond van de terminal"


def test_openingsscherm():
    with Tmux(100, 40) as t:
        start(t)
        controleer_openingsscherm(t.cellen())
        assert not t.cursor_zichtbaar(), "de cursor hoort verborgen te zijn"
        t.typ("Escape")
        terminal_hersteld(t, 0)


def test_effen_venster():
    # Wider than the buffer: the columns beyond it are the window's
    # background, in the console's colours like every other cell.
    with Tmux(120, 40) as t:
        start(t)
        effen(t)
        t.typ("Right")
        t.wacht_op(lambda: figuur_x(t) >= 16, wat="naar rechts lopen")
        t.typ("Down")
        t.wacht_op(lambda: figuur_y(t) >= 16, wat="naar beneden lopen")
        effen(t)  # the trail too
        t.typ("Escape")
        t.wacht_op_tekst(DANK)
        effen(t)
        terminal_hersteld(t, 0)


def test_spelen():
    with Tmux(100, 40) as t:
        t.typ_letterlijk("echo van de shell")
        t.typ("Enter")
        start(t)
        t.typ("Right")
        t.wacht_op(lambda: figuur_x(t) >= 15, wat="naar rechts lopen")
        t.typ("Down")
        t.wacht_op(lambda: figuur_y(t) >= 16, wat="naar beneden lopen")
        t.typ("Space")

        def staat_stil():
            eerst = figuur(t)
            time.sleep(3.5 * TIK)  # over three ticks: a walking figure moves
            return eerst is not None and figuur(t) == eerst
        t.wacht_op(staat_stil, wat="stilstaan")
        t.typ("Escape")
        t.wacht_op_tekst(DANK)
        controleer_slotscherm(t.regels())
        terminal_hersteld(t, 0)
        # Back on the player's own screen: what the shell showed before the
        # game is still there, and the closing screen follows it as it
        # stood, each line at its column and the empty rows between, in
        # its colours, with the prompt after it.
        regels = [r.rstrip() for r in t.regels()]
        shell = regels.index("van de shell")
        score = next(i for i, r in enumerate(regels) if r.lstrip().startswith(SCORE))
        assert shell < score, t.tekst()
        controleer_slotscherm(regels[score - SCORE_PLEK[1]:])
        dank = score + DANK_PLEK[1] - SCORE_PLEK[1]
        assert regels[dank + 1].startswith("$ echo EXIT=$?"), t.tekst()
        tekst = t.cellen()[score][SCORE_PLEK[0]:SCORE_PLEK[0] + len(SCORE)]
        # In its colours as the game drew it, its own black behind it: it
        # reads on a light theme as on a dark one.
        assert all(c[1] not in ("", "37") and c[2] == "40" for c in tekst), ("de uitslag in zijn eigen kleur", tekst)
        assert all(c == (" ", "", "") for c in t.cellen()[score][:SCORE_PLEK[0]]), "links ervan gewone spaties"


def test_ctrl_c():
    with Tmux(100, 40) as t:
        start(t)
        t.typ("Right")
        t.typ("C-c")
        terminal_hersteld(t, 130)


def test_signalen():
    # Including crash signals: the terminal comes back, then the process
    # dies of the signal as it would have. Under an emulator the signal
    # goes to the emulator first: qemu-user 10 passes no SIGABRT sent from
    # outside on to the program it runs, but dies of it itself (7 did), so
    # there that one is left out; the game's handler is the same code as
    # natively, where it is checked.
    seinen = [("TERM", 143), ("HUP", 129), ("QUIT", 131), ("SEGV", 139), ("ABRT", 134)]
    if os.environ.get("VENTJE_ONDER_EMULATOR"):
        seinen.remove(("ABRT", 134))
    for sein, status in seinen:
        with Tmux(100, 40) as t:
            start(t)
            os.kill(t.spel, getattr(signal, "SIG" + sein))
            terminal_hersteld(t, status)


def test_ctrl_z_en_fg():
    with Tmux(100, 40) as t:
        start(t)
        t.typ("C-z")
        t.wacht_op_tekst("Stopped")
        t.typ_letterlijk("stty -g > gestopt.stty")
        t.typ("Enter")
        assert lees_af(t, "gestopt.stty") == lees_af(t, "voor.stty"), "de terminal is niet hersteld tijdens de stop"
        assert t.cursor_zichtbaar()
        assert not t.eigen_scherm(), "tijdens de stop hoort de shell zijn eigen scherm te hebben"
        t.typ_letterlijk("clear; fg")
        t.typ("Enter")
        # The screen comes back whole, and the game still plays.
        t.wacht_op_tekst("stop het spel met escape")
        t.wacht_op(lambda: figuur(t) == EERSTE_CEL, wat="het figuur terug")
        assert "Stopped" not in t.tekst()
        assert t.eigen_scherm()
        t.typ("Right")
        t.wacht_op(lambda: figuur_x(t) >= 14, wat="lopen na fg")
        t.typ("Escape")
        t.wacht_op_tekst(DANK)
        terminal_hersteld(t, 0)


def test_venstergrootte():
    with Tmux(100, 40) as t:
        start(t)
        t.formaat(60, 20)
        t.wacht_op_tekst(NODIG_REGEL)
        t.wacht_op_tekst("nu: 60 x 20.")
        t.formaat(100, 40)
        t.wacht_op_tekst("stop het spel met escape")
        t.wacht_op(lambda: figuur(t) is not None, wat="het figuur terug")
        assert "Nodig" not in t.tekst()
        regels = t.regels()
        assert regels[12].strip() == "▓" * 51 and regels[30].strip() == "▓" * 51, t.tekst()
        t.typ("Escape")
        terminal_hersteld(t, 0)


def test_toetsen_na_escape():
    with Tmux(100, 40) as t:
        # Something in the history that an Up arrow spilling into the
        # shell would bring back.
        t.typ_letterlijk("echo geschiedenis")
        t.typ("Enter")
        start(t)
        t.typ("Escape", "Up", "Up", "Left", "x")
        t.wacht_op(lambda: not loopt(t.spel), wat="het einde van het spel")

        def prompt():
            regels = [r.strip() for r in t.regels()]
            return DANK in regels and regels[regels.index(DANK) + 1]
        t.wacht_op(lambda: prompt() == "$", wat="de prompt")
        t.typ_letterlijk("echo klaar")
        t.typ("Enter")
        t.wacht_op_tekst("\nklaar")
        assert prompt() == "$ echo klaar", t.tekst()


def test_geen_terminal():
    begin = time.monotonic()
    uit = subprocess.run([spel()], stdin=subprocess.DEVNULL, capture_output=True, timeout=10)
    assert uit.returncode == 1, uit.returncode
    assert b"terminal" in uit.stderr and len(uit.stderr.strip().split(b"\n")) == 1, uit.stderr
    assert uit.stdout == b"", uit.stdout
    assert time.monotonic() - begin < 5


def test_domme_terminal():
    # A terminal that cannot move the cursor: one line, status 1, and the
    # terminal untouched.
    with Tmux(100, 40, ("TERM=dumb",)) as t:
        t.typ_letterlijk(f"cd {t.map}; stty -g > voor.stty; {spel()} 2> fout.txt; echo EXIT=$?; stty -g > na.stty")
        t.typ("Enter")
        t.wacht_op_tekst("\nEXIT=1")
        assert lees_af(t, "voor.stty") == lees_af(t, "na.stty")
        fout = lees_af(t, "fout.txt")
        assert "TERM=dumb" in fout and fout.count("\n") == 1, fout
        assert not t.eigen_scherm()


def test_vasthouden():
    # A held key repeats about 30 times a second, three times the tick: the
    # repeats must not pile up behind the tick.
    with Tmux(100, 40) as t:
        start(t)
        for _ in range(60):
            t.typ("Right")
            time.sleep(1 / 30)
        rij = figuur(t)[1]
        begin = time.monotonic()
        t.typ("Down")
        t.wacht_op(lambda: figuur_y(t) > rij, wat="naar beneden na het vasthouden")
        vertraging = time.monotonic() - begin
        print(f"Down na 60 keer Right: {vertraging * 1000:.0f} ms")
        assert vertraging < 0.5, vertraging
        t.typ("Escape")
        terminal_hersteld(t, 0)


def test_eigen_opdracht_en_ctrl_z():
    # The game as the terminal's own command (a launcher, xterm -e, exec):
    # nothing can stop it, so Ctrl+Z must leave it playing.
    status = "/tmp/ventje-status-" + str(os.getpid())
    with Tmux(100, 40, opdracht=f"{spel()}; echo $? > {status}", opties=(("remain-on-exit", "on"),)) as t:
        t.wacht_op_tekst("stop het spel met escape")
        t.wacht_op(lambda: figuur(t) == EERSTE_CEL, wat="het figuur op zijn eerste cel")
        t.typ("Right")
        t.wacht_op(lambda: figuur_x(t) >= 14, wat="naar rechts lopen")
        t.typ("C-z")
        t.typ("Down")
        t.wacht_op(lambda: figuur_y(t) >= 16, wat="naar beneden na Ctrl+Z")
        assert t.rauw() and t.eigen_scherm() and not t.cursor_zichtbaar()
        t.typ("Escape")
        t.wacht_op_tekst(DANK)
        t.wacht_op(lambda: os.path.exists(status) and open(status).read().endswith("\n"), wat="de status")
    uitslag = open(status).read().strip()
    os.remove(status)
    assert uitslag == "0", uitslag
    # The shell above ran without job control, so nothing could stop the
    # game there either. Now with exec: the game itself is the pane's
    # process, as tmux new 'exec ventje' runs it.
    with Tmux(100, 40, opdracht=f"exec {spel()}", opties=(("remain-on-exit", "on"),)) as t:
        t.wacht_op(lambda: figuur(t) == EERSTE_CEL, wat="het figuur op zijn eerste cel")
        t.typ("C-z")
        t.typ("Right")
        t.wacht_op(lambda: figuur_x(t) >= 14, wat="naar rechts na Ctrl+Z")
        t.typ("Escape")
        t.wacht_op(lambda: t.info("#{pane_dead}") == "1", wat="het einde van het spel")
        assert t.info("#{pane_dead_signal}") == "", t.info("#{pane_dead_signal}")


def test_genegeerd_sein():
    # A signal ignored by whoever started the game stays ignored.
    with Tmux(100, 40) as t:
        typ_spel(t, "sh -c \"trap '' INT; exec {spel}\"")
        t.wacht_op(lambda: figuur(t) == EERSTE_CEL, wat="het figuur op zijn eerste cel")
        t.typ("C-c")
        t.typ("Right")
        t.wacht_op(lambda: figuur_x(t) >= 14, wat="lopen na Ctrl+C")
        t.typ("Escape")
        terminal_hersteld(t, 0)


def test_zonder_alternatief_scherm():
    # The Linux console, GNU screen and tmux with alternate-screen off have
    # no screen of the game's own: the drawing is wiped, in the terminal's
    # own colours, and the result is left once, in the game's.
    for term in ("screen", "linux"):
        with Tmux(100, 40, (f"TERM={term}",), opties=(("alternate-screen", "off"),)) as t:
            typ_spel(t)
            t.wacht_op(lambda: figuur(t) == EERSTE_CEL, wat="het figuur op zijn eerste cel")
            t.typ("Escape")
            t.wacht_op(lambda: not loopt(t.spel), wat="het einde van het spel")
            t.wacht_op(lambda: t.regels()[-1].startswith("$") or "$" in t.tekst().rstrip().split("\n")[-1],
                       wat="de prompt")
            tekst = t.tekst()
            assert tekst.count(SCORE) == 1, tekst
            assert tekst.count(DANK) == 1, tekst
            assert "Legende" not in tekst and "▓" not in tekst, tekst
            uitslag = [i for i, r in enumerate(t.regels()) if r.strip().startswith((SCORE, DANK))]
            for y, rij in enumerate(t.cellen()):
                for x, (teken, voor, achter) in enumerate(rij):
                    if y in uitslag and teken != " ":
                        assert achter == "40", f"TERM={term}, cel {x},{y}: {(teken, voor, achter)}"
                    elif y not in uitslag:
                        assert achter == "", f"TERM={term}, cel {x},{y}: {(teken, voor, achter)}"


def speel_in_ascii(omgeving, muur, lijnenset):
    """A game in a terminal that knows only ASCII: the walls drawn as muur,
    the figure as *, a step, Escape, and not one byte above 0x7F sent;
    lijnenset says whether the terminal's line-drawing set is switched to."""
    with Tmux(100, 40, omgeving) as t:
        t.bewaar_uitvoer()
        typ_spel(t)
        t.wacht_op_tekst("stop het spel met escape")
        t.wacht_op(lambda: t.regels()[13][11:12] == "*", wat="het figuur als *")
        regels = t.regels()
        assert regels[3].strip() == muur * 61 and regels[30].strip() == muur * 51, t.tekst()
        t.typ("Right")
        t.wacht_op(lambda: t.regels()[13][11:16].startswith(" "), wat="lopen")
        t.typ("Escape")
        t.wacht_op(lambda: not loopt(t.spel), wat="het einde van het spel")
        uit = t.uitvoer()
        assert (b"\x1b(0" in uit) == lijnenset, uit[:300]
        hoog = [b for b in uit if b > 0x7F]
        assert not hoog, f"{len(hoog)} bytes boven 0x7F, bijvoorbeeld {hoog[:5]}"


def test_c_locale():
    # A terminal that knows only ASCII: the frames from its line-drawing set.
    speel_in_ascii(("LC_ALL=C",), "a", True)


def latin1_locale():
    """The name of an ISO-8859-1 locale, and the LOCPATH to find it in:
    the system's own where it has one, else made here with localedef."""
    for naam in subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split():
        if naam.lower().replace("-", "").endswith(".iso88591"):
            return naam, None
    if not shutil.which("localedef") or not os.path.exists("/usr/share/i18n/locales/nl_NL"):
        overslaan("localedef of /usr/share/i18n/locales/nl_NL (locales) ontbreekt")
    map_ = tempfile.mkdtemp(prefix="ventje-locale-")
    subprocess.run(["localedef", "-i", "nl_NL", "-f", "ISO-8859-1", os.path.join(map_, "nl_NL.ISO-8859-1")],
                   check=True, capture_output=True)
    return "nl_NL.ISO-8859-1", map_


def test_latin1_locale():
    # In an ISO-8859-1 locale the figure is that set's own currency sign,
    # the one byte 0xA4.
    naam, locpath = latin1_locale()
    omgeving = (f"LC_ALL={naam}",) + ((f"LOCPATH={locpath}",) if locpath else ())
    try:
        with Tmux(100, 40, omgeving) as t:
            t.bewaar_uitvoer()
            typ_spel(t)
            t.wacht_op_tekst("stop het spel met escape")
            t.wacht_op(t.rauw, wat="de terminal in raw mode")
            t.typ("Escape")
            t.wacht_op(lambda: not loopt(t.spel), wat="het einde van het spel")
            uit = t.uitvoer()
            assert b"\xa4" in uit and b"\xc2\xa4" not in uit, uit[:300]
            assert b"\x1b(0" in uit
    finally:
        if locpath:
            shutil.rmtree(locpath, ignore_errors=True)


def test_niet_gemaakte_utf8_locale():
    # A UTF-8 locale this system never generated (ssh passes the laptop's
    # LANG on): its name still says UTF-8, so the glyphs are UTF-8.
    with Tmux(100, 40, ("LANG=xx_XX.UTF-8",)) as t:
        start(t)
        assert t.regels()[3].strip() == "▓" * 61, t.tekst()
        t.typ("Escape")
        t.wacht_op_tekst(DANK)
        terminal_hersteld(t, 0)


def test_linux_console_c_locale():
    # The Linux console ignores the switch to its line-drawing set in UTF-8
    # mode, and outside a UTF-8 locale its mode is unknown: the walls are
    # their ASCII look-alike, and no set is switched.
    speel_in_ascii(("TERM=linux", "LANG=C"), "#", False)


def cpu_seconden(pid):
    velden = proces_stat(pid)
    return (int(velden[11]) + int(velden[12])) / os.sysconf("SC_CLK_TCK")


def test_poll_als_macos():
    # Where poll answers a terminal with POLLNVAL (macOS), the game waits
    # with select: it plays as anywhere, and when the terminal is really
    # gone it stops asking instead of spinning.
    # The build says where the case cannot run, and why; anywhere else a
    # missing library is the build's fault, not a reason to skip.
    if os.environ.get("VENTJE_POLL_ALS_MACOS_NIET"):
        overslaan(os.environ["VENTJE_POLL_ALS_MACOS_NIET"])
    shim = os.environ.get("VENTJE_POLL_ALS_MACOS")
    assert shim and os.path.exists(shim), \
        f"VENTJE_POLL_ALS_MACOS hoort naar de poll_als_macos van de bouw te wijzen, niet naar {shim!r}"
    with Tmux(100, 40) as t:
        speel(t, f"LD_PRELOAD={shim} {{spel}}")
    # The terminal hangs up under a game that ignores SIGHUP (nohup).
    with Tmux(100, 40) as t:
        typ_spel(t, f"(trap '' HUP; LD_PRELOAD={shim} exec {{spel}})")
        t.wacht_op_tekst("stop het spel met escape")
        pid = t.spel
        t.sluit()
        try:
            begin = cpu_seconden(pid)
            time.sleep(2)
            verbruikt = cpu_seconden(pid) - begin
            assert verbruikt < 0.5, f"{verbruikt:.2f} s processortijd in 2 s na het ophangen"
        finally:
            os.kill(pid, signal.SIGKILL)


def test_cursor_bij_melding():
    with Tmux(60, 20) as t:
        typ_spel(t)
        t.wacht_op_tekst(NODIG_REGEL)
        assert not t.cursor_zichtbaar(), "de cursor knippert over de melding"
        t.typ("Escape")
        terminal_hersteld(t, 0)


def test_escape_en_x():
    # Escape with another key straight behind it, in one write: Escape.
    with Tmux(100, 40) as t:
        start(t)
        t._tmux("send-keys", "-H", "1b", "78")
        t.wacht_op_tekst(DANK)
        terminal_hersteld(t, 0)


def test_opties():
    # Without a terminal: nothing touches one before the options are read.
    def voer_uit(*argumenten):
        return subprocess.run([spel(), *argumenten], stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              timeout=10)
    hulp = voer_uit("--help")
    assert hulp.returncode == 0 and hulp.stdout.startswith("Gebruik: ventje") and hulp.stderr == "", hulp
    versie = voer_uit("--version")
    assert versie.returncode == 0 and re.fullmatch(r"ventje \d+\.\d+\.\d+\n", versie.stdout), versie
    fout = voer_uit("--bestaat-niet")
    assert fout.returncode == 2 and fout.stdout == "" and fout.stderr.count("\n") == 1, fout
    assert "--bestaat-niet" in fout.stderr, fout
    # In a terminal too the answers stay the program's own plain text, not
    # a screen: the help on the shell's screen, the error where stderr goes.
    with Tmux(100, 40) as t:
        t.typ_letterlijk(f"{spel()} --help; {spel()} --bestaat-niet 2>/dev/null; echo EIND=$?")
        t.typ("Enter")
        t.wacht_op_tekst("\nEIND=2")
        regels = t.regels()
        assert any(r.startswith("Gebruik: ventje") for r in regels), t.tekst()
        assert not any(r.startswith("ventje: ") for r in regels), t.tekst()


# The window's title while the game plays, and the player's own after it.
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
        t.wacht_op_tekst(DANK)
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
            os.kill(t.spel, getattr(signal, "SIG" + sein))
            terminal_hersteld(t, status)
            assert titel(t) == EIGEN_TITEL, (sein, titel(t))
    # Where the terminal may not give the title back, the game leaves it
    # alone: no sequence to save or set a title goes out at all.
    for term in ("linux", "screen", "vt100"):
        with Tmux(100, 40, (f"TERM={term}",)) as t:
            t.bewaar_uitvoer()
            typ_spel(t)
            t.wacht_op_tekst("stop het spel met escape")
            t.typ("Escape")
            t.wacht_op(lambda: not loopt(t.spel), wat="het einde van het spel")
            uit = t.uitvoer()
            assert not any(r in uit for r in (b"\x1b]", b"\x1b[22;", b"\x1b[23;")), (term, uit[:200])


def test_titel_xterm():
    # Three ways out: Escape, Ctrl+Z (and fg after it), and a signal.
    with Xterm(EIGEN_TITEL) as x:
        wacht_op_de_shell(x)
        x.typ_letterlijk(spel())
        x.typ("Return")
        pid = proces_van_de_shell(x)
        x.wacht_op(lambda: x.titel() == TITEL, "de titel van het spel")
        x.typ("ctrl+z")
        x.wacht_op(lambda: x.titel() == EIGEN_TITEL, "de eigen titel tijdens de stop")
        x.typ_letterlijk("fg")
        x.typ("Return")
        x.wacht_op(lambda: x.titel() == TITEL, "de titel van het spel na fg")
        x.typ("Escape")
        x.wacht_op(lambda: not loopt(pid), "het einde van het spel")
        x.wacht_op(lambda: x.titel() == EIGEN_TITEL, "de eigen titel na Escape")
        wacht_op_de_shell(x)
        x.typ_letterlijk(spel())
        x.typ("Return")
        pid = proces_van_de_shell(x)
        x.wacht_op(lambda: x.titel() == TITEL, "de titel van het spel")
        os.kill(pid, signal.SIGTERM)
        x.wacht_op(lambda: not loopt(pid), "het einde van het spel")
        x.wacht_op(lambda: x.titel() == EIGEN_TITEL, "de eigen titel na het sein")


if __name__ == "__main__":
    os.environ["VENTJE"] = os.path.abspath(sys.argv[1])
    draai(globals())
