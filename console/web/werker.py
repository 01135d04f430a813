"""Writes the page's worker into the page's folder: the template with the
files to keep (every file in the folder, and the folder itself as "./") and
a version made from their contents, so that a changed page brings a new
worker. The file is written only when it changes. Usage: werker.py SJABLOON MAP"""

import hashlib
import json
import os
import sys

WERKER = "werker.js"


def main():
    sjabloon, map_ = sys.argv[1:3]
    bestanden = sorted(os.path.relpath(os.path.join(wortel, naam), map_).replace(os.sep, "/")
                       for wortel, _, namen in os.walk(map_) for naam in namen if naam != WERKER)
    inhoud = hashlib.sha256()
    for naam in bestanden:
        inhoud.update(naam.encode() + b"\0")
        with open(os.path.join(map_, naam), "rb") as f:
            inhoud.update(hashlib.sha256(f.read()).digest())
    with open(sjabloon, encoding="utf-8") as f:
        tekst = f.read()
    tekst = tekst.replace("@VERSIE@", inhoud.hexdigest()[:16]).replace("@BESTANDEN@", json.dumps(["./"] + bestanden))
    pad = os.path.join(map_, WERKER)
    if os.path.exists(pad) and open(pad, encoding="utf-8").read() == tekst:
        return
    with open(pad, "w", encoding="utf-8") as f:
        f.write(tekst)


if __name__ == "__main__":
    main()
