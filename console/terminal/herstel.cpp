#include "herstel.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "kanaal.h"
#include "titel.h"

namespace krijt {

Herstel herstel;

namespace {

// Raw: no echo, no line buffering, no translation of input or output; the
// signal keys (Ctrl+C, Ctrl+Z, Ctrl+\) keep working.
termios maak_rauw(termios modus) {
    modus.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
    modus.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    modus.c_cflag |= CS8;
    modus.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
    modus.c_cc[VMIN] = 0;
    modus.c_cc[VTIME] = 0;
    return modus;
}

// Raw mode, the program's own screen and its title. Async-signal-safe.
void zet_rauw() {
    if (tcsetattr(herstel.in, TCSAFLUSH, &herstel.rauw) != 0) return;
    herstel.rauw_aan = 1;
    static const char eigen_scherm[] = "\x1b[?1049h";
    schrijf_alles(herstel.uit, eigen_scherm, sizeof eigen_scherm - 1);
    schrijf_alles(herstel.uit, herstel.titel, herstel.titel_lengte);
}

void wek() {
    const char byte = 0;
    const int bewaard = errno;
    if (write(herstel.pijp[1], &byte, 1) < 0) {
        // The pipe is full: a wake-up is already waiting.
    }
    errno = bewaard;
}

// What the program had set for each signal before the toolkit took it.
struct sigaction programma[NSIG];

bool eigen_handler(int sein);

// Set as the program's own handler was, where it has one: one set without
// SA_RESTART interrupts the program's read (a line read with getline), as
// it would without the toolkit.
void zet_handler(int sein, void (*handler)(int)) {
    struct sigaction actie{};
    actie.sa_handler = handler;
    sigemptyset(&actie.sa_mask);
    actie.sa_flags = eigen_handler(sein) ? (programma[sein].sa_flags & SA_RESTART) : SA_RESTART;
    sigaction(sein, &actie, nullptr);
}

// A signal found ignored stays ignored: whoever started the program (nohup,
// a shell without job control) meant it. One the program handles itself
// is handed on to its handler (eigen_handler).
void neem_over(int sein, void (*handler)(int)) {
    if (sigaction(sein, nullptr, &programma[sein]) != 0 || programma[sein].sa_handler == SIG_IGN) return;
    zet_handler(sein, handler);
}

bool eigen_handler(int sein) {
    const struct sigaction& eigen = programma[sein];
    if (eigen.sa_flags & SA_SIGINFO) return eigen.sa_sigaction != nullptr;
    return eigen.sa_handler != SIG_DFL && eigen.sa_handler != SIG_IGN;
}

// The program's own handler, called as the kernel would have called it.
// One set without SA_RESTART interrupts a read, as it would without the
// toolkit: the console's wait is woken, and the line being read fails.
void roep_programma(int sein) {
    const struct sigaction& eigen = programma[sein];
    if (eigen.sa_flags & SA_SIGINFO) {
        siginfo_t info{};
        info.si_signo = sein;
        eigen.sa_sigaction(sein, &info, nullptr);
    } else {
        eigen.sa_handler(sein);
    }
    if (!(eigen.sa_flags & SA_RESTART)) {
        herstel.onderbroken = 1;
        wek();
    }
}

// The program runs on: raw mode and its own screen back, and everything drawn
// anew, cursor state included. Async-signal-safe.
void neem_terminal_terug() {
    if (!herstel.rauw_aan) zet_rauw();
    herstel.opnieuw_tekenen = 1;
    wek();
}

// The terminal back first; then the program's own handler, after which the
// program may run on and the terminal is taken again, or the default
// action, which ends it: what the program wrote, and the runtime's last
// words (an uncaught exception's, a failed assert's), left on the screen
// first, as at a normal end.
void bij_einde(int sein) {
    const int bewaard = errno;
    zet_terminal_terug();
    if (eigen_handler(sein)) {
        roep_programma(sein);
        neem_terminal_terug();
        errno = bewaard;
        return;
    }
    if (herstel.laat_achter) herstel.laat_achter();
    signal(sein, SIG_DFL);
    raise(sein);
}

void bij_stop(int sein) {
    const int bewaard = errno;
    zet_terminal_terug();
    if (eigen_handler(sein)) {
        roep_programma(sein);
        neem_terminal_terug();
        errno = bewaard;
        return;
    }
    signal(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);
    // Here again after fg, or at once where nothing can stop the program: as
    // a terminal's own command (a launcher, xterm -e, exec) it has no shell
    // to go back to, and the kernel drops the stop. Either way it plays on.
    zet_handler(SIGTSTP, bij_stop);
    neem_terminal_terug();
    errno = bewaard;
}

void bij_verder(int sein) {
    const int bewaard = errno;
    neem_terminal_terug();
    if (eigen_handler(sein)) roep_programma(sein);
    errno = bewaard;
}

void bij_formaat(int sein) {
    const int bewaard = errno;
    herstel.nieuw_formaat = 1;
    wek();
    if (eigen_handler(sein)) roep_programma(sein);
    errno = bewaard;
}

}  // namespace

void neem_terminal(int in, int uit, std::string titel) {
    herstel.eigenaar = getpid();
    herstel.in = in;
    herstel.uit = uit;
    herstel.titel_lengte = titel.copy(herstel.titel, sizeof herstel.titel);
    tcgetattr(in, &herstel.oud);
    herstel.rauw = maak_rauw(herstel.oud);

    if (pipe(herstel.pijp) == 0)
        for (int fd : herstel.pijp) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }

    for (int sein : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        neem_over(sein, bij_einde);
    neem_over(SIGTSTP, bij_stop);
    neem_over(SIGCONT, bij_verder);
    neem_over(SIGWINCH, bij_formaat);
    zet_rauw();
}

bool terminal_genomen() { return herstel.rauw_aan && getpid() == herstel.eigenaar; }

void zet_terminal_terug() {
    if (!terminal_genomen()) return;
    // Wiped in the terminal's own colours: a terminal without an alternate
    // screen would keep the drawing, the shell's prompt in the middle.
    static const char terug[] = "\x1b[m\x1b(B\x1b[H\x1b[2J\x1b[?25h\x1b[?1049l";
    schrijf_alles(herstel.uit, terug, sizeof terug - 1);
    if (herstel.titel_lengte) schrijf_alles(herstel.uit, TITEL_TERUG, sizeof TITEL_TERUG - 1);
    tcsetattr(herstel.in, TCSAFLUSH, &herstel.oud);
    herstel.rauw_aan = 0;
}

}  // namespace krijt
