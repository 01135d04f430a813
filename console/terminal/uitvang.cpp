// Descriptors 0, 1 and 2 on a pseudo-terminal of the toolkit's, and back
// (uitvang.h).

#include "uitvang.h"

#if defined(__linux__)
#include <dirent.h>
#include <sys/syscall.h>
#endif

#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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
    const int in = bewaar(STDIN_FILENO);
    const int uit = bewaar(STDOUT_FILENO);
    const int fout = ook_fouten ? bewaar(STDERR_FILENO) : -1;
    if (slaaf < 0 || in < 0 || uit < 0 || (ook_fouten && fout < 0)) {
        for (int fd : {meester, slaaf, in, uit, fout})
            if (fd >= 0) close(fd);
        return false;
    }
    // The output passes as it is written, line ends as they are; a line
    // is read as on a terminal: edited (Backspace, and Escape as Ctrl+U
    // wipes it), echoed, ended by Enter or, as its end, by Ctrl+D. The
    // signal keys stay the real terminal's. Code page 850: a byte a
    // character.
    termios modus{};
    if (tcgetattr(slaaf, &modus) == 0) {
        modus.c_iflag = ICRNL;
        modus.c_oflag = OPOST | ONLRET;  // a line end is a new column 0 (the erasing of a Tab counts on it)
        modus.c_lflag = ICANON | ECHO | ECHOE | ECHOK | ECHOKE;
        modus.c_cc[VERASE] = 0x7f;
        modus.c_cc[VKILL] = 0x15;
        modus.c_cc[VEOF] = 0x04;
        tcsetattr(slaaf, TCSANOW, &modus);
    }
    fcntl(meester, F_SETFD, FD_CLOEXEC);
    fcntl(meester, F_SETFL, fcntl(meester, F_GETFL) | O_NONBLOCK);
    winsize w{};
    if (ioctl(uit, TIOCGWINSZ, &w) == 0) ioctl(meester, TIOCSWINSZ, &w);
    dup2(slaaf, STDIN_FILENO);
    dup2(slaaf, STDOUT_FILENO);
    if (ook_fouten) dup2(slaaf, STDERR_FILENO);
    // Kept open, so that the other side never hears the end while the
    // program runs, whatever it does with its descriptors.
    fcntl(slaaf, F_SETFD, FD_CLOEXEC);
    vangst.kant = meester;
    vangst.slaaf = slaaf;
    vangst.vanger = getpid();
    vangst.in = in;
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

void geef_invoer(const char* bytes, std::size_t aantal) {
    while (aantal > 0) {
        const ssize_t n = write(vangst.kant, bytes, aantal);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // a full line discipline takes no more: as a terminal's, it drops them
        bytes += n;
        aantal -= static_cast<std::size_t>(n);
    }
}

bool lezer_wacht(int sinds_toetsvraag_ms) {
#if defined(__linux__)
    // Each thread's system call, as the kernel tells it: its number and
    // its first argument, the descriptor a read reads.
    struct stat slaaf {};
    DIR* taken = fstat(vangst.slaaf, &slaaf) == 0 ? opendir("/proc/self/task") : nullptr;
    if (!taken) return sinds_toetsvraag_ms >= 500;
    bool ja = false;
    while (const dirent* taak = readdir(taken)) {
        if (taak->d_name[0] == '.' || ja) continue;
        char pad[300];
        std::snprintf(pad, sizeof pad, "/proc/self/task/%s/syscall", taak->d_name);
        const int fd = open(pad, O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        char regel[128] = {};
        const ssize_t n = read(fd, regel, sizeof regel - 1);
        close(fd);
        long nummer = -1;
        unsigned long eerste = 0;
        if (n <= 0 || std::sscanf(regel, "%ld %lx", &nummer, &eerste) != 2) continue;
        if (nummer != SYS_read && nummer != SYS_readv && nummer != SYS_pread64) continue;
        struct stat gelezen {};
        ja = eerste < 1u << 20 && fstat(static_cast<int>(eerste), &gelezen) == 0 && S_ISCHR(gelezen.st_mode) &&
             gelezen.st_rdev == slaaf.st_rdev;
    }
    closedir(taken);
    return ja;
#else
    return sinds_toetsvraag_ms >= 500;
#endif
}

void zet_gevangen_formaat(int kolommen, int rijen) {
    if (vangst.kant < 0) return;
    winsize w{};
    w.ws_col = static_cast<unsigned short>(kolommen);
    w.ws_row = static_cast<unsigned short>(rijen);
    ioctl(vangst.kant, TIOCSWINSZ, &w);
}

void laat_uitvoer_los() {
    if (vangst.kant < 0 || vangst.vanger != getpid()) return;
    vangst.tekenaar_stop = 1;
    if (vangst.losgelaten) return;
    vangst.losgelaten = 1;
    const int bewaard = errno;
    dup2(vangst.in, STDIN_FILENO);
    dup2(vangst.uit, STDOUT_FILENO);
    if (vangst.fout >= 0) dup2(vangst.fout, STDERR_FILENO);
    errno = bewaard;
}

}  // namespace krijt
