// Descriptors 1 and 2 on a pseudo-terminal of the toolkit's, and back
// (uitvang.h).

#include "uitvang.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>


namespace krijt {

Vangst vangst;

namespace {

int bewaar(int fd) { return fcntl(fd, F_DUPFD_CLOEXEC, 3); }

}  // namespace

bool vang_uitvoer(bool ook_fouten) {
    const int meester = posix_openpt(O_RDWR | O_NOCTTY);
    if (meester < 0) return false;
    const char* naam = grantpt(meester) == 0 && unlockpt(meester) == 0 ? ptsname(meester) : nullptr;
    const int slaaf = naam ? open(naam, O_RDWR | O_NOCTTY) : -1;
    const int uit = bewaar(STDOUT_FILENO);
    const int fout = ook_fouten ? bewaar(STDERR_FILENO) : -1;
    if (slaaf < 0 || uit < 0 || (ook_fouten && fout < 0)) {
        for (int fd : {meester, slaaf, uit, fout})
            if (fd >= 0) close(fd);
        return false;
    }
    // The bytes pass as they are written: no line ends turned, no echo.
    termios modus{};
    if (tcgetattr(slaaf, &modus) == 0) {
        cfmakeraw(&modus);
        tcsetattr(slaaf, TCSANOW, &modus);
    }
    fcntl(meester, F_SETFD, FD_CLOEXEC);
    fcntl(meester, F_SETFL, fcntl(meester, F_GETFL) | O_NONBLOCK);
    winsize w{};
    if (ioctl(uit, TIOCGWINSZ, &w) == 0) ioctl(meester, TIOCSWINSZ, &w);
    dup2(slaaf, STDOUT_FILENO);
    if (ook_fouten) dup2(slaaf, STDERR_FILENO);
    // Kept open, so that the other side never hears the end while the
    // program runs, whatever it does with its descriptors.
    fcntl(slaaf, F_SETFD, FD_CLOEXEC);
    vangst.kant = meester;
    vangst.slaaf = slaaf;
    vangst.vanger = getpid();
    vangst.uit = uit;
    vangst.fout = fout;
    return true;
}

std::size_t lees_gevangen(char* doel, std::size_t max) {
    if (vangst.kant < 0 || vangst.vanger != getpid()) return 0;
    for (;;) {
        const ssize_t n = read(vangst.kant, doel, max);
        if (n > 0) return static_cast<std::size_t>(n);
        if (n < 0 && errno == EINTR) continue;
        return 0;
    }
}

void zet_gevangen_formaat(int kolommen, int rijen) {
    if (vangst.kant < 0) return;
    winsize w{};
    w.ws_col = static_cast<unsigned short>(kolommen);
    w.ws_row = static_cast<unsigned short>(rijen);
    ioctl(vangst.kant, TIOCSWINSZ, &w);
}

void laat_uitvoer_los() {
    if (vangst.kant < 0 || vangst.vanger != getpid() || vangst.losgelaten) return;
    vangst.losgelaten = 1;
    const int bewaard = errno;
    dup2(vangst.uit, STDOUT_FILENO);
    if (vangst.fout >= 0) dup2(vangst.fout, STDERR_FILENO);
    errno = bewaard;
}

}  // namespace krijt
