"""The page at home in the browser: installable as an app, started again
without the network, a new version picked up, and in every engine still
played over http and from disk with its manifest and worker beside it.
Usage: thuis_web.py BOUW CASE [ENGINE]"""

import functools
import http.server
import os
import shutil
import sys
import tempfile
import threading

from web import MOTOR, PAGINA, Chromium, Keys, Server, opening, x_van_figuur


class VasteServer:
    """A folder served on loopback, stopped and started again on the same
    port: the same origin, so the same worker."""

    def __init__(self, map_):
        self.map = map_
        self.poort = 0
        self.start()
        self.adres = f"http://127.0.0.1:{self.poort}/"

    def start(self):
        class Stil(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", self.poort),
                                                      functools.partial(Stil, directory=self.map))
        self.poort = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


def werker_actief(b):
    return b.js("return !!(navigator.serviceWorker && navigator.serviceWorker.controller)")


def test_installeerbaar():
    map_ = tempfile.mkdtemp(prefix="ventje-pagina-")
    try:
        shutil.copytree(PAGINA, map_, dirs_exist_ok=True)
        server = VasteServer(map_)
        with Chromium() as b:
            b.ga(server.adres)
            opening(b)
            b.wacht_op(lambda: werker_actief(b), wat="de werker")
            manifest = b.cdp("Page.getAppManifest")
            assert not manifest.get("errors"), manifest
            fouten = b.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
            assert fouten == [], fouten
            assert not b.fouten(), b.fouten()

            # Without the network: the page starts and plays from what the
            # worker kept.
            server.stop()
            b.driver.refresh()
            opening(b)
            b.toets(Keys.ARROW_RIGHT)
            b.wacht_op(lambda: x_van_figuur(b) >= 14, wat="naar rechts lopen zonder netwerk")

            # A new version served: the next start shows it.
            pad = os.path.join(map_, "index.html")
            tekst = open(pad, encoding="utf-8").read()
            assert "<title>" in tekst
            open(pad, "w", encoding="utf-8").write(tekst.replace("<title>", "<title>Nieuw! ", 1))
            server.start()
            b.driver.refresh()
            b.wacht_op(lambda: b.js("return document.title").startswith("Nieuw! "), wat="de nieuwe versie")
            opening(b)
            server.stop()
    finally:
        shutil.rmtree(map_, ignore_errors=True)


def test_met_werker():
    # Served, the manifest is linked and, where the engine has workers,
    # the worker registered once the game shows; the game plays on, and no
    # error is reported.
    with Server(PAGINA) as server, MOTOR() as b:
        b.ga(server.adres)
        opening(b)
        b.wacht_op(lambda: b.js("return !!document.querySelector('link[rel=manifest]')"), wat="het manifest")
        if b.js("return 'serviceWorker' in navigator"):
            b.wacht_op(lambda: werker_actief(b), wat="de werker")
        print(f"{b.versie}: werker {'actief' if werker_actief(b) else 'niet beschikbaar'}")
        b.toets(Keys.ARROW_RIGHT)
        b.wacht_op(lambda: x_van_figuur(b) >= 14, wat="naar rechts lopen")
        assert not b.fouten(), b.fouten()


def test_van_schijf_zonder_werker():
    # From disk: neither manifest nor worker is asked for, and nothing
    # reports an error.
    with MOTOR() as b:
        b.ga("file://" + os.path.join(PAGINA, "index.html"))
        opening(b)
        b.toets(Keys.ARROW_RIGHT)
        b.wacht_op(lambda: x_van_figuur(b) >= 14, wat="naar rechts lopen")
        assert not b.js("return !!document.querySelector('link[rel=manifest]')")
        assert not b.js("return !!(navigator.serviceWorker && navigator.serviceWorker.controller)")
        assert not b.fouten(), b.fouten()


if __name__ == "__main__":
    globals()["test_" + sys.argv[2]]()
    print("1 passed, 0 failed")
