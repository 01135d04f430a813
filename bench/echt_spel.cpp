// The real binary in a pseudo-terminal: how long it takes to show its
// opening screen, what it sends, and the processor time it takes. Linux
// only: forkpty (pty.h) and the scheduler's count in /proc.

#include "echt_spel.h"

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

#include "spel.h"


namespace {

// The processor time a running process has had so far, in ms, from the
// scheduler's own count (nanoseconds); -1 where there is none.
double processortijd_ms(pid_t pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = -1e6;
    schedstat >> ns;
    return ns / 1e6;
}

}  // namespace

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
        execl(VENTJE, VENTJE, static_cast<char*>(nullptr));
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
    const double tikken = (speel_eind - speel_begin) * 1000 / TIK_MS;
    std::printf("  bytes sent during %.1f s of play: %zu (%.1f per %d ms tick)\n", speel_eind - speel_begin,
                bytes_tijdens_spel, static_cast<double>(bytes_tijdens_spel) / tikken, TIK_MS);
    std::printf("  exit status: %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}
