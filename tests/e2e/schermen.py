"""The game's screens as a player sees them, checked on any console that
can hand over its cells: the opening screen cell for cell, the closing
screen's two lines, and where the figure stands.

A console's screen is a list of rows, each a list of cells (character,
foreground, background), the colours as a terminal's SGR numbers in strings
("97", "40"), "" for the terminal's own; a console that cannot tell a
colour leaves it unchecked by the caller's voorgrond or achtergrond."""

import json
import os
import re

_SPEL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "game")

# The window the game needs, as game/spel.json gives it to every host (the
# game checks it against its frames when it is built).
with open(os.path.join(_SPEL, "spel.json")) as _f:
    _spel = json.load(_f)
NODIG = (_spel["kolommen"], _spel["rijen"])
# The second line of the notice a smaller window shows.
NODIG_REGEL = f"Nodig: {NODIG[0]} x {NODIG[1]},"

# One pass of the play loop, in seconds: a walking figure takes a step
# each. Read from game/spel.h, so that the waits follow the game's tempo.
with open(os.path.join(_SPEL, "spel.h")) as _f:
    TIK = int(re.search(r"\bTIK_MS = (\d+);", _f.read()).group(1)) / 1000

# The game's two frames, as game/spel.h names them (LEGENDE, SPEELVELD):
# left, top, right, bottom; the figure starts on the play field's first cell.
LEGENDE_KADER = (5, 3, 65, 8)
SPEELVELD = (10, 12, 60, 30)
EERSTE_CEL = (SPEELVELD[0] + 1, SPEELVELD[1] + 1)
LEGENDE = ["Legende:", "   beweeg het ventje dmv de pijltjestoetsen",
           "   laat het stilstaan dmv de spatiebalk", "   stop het spel met escape"]
WIT_OP_ZWART = ("97", "40")
# The closing screen, as game/spel.h has it: the score and the thanks, each
# from its place (column, row).
SCORE = "aantal gesprokkelde bonussen bedraagt "
SCORE_PLEK = (14, 20)
DANK = "bedankt voor het meespelen"
DANK_PLEK = (14, 23)


def verwacht_openingsscherm(kolommen=100, rijen=40):
    """What each cell must show, as (character, foreground, background); a
    blank's foreground is None, for it does not show. The play field's
    inside is left open (None) for the bonuses and the figure that follow
    straight after."""
    scherm = [[(" ", None, "40") for _ in range(kolommen)] for _ in range(rijen)]

    def kader(links, boven, rechts, onder):
        for x in range(links, rechts + 1):
            scherm[boven][x] = scherm[onder][x] = ("▓",) + WIT_OP_ZWART
        for y in range(boven + 1, onder):
            scherm[y][links] = scherm[y][rechts] = ("▓",) + WIT_OP_ZWART

    kader(*LEGENDE_KADER)
    links, boven = LEGENDE_KADER[:2]
    for i, regel in enumerate(LEGENDE):
        for j, teken in enumerate(regel):
            scherm[boven + 1 + i][links + 3 + j] = (teken, None if teken == " " else "97", "40")
    kader(*SPEELVELD)
    links, boven, rechts, onder = SPEELVELD
    for y in range(boven + 1, onder):
        for x in range(links + 1, rechts):
            scherm[y][x] = None
    return scherm


def _past(cel, verwacht, voorgrond, achtergrond):
    teken, voor, achter = cel
    return (teken == verwacht[0] and (not voorgrond or verwacht[1] is None or voor == verwacht[1])
            and (not achtergrond or achter == verwacht[2]))


def _binnen_het_veld(cel, x, y, voorgrond, achtergrond):
    """A blank, a bonus, or the figure on its first cell."""
    teken, voor, achter = cel
    if achtergrond and achter != "40":
        return False
    if teken == " ":
        return True
    if teken == "~":
        return not voorgrond or voor == "92"
    return (x, y) == EERSTE_CEL and teken in "¤ø" and (not voorgrond or voor == "93")


def afwijking_openingsscherm(cellen, voorgrond=True, achtergrond=True):
    """The first cell that is not as the opening screen has it, as a
    sentence; None when all are. The screen is as large as cellen; the
    colours count where voorgrond and achtergrond say the console tells
    them."""
    verwacht = verwacht_openingsscherm(len(cellen[0]), len(cellen))
    for y, rij in enumerate(cellen):
        for x, cel in enumerate(rij):
            if verwacht[y][x] is None:
                if not _binnen_het_veld(cel, x, y, voorgrond, achtergrond):
                    return f"cel {x},{y}: {cel}"
            elif not _past(cel, verwacht[y][x], voorgrond, achtergrond):
                return f"cel {x},{y}: {cel} in plaats van {verwacht[y][x]}"
    return None


def controleer_openingsscherm(cellen, voorgrond=True, achtergrond=True):
    fout = afwijking_openingsscherm(cellen, voorgrond, achtergrond)
    assert fout is None, fout


def controleer_slotscherm(regels, bonussen=None):
    """The closing screen's two lines in their place: the score (bonussen,
    where the caller knows it) and the thanks."""
    (x, y), (dank_x, dank_y) = SCORE_PLEK, DANK_PLEK
    score, dank = " " * x + SCORE, " " * dank_x + DANK
    assert regels[y].rstrip().startswith(score), repr(regels[y])
    getal = regels[y].rstrip()[len(score):]
    assert getal.isdigit() and (bonussen is None or int(getal) == bonussen), repr(regels[y])
    assert regels[dank_y].rstrip() == dank, repr(regels[dank_y])


def bovenmuren():
    """The cells (x, y) of both frames' top sides."""
    return [(x, kader[1]) for kader in (LEGENDE_KADER, SPEELVELD) for x in range(kader[0], kader[2] + 1)]


def figuur(scherm):
    """Where the figure stands in the field, (x, y), or None; scherm is any
    console with regels(), its screen as lines of text."""
    boven, onder = SPEELVELD[1] + 1, SPEELVELD[3]
    for y, regel in enumerate(scherm.regels()[boven:onder]):
        x = regel.find("¤")
        if x >= 0:
            return (x, y + boven)
    return None


def figuur_x(scherm):
    return (figuur(scherm) or (0, 0))[0]


def figuur_y(scherm):
    return (figuur(scherm) or (0, 0))[1]
