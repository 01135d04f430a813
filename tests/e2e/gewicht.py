"""The page's weight as a host serves it, gzipped: index.html and krijt.js
together at most 74 KB. Usage: gewicht.py PAGE_FOLDER"""
import gzip
import os
import sys

GRENS = 74 * 1024


def meet(map_):
    """Each file's gzip -9 size, by name."""
    return {f: len(gzip.compress(open(os.path.join(map_, f), "rb").read(), 9)) for f in ("index.html", "krijt.js")}


def regel(gewicht):
    return f"page weight, gzip -9: {sum(gewicht.values()):,} bytes {gewicht}; at most {GRENS:,}"


if __name__ == "__main__":
    gewicht = meet(sys.argv[1])
    print(regel(gewicht))
    sys.exit(0 if sum(gewicht.values()) <= GRENS else 1)
