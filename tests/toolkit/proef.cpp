// A program of one's own on Krijt, built against the library installed
// alone; tests/e2e/toolkit.py runs it for a case by its first argument:
//   tekst        a line before the first call of the toolkit, two lines at
//                positions, one in colour, a cell read back; on a terminal it
//                then waits for a key. Ends with status 3.
//   sein BESTAND its own handler for Ctrl+C, set before the first call of
//                the toolkit, writes to BESTAND whether the terminal was
//                given back when it ran ("hersteld" or "rauw"); the program
//                says so and waits for a key.
//   klok         sleeps 1.5 s before it first asks the clock.
//   breed        a text at column 100 of row 2, and the window's size; waits
//                for a key.
//   locale       its locale's character type after a call of the toolkit;
//                waits for a key.
//   kind         a child forked after the toolkit took the terminal ends
//                with exit(0); then waits for a key.
//   snel         waits for a key, then ends with quick_exit(4).
//   einde        a key waited for, then a wait of 500 ms, and the key.
//   bytes        control bytes and UTF-8 through printf and std::cout, in
//                turn, after a call of the toolkit.
//   kapot HOE    a line on the screen and a key waited for, then its end
//                HOE: abort, an uncaught
//                exception (uitzondering), a failed assert, SIGSEGV (segv),
//                SIGINT (int), SIGTERM (term), or its own SIGTERM handler
//                that prints and calls exit(1) (eigen).
//   onderbreek   its own SIGINT handler, set without SA_RESTART; a line read
//                with getline, which Ctrl+C interrupts; read on.
//   lezen        a number read with std::cin until the end of the input,
//                std::cin cleared, and a number read again; waits for a key.
//   bezig        a line ended with endl, then 2.5 s of work without a call
//                of the toolkit; then waits for a key.
//   kinderen     a line, then system(): a child's two lines, then its own.
//   vrij         std::ios::sync_with_stdio(false), then a number read with
//                cin and written with cout; waits for a key.
//   buffer       setvbuf(stdout, _IOFBF), then printf and cout in turn.
//   breed_teken  a line through std::wcout.
//   bestand      freopen of stdout to uit.txt, printf and cout into it,
//                fclose(stdout); then waits for a key, and ends with 0.
//   draad        a second thread writes five lines through cout while main
//                waits for a key.
//   draad_regel  the same while main reads a line with getline; the line
//                written, then waits for a key.
//   beurten      a name read with std::cin, a key waited for, a number read
//                with scanf; the three written on one line.
// Its names below are names the toolkit uses too, inside its namespace: the
// program builds only while the toolkit keeps its own apart.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <thread>

#undef NDEBUG  // the assert below is a case of its own
#include <cassert>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

#include "console.h"

int herstel = 0;  // the Ctrl+C presses the program's own handler saw

int klok_ms() { return ms_sinds_start(); }

void slaap_ms(int ms) {
    const timespec duur{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&duur, nullptr);
}

// Async-signal-safe: the handler writes with it.
bool schrijf_alles(int fd, const char* bytes, std::size_t aantal) {
    while (aantal > 0) {
        const ssize_t n = write(fd, bytes, aantal);
        if (n <= 0) return false;
        bytes += n;
        aantal -= static_cast<std::size_t>(n);
    }
    return true;
}

// A byte read back as the program shows it: its number.
std::uint16_t cp850(unsigned char byte) { return byte; }

// The rows the program writes, each at its own column.
class Schermbuffer {
public:
    Schermbuffer(int breedte, int hoogte);
    bool past(Punt p) const;

private:
    int breedte_, hoogte_;
};

Schermbuffer::Schermbuffer(int breedte, int hoogte) : breedte_(breedte), hoogte_(hoogte) {}

bool Schermbuffer::past(Punt p) const { return p.x >= 0 && p.y >= 0 && p.x < breedte_ && p.y < hoogte_; }

class Weergave {
public:
    explicit Weergave(const Schermbuffer& scherm);
    void schrijf(Punt p, const char* tekst) const;

private:
    const Schermbuffer& scherm_;
};

Weergave::Weergave(const Schermbuffer& scherm) : scherm_(scherm) {}

void Weergave::schrijf(Punt p, const char* tekst) const {
    if (!scherm_.past(p)) return;
    ga_naar(p);
    std::cout << tekst;
}

class Toetsdecoder {
public:
    Toetsdecoder();
    int volgende() const;  // the next key going down
};

Toetsdecoder::Toetsdecoder() = default;

int Toetsdecoder::volgende() const { return get_toetscode_met_wacht(); }

namespace {

const Schermbuffer scherm(200, 50);
const Weergave weergave(scherm);

int tekst() {
    std::cout << "nog zonder toolkit\n";
    weergave.schrijf(Punt(2, 1), "eerste regel");
    set_kleur(GEEL, BLAUW);
    weergave.schrijf(Punt(2, 3), "derde regel");
    set_kleur(WIT, ZWART);
    const Punt cel(2, 3);
    ga_naar(0, 5);
    std::cout << "cel " << cp850(static_cast<unsigned char>(get_karakter(cel.x, cel.y))) << ", kleur "
              << get_voorgrondkleur(cel) << " op " << get_achtergrondkleur(cel);
    if (!waarom_geen_console()) {
        weergave.schrijf(Punt(0, 6), "druk een toets");
        Toetsdecoder().volgende();
    }
    return 3;
}

termios voor{};
int verslag = -1;

void bij_ctrl_c(int) {
    termios nu{};
    const bool terug = tcgetattr(STDIN_FILENO, &nu) == 0 && nu.c_lflag == voor.c_lflag;
    schrijf_alles(verslag, terug ? "hersteld\n" : "rauw\n", terug ? 9 : 5);
    ++herstel;
}

int sein(const char* bestand) {
    verslag = open(bestand, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    tcgetattr(STDIN_FILENO, &voor);
    signal(SIGINT, bij_ctrl_c);
    weergave.schrijf(Punt(0, 0), "wacht op ctrl+c");
    while (herstel == 0) {
        get_toetscode();
        slaap_ms(10);
    }
    weergave.schrijf(Punt(0, 1), "ctrl+c gezien, druk een toets");
    Toetsdecoder().volgende();
    return 0;
}

int klok() {
    slaap_ms(1500);
    const int ms = klok_ms();
    std::cout << "klok " << ms << "\n";
    return 0;
}

int breed() {
    weergave.schrijf(Punt(100, 2), "kolom 100");
    const Punt venster = get_venstergrootte();
    ga_naar(0, 4);
    std::cout << "venster " << venster.x << " bij " << venster.y;
    weergave.schrijf(Punt(0, 5), "druk een toets");
    Toetsdecoder().volgende();
    return 0;
}

int locale() {
    weergave.schrijf(Punt(0, 0), "de toolkit is er");
    ga_naar(0, 1);
    std::cout << "locale " << std::setlocale(LC_CTYPE, nullptr);
    weergave.schrijf(Punt(0, 2), "druk een toets");
    Toetsdecoder().volgende();
    return 0;
}

int kind() {
    weergave.schrijf(Punt(0, 0), "de ouder");
    std::cout.flush();
    const pid_t pid = fork();
    if (pid == 0) std::exit(0);  // its destructors and atexit run, as a child's do
    int status = 0;
    waitpid(pid, &status, 0);
    weergave.schrijf(Punt(0, 1), "het kind is klaar, druk een toets");
    Toetsdecoder().volgende();
    return 0;
}

int snel() {
    weergave.schrijf(Punt(0, 0), "snel weg; druk een toets");
    get_toetscode_met_wacht();
    std::quick_exit(4);
}

int bytes() {
    ga_naar(0, 0);
    std::printf("a\tb\r\n");
    std::cout << "\bc caf\xC3\xA9 \xE2\x82\xAC\n";
    std::printf("%d\n", 42);
    std::cout << "einde" << std::endl;
    return 0;
}

int einde() {
    std::cout << "druk een toets\n";
    const int toets = get_toetscode_met_wacht();
    wacht_ms(500);
    std::cout << "toets " << toets << "\n";
    return 0;
}

void afgebroken(int) {
    std::printf("Afgebroken\n");
    std::exit(1);
}

int kapot(const char* hoe) {
    if (std::strcmp(hoe, "eigen") == 0) signal(SIGTERM, afgebroken);
    weergave.schrijf(Punt(0, 0), "voor het einde");
    weergave.schrijf(Punt(0, 1), "druk een toets");
    Toetsdecoder().volgende();
    ga_naar(0, 2);
    if (std::strcmp(hoe, "abort") == 0) std::abort();
    if (std::strcmp(hoe, "uitzondering") == 0) throw std::runtime_error("kapot");
    if (std::strcmp(hoe, "assert") == 0) assert(hoe == nullptr);
    if (std::strcmp(hoe, "segv") == 0) raise(SIGSEGV);
    if (std::strcmp(hoe, "int") == 0) raise(SIGINT);
    if (std::strcmp(hoe, "term") == 0 || std::strcmp(hoe, "eigen") == 0) raise(SIGTERM);
    return 2;
}

int bezig() {
    std::cout << "Bezig..." << std::endl;
    slaap_ms(2500);
    std::cout << "klaar, druk een toets\n";
    Toetsdecoder().volgende();
    return 0;
}

int kinderen() {
    weergave.schrijf(Punt(0, 0), "voor het kind");
    ga_naar(0, 1);
    if (std::system("echo van het kind; echo tweede regel") != 0) return 1;
    std::cout << "na het kind\n";
    weergave.schrijf(Punt(0, 5), "druk een toets");
    Toetsdecoder().volgende();
    return 0;
}

int vrij() {
    std::ios::sync_with_stdio(false);
    int getal = 0;
    std::cout << "getal: ";
    std::cin >> getal;
    std::cout << "vrij van stdio " << getal << "\n";
    weergave.schrijf(Punt(0, 2), "druk een toets");
    Toetsdecoder().volgende();
    return 0;
}

int buffer() {
    static char ruimte[1 << 16];
    std::setvbuf(stdout, ruimte, _IOFBF, sizeof ruimte);
    std::printf("een\n");
    std::cout << "twee\n";
    std::printf("drie\n");
    weergave.schrijf(Punt(0, 4), "druk een toets");
    Toetsdecoder().volgende();
    return 0;
}

int breed_teken() {
    std::wcout << L"breed geschreven\n\ndruk een toets" << std::flush;
    Toetsdecoder().volgende();
    return 0;
}

int bestand() {
    weergave.schrijf(Punt(0, 0), "op het scherm, druk een toets");
    std::cout.flush();
    if (!std::freopen("uit.txt", "w", stdout)) return 1;
    std::printf("in het bestand\n");
    std::cout << "ook in het bestand" << std::endl;
    std::fclose(stdout);
    Toetsdecoder().volgende();
    return 0;
}

// A second thread's lines, 20 ms apart.
void vijf_regels() {
    for (int i = 0; i < 5; ++i) {
        std::cout << "draad " << i << std::endl;
        slaap_ms(20);
    }
}

int draad() {
    weergave.schrijf(Punt(0, 0), "druk een toets");
    ga_naar(0, 1);
    std::thread ander(vijf_regels);
    Toetsdecoder().volgende();
    ander.join();
    return 0;
}

int draad_regel() {
    ga_naar(0, 0);
    std::cout << "typ een regel: " << std::flush;
    std::thread ander(vijf_regels);
    std::string regel;
    std::getline(std::cin, regel);
    ander.join();
    std::cout << "gelezen: " << regel << "\n";
    weergave.schrijf(Punt(0, 10), "druk een toets");
    Toetsdecoder().volgende();
    return 0;
}

int beurten() {
    std::string naam;
    int getal = 0;
    std::cout << "naam: ";
    std::cin >> naam;
    std::cout << "druk een toets\n";
    const int toets = get_toetscode_met_wacht();
    std::cout << "getal: " << std::flush;
    if (std::scanf("%d", &getal) != 1) getal = -1;
    std::cout << naam << ' ' << toets << ' ' << getal << '\n';
    return 0;
}

volatile sig_atomic_t gezien = 0;
void bij_sein(int) { gezien = 1; }

int onderbreek() {
    struct sigaction actie {};
    actie.sa_handler = bij_sein;
    sigemptyset(&actie.sa_mask);
    sigaction(SIGINT, &actie, nullptr);  // no SA_RESTART
    ga_naar(0, 0);
    std::cout << "typ een regel: ";
    std::string regel;
    if (!std::getline(std::cin, regel)) {
        std::cout << (gezien ? "onderbroken" : "mislukt") << "; verder: ";
        std::cin.clear();
        std::getline(std::cin, regel);
    }
    std::cout << "gelezen: " << regel << "\n";
    weergave.schrijf(Punt(0, 4), "druk een toets");
    Toetsdecoder().volgende();
    return 0;
}

int lezen() {
    ga_naar(0, 0);
    int getal = 0;
    std::cout << "getal: ";
    if (!(std::cin >> getal)) {
        std::cin.clear();
        std::cout << "einde; opnieuw: ";
        std::cin >> getal;
    }
    std::cout << "gelezen " << getal << "\n";
    weergave.schrijf(Punt(0, 3), "druk een toets");
    Toetsdecoder().volgende();
    return 0;
}

// The cases without an argument, by name.
struct Geval {
    const char* naam;
    int (*doe)();
};
const Geval gevallen[] = {
    {"tekst", tekst},       {"klok", klok},         {"breed", breed},
    {"locale", locale},     {"kind", kind},         {"snel", snel},
    {"lezen", lezen},       {"onderbreek", onderbreek}, {"einde", einde},
    {"bytes", bytes},       {"bezig", bezig},       {"kinderen", kinderen},
    {"vrij", vrij},         {"buffer", buffer},     {"breed_teken", breed_teken},
    {"bestand", bestand},   {"draad", draad},       {"draad_regel", draad_regel},
    {"beurten", beurten},
};

}  // namespace

int main(int argc, char** argv) {
    const char* geval = argc > 1 ? argv[1] : "";
    for (const Geval& g : gevallen)
        if (std::strcmp(geval, g.naam) == 0) return g.doe();
    if (std::strcmp(geval, "sein") == 0 && argc > 2) return sein(argv[2]);
    if (std::strcmp(geval, "kapot") == 0 && argc > 2) return kapot(argv[2]);
    std::cerr << "gebruik: proef sein BESTAND | kapot HOE";
    for (const Geval& g : gevallen) std::cerr << " | " << g.naam;
    std::cerr << "\n";
    return 2;
}
