// Loaded before the game (LD_PRELOAD) to make poll behave as macOS's does
// on a terminal device: it answers POLLNVAL at once, though the terminal is
// open and works. Every other descriptor gets the real poll.

#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

extern "C" int poll(pollfd* fds, nfds_t aantal, int ms) {
    int ongeldig = 0;
    for (nfds_t i = 0; i < aantal; ++i)
        if (fds[i].fd >= 0 && fds[i].events && isatty(fds[i].fd)) ++ongeldig;
    if (ongeldig > 0) {
        for (nfds_t i = 0; i < aantal; ++i)
            fds[i].revents = fds[i].fd >= 0 && fds[i].events && isatty(fds[i].fd) ? POLLNVAL : 0;
        return ongeldig;
    }
    using Poll = int (*)(pollfd*, nfds_t, int);
    static const Poll echt = reinterpret_cast<Poll>(dlsym(RTLD_NEXT, "poll"));
    return echt(fds, aantal, ms);
}
