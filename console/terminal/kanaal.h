#pragma once

// Reading from and writing to the terminal's file descriptors, the way a
// program that shares its terminal with others must: a write finishes even
// where another program left the terminal non-blocking, and a read tells
// "no byte now" apart from "the terminal is gone".

#include <poll.h>

#include <cstddef>

namespace krijt {

// Writes every byte, waiting for room where the descriptor is
// non-blocking. False once the terminal is gone. Async-signal-safe.
bool schrijf_alles(int fd, const char* bytes, std::size_t aantal);

enum class Gelezen {
    bytes,  // gelezen bytes came
    niets,  // nothing now: ask again later
    weg,    // the terminal is gone (hung up, an error, not open): stop asking
};

// Reads what poll announced with revents on fd, at most max bytes.
Gelezen lees_wat_er_is(int fd, short revents, char* bytes, std::size_t max, std::size_t& gelezen);

// Waits as poll(2) does, but with select(2), for a terminal on which poll
// does not work (macOS answers poll on a terminal device with POLLNVAL).
// POLLIN and POLLOUT are asked and answered. -1 with EINVAL where a descriptor does
// not fit in an fd_set.
int wacht_met_select(pollfd* fds, nfds_t aantal, int ms);

}  // namespace krijt
