"""What every end-to-end case needs, whatever console it drives: skipping
where a tool is missing, waiting on a condition, and running the case a
script's command line names.

A script is run as SCRIPT ARGUMENT CASE [MORE]; each of its cases is a
function test_CASE, and its last lines are

    if __name__ == "__main__":
        geval.draai(globals())

so a new case is a new test_ function and its name in tests/CMakeLists.txt."""

import importlib
import os
import shutil
import sys
import time

OVERSLAAN = 77  # CTest's skip code


def overslaan(waarom):
    """Ends the case as skipped, saying why."""
    print(f"{waarom}: overgeslagen")
    sys.exit(OVERSLAAN)


def vereist(*programmas):
    """Skips unless every program is there: a name is looked up on PATH, a
    path must exist; None stands for one that was not found at all."""
    for p in programmas:
        if not p or not (os.path.exists(p) if os.sep in p else shutil.which(p)):
            overslaan(f"{p or 'een programma'} ontbreekt")


def vereist_module(naam):
    """Skips unless Python can import the module."""
    try:
        importlib.import_module(naam)
    except ImportError:
        overslaan(f"{naam} ontbreekt")


class Afsluitbaar:
    """What a case opens in a with statement (a terminal, a browser, a
    display): at the end, whatever happened, sluit()."""

    def __enter__(self):
        return self

    def __exit__(self, *fout):
        self.sluit()


class Tijdslimiet(AssertionError):
    pass


def wacht_op(voorwaarde, seconden, wat, scherm):
    """Polls until the condition holds; on a time-out, says what the screen
    (scherm(), as text) showed. Every wait is on a condition, with a
    generous deadline, so a slow machine makes a case slower, not flaky."""
    eind = time.monotonic() + seconden
    while time.monotonic() < eind:
        if voorwaarde():
            return
        time.sleep(0.05)
    raise Tijdslimiet(f"{wat} niet gehaald binnen {seconden} s; scherm:\n{scherm()}")


def draai(naamruimte):
    """Runs the case the command line names: test_CASE among naamruimte,
    the script's globals(). A case unknown, or none named: the script's
    usage and its cases, status 2."""
    gevallen = sorted(n[len("test_"):] for n in naamruimte if n.startswith("test_"))
    if len(sys.argv) < 3 or sys.argv[2] not in gevallen:
        print(f"{(naamruimte.get('__doc__') or '').strip()}\n\ngevallen: {' '.join(gevallen)}", file=sys.stderr)
        sys.exit(2)
    begin = time.monotonic()
    naamruimte["test_" + sys.argv[2]]()
    print(f"1 passed, 0 failed ({time.monotonic() - begin:.0f} s)")
