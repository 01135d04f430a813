"""Figures for the page in headless Chromium: its weight, Lighthouse's
judgement of it on a phone (served gzipped, as any host does) with the
main thread's blocking time and long tasks there, the time from
navigation to the opening screen, the main thread's time per tick while the
figure walks, beside a text-only page at the same time, and how busy the main
thread is while it stands still.
Usage: /usr/bin/python3 bench/web.py build-web [RUNS [PAGE]]   (RUNS Lighthouse
runs of each page, 3 unless told; after cmake --workflow --preset web
and npm ci, which installs Lighthouse). PAGE, a folder, names another
program's page instead of the game's, such as a course program's that reads
a line (build-web/cursus/groet, which the web workflow builds): its weight
and Lighthouse's figures only, since the walking needs the game."""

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
from schermen import TIK  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

ANDERE = sys.argv[3] if len(sys.argv) > 3 else None
PAGINA = os.path.abspath(ANDERE) if ANDERE else \
    os.path.join(os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build-web"), "pagina")


def taakduur(b):
    """Seconds the page's main thread has been busy so far: in its tasks,
    and of that on a CPU (less what the machine's other work took from it)."""
    metingen = {m["name"]: m["value"] for m in b.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
    return metingen["TaskDuration"], metingen["ThreadTime"]


def per_tik(seconden, duur):
    """Seconds of main thread over duur seconds of play, as ms a tick."""
    return seconden * 1000 / (duur / TIK)


def meet(b, doe):
    """The main thread's busy time while doe() runs, its CPU time, and how
    long it ran."""
    begin, (taak, cpu) = time.monotonic(), taakduur(b)
    doe()
    na_taak, na_cpu = taakduur(b)
    return na_taak - taak, na_cpu - cpu, time.monotonic() - begin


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
    the CPU really runs four times slower (and the network at its pace),
    and the report carries the run's own tasks (eigen_taken) as
    "ventjeEigen"."""
    uit = os.path.join(profiel, "verslag.json")
    vlaggen = ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--user-data-dir=" + tempfile.mkdtemp(dir=profiel)]
    with browsers.Server(map_, met_gzip=True) as server:
        subprocess.run([LIGHTHOUSE, server.adres, "--quiet", "--output=json", "--output-path=" + uit,
                        "--chrome-flags=" + " ".join(vlaggen)] +
                       (["--throttling-method=devtools", "--only-categories=performance", "--save-assets"]
                        if remmen else []),
                       env=dict(os.environ, CHROME_PATH="/usr/bin/chromium"), check=True, timeout=600)
        with open(uit) as f:
            verslag = json.load(f)
        if remmen:
            with open(os.path.join(profiel, "verslag-0.trace.json")) as f:
                verslag["ventjeEigen"] = eigen_taken(json.load(f), server.adres)
    return verslag


# What runs the page's script in a task: the trace's events that name its
# script (the page itself or krijt.js).
SCRIPT = {"EvaluateScript", "FunctionCall", "v8.compile"}


def eigen_taken(spoor, adres):
    """The tasks of a Lighthouse trace in which the page's own script runs,
    on any renderer's main thread: each its duration in ms and
    the first function of the page's that runs in it. Lighthouse names a
    task by the page's address also where only the browser works in it
    (committing the document, its first frame): the page of one line of
    text, which has no script, gets such tasks too."""
    gebeurtenissen = spoor["traceEvents"] if isinstance(spoor, dict) else spoor
    hoofd = {(g["pid"], g["tid"]) for g in gebeurtenissen
             if g.get("name") == "thread_name" and g["args"].get("name") == "CrRendererMain"}
    per_draad = {}
    for g in gebeurtenissen:
        if (g.get("pid"), g.get("tid")) in hoofd and g.get("ph") == "X" and "dur" in g:
            per_draad.setdefault((g["pid"], g["tid"]), []).append(g)
    taken = []
    for lijst in per_draad.values():
        lijst.sort(key=lambda g: (g["ts"], -g["dur"]))
        eind, taak = -1, None
        for g in lijst:
            if g["ts"] >= eind:
                eind = g["ts"] + g["dur"]
                taak = g if g["name"] in ("RunTask", "ThreadControllerImpl::RunTask") else None
                continue
            data = (g.get("args") or {}).get("data") or {}
            if taak and g["name"] in SCRIPT and str(data.get("url", "")).startswith(adres):
                taken.append({"duration": taak["dur"] / 1000, "wat": data.get("functionName") or g["name"]})
                taak = None
    return taken


def taken_van(verslagen):
    """Per report: the total blocking time, the longest task, the longest
    of the page's own and the number of long tasks."""
    blokkering = [v["audits"]["total-blocking-time"]["numericValue"] for v in verslagen]
    taken = [[t for t in (v["audits"]["long-tasks"].get("details") or {}).get("items", []) if t["duration"] >= 50]
             for v in verslagen]
    langste = [max((t["duration"] for t in lijst), default=0) for lijst in taken]
    # The browser's own tasks (loading the document, creating its
    # context) Lighthouse calls "Unattributable", or names by the page's
    # address; the page's own run its script: in the slowed runs, whose
    # reports have them (eigen_taken); else as Lighthouse names them.
    eigen = [max((t["duration"] for t in v["ventjeEigen"]), default=0) if "ventjeEigen" in v
             else max((t["duration"] for t in lijst if t["url"].startswith("http")), default=0)
             for v, lijst in zip(verslagen, taken)]
    return blokkering, langste, eigen, [len(t) for t in taken]


def mediaan(lijst):
    return sorted(lijst)[len(lijst) // 2]


def reeks(lijst):
    return ", ".join(f"{w:.0f}" for w in lijst)


def toon_taken(kop, verslagen, doelen=("", "", "", "")):
    """One line of taken_van's figures, each the median with the runs
    beside it, and after them the targets in doelen."""
    blokkering, langste, eigen, aantal = taken_van(verslagen)
    print(f"  {kop}total blocking time {mediaan(blokkering):.0f} ms (runs: {reeks(blokkering)}{doelen[0]}), "
          f"longest task {mediaan(langste):.0f} ms (runs: {reeks(langste)}{doelen[1]}), "
          f"the page's own {mediaan(eigen):.0f} ms (runs: {reeks(eigen)}{doelen[2]}), "
          f"long tasks {mediaan(aantal)} (runs: {reeks(aantal)}{doelen[3]})")


def oordeel(ja):
    return "met" if ja else "NOT met"


def toon_meerwerk(verslagen, kale):
    """The page's blocking time as what it adds to the page of one line of
    text run just before it: the difference of each pair of runs, and of
    the medians. The machine's swings land in both of a pair."""
    blokkering, kaal = taken_van(verslagen)[0], taken_van(kale)[0]
    paren = [p - k for p, k in zip(blokkering, kaal)]
    verschil = mediaan(blokkering) - mediaan(kaal)
    print(f"  judged: the page's total blocking time minus the one-line page's: {verschil:+.0f} ms "
          f"(medians {mediaan(blokkering):.0f} - {mediaan(kaal):.0f}; run by run: {reeks(paren)}, "
          f"median {mediaan(paren):+.0f}); target <= +20 ms: {oordeel(verschil <= 20)}")


def toon_eigen_langste(geremd):
    """The page's own longest task with the CPU really slowed: the median
    of the runs' longest."""
    eigen = taken_van(geremd)[2]
    wat = [max(v["ventjeEigen"], key=lambda t: t["duration"], default={"wat": "-"})["wat"] for v in geremd]
    print(f"  judged: the page's own longest task (one that runs its script), CPU really four times slower: "
          f"{mediaan(eigen):.0f} ms (runs: {reeks(eigen)}; running: {', '.join(wat)}); "
          f"target <= 50 ms: {oordeel(mediaan(eigen) <= 50)}")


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
          f"performance {score['performance']} (runs: {alle}; target >= 98), "
          f"accessibility {score['accessibility']} (100), best practices {score['best-practices']} "
          f"(100 but for legible text), SEO {score['seo']} (100)")
    print(f"  layout shift {audits['cumulative-layout-shift']['numericValue']:.3f} (target 0), "
          f"first paint {audits['first-contentful-paint']['displayValue']}, "
          f"largest paint {audits['largest-contentful-paint']['displayValue']}, "
          f"bytes transferred {audits['total-byte-weight']['numericValue']:,.0f}")
    # The main thread's long tasks as Lighthouse simulates them on the
    # slow phone (its CPU four times slower): each figure the median of the
    # runs on its own, the runs beside it. Then the same with the CPU really
    # slowed: each task as long as it then takes, not a run at full speed
    # multiplied by four.
    toon_taken("", verslagen)
    toon_taken("for comparison, a page of one line of text in turn with it: ", kale)
    toon_meerwerk(verslagen, kale)
    toon_taken("with the CPU really four times slower (--throttling-method=devtools): ", geremd,
               ("", "", "; target <= 50", ""))
    toon_taken("  the page of one line of text so: ", kaal_geremd)
    toon_eigen_langste(geremd)
    for categorie, c in verslag["categories"].items():
        for ref in c["auditRefs"]:
            audit = audits[ref["id"]]
            if ref["weight"] > 0 and audit["score"] is not None and audit["score"] < 1:
                print(f"  below full marks in {categorie}: {ref['id']} {audit['score']} {audit.get('displayValue', '')}")


# A page that only changes one line of text every tick: the least a
# browser spends on a step of a game of text.
TEKST_PAGINA = ("<!DOCTYPE html><link rel=icon href='data:,'><pre id=s>x</pre><script>let n = 0; setInterval(function () {"
                f" document.getElementById('s').textContent = 'x' + (n++ % 10); }}, {TIK * 1000:.0f});</script>")


def tikken(rondes=7):
    """A tick while the figure walks against a change of the text-only
    page, the two open at once, each in a browser of its own (both shown,
    so both run), measured over the same seconds round by round: what else
    the machine does in a round weighs on both. The main thread's time per
    tick and per change, their ratio, and its median."""
    verhoudingen, cpu_verhoudingen = [], []
    with tempfile.TemporaryDirectory() as map_:
        with open(os.path.join(map_, "index.html"), "w") as f:
            f.write(TEKST_PAGINA)
        with browsers.Server(PAGINA) as pagina, browsers.Server(map_) as tekst, \
                browsers.Chromium() as b, browsers.Chromium() as t:
            for x in (b, t):
                x.driver.execute_cdp_cmd("Performance.enable", {})
            b.driver.get(pagina.adres)
            browsers.opening(b)
            b.toets(Keys.ARROW_RIGHT)
            t.driver.get(tekst.adres)
            time.sleep(1)
            for _ in range(rondes):
                begin, voor = time.monotonic(), (taakduur(b), taakduur(t))
                time.sleep(4)
                na, duur = (taakduur(b), taakduur(t)), time.monotonic() - begin
                (tik, tik_cpu), (wijziging, wijziging_cpu) = (
                    [per_tik(n - v, duur) for v, n in zip(*paar)] for paar in zip(voor, na))
                verhoudingen.append(tik / wijziging)
                cpu_verhoudingen.append(tik_cpu / wijziging_cpu)
                print(f"  walking: {tik:.3f} ms per tick ({tik_cpu:.3f} on the CPU); the text-only page: "
                      f"{wijziging:.3f} ms per change ({wijziging_cpu:.3f}): {verhoudingen[-1]:.2f} times "
                      f"({cpu_verhoudingen[-1]:.2f} on the CPU)")
            assert not b.fouten(), b.fouten()
    verhouding = mediaan(verhoudingen)
    print(f"judged: a tick walking costs {verhouding:.2f} times the text-only page's change, median of {rondes} "
          f"rounds of 4 s, the two pages at once (runs: {', '.join(f'{v:.2f}' for v in verhoudingen)}; on the "
          f"CPU alone {mediaan(cpu_verhoudingen):.2f}); target <= 1.3, goal 1.1: {oordeel(verhouding <= 1.3)}")


def main():
    g = gewicht.meet(PAGINA)
    # The limit is the game's page's.
    print(gewicht.regel(g) + ("" if ANDERE else f": {oordeel(sum(g.values()) <= gewicht.GRENS)}"))
    lighthouse(int(sys.argv[2]) if len(sys.argv) > 2 else 3)
    if ANDERE:
        return
    with browsers.Server(PAGINA) as server, browsers.Chromium() as b:
        b.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": browsers.METER})
        b.driver.execute_cdp_cmd("Performance.enable", {})
        openingen = []
        for _ in range(5):
            b.driver.get(server.adres)
            browsers.opening(b)
            openingen.append(b.js("return window.openingOp"))
        print("navigation to opening screen: " + ", ".join(f"{t:.0f}" for t in openingen) + " ms")

        # Walking and turning: a key every half second.
        b.toets(Keys.ARROW_RIGHT)
        time.sleep(0.5)

        def wandel():
            for pijl in (Keys.ARROW_DOWN, Keys.ARROW_RIGHT, Keys.ARROW_UP, Keys.ARROW_LEFT) * 2:
                time.sleep(0.5)
                b.toets(pijl)
        taak, _, duur = meet(b, wandel)
        print(f"walking and turning: {per_tik(taak, duur):.3f} ms per tick, the keys' handling included")

        b.toets(Keys.SPACE)
        time.sleep(0.5)
        taak, _, duur = meet(b, lambda: time.sleep(10))
        print(f"standing still: {taak * 1000:.1f} ms of main thread over {duur:.1f} s: "
              f"{taak * 100 / duur:.2f} % busy")
        assert not b.fouten(), b.fouten()

    # Walking: along the first row, bouncing off the walls, with no key in
    # between, beside the text-only page.
    tikken()


if __name__ == "__main__":
    main()
