// Figures for the cost of the game: the renderer's bytes per tick for a
// walk, a bounce and a stop, the bytes of the opening screen and of a full
// repaint, the time of one tick, and the processor time the real binary
// takes per second of play in a pseudo-terminal.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "echt_spel.h"
#include "geheugen.h"
#include "spel.h"
#include "spelscript.h"
#include "ventje.h"
#include "weergave.h"

using namespace krijt;

namespace {

// The game's screen on the memory console, shown through the renderer on a
// 100 x 40 terminal whose bytes are only counted.
struct Bank {
    Veld legende = LEGENDE;
    Veld speelveld = SPEELVELD;
    Weergave weergave;
    std::string uit;

    // In UTF-8, or in another locale's character set.
    explicit Bank(const char* codeset = "UTF-8") : weergave(100, 40, Tekenset::voor(codeset)) {
        geheugenconsole() = GeheugenConsole();
        teken_openingsscherm(legende, speelveld);
    }
    std::size_t teken() {
        uit.clear();
        weergave.teken(geheugenconsole().scherm, uit);
        return uit.size();
    }
};

void Openingsscherm(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        Bank bank;
        bytes = bank.teken();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(Openingsscherm);

// A repaint of everything (after a resize or fg) once play has added the
// bonuses and moved the figure.
void VolledigHertekenen(benchmark::State& state) {
    Bank bank;
    strooi_bonussen(bank.speelveld, Punt(1, 1), 7);
    Ventje ventje(bank.speelveld, GEEL, Punt(1, 1));
    ventje.verander_richting(TOETS_RECHTS);
    for (int i = 0; i < 20; ++i) ventje.stap();
    bank.teken();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bank.weergave.vergeet();
        bytes = bank.teken();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(VolledigHertekenen);

// One tick: the figure steps and the terminal is brought up to date. The
// walk starts over (outside the timing) before it reaches a wall.
void Tik(benchmark::State& state, int toets, Punt start, int stappen, const char* codeset = "UTF-8") {
    Bank bank(codeset);
    Ventje ventje(bank.speelveld, GEEL, start);
    std::size_t bytes = 0, tikken = 0;
    auto opnieuw = [&] {
        bank.speelveld.plaats_iets(ventje.positie, ' ', GEEL);
        ventje.positie = start;
        ventje.verander_richting(toets);
        ventje.stap();
        bank.teken();
    };
    opnieuw();
    int gedaan = 0;
    for (auto _ : state) {
        if (++gedaan == stappen) {
            state.PauseTiming();
            opnieuw();
            gedaan = 0;
            state.ResumeTiming();
        }
        ventje.stap();
        bytes += bank.teken();
        ++tikken;
    }
    state.counters["bytes/tik"] = static_cast<double>(bytes) / static_cast<double>(tikken);
}
BENCHMARK_CAPTURE(Tik, rij_rechts, TOETS_RECHTS, Punt(1, 1), 46);
BENCHMARK_CAPTURE(Tik, rij_links, TOETS_LINKS, Punt(49, 1), 46);
BENCHMARK_CAPTURE(Tik, kolom_neer, TOETS_NEER, Punt(1, 1), 14);
BENCHMARK_CAPTURE(Tik, kolom_op, TOETS_OP, Punt(1, 17), 14);
BENCHMARK_CAPTURE(Tik, stil, TOETS_SPATIE, Punt(5, 5), 1000000);
// A terminal in the C locale: the figure is an ASCII look-alike.
BENCHMARK_CAPTURE(Tik, C_rij_rechts, TOETS_RECHTS, Punt(1, 1), 46, "ANSI_X3.4-1968");
BENCHMARK_CAPTURE(Tik, C_rij_links, TOETS_LINKS, Punt(49, 1), 46, "ANSI_X3.4-1968");
BENCHMARK_CAPTURE(Tik, C_kolom_neer, TOETS_NEER, Punt(1, 1), 14, "ANSI_X3.4-1968");
BENCHMARK_CAPTURE(Tik, C_kolom_op, TOETS_OP, Punt(1, 17), 14, "ANSI_X3.4-1968");

// The tick in which the figure runs into the right wall and turns back.
void TikBotsing(benchmark::State& state) {
    Bank bank;
    Ventje ventje(bank.speelveld, GEEL, Punt(48, 1));
    std::size_t bytes = 0, tikken = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bank.speelveld.plaats_iets(ventje.positie, ' ', GEEL);
        ventje.positie = Punt(48, 1);
        ventje.verander_richting(TOETS_RECHTS);
        ventje.stap();  // now on (49, 1), against the wall
        bank.teken();
        state.ResumeTiming();
        ventje.stap();  // bounces back to (48, 1)
        bytes += bank.teken();
        ++tikken;
    }
    state.counters["bytes/tik"] = static_cast<double>(bytes) / static_cast<double>(tikken);
}
BENCHMARK(TikBotsing);

// A whole scripted game, every pass through the renderer.
void HeelSpel(benchmark::State& state) {
    // Every event makes one pass; Escape, the last, ends the game.
    const std::vector<int> script = {TOETS_RECHTS, 0, 0, 0, 0, TOETS_NEER, 0, 0, 0, TOETS_LINKS, 0, 0, TOETS_OP,
                                     0, 0, 0, 0, 0, 0, 0, 0, TOETS_SPATIE, 0, 0, 0, TOETS_ESCAPE};
    std::size_t bytes = 0;
    for (auto _ : state) {
        geheugenconsole() = GeheugenConsole();
        GeheugenConsole& console = geheugenconsole();
        Weergave weergave(100, 40);
        std::string uit;
        bytes = 0;
        speel_script(console, script, 42, [&] {
            uit.clear();
            weergave.teken(console.scherm, uit);
            bytes += uit.size();
        });
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["passes"] = static_cast<double>(script.size() - 1);
}
BENCHMARK(HeelSpel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // std::cout draws on the memory console here; the figures go to the
    // real standard output.
    std::ofstream standaard("/dev/stdout");
    benchmark::ConsoleReporter verslag;
    verslag.SetOutputStream(&standaard);
    verslag.SetErrorStream(&standaard);
    benchmark::RunSpecifiedBenchmarks(&verslag);
    standaard.flush();
    benchmark::Shutdown();
    MeetEchtSpel();
    return 0;
}
