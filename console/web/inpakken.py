"""Puts a program's WebAssembly into its JavaScript, as gzip in base64: a
string of the script's own, krijtWasm, ahead of the program's code, where
laden.js finds it. Usage: inpakken.py JS WASM UIT"""

import base64
import gzip
import sys

NAAM = "krijtWasm"


def main():
    js, wasm, uit = sys.argv[1:4]
    with open(js, encoding="utf-8") as f:
        tekst = f.read()
    if NAAM not in tekst:
        sys.exit(f"{js}: laden.js ontbreekt")
    with open(wasm, "rb") as f:
        # mtime=0: the same program packs to the same bytes.
        ingepakt = base64.b64encode(gzip.compress(f.read(), 9, mtime=0)).decode("ascii")
    with open(uit, "w", encoding="utf-8") as f:
        # At the top level, outside the program's functions: a browser
        # reads the long string once, when it compiles the script, rather
        # than again each time it compiles a function around it.
        f.write(f'var {NAAM} = "{ingepakt}";\n' + tekst)


if __name__ == "__main__":
    main()
