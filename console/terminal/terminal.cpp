// The console on a POSIX terminal. There is no console to ask, so this file
// is the console: the screen buffer lives in memory and answers every
// read-back, a renderer shows it on the terminal with VT sequences, and the
// terminal's bytes are decoded into key events. What the program writes
// comes from the pseudo-terminal its descriptors lead to (uitvang.h): it
// is drawn before every toolkit call, and by a thread of the console's
// while the program is busy elsewhere, a frame at most 16 ms after the
// bytes. One lock keeps the two apart. It takes the terminal
// (herstel.cpp gives it back on every way out, and takes it again after a
// stop), and leaves what the last screen said on the user's own screen as
// plain lines, as a console window keeps its last screen. Where input or
// output is not a terminal that can move the cursor (a pipe, a file, a
// grader, TERM=dumb) it takes nothing: the program's streams stay wholly
// its own, std::cout's text and the toolkit's line ends go out as plain
// lines (regels.h) in the order written and into the buffer, which
// answers every read-back, and keys are whatever bytes the input brings.
// The glyphs go out in the terminal's character set, which the locale
// names.

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#if defined(__APPLE__)
#include <xlocale.h>  // newlocale and nl_langinfo_l: macOS keeps them apart
#endif
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "console.h"
#include "herstel.h"
#include "invoerrij.h"
#include "kanaal.h"
#include "laag.h"
#include "regelinvoer.h"
#include "regels.h"
#include "schermbuffer.h"
#include "titel.h"
#include "toetsdecoder.h"
#include "uitvang.h"
#include "weergave.h"

namespace krijt {

namespace {

// The clock counts from the process's start, as the C runtime's clock does
// on Windows: this is set while the program is loaded, before main.
timespec nu() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t;
}
const timespec programmastart = nu();

int klokstand() {
    const timespec t = nu();
    return klok_rond((static_cast<std::int64_t>(t.tv_sec) - programmastart.tv_sec) * 1000 +
                     (t.tv_nsec - programmastart.tv_nsec) / 1000000);
}

// Whether the terminal can be drawn on: a terminal on both sides, which
// can move the cursor. An unset TERM is taken to be a VT-compatible
// terminal, as most are. Null where it can; else why not, in Dutch.
const char* waarom_niet(int in, int uit) {
    if (!isatty(in) || !isatty(uit)) return "invoer en uitvoer moeten een terminal zijn";
    const char* term = std::getenv("TERM");
    if (term && std::strcmp(term, "dumb") == 0) return "deze terminal (TERM=dumb) kan de cursor niet verplaatsen";
    return nullptr;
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

// The lock between the program's threads, which call the toolkit, and the
// thread that draws the caught output. Recursive: a handler of the
// program's that calls exit ends the console from inside a toolkit call.
// Never freed, since that thread may outlive every destructor.
std::recursive_mutex& slot() {
    static auto* slot = new std::recursive_mutex;
    return *slot;
}

class TerminalConsole;

// What the program has written and its streams still hold, sent on before
// the toolkit draws, moves the cursor or waits: the order on the screen is
// the order written, as on a console, where the C runtime writes as it
// goes; std::cout too, where the program has untied it from stdio.
void spoel_programma() {
    std::cout.flush();
    std::fflush(stdout);
}

// The screen buffer, brought up to date with the caught output before each
// call, under the lock, once the program's streams are flushed
// (spoel_programma).
class Bijgewerkt final : public Uitvoer {
public:
    explicit Bijgewerkt(TerminalConsole& console) : console_(console) {}

    bool zet_cursor(int x, int y) override { return met([&](Schermbuffer& s) { return s.zet_cursor(x, y); }); }
    bool zet_attribuut(std::uint16_t a) override { return met([&](Schermbuffer& s) { return s.zet_attribuut(a); }); }
    bool lees_teken(int x, int y, char& t) override {
        return met([&](Schermbuffer& s) { return s.lees_teken(x, y, t); });
    }
    bool lees_attribuut(int x, int y, std::uint16_t& a) override {
        return met([&](Schermbuffer& s) { return s.lees_attribuut(x, y, a); });
    }
    bool lees_info(Scherminfo& info) override { return met([&](Schermbuffer& s) { return s.lees_info(info); }); }
    bool vul_teken(char t, int n, int x, int y) override {
        return met([&](Schermbuffer& s) { return s.vul_teken(t, n, x, y); });
    }
    bool vul_attribuut(std::uint16_t a, int n, int x, int y) override {
        return met([&](Schermbuffer& s) { return s.vul_attribuut(a, n, x, y); });
    }
    bool lees_cursorinfo(Cursorinfo& info) override {
        return met([&](Schermbuffer& s) { return s.lees_cursorinfo(info); });
    }
    bool zet_cursorinfo(const Cursorinfo& info) override {
        return met([&](Schermbuffer& s) { return s.zet_cursorinfo(info); });
    }
    void schrijf(const char* bytes, std::size_t aantal) override {
        met([&](Schermbuffer& s) {
            s.schrijf(bytes, aantal);
            return true;
        });
    }

private:
    template <class Doe>
    bool met(Doe doe);

    TerminalConsole& console_;
};

// Keys waiting beyond the queue's limit stay in the terminal's own buffer
// until the program takes some.
class TerminalConsole final : public Invoerrij {
public:
    TerminalConsole(int in, int uit);
    ~TerminalConsole();
    void einde();

    void wacht_op_invoer(int ms) override;
    bool onderbroken() override {
        const bool ja = herstel.onderbroken != 0;
        herstel.onderbroken = 0;
        return ja;
    }

    int klok() const;
    void slaap(int ms) { pomp(ms); }
    // The ms since the program last asked for a key.
    int sinds_toetsvraag() const { return verstreken_ms(klok(), toetsvraag_); }

    Uitvoer& uitvoer() { return regels_ ? static_cast<Uitvoer&>(*regels_) : bijgewerkt_; }
    const Tekenset& tekenset() const { return weergave_.tekenset(); }
    void formaat(int& kolommen, int& rijen) const { kolommen = kolommen_; rijen = rijen_; }

    Schermbuffer scherm{BUFFER_KOLOMMEN, BUFFER_RIJEN};

    // The caught output drawn into the buffer; under the lock.
    void haal_uitvoer() {
        char bytes[4096];
        while (const std::size_t n = lees_gevangen(bytes, sizeof bytes)) scherm.schrijf(bytes, n);
    }
    void teken();

private:
    void voor_kijken() override {
        toetsvraag_ = klok();
        pomp(0);
    }
    void pomp(int max_ms);
    void lees_uit_stdin(int wachten);
    void zet_toetsen_klaar();
    void verwerk_signalen();

    Weergave weergave_{80, 24};  // the size and the character set follow in the constructor
    Toetsdecoder decoder_;
    std::vector<Toets> toetsen_;
    std::string uitvoer_;
    std::uint64_t getekende_versie_ = ~std::uint64_t{0};
    bool invoer_weg_ = false;
    bool met_select_ = false;
    std::atomic<int> toetsvraag_{klok_rond(std::int64_t{klokstand()} - 1000000)};  // never yet: long ago
    int kolommen_ = BUFFER_KOLOMMEN, rijen_ = VENSTER_RIJEN;  // the window, as last measured
    std::unique_ptr<Regels> regels_;             // where there is no terminal to draw on
    Bijgewerkt bijgewerkt_{*this};
};

template <class Doe>
bool Bijgewerkt::met(Doe doe) {
    spoel_programma();
    std::lock_guard<std::recursive_mutex> op(slot());
    console_.haal_uitvoer();
    return doe(console_.scherm);
}

// The terminal's character set, as the locale names it: a terminal
// program learns its terminal's encoding from the locale, and what kind of
// terminal it is from TERM. The environment's locale is asked on its own,
// without setting it: the program's locale stays the program's.
Tekenset tekenset_van_de_locale() {
    Tekenset::Omgeving omgeving;
    std::string codeset;
    if (const locale_t omgevingslocale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0))) {
        codeset = nl_langinfo_l(CODESET, omgevingslocale);
        freelocale(omgevingslocale);
        omgeving.codeset = codeset.c_str();
    }
    omgeving.lc_all = std::getenv("LC_ALL");
    omgeving.lc_ctype = std::getenv("LC_CTYPE");
    omgeving.lang = std::getenv("LANG");
    omgeving.term = std::getenv("TERM");
    return Tekenset::voor(omgeving);
}

TerminalConsole& terminal();
void laat_scherm_achter();
std::atomic<bool> console_genomen{false};  // terminal() has made the console

// Whether the C library holds bytes of f it has read ahead.
bool al_gelezen(std::FILE* f) {
#if defined(__GLIBC__)
    return f->_IO_read_ptr < f->_IO_read_end;
#elif defined(__APPLE__) || defined(__FreeBSD__) || defined(__OpenBSD__) || defined(__NetBSD__)
    return f->_r > 0;
#else
    (void)f;
    return false;
#endif
}

TerminalConsole::TerminalConsole(int in, int uit) {
    const Tekenset tekenset = tekenset_van_de_locale();
    if (isatty(uit)) terminalformaat(uit, kolommen_, rijen_);
    scherm = Schermbuffer(bufferbreedte(kolommen_), BUFFER_RIJEN);
    if (waarom_niet(in, uit)) {
        // Nothing to take: the keys are the input's bytes, where it has any.
        herstel.in = in;
        herstel.uit = uit;
        // The bytes as the program wrote them (regels.h): a grader compares
        // them byte for byte.
        regels_ = std::make_unique<Regels>(scherm);
        return;
    }
    weergave_ = Weergave(kolommen_, rijen_, tekenset);
    weergave_.volg_de_cursor(venster_nodig[0] <= 0 && venster_nodig[1] <= 0);
    const char* term = std::getenv("TERM");
    const bool titel = *venstertitel && houdt_titelstapel({term, std::getenv("KONSOLE_VERSION")});
    herstel.laat_achter = laat_scherm_achter;
    neem_terminal(in, uit, titel ? titel_zetten(venstertitel) : std::string());
#if !defined(__APPLE__)  // macOS's C library has no quick_exit
    std::at_quick_exit([] { terminal().einde(); });
#endif
}

// The program ends (its destructors, or quick_exit): the last screen's
// text stays on the user's screen, with the shell's prompt on the line
// after it. Not in a child forked from the program, whose terminal it is
// not to give back.
TerminalConsole::~TerminalConsole() { einde(); }

void TerminalConsole::einde() {
    spoel_programma();
    {
        // A handler of the program's, on another thread than the one in a
        // toolkit call, may end the program: the end comes all the same.
        std::unique_lock<std::recursive_mutex> op(slot(), std::defer_lock);
        for (int i = 0; i < 500 && !op.try_lock(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        haal_uitvoer();
        if (terminal_genomen()) {
            verwerk_signalen();
            teken();
        }
        laat_uitvoer_los();
        zet_terminal_terug();
    }
    laat_scherm_achter();
}

// The last screen's text on the user's screen, once the terminal is given
// back: at the end, or from the handler of a signal that ends the program
// (a crash, Ctrl+C, a program's own handler that calls exit). Once, and
// only by the process that took the terminal. Async-signal-safe: it asks
// for no memory, and writes in pieces.
void laat_scherm_achter() {
    if (herstel.achtergelaten || herstel.eigenaar != getpid()) return;
    herstel.achtergelaten = 1;
    // The descriptors back, and the drawing thread stopped once it has
    // finished what it holds: the last bytes (a runtime's message before
    // abort) are either in the buffer or still waiting, and go out after
    // it as they are.
    laat_uitvoer_los();
    for (int i = 0; i < 200 && vangst.tekenaar_bezig; ++i) {
        const timespec ms{0, 1000000};
        nanosleep(&ms, nullptr);
    }
    struct Naar_terminal final : Tekstuit {
        char stuk[512];
        std::size_t aantal = 0;
        void schrijf(const char* bytes, std::size_t n) override {
            if (aantal + n > sizeof stuk) leeg();
            for (std::size_t i = 0; i < n && aantal < sizeof stuk; ++i) stuk[aantal++] = bytes[i];
        }
        void leeg() {
            schrijf_alles(herstel.uit, stuk, aantal);
            aantal = 0;
        }
    } uit;
    TerminalConsole& console = terminal();
    schrijf_als_tekst(console.scherm, console.tekenset(), true, uit);
    uit.leeg();
    while ((uit.aantal = lees_gevangen(uit.stuk, sizeof uit.stuk)) > 0) uit.leeg();
}

int TerminalConsole::klok() const { return klokstand(); }

// A handler of the program's that interrupts reads ends the wait too.
void TerminalConsole::wacht_op_invoer(int ms) {
    const int begin = klok();
    toetsvraag_ = begin;
    for (int verstreken = 0; wachtend() == 0 && !herstel.onderbroken && verstreken < ms;
         verstreken = verstreken_ms(klok(), begin))
        pomp(ms - verstreken);
}

// Brings the terminal up to date, then waits at most max_ms for bytes from
// the terminal or a signal, and turns what came into key events.
void TerminalConsole::pomp(int max_ms) {
    spoel_programma();  // a prompt without its line end, before the wait
    {
        std::lock_guard<std::recursive_mutex> op(slot());
        haal_uitvoer();
        verwerk_signalen();
        teken();
    }

    int wachten = max_ms < 0 ? 0 : max_ms;
    const int decoder_wacht = decoder_.wachttijd(klok());
    if (decoder_wacht >= 0 && decoder_wacht < wachten) wachten = decoder_wacht;

    const bool ruimte = !invoer_weg_ && heeft_ruimte();
    if (regels_) {
        if (ruimte) lees_uit_stdin(wachten);
        else poll(nullptr, 0, wachten);  // the input at its end: the wait without it
        zet_toetsen_klaar();
        return;
    }
    pollfd fds[2] = {{herstel.pijp[0], POLLIN, 0}, {herstel.in, static_cast<short>(ruimte ? POLLIN : 0), 0}};
    const nfds_t aantal = ruimte ? 2 : 1;
    const int klaar = met_select_ ? wacht_met_select(fds, aantal, wachten) : poll(fds, aantal, wachten);

    if (klaar > 0 && (fds[0].revents & POLLIN)) {
        char weg[64];
        while (read(herstel.pijp[0], weg, sizeof weg) > 0) {
        }
        std::lock_guard<std::recursive_mutex> op(slot());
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
    zet_toetsen_klaar();
}

// Without a terminal the keys are the input's bytes, taken through the
// program's own stdin, so that cin, scanf and key waits take them in turn
// and in order, as a grader's input file means them. A line end is passed
// over: a console's line read takes the line's end with it, and a key
// wait never sees it. stdin's buffer is looked at before its descriptor:
// bytes read ahead by the C library are there already.
void TerminalConsole::lees_uit_stdin(int wachten) {
    if (!al_gelezen(stdin)) {
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        if (poll(&fd, 1, wachten) <= 0) return;
    }
    int byte = std::getc(stdin);
    while (byte == '\n' || byte == '\r') byte = std::getc(stdin);
    if (byte == EOF) {
        invoer_weg_ = true;
        return;
    }
    const char teken = static_cast<char>(byte);
    decoder_.voed(&teken, 1, klok(), toetsen_);
}

// The decoder's keys into the queue; at the input's end, Escape.
void TerminalConsole::zet_toetsen_klaar() {
    decoder_.tik(klok(), toetsen_);
    // A terminal tells only of presses, so presses are all there are.
    for (const Toets& toets : toetsen_)
        if (toets.code == Toetsdecoder::OPNIEUW_TEKENEN)
            herstel.opnieuw_tekenen = 1;  // drawn whole at the next look, as after fg
        else
            zet_achteraan({TOETS_GEBEURTENIS, true, static_cast<std::uint16_t>(toets.code), toets.teken});
    toetsen_.clear();
    // The input has ended (a file read to its end, a terminal hung up): each
    // look finds Escape, so that a key wait returns and a program's last
    // "press a key" lets it end; it ends a line being read too.
    if (invoer_weg_ && wachtend() == 0)
        zet_achteraan({TOETS_GEBEURTENIS, true, static_cast<std::uint16_t>(TOETS_ESCAPE), Regelinvoer::EINDE});
}

void TerminalConsole::verwerk_signalen() {
    if (herstel.nieuw_formaat) {
        herstel.nieuw_formaat = 0;
        terminalformaat(herstel.uit, kolommen_, rijen_);
        weergave_.zet_formaat(kolommen_, rijen_);
        zet_gevangen_formaat(kolommen_, rijen_);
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
    static TerminalConsole console(vangst.kant >= 0 ? vangst.in : STDIN_FILENO,
                                   vangst.kant >= 0 ? vangst.uit : STDOUT_FILENO);
    console_genomen = true;
    return console;
}

// The keys typed while the program reads a line, as the line discipline
// takes them: Enter, Backspace, Escape as Ctrl+U, which wipes the line,
// and every character, Tab and Ctrl+D (the input's end) among them.
// Keys of no character (arrows, function keys) are the key waits' alone.
void geef_aan_de_regel(const std::vector<Toets>& toetsen) {
    std::string bytes;
    for (const Toets& toets : toetsen) {
        if (toets.code == Toetsdecoder::OPNIEUW_TEKENEN) herstel.opnieuw_tekenen = 1;
        else if (toets.code == TOETS_ENTER) bytes += '\r';
        else if (toets.code == TOETS_BACKSPACE) bytes += '\x7f';
        else if (toets.code == TOETS_ESCAPE) bytes += '\x15';
        else if (toets.teken) bytes += toets.teken;
    }
    geef_invoer(bytes.data(), bytes.size());
}

// The thread that draws the caught output while the program is busy
// elsewhere: bytes are read as they come, and shown in a frame 16 ms
// later, by which time a program that draws has usually shown them
// itself. The program's first byte takes the console, as its first
// toolkit call does, and so does its first read of a line. While the
// program waits in a read, the keys typed are its line's: this thread
// takes them from the terminal. Otherwise they wait there for the key
// calls, looked at again every 20 ms. Signals are for the program's own
// threads.
void tekenaar() {
    sigset_t seinen;
    sigfillset(&seinen);
    for (int sein : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigdelset(&seinen, sein);
    pthread_sigmask(SIG_BLOCK, &seinen, nullptr);
    constexpr int FRAME_MS = 16, KIJK_MS = 20;
    Toetsdecoder decoder;
    std::vector<Toets> toetsen;
    bool gepland = false;
    int gekomen = 0;  // when the first bytes not yet shown came
    bool uitgesteld = false;
    int gekeken = 0;  // when the keys were last left to the key calls
    bool met_select = false;
    bool invoer_weg = false;  // the terminal hung up
    for (;;) {
        const int nu = klokstand();
        int wachten = -1;
        auto hoogstens = [&wachten](int ms) {
            if (ms < 0) ms = 0;
            if (wachten < 0 || ms < wachten) wachten = ms;
        };
        if (gepland) hoogstens(FRAME_MS - verstreken_ms(nu, gekomen));
        if (uitgesteld && verstreken_ms(nu, gekeken) >= KIJK_MS) uitgesteld = false;
        if (uitgesteld || !console_genomen) hoogstens(KIJK_MS - verstreken_ms(nu, gekeken));
        if (decoder.wachttijd(nu) >= 0) hoogstens(decoder.wachttijd(nu));
        const bool toetsen_kijken = console_genomen && !uitgesteld && !invoer_weg;
        pollfd fds[2] = {{vangst.kant, POLLIN, 0}, {vangst.in, static_cast<short>(toetsen_kijken ? POLLIN : 0), 0}};
        const int klaar = met_select ? wacht_met_select(fds, 2, wachten) : poll(fds, 2, wachten);
        if (klaar > 0 && ((fds[0].revents | fds[1].revents) & POLLNVAL)) {
            // poll will not wait on a terminal device (macOS): select will.
            met_select = true;
            continue;
        }

        std::lock_guard<std::recursive_mutex> op(slot());
        vangst.tekenaar_bezig = 1;
        if (vangst.tekenaar_stop) {
            vangst.tekenaar_bezig = 0;
            return;
        }
        if (klaar > 0 && fds[0].revents) {
            terminal().haal_uitvoer();
            if (!gepland) gekomen = klokstand();
            gepland = true;
        }
        // The console is taken for a first read only where a reader is seen:
        // while the program's objects are still being made, before main,
        // this thread touches nothing of the console's.
        if (!console_genomen && lezer_wacht(0)) terminal();
        if (klaar > 0 && fds[1].revents) {
            if (lezer_wacht(terminal().sinds_toetsvraag())) {
                char bytes[256];
                std::size_t n = 0;
                switch (lees_wat_er_is(vangst.in, fds[1].revents, bytes, sizeof bytes, n)) {
                case Gelezen::bytes: decoder.voed(bytes, n, klokstand(), toetsen); break;
                case Gelezen::niets: invoer_weg = met_select && !isatty(vangst.in); break;
                case Gelezen::weg: invoer_weg = true; break;
                }
                // A terminal hung up ends the line being read.
                if (invoer_weg) geef_invoer("\x04", 1);
            } else {
                uitgesteld = true;
                gekeken = klokstand();
            }
        }
        if (!console_genomen) gekeken = klokstand();
        decoder.tik(klokstand(), toetsen);
        if (!toetsen.empty()) {
            geef_aan_de_regel(toetsen);
            toetsen.clear();
        }
        if (gepland && verstreken_ms(klokstand(), gekomen) >= FRAME_MS) {
            terminal().teken();  // unless a call has drawn them since
            gepland = false;
        }
        vangst.tekenaar_bezig = 0;
    }
}

}  // namespace

bool vang_en_toon(bool ook_fouten) {
    if (!vang_uitvoer(ook_fouten)) return false;
    // A fork keeps the lock usable in the child, whichever thread held it.
    pthread_atfork([] { slot().lock(); }, [] { slot().unlock(); }, [] { slot().unlock(); });
    std::thread(tekenaar).detach();
    return true;
}

Uitvoer* standaard_uitvoer() { return &terminal().uitvoer(); }
Invoer* standaard_invoer() { return &terminal(); }
int klok_ms() { return terminal().klok(); }
void slaap_ms(int ms) { terminal().slaap(ms); }
void venstergrootte(int& kolommen, int& rijen) { terminal().formaat(kolommen, rijen); }
const char* geen_console() { return waarom_niet(STDIN_FILENO, STDOUT_FILENO); }
bool fouten_op_de_console() { return !geen_console() && isatty(STDERR_FILENO); }

}  // namespace krijt
