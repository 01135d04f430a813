#include "kanaal.h"

#include <fcntl.h>
#include <sys/select.h>
#include <unistd.h>

#include <cerrno>

namespace krijt {

bool schrijf_alles(int fd, const char* bytes, std::size_t aantal) {
    while (aantal > 0) {
        const ssize_t n = write(fd, bytes, aantal);
        if (n > 0) {
            bytes += n;
            aantal -= static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Another program set the terminal non-blocking: wait for room
            // rather than drop the rest of a frame the renderer thinks drawn.
            pollfd ruimte{fd, POLLOUT, 0};
            if (poll(&ruimte, 1, -1) < 0 && errno != EINTR) return false;
            // An open terminal that poll will not wait on (macOS): select.
            if ((ruimte.revents & POLLNVAL) && fcntl(fd, F_GETFD) != -1 &&
                wacht_met_select(&ruimte, 1, -1) < 0 && errno != EINTR)
                return false;
            if (ruimte.revents & (POLLERR | POLLHUP | POLLNVAL)) return false;
        } else {
            return false;
        }
    }
    return true;
}

Gelezen lees_wat_er_is(int fd, short revents, char* bytes, std::size_t max, std::size_t& gelezen) {
    gelezen = 0;
    if (revents & POLLNVAL) return Gelezen::weg;
    if (revents & (POLLIN | POLLHUP | POLLERR)) {
        const ssize_t n = read(fd, bytes, max);
        if (n > 0) {
            gelezen = static_cast<std::size_t>(n);
            return Gelezen::bytes;
        }
        if (n < 0 && errno == EIO) return Gelezen::weg;
        // 0 is "no byte now" in a raw mode that waits for none (VMIN 0,
        // VTIME 0), not an end; EINTR and EAGAIN ask for another try.
    }
    return revents & (POLLHUP | POLLERR) ? Gelezen::weg : Gelezen::niets;
}

int wacht_met_select(pollfd* fds, nfds_t aantal, int ms) {
    fd_set lezen, schrijven;
    FD_ZERO(&lezen);
    FD_ZERO(&schrijven);
    int hoogste = -1;
    for (nfds_t i = 0; i < aantal; ++i) {
        fds[i].revents = 0;
        if (!(fds[i].events & (POLLIN | POLLOUT))) continue;
        if (fds[i].fd < 0 || fds[i].fd >= FD_SETSIZE) {
            errno = EINVAL;
            return -1;
        }
        if (fds[i].events & POLLIN) FD_SET(fds[i].fd, &lezen);
        if (fds[i].events & POLLOUT) FD_SET(fds[i].fd, &schrijven);
        if (fds[i].fd > hoogste) hoogste = fds[i].fd;
    }
    timeval tijd{ms / 1000, (ms % 1000) * 1000};
    const int klaar = select(hoogste + 1, &lezen, &schrijven, nullptr, ms < 0 ? nullptr : &tijd);
    if (klaar <= 0) return klaar;
    int met_iets = 0;
    for (nfds_t i = 0; i < aantal; ++i) {
        if (!(fds[i].events & (POLLIN | POLLOUT))) continue;
        if ((fds[i].events & POLLIN) && FD_ISSET(fds[i].fd, &lezen)) fds[i].revents |= POLLIN;
        if ((fds[i].events & POLLOUT) && FD_ISSET(fds[i].fd, &schrijven)) fds[i].revents |= POLLOUT;
        if (fds[i].revents) ++met_iets;
    }
    return met_iets;
}

}  // namespace krijt
