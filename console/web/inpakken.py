"""Puts a program's WebAssembly into its JavaScript, as gzip in base64, in
place of the marker that laden.js leaves. Usage: inpakken.py JS WASM UIT"""

import base64
import gzip
import sys

MARKER = "@VENTJE_WASM@"


def main():
    js, wasm, uit = sys.argv[1:4]
    with open(js, encoding="utf-8") as f:
        tekst = f.read()
    if tekst.count(MARKER) != 1:
        sys.exit(f"{js}: de plek voor de WebAssembly ontbreekt")
    with open(wasm, "rb") as f:
        # mtime=0: the same program packs to the same bytes.
        ingepakt = base64.b64encode(gzip.compress(f.read(), 9, mtime=0)).decode("ascii")
    with open(uit, "w", encoding="utf-8") as f:
        f.write(tekst.replace(MARKER, ingepakt))


if __name__ == "__main__":
    main()
