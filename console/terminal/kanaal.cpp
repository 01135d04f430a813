#include "kanaal.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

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
