// The console on a POSIX terminal. There is no console to ask, so this file
// is the console: the screen buffer lives in memory and answers every
// read-back, a renderer shows it on the terminal with VT sequences, and the
// terminal's bytes are decoded into key events. The game has a screen of its
// own, the terminal's alternate screen, in raw mode: both are switched on
// once and undone on every way out. What the last screen said is left
// behind on the player's own screen as plain lines, as a console window
// keeps its last screen.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "invoerrij.h"
#include "laag.h"
#include "schermbuffer.h"
#include "toetsdecoder.h"
#include "weergave.h"

namespace {

// What the signal handlers need to put the terminal back. Only
// async-signal-safe calls touch it from a handler.
struct Herstel {
    int in = -1;
    int uit = -1;
    termios oud{};
    termios rauw{};
    volatile sig_atomic_t rauw_aan = 0;
    int pijp[2] = {-1, -1};  // wakes the poll when a signal has come
    volatile sig_atomic_t rij = 0;  // where the cursor is left at the end
    volatile sig_atomic_t kolom = 0;
    volatile sig_atomic_t nieuw_formaat = 0;
    volatile sig_atomic_t opnieuw_tekenen = 0;
};
Herstel herstel;

void schrijf_alles(int fd, const char* bytes, std::size_t aantal) {
    while (aantal > 0) {
        const ssize_t n = write(fd, bytes, aantal);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the terminal is gone; nothing more to show
        bytes += n;
        aantal -= static_cast<std::size_t>(n);
    }
}

// Colours back to the terminal's own, the cursor visible, the player's own
// screen back, the mode as it was found, and keys the game did not read
// thrown away, so they do not spill into the shell. Async-signal-safe.
void zet_terminal_terug() {
    if (!herstel.rauw_aan) return;
    // The cursor is parked below what was drawn first, for a terminal
    // without an alternate screen.
    char reeks[64] = "\x1b[m\x1b[?25h\x1b[";
    std::size_t n = std::strlen(reeks);
    auto getal = [&](long waarde) {
        char cijfers[20];
        int k = 0;
        do cijfers[k++] = static_cast<char>('0' + waarde % 10);
        while ((waarde /= 10) > 0 && k < 19);
        while (k > 0) reeks[n++] = cijfers[--k];
    };
    getal(herstel.rij + 1);
    reeks[n++] = ';';
    getal(herstel.kolom + 1);
    reeks[n++] = 'H';
    static const char terug[] = "\x1b[?1049l";
    std::memcpy(reeks + n, terug, sizeof terug - 1);
    n += sizeof terug - 1;
    schrijf_alles(herstel.uit, reeks, n);
    tcsetattr(herstel.in, TCSAFLUSH, &herstel.oud);
    herstel.rauw_aan = 0;
}

// Raw mode and the game's own screen. Async-signal-safe.
void zet_rauw() {
    if (tcsetattr(herstel.in, TCSAFLUSH, &herstel.rauw) != 0) return;
    herstel.rauw_aan = 1;
    static const char eigen_scherm[] = "\x1b[?1049h";
    schrijf_alles(herstel.uit, eigen_scherm, sizeof eigen_scherm - 1);
}

void wek() {
    const char byte = 0;
    const int bewaard = errno;
    if (write(herstel.pijp[1], &byte, 1) < 0) {
        // The pipe is full: a wake-up is already waiting.
    }
    errno = bewaard;
}

void zet_handler(int sein, void (*handler)(int)) {
    struct sigaction actie{};
    actie.sa_handler = handler;
    sigemptyset(&actie.sa_mask);
    actie.sa_flags = SA_RESTART;
    sigaction(sein, &actie, nullptr);
}

void bij_einde(int sein) {
    zet_terminal_terug();
    signal(sein, SIG_DFL);
    raise(sein);
}

void bij_stop(int) {
    const int bewaard = errno;
    zet_terminal_terug();
    signal(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);
    // Here again after fg; SIGCONT has put raw mode back.
    zet_handler(SIGTSTP, bij_stop);
    errno = bewaard;
}

void bij_verder(int) {
    const int bewaard = errno;
    if (!herstel.rauw_aan) zet_rauw();
    herstel.opnieuw_tekenen = 1;
    wek();
    errno = bewaard;
}

void bij_formaat(int) {
    herstel.nieuw_formaat = 1;
    wek();
}

void terminalformaat(int fd, int& kolommen, int& rijen) {
    winsize w{};
    if (ioctl(fd, TIOCGWINSZ, &w) == 0 && w.ws_col > 0 && w.ws_row > 0) {
        kolommen = w.ws_col;
        rijen = w.ws_row;
    } else {
        kolommen = 80;
        rijen = 24;
    }
}

class TerminalConsole final : public Invoer {
public:
    // Keys waiting beyond this many stay in the terminal's own buffer until
    // the game takes some: a flood of input costs no memory here.
    static constexpr std::size_t MAX_WACHTEND = 256;

    TerminalConsole(int in, int uit);
    ~TerminalConsole();

    bool kijk(Invoerrecord& record, int& aantal) override;
    bool lees(Invoerrecord& record, int& aantal) override;
    void wacht_op_invoer(int ms) override;

    int klok() const;
    void slaap(int ms) { pomp(ms); }

    Schermbuffer scherm{80, 300};

private:
    void pomp(int max_ms);
    void teken();
    void verwerk_signalen();

    Weergave weergave_{80, 24};
    Toetsdecoder decoder_;
    std::deque<Invoerrecord> rij_;
    std::vector<int> toetsen_;
    std::string uitvoer_;
    std::uint64_t getekende_versie_ = ~std::uint64_t{0};
    bool invoer_weg_ = false;
    timespec begin_{};
};

TerminalConsole::TerminalConsole(int in, int uit) {
    clock_gettime(CLOCK_MONOTONIC, &begin_);
    if (!isatty(in) || !isatty(uit)) {
        static const char melding[] =
            "ventje: invoer en uitvoer moeten een terminal zijn; zo kan het spel niet gespeeld worden\n";
        schrijf_alles(STDERR_FILENO, melding, sizeof melding - 1);
        _exit(1);
    }
    // Without a way to move the cursor there is nothing to draw with. An
    // unset TERM is taken to be a VT-compatible terminal, as most are.
    const char* term = std::getenv("TERM");
    if (term && std::strcmp(term, "dumb") == 0) {
        static const char melding[] =
            "ventje: deze terminal (TERM=dumb) kan de cursor niet verplaatsen; zo kan het spel niet gespeeld worden\n";
        schrijf_alles(STDERR_FILENO, melding, sizeof melding - 1);
        _exit(1);
    }
    herstel.in = in;
    herstel.uit = uit;
    tcgetattr(in, &herstel.oud);
    // Raw: no echo, no line buffering, no translation of input or output;
    // the signal keys (Ctrl+C, Ctrl+Z, Ctrl+\) keep working.
    herstel.rauw = herstel.oud;
    herstel.rauw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
    herstel.rauw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    herstel.rauw.c_cflag |= CS8;
    herstel.rauw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
    herstel.rauw.c_cc[VMIN] = 0;
    herstel.rauw.c_cc[VTIME] = 0;

    if (pipe(herstel.pijp) == 0)
        for (int fd : herstel.pijp) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }

    for (int sein : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        zet_handler(sein, bij_einde);
    zet_handler(SIGTSTP, bij_stop);
    zet_handler(SIGCONT, bij_verder);
    zet_handler(SIGWINCH, bij_formaat);
    zet_rauw();

    int kolommen, rijen;
    terminalformaat(uit, kolommen, rijen);
    weergave_.zet_formaat(kolommen, rijen);
}

// The program ends: the last screen's text stays on the player's screen,
// with the shell's prompt on the line after it.
TerminalConsole::~TerminalConsole() {
    if (!herstel.rauw_aan) return;
    verwerk_signalen();
    teken();
    zet_terminal_terug();
    const std::string tekst = als_tekst(scherm);
    schrijf_alles(herstel.uit, tekst.data(), tekst.size());
}

int TerminalConsole::klok() const {
    timespec nu{};
    clock_gettime(CLOCK_MONOTONIC, &nu);
    return static_cast<int>((nu.tv_sec - begin_.tv_sec) * 1000 + (nu.tv_nsec - begin_.tv_nsec) / 1000000);
}

bool TerminalConsole::kijk(Invoerrecord& record, int& aantal) {
    pomp(0);
    neem_oudste(rij_, record, aantal, false);
    return true;
}

bool TerminalConsole::lees(Invoerrecord& record, int& aantal) {
    neem_oudste(rij_, record, aantal, true);
    return true;
}

void TerminalConsole::wacht_op_invoer(int ms) {
    const int eind = klok() + ms;
    for (int nu = klok(); rij_.empty() && nu < eind; nu = klok()) pomp(eind - nu);
}

// Brings the terminal up to date, then waits at most max_ms for bytes from
// the terminal or a signal, and turns what came into key events.
void TerminalConsole::pomp(int max_ms) {
    verwerk_signalen();
    teken();

    int wachten = max_ms < 0 ? 0 : max_ms;
    const int decoder_wacht = decoder_.wachttijd(klok());
    if (decoder_wacht >= 0 && decoder_wacht < wachten) wachten = decoder_wacht;

    const bool ruimte = !invoer_weg_ && rij_.size() < MAX_WACHTEND;
    pollfd fds[2] = {{herstel.pijp[0], POLLIN, 0}, {herstel.in, static_cast<short>(ruimte ? POLLIN : 0), 0}};
    const int klaar = poll(fds, ruimte ? 2 : 1, wachten);

    if (klaar > 0 && (fds[0].revents & POLLIN)) {
        char weg[64];
        while (read(herstel.pijp[0], weg, sizeof weg) > 0) {
        }
        verwerk_signalen();
        teken();
    }
    if (klaar > 0 && ruimte && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
        char bytes[256];
        const ssize_t n = read(herstel.in, bytes, sizeof bytes);
        if (n > 0)
            decoder_.voed(bytes, static_cast<std::size_t>(n), klok(), toetsen_);
        else if (n == 0 || (errno != EINTR && errno != EAGAIN))
            invoer_weg_ = true;  // the terminal is gone; stop asking it
    }
    decoder_.tik(klok(), toetsen_);
    // A terminal tells only of presses, so presses are all there are.
    for (int toets : toetsen_) rij_.push_back({TOETS_GEBEURTENIS, true, static_cast<std::uint16_t>(toets)});
    toetsen_.clear();
}

void TerminalConsole::verwerk_signalen() {
    if (herstel.nieuw_formaat) {
        herstel.nieuw_formaat = 0;
        int kolommen, rijen;
        terminalformaat(herstel.uit, kolommen, rijen);
        weergave_.zet_formaat(kolommen, rijen);
        getekende_versie_ = ~std::uint64_t{0};
    }
    if (herstel.opnieuw_tekenen) {
        herstel.opnieuw_tekenen = 0;
        weergave_.vergeet();
        getekende_versie_ = ~std::uint64_t{0};
    }
}

// The whole frame goes out in one write.
void TerminalConsole::teken() {
    if (scherm.versie == getekende_versie_ || !herstel.rauw_aan) return;
    getekende_versie_ = scherm.versie;
    uitvoer_.clear();
    weergave_.teken(scherm, uitvoer_);
    herstel.rij = weergave_.parkeer_rij();
    herstel.kolom = weergave_.parkeer_kolom();
    schrijf_alles(herstel.uit, uitvoer_.data(), uitvoer_.size());
}

TerminalConsole& terminal() {
    static TerminalConsole console(STDIN_FILENO, STDOUT_FILENO);
    return console;
}

}  // namespace

Uitvoer* standaard_uitvoer() { return &terminal().scherm; }
Invoer* standaard_invoer() { return &terminal(); }
int klok_ms() { return terminal().klok(); }
void slaap_ms(int ms) { terminal().slaap(ms); }
