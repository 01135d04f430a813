// Figures for the cost of the game: the renderer's bytes per tick for a
// walk, a bounce and a stop, the bytes of the opening screen and of a full
// repaint, the time of one tick, and the processor time the real binary
// takes per second of play in a pseudo-terminal.

#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "geheugen.h"
#include "spel.h"
#include "ventje.h"
#include "weergave.h"

namespace {

// The game's screen on the memory console, shown through the renderer on a
// 100 x 40 terminal whose bytes are only counted.
struct Bank {
    Veld legende{5, 3, 65, 8};
    Veld speelveld{10, 12, 60, 30};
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
    const int script[] = {TOETS_RECHTS, 0, 0, 0, 0, TOETS_NEER, 0, 0, 0, TOETS_LINKS, 0, 0, TOETS_OP, 0, 0, 0,
                          0, 0, 0, 0, 0, TOETS_SPATIE, 0, 0, 0, TOETS_ESCAPE};
    std::size_t bytes = 0;
    for (auto _ : state) {
        geheugenconsole() = GeheugenConsole();
        GeheugenConsole& console = geheugenconsole();
        Weergave weergave(100, 40);
        std::string uit;
        bytes = 0;
        std::size_t volgende = 0;
        console.voor_wachten = [&] {
            uit.clear();
            weergave.teken(console.scherm, uit);
            bytes += uit.size();
            // A key each pass, once the figure has blinked.
            if (console.klok >= 600 && console.rij.empty() && volgende < std::size(script)) {
                const int toets = script[volgende++];
                if (toets)
                    console.druk(toets);
                else
                    console.laat_los(TOETS_RECHTS);  // a pass without a key press
            }
        };
        speel(42);
        console.voor_wachten = nullptr;
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["passes"] = static_cast<double>(std::size(script) - 1);
}
BENCHMARK(HeelSpel)->Unit(benchmark::kMillisecond);

// The processor time a running process has had so far, in ms, from the
// scheduler's own count (nanoseconds); -1 where there is none.
double processortijd_ms(pid_t pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = -1e6;
    schedstat >> ns;
    return ns / 1e6;
}

// The real binary in a pseudo-terminal of 100 x 40: the time until the
// opening screen stands, then a few seconds of play, walking and standing.
void MeetEchtSpel() {
    winsize formaat{};
    formaat.ws_col = 100;
    formaat.ws_row = 40;
    int meester = -1;
    const auto begin = std::chrono::steady_clock::now();
    const pid_t kind = forkpty(&meester, nullptr, nullptr, &formaat);
    if (kind < 0) {
        std::perror("forkpty");
        return;
    }
    if (kind == 0) {
        execl(VERSIE4, VERSIE4, static_cast<char*>(nullptr));
        _exit(127);
    }
    auto seconden = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    };
    std::string gezien;
    double opening = -1;
    double eigen_tijd_ms = -1;
    std::size_t bytes_tijdens_spel = 0;
    std::size_t bytes_tot_figuur = 0;  // everything the terminal got until the figure first stands
    struct Toets {
        double op;
        const char* bytes;
    };
    const Toets script[] = {{1.0, "\x1b[C"}, {2.0, "\x1b[B"}, {2.5, " "}, {3.5, "\x1b[D"}, {4.5, "\x1b[A"},
                            {5.0, " "}, {6.0, "\x1b"}};
    std::size_t volgende = 0;
    double speel_begin = 0, speel_eind = 0;
    for (;;) {
        pollfd fd{meester, POLLIN, 0};
        if (poll(&fd, 1, 10) > 0) {
            char buf[4096];
            const ssize_t n = read(meester, buf, sizeof buf);
            if (n <= 0) break;
            if (bytes_tot_figuur == 0) {
                const std::size_t voor = gezien.size();
                gezien.append(buf, static_cast<std::size_t>(n));
                const std::size_t figuur = gezien.find("\xc2\xa4", voor > 0 ? voor - 1 : 0);
                if (figuur != std::string::npos) bytes_tot_figuur = figuur + 2;
            }
            if (opening < 0) {
                if (gezien.find("stop het spel met escape") != std::string::npos) {
                    opening = seconden();
                    eigen_tijd_ms = processortijd_ms(kind);
                }
            } else if (volgende > 0 && volgende < std::size(script)) {
                // From the first key on: the opening screen's frame may
                // still be arriving before it.
                bytes_tijdens_spel += static_cast<std::size_t>(n);
            }
        }
        if (opening >= 0 && volgende < std::size(script) && seconden() >= script[volgende].op) {
            const char* b = script[volgende].bytes;
            if (write(meester, b, std::char_traits<char>::length(b)) < 0) break;
            if (volgende == 0) speel_begin = seconden();
            if (++volgende == std::size(script)) speel_eind = seconden();
        }
    }
    int status = 0;
    rusage gebruik{};
    wait4(kind, &status, 0, &gebruik);
    const double looptijd = seconden();
    const double cpu = static_cast<double>(gebruik.ru_utime.tv_sec + gebruik.ru_stime.tv_sec) +
                       static_cast<double>(gebruik.ru_utime.tv_usec + gebruik.ru_stime.tv_usec) / 1e6;
    std::printf("\nThe real binary in a pseudo-terminal (100 x 40):\n");
    std::printf("  start to opening screen on the terminal: %.2f ms of the program's own processor time, "
                "%.1f ms by the wall clock (fork and exec included)\n",
                eigen_tijd_ms, opening * 1000);
    std::printf("  bytes until the figure first stands: %zu\n", bytes_tot_figuur);
    std::printf("  processor time: %.1f ms over %.1f s of running: %.2f ms per second, %.3f%% of one core\n",
                cpu * 1000, looptijd, cpu * 1000 / looptijd, cpu * 100 / looptijd);
    std::printf("  bytes sent during %.1f s of play: %zu (%.1f per 100 ms tick)\n", speel_eind - speel_begin,
                bytes_tijdens_spel, static_cast<double>(bytes_tijdens_spel) / ((speel_eind - speel_begin) * 10));
    std::printf("  exit status: %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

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
