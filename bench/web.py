"""Figures for the page in headless Chromium: its weight, the time from
navigation to the opening screen, the main thread's time per tick while the
figure walks, and how busy the main thread is while it stands still.
Usage: /usr/bin/python3 bench/web.py build-web   (after cmake --workflow --preset web)"""

import gzip
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import web  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402


def taakduur(b):
    """Seconds the page's main thread has been busy so far."""
    metingen = b.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    return next(m["value"] for m in metingen if m["name"] == "TaskDuration")


def meet(b, doe):
    """The main thread's busy time while doe() runs, and how long it ran."""
    begin, taak = time.monotonic(), taakduur(b)
    doe()
    return taakduur(b) - taak, time.monotonic() - begin


def main():
    gewicht = {f: len(gzip.compress(open(os.path.join(web.PAGINA, f), "rb").read(), 9))
               for f in ("index.html", "ventje.js")}
    print(f"page weight, gzip -9: {sum(gewicht.values()):,} bytes ({gewicht})")
    with web.Server(web.PAGINA) as server, web.Browser() as b:
        b.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": web.METER})
        b.driver.execute_cdp_cmd("Performance.enable", {})
        openingen = []
        for _ in range(5):
            b.driver.get(server.adres)
            web.opening(b)
            openingen.append(b.js("return window.openingOp"))
        print("navigation to opening screen: " + ", ".join(f"{t:.0f}" for t in openingen) + " ms")

        # Walking: along the first row, bouncing off the walls, with no key
        # in between; then the same with a key every half second.
        b.toets(Keys.ARROW_RIGHT)
        time.sleep(0.5)
        taak, duur = meet(b, lambda: time.sleep(4))
        print(f"walking: {taak * 1000:.1f} ms of main thread over {duur:.1f} s, "
              f"{taak * 1000 / (duur * 10):.3f} ms per tick")

        def wandel():
            for pijl in (Keys.ARROW_DOWN, Keys.ARROW_RIGHT, Keys.ARROW_UP, Keys.ARROW_LEFT) * 2:
                time.sleep(0.5)
                b.toets(pijl)
        taak, duur = meet(b, wandel)
        print(f"walking and turning: {taak * 1000 / (duur * 10):.3f} ms per tick, the keys' handling included")

        b.toets(Keys.SPACE)
        time.sleep(0.5)
        taak, duur = meet(b, lambda: time.sleep(10))
        print(f"standing still: {taak * 1000:.1f} ms of main thread over {duur:.1f} s: "
              f"{taak * 100 / duur:.2f} % busy")
        assert not b.fouten(), b.fouten()

    # For comparison: what the same browser spends on a page that only
    # changes one line of text every 100 ms.
    with tempfile.TemporaryDirectory() as map_:
        with open(os.path.join(map_, "index.html"), "w") as f:
            f.write("<!DOCTYPE html><pre id=s>x</pre><script>let n = 0; setInterval(function () {"
                    " document.getElementById('s').textContent = 'x' + (n++ % 10); }, 100);</script>")
        with web.Server(map_) as server, web.Browser() as b:
            b.driver.execute_cdp_cmd("Performance.enable", {})
            b.driver.get(server.adres)
            time.sleep(1)
            taak, duur = meet(b, lambda: time.sleep(4))
            print(f"for comparison, a page that changes one text every 100 ms: "
                  f"{taak * 1000 / (duur * 10):.3f} ms per change")


if __name__ == "__main__":
    main()
