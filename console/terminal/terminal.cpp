// The console on a POSIX terminal. There is no console to ask, so this file
// is the console: the screen buffer lives in memory and answers every
// read-back, a renderer shows it on the terminal with VT sequences, and the
// terminal's bytes are decoded into key events. The game has a screen of its
// own, the terminal's alternate screen, in raw mode, and the window the
// game's title where the terminal can give the player's back: all are
// switched on once and undone on every way out, and taken back whenever
// the game runs on after a stop. What the last screen said is left behind on the
// player's own screen as plain lines, as a console window keeps its last
// screen. The glyphs go out in the terminal's character set, which the
// locale names.

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "invoerrij.h"
#include "kanaal.h"
#include "laag.h"
#include "schermbuffer.h"
#include "titel.h"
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
    volatile sig_atomic_t nieuw_formaat = 0;
    volatile sig_atomic_t opnieuw_tekenen = 0;
    std::string titel;  // saves the player's title and sets the game's; empty where that cannot be undone
};
Herstel herstel;

// Colours and character set back to the terminal's own, the game's drawing
// wiped in those colours (a terminal without an alternate screen would keep
// it, the shell's prompt in the middle), the cursor home and visible, the
// player's own screen back, the mode as it was found, and keys the game did
// not read thrown away, so they do not spill into the shell.
// Async-signal-safe.
void zet_terminal_terug() {
    if (!herstel.rauw_aan) return;
    static const char terug[] = "\x1b[m\x1b(B\x1b[H\x1b[2J\x1b[?25h\x1b[?1049l";
    schrijf_alles(herstel.uit, terug, sizeof terug - 1);
    if (!herstel.titel.empty()) schrijf_alles(herstel.uit, TITEL_TERUG, sizeof TITEL_TERUG - 1);
    tcsetattr(herstel.in, TCSAFLUSH, &herstel.oud);
    herstel.rauw_aan = 0;
}

// Raw mode and the game's own screen. Async-signal-safe.
void zet_rauw() {
    if (tcsetattr(herstel.in, TCSAFLUSH, &herstel.rauw) != 0) return;
    herstel.rauw_aan = 1;
    static const char eigen_scherm[] = "\x1b[?1049h";
    schrijf_alles(herstel.uit, eigen_scherm, sizeof eigen_scherm - 1);
    schrijf_alles(herstel.uit, herstel.titel.data(), herstel.titel.size());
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

// A signal found ignored stays ignored: whoever started the game (nohup, a
// shell without job control) meant it.
void neem_over(int sein, void (*handler)(int)) {
    struct sigaction nu{};
    if (sigaction(sein, nullptr, &nu) == 0 && nu.sa_handler == SIG_IGN) return;
    zet_handler(sein, handler);
}

// The game runs on: raw mode and its own screen back, and everything drawn
// anew, cursor state included. Async-signal-safe.
void neem_terminal_terug() {
    if (!herstel.rauw_aan) zet_rauw();
    herstel.opnieuw_tekenen = 1;
    wek();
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
    // Here again after fg, or at once where nothing can stop the game: as
    // a terminal's own command (a launcher, xterm -e, exec) it has no shell
    // to go back to, and the kernel drops the stop. Either way it plays on.
    zet_handler(SIGTSTP, bij_stop);
    neem_terminal_terug();
    errno = bewaard;
}

void bij_verder(int) {
    const int bewaard = errno;
    neem_terminal_terug();
    errno = bewaard;
}

void bij_formaat(int) {
    const int bewaard = errno;
    herstel.nieuw_formaat = 1;
    wek();
    errno = bewaard;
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

// Keys waiting beyond the queue's limit stay in the terminal's own buffer
// until the game takes some.
class TerminalConsole final : public Invoerrij {
public:
    TerminalConsole(int in, int uit);
    ~TerminalConsole();

    void wacht_op_invoer(int ms) override;

    int klok() const;
    void slaap(int ms) { pomp(ms); }

    Schermbuffer scherm{80, 300};

private:
    void voor_kijken() override { pomp(0); }
    void pomp(int max_ms);
    void teken();
    void verwerk_signalen();

    Weergave weergave_{80, 24};  // the size and the character set follow in the constructor
    Toetsdecoder decoder_;
    std::vector<int> toetsen_;
    std::string uitvoer_;
    std::uint64_t getekende_versie_ = ~std::uint64_t{0};
    bool invoer_weg_ = false;
    bool met_select_ = false;
    timespec begin_{};
};

// The terminal's character set, as the locale names it: a terminal
// program learns its terminal's encoding from the locale, and what kind of
// terminal it is from TERM.
Tekenset tekenset_van_de_locale() {
    Tekenset::Omgeving omgeving;
    if (std::setlocale(LC_CTYPE, "")) omgeving.codeset = nl_langinfo(CODESET);
    omgeving.lc_all = std::getenv("LC_ALL");
    omgeving.lc_ctype = std::getenv("LC_CTYPE");
    omgeving.lang = std::getenv("LANG");
    omgeving.term = std::getenv("TERM");
    return Tekenset::voor(omgeving);
}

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
    if (*ventje_venstertitel && houdt_titelstapel(term)) herstel.titel = titel_zetten(ventje_venstertitel);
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

    int kolommen, rijen;
    terminalformaat(uit, kolommen, rijen);
    weergave_ = Weergave(kolommen, rijen, tekenset_van_de_locale());

    for (int sein : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        neem_over(sein, bij_einde);
    neem_over(SIGTSTP, bij_stop);
    neem_over(SIGCONT, bij_verder);
    neem_over(SIGWINCH, bij_formaat);
    zet_rauw();
}

// The program ends: the last screen's text stays on the player's screen,
// with the shell's prompt on the line after it.
TerminalConsole::~TerminalConsole() {
    if (!herstel.rauw_aan) return;
    verwerk_signalen();
    teken();
    zet_terminal_terug();
    const std::string tekst = als_tekst(scherm, weergave_.tekenset());
    schrijf_alles(herstel.uit, tekst.data(), tekst.size());
}

int TerminalConsole::klok() const {
    timespec nu{};
    clock_gettime(CLOCK_MONOTONIC, &nu);
    return klok_rond((static_cast<std::int64_t>(nu.tv_sec) - begin_.tv_sec) * 1000 + (nu.tv_nsec - begin_.tv_nsec) / 1000000);
}

void TerminalConsole::wacht_op_invoer(int ms) {
    const int begin = klok();
    for (int verstreken = 0; wachtend() == 0 && verstreken < ms; verstreken = verstreken_ms(klok(), begin))
        pomp(ms - verstreken);
}

// Brings the terminal up to date, then waits at most max_ms for bytes from
// the terminal or a signal, and turns what came into key events.
void TerminalConsole::pomp(int max_ms) {
    verwerk_signalen();
    teken();

    int wachten = max_ms < 0 ? 0 : max_ms;
    const int decoder_wacht = decoder_.wachttijd(klok());
    if (decoder_wacht >= 0 && decoder_wacht < wachten) wachten = decoder_wacht;

    const bool ruimte = !invoer_weg_ && heeft_ruimte();
    pollfd fds[2] = {{herstel.pijp[0], POLLIN, 0}, {herstel.in, static_cast<short>(ruimte ? POLLIN : 0), 0}};
    const nfds_t aantal = ruimte ? 2 : 1;
    const int klaar = met_select_ ? wacht_met_select(fds, aantal, wachten) : poll(fds, aantal, wachten);

    if (klaar > 0 && (fds[0].revents & POLLIN)) {
        char weg[64];
        while (read(herstel.pijp[0], weg, sizeof weg) > 0) {
        }
        verwerk_signalen();
        teken();
    }
    if (klaar > 0 && ruimte && (fds[1].revents & POLLNVAL) && fcntl(herstel.in, F_GETFD) != -1) {
        // The terminal is open, yet poll will not wait on it (macOS does
        // this for terminal devices): select will.
        met_select_ = true;
    } else if (klaar > 0 && ruimte && fds[1].revents) {
        char bytes[256];
        std::size_t n = 0;
        switch (lees_wat_er_is(herstel.in, fds[1].revents, bytes, sizeof bytes, n)) {
        case Gelezen::bytes: decoder_.voed(bytes, n, klok(), toetsen_); break;
        case Gelezen::niets:
            // select has no word for a hang-up: the terminal stays
            // readable and gives nothing. It is gone once it no longer
            // answers as a terminal.
            if (met_select_ && !isatty(herstel.in)) invoer_weg_ = true;
            break;
        case Gelezen::weg: invoer_weg_ = true; break;  // stop asking it
        }
    }
    decoder_.tik(klok(), toetsen_);
    // A terminal tells only of presses, so presses are all there are.
    for (int toets : toetsen_)
        if (toets == Toetsdecoder::OPNIEUW_TEKENEN)
            herstel.opnieuw_tekenen = 1;  // drawn whole at the next look, as after fg
        else
            zet_achteraan({TOETS_GEBEURTENIS, true, static_cast<std::uint16_t>(toets)});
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
