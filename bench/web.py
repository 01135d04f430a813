"""Figures for the page in headless Chromium: its weight, Lighthouse's
judgement of it on a phone (served gzipped, as any host does) with the
main thread's blocking time and long tasks there, the time from
navigation to the opening screen, the main thread's time per tick while the
figure walks, beside a text-only page in the same run, and how busy the main
thread is while it stands still.
Usage: /usr/bin/python3 bench/web.py build-web [RUNS]   (RUNS Lighthouse runs
of each page, 3 unless told; after cmake --workflow --preset web
and npm ci, which installs Lighthouse)"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import browsers  # noqa: E402
import gewicht  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

PAGINA = os.path.join(os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build-web"), "pagina")


def taakduur(b):
    """Seconds the page's main thread has been busy so far."""
    metingen = b.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    return next(m["value"] for m in metingen if m["name"] == "TaskDuration")


def meet(b, doe):
    """The main thread's busy time while doe() runs, and how long it ran."""
    begin, taak = time.monotonic(), taakduur(b)
    doe()
    return taakduur(b) - taak, time.monotonic() - begin


LIGHTHOUSE = os.path.join(browsers.BRON, "node_modules", ".bin", "lighthouse")


# A page of one line of text: what Lighthouse finds on this machine for a
# page that does nothing at all. The browser's own work to load a document
# and make its context is in every figure, and the machine's load swings
# every run.
KALE_PAGINA = """<!DOCTYPE html>
<html lang="nl"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>Kaal</title><meta name="description" content="Een regel tekst."><link rel="icon" href="data:,"></head>
<body><p>Een regel tekst.</p></body></html>
"""


def lighthouse_keer(profiel, map_=PAGINA, remmen=False):
    """One Lighthouse run, mobile, of the page in map_ served gzipped, in the
    same Chromium with the same flags as the tests: its report. Lighthouse
    simulates the slow phone from a run at full speed, unless remmen: then
    the CPU really runs four times slower (and the network at its pace)."""
    uit = os.path.join(profiel, "verslag.json")
    vlaggen = ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--user-data-dir=" + tempfile.mkdtemp(dir=profiel)]
    with browsers.Server(map_, met_gzip=True) as server:
        subprocess.run([LIGHTHOUSE, server.adres, "--quiet", "--output=json", "--output-path=" + uit,
                        "--chrome-flags=" + " ".join(vlaggen)] +
                       (["--throttling-method=devtools", "--only-categories=performance"] if remmen else []),
                       env=dict(os.environ, CHROME_PATH="/usr/bin/chromium"), check=True, timeout=600)
    with open(uit) as f:
        return json.load(f)


def taken_van(verslagen):
    """Per report: the total blocking time, the longest task, the longest
    of the page's own and the number of long tasks."""
    blokkering = [v["audits"]["total-blocking-time"]["numericValue"] for v in verslagen]
    taken = [[t for t in (v["audits"]["long-tasks"].get("details") or {}).get("items", []) if t["duration"] >= 50]
             for v in verslagen]
    langste = [max((t["duration"] for t in lijst), default=0) for lijst in taken]
    # The browser's own tasks (loading the document, creating its
    # context) are "Unattributable"; the page's own are its script's.
    eigen = [max((t["duration"] for t in lijst if t["url"].startswith("http")), default=0) for lijst in taken]
    return blokkering, langste, eigen, [len(t) for t in taken]


def mediaan(lijst):
    return sorted(lijst)[len(lijst) // 2]


def reeks(lijst):
    return ", ".join(f"{w:.0f}" for w in lijst)


def toon_taken(kop, verslagen, doelen=("", "", "")):
    """One line of taken_van's figures, each the median with the runs
    beside it, and after them the targets in doelen."""
    blokkering, langste, eigen, aantal = taken_van(verslagen)
    print(f"  {kop}total blocking time {mediaan(blokkering):.0f} ms (runs: {reeks(blokkering)}{doelen[0]}), "
          f"longest task {mediaan(langste):.0f} ms (runs: {reeks(langste)}{doelen[1]}), "
          f"the page's own {mediaan(eigen):.0f} ms (runs: {reeks(eigen)}), "
          f"long tasks {mediaan(aantal)} (runs: {reeks(aantal)}{doelen[2]})")


def lighthouse(keren=3):
    """Lighthouse's figures, the median of a few runs: its timings vary
    with what else the machine is doing, as Lighthouse's own advice says."""
    if not os.path.exists(LIGHTHOUSE):
        print(f"{LIGHTHOUSE} is missing (npm ci): no Lighthouse figures")
        return
    profiel = tempfile.mkdtemp(prefix="ventje-lighthouse-")
    kaal = os.path.join(profiel, "kaal")
    os.mkdir(kaal)
    with open(os.path.join(kaal, "index.html"), "w") as f:
        f.write(KALE_PAGINA)
    try:
        # In turn with the bare page, so that both meet the same swings.
        verslagen, kale, geremd, kaal_geremd = [], [], [], []
        for _ in range(keren):
            verslagen.append(lighthouse_keer(profiel))
            kale.append(lighthouse_keer(profiel, kaal))
            geremd.append(lighthouse_keer(profiel, remmen=True))
            kaal_geremd.append(lighthouse_keer(profiel, kaal, remmen=True))
    finally:
        shutil.rmtree(profiel, ignore_errors=True)
    verslagen.sort(key=lambda v: v["categories"]["performance"]["score"])
    verslag = verslagen[len(verslagen) // 2]
    audits = verslag["audits"]
    score = {k: round(c["score"] * 100) for k, c in verslag["categories"].items()}
    alle = ", ".join(str(round(v["categories"]["performance"]["score"] * 100)) for v in verslagen)
    print(f"Lighthouse {verslag['lighthouseVersion']}, mobile, median of {keren} runs: "
          f"performance {score['performance']} (runs: {alle}; target >= 95), "
          f"accessibility {score['accessibility']} (100), best practices {score['best-practices']} "
          f"(100 but for legible text), SEO {score['seo']} (100)")
    print(f"  layout shift {audits['cumulative-layout-shift']['numericValue']:.3f} (target <= 0.02), "
          f"first paint {audits['first-contentful-paint']['displayValue']}, "
          f"largest paint {audits['largest-contentful-paint']['displayValue']}, "
          f"bytes transferred {audits['total-byte-weight']['numericValue']:,.0f}")
    # The main thread's long tasks as Lighthouse simulates them on the
    # slow phone (its CPU four times slower): each figure the median of the
    # runs on its own, the runs beside it. Then the same with the CPU really
    # slowed: each task as long as it then takes, not a run at full speed
    # multiplied by four.
    toon_taken("", verslagen, ("; target <= 50", "; goal < 50", "; goal 0"))
    toon_taken("for comparison, a page of one line of text in turn with it: ", kale)
    toon_taken("with the CPU really four times slower (--throttling-method=devtools): ", geremd)
    toon_taken("  the page of one line of text so: ", kaal_geremd)
    for categorie, c in verslag["categories"].items():
        for ref in c["auditRefs"]:
            audit = audits[ref["id"]]
            if ref["weight"] > 0 and audit["score"] is not None and audit["score"] < 1:
                print(f"  below full marks in {categorie}: {ref['id']} {audit['score']} {audit.get('displayValue', '')}")


def main():
    print(gewicht.regel(gewicht.meet(PAGINA)))
    lighthouse(int(sys.argv[2]) if len(sys.argv) > 2 else 3)
    with browsers.Server(PAGINA) as server, browsers.Chromium() as b:
        b.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": browsers.METER})
        b.driver.execute_cdp_cmd("Performance.enable", {})
        openingen = []
        for _ in range(5):
            b.driver.get(server.adres)
            browsers.opening(b)
            openingen.append(b.js("return window.openingOp"))
        print("navigation to opening screen: " + ", ".join(f"{t:.0f}" for t in openingen) + " ms")

        # Walking: along the first row, bouncing off the walls, with no key
        # in between; then the same with a key every half second.
        b.toets(Keys.ARROW_RIGHT)
        time.sleep(0.5)
        taak, duur = meet(b, lambda: time.sleep(4))
        per_tick = taak * 1000 / (duur * 10)
        print(f"walking: {taak * 1000:.1f} ms of main thread over {duur:.1f} s, {per_tick:.3f} ms per tick")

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
        with browsers.Server(map_) as server, browsers.Chromium() as b:
            b.driver.execute_cdp_cmd("Performance.enable", {})
            b.driver.get(server.adres)
            time.sleep(1)
            taak, duur = meet(b, lambda: time.sleep(4))
            per_wijziging = taak * 1000 / (duur * 10)
            print(f"for comparison, a page that changes one text every 100 ms: {per_wijziging:.3f} ms per change")
    print(f"a tick walking costs {per_tick / per_wijziging:.2f} times the text-only page's change")


if __name__ == "__main__":
    main()
