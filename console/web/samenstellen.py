"""Puts the page together as one file: the markup (pagina.html) with the
style (stijl.css) and the script's parts inside it, the console's palette
(palet.txt) filled in, and what the program's description file hands the
build: its title, its name, its description, its window's size in cells,
its touch buttons, each [KeyboardEvent code, label, name for a screen
reader], and the page's own texts. The file is the one krijt_programma has
checked and completed with its defaults. The comments stay in the sources:
the page a phone downloads goes without them.
Usage: samenstellen.py BESCHRIJVING.json UIT.html"""

import html
import json
import os
import re
import sys

MAP = os.path.dirname(os.path.abspath(__file__))
# The script's parts, by job, in the order they run: the window, the fit,
# the input, the start (which sets the rest going).
DELEN = ["scherm.js", "passen.js", "invoer.js", "start.js"]


def lees(naam):
    with open(os.path.join(MAP, naam), encoding="utf-8") as f:
        return f.read()


def zonder_commentaar(tekst):
    """The text without its comments: the markup's <!-- -->, the style's
    /* */, and the script's lines that hold a // comment and nothing else
    (a comment after code stays: a string may hold //)."""
    tekst = re.sub(r"<!--.*?-->\n?", "", tekst, flags=re.S)
    tekst = re.sub(r"/\*.*?\*/\n?", "", tekst, flags=re.S)
    return re.sub(r"^[ \t]*//[^\n]*\n", "", tekst, flags=re.M)


def palet():
    kleuren = [r.strip() for r in lees("palet.txt").splitlines() if r.strip() and not r.startswith("#")]
    if len(kleuren) != 16 or not all(re.fullmatch("[0-9a-f]{6}", k) for k in kleuren):
        sys.exit("palet.txt: zestien kleuren in hex verwacht")
    return kleuren


def main():
    beschrijving_json, uit = sys.argv[1:3]
    with open(beschrijving_json, encoding="utf-8") as f:
        programma = json.load(f)
    kleuren = palet()
    knoppen = "\n".join(f'    <button type="button" data-code="{html.escape(code)}" aria-label="{html.escape(naam)}">'
                        f"{html.escape(label)}</button>" for code, label, naam in programma["knoppen"])
    klassen = "\n".join(f".v{n} {{ color: #{k}; }} .a{n} {{ background: #{k}; }}" for n, k in enumerate(kleuren))
    delen = {
        "@STIJL@": lees("stijl.css").replace("@KLEUREN@", klassen),
        "@SCRIPT@": "\n".join(lees(d) for d in DELEN).replace("@PALET@", json.dumps(kleuren)),
        "@TITEL@": html.escape(programma["titel"]),
        "@NAAM@": html.escape(programma["naam"]),
        "@BESCHRIJVING@": html.escape(programma["beschrijving"]),
        **{f"@{naam.upper()}@": html.escape(tekst) for naam, tekst in programma["teksten"].items()},
        "@KNOPPEN@": knoppen,
    }
    pagina = zonder_commentaar(lees("pagina.html"))
    delen["@STIJL@"] = zonder_commentaar(delen["@STIJL@"])
    delen["@SCRIPT@"] = zonder_commentaar(delen["@SCRIPT@"])
    for naam, tekst in delen.items():
        pagina = pagina.replace(naam, tekst)
    pagina = pagina.replace("@KOLOMMEN@", str(int(programma["kolommen"]))).replace("@RIJEN@", str(int(programma["rijen"])))
    over = re.findall("@[A-Z]+@", pagina)
    if over:
        sys.exit(f"{uit}: niet ingevuld: {', '.join(sorted(set(over)))}")
    with open(uit, "w", encoding="utf-8") as f:
        f.write(pagina)


if __name__ == "__main__":
    main()
