// Reading and writing the terminal as another program may have left it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "kanaal.h"

using namespace krijt;

namespace {

// A pseudo-terminal whose terminal side is in the game's raw mode: a read
// waits for nothing (VMIN 0, VTIME 0).
struct Pty {
    int meester = -1, terminal = -1;
    Pty() {
        meester = posix_openpt(O_RDWR | O_NOCTTY);
        if (meester < 0 || grantpt(meester) != 0 || unlockpt(meester) != 0) return;
        terminal = open(ptsname(meester), O_RDWR | O_NOCTTY);
        termios t{};
        tcgetattr(terminal, &t);
        cfmakeraw(&t);
        t.c_cc[VMIN] = 0;
        t.c_cc[VTIME] = 0;
        tcsetattr(terminal, TCSANOW, &t);
    }
    ~Pty() {
        if (terminal >= 0) close(terminal);
        if (meester >= 0) close(meester);
    }
    short wacht() {
        pollfd p{terminal, POLLIN, 0};
        poll(&p, 1, 2000);
        return p.revents;
    }
};

}  // namespace

TEST(Kanaal, LezenTeltAlleenEenEchtEindeAlsWeg) {
    Pty pty;
    ASSERT_GE(pty.terminal, 0);
    char bytes[16];
    std::size_t n = 99;
    // A read of 0 here means no byte now: the game stays listening.
    EXPECT_EQ(lees_wat_er_is(pty.terminal, POLLIN, bytes, sizeof bytes, n), Gelezen::niets);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(lees_wat_er_is(pty.terminal, 0, bytes, sizeof bytes, n), Gelezen::niets);
    ASSERT_EQ(write(pty.meester, "abc", 3), 3);
    EXPECT_EQ(lees_wat_er_is(pty.terminal, pty.wacht(), bytes, sizeof bytes, n), Gelezen::bytes);
    EXPECT_EQ(std::string(bytes, n), "abc");
    // A descriptor that is not open: given up, so the poll cannot spin on it.
    EXPECT_EQ(lees_wat_er_is(-1, POLLNVAL, bytes, sizeof bytes, n), Gelezen::weg);
    // The terminal hung up.
    close(pty.meester);
    pty.meester = -1;
    const short revents = pty.wacht();
    EXPECT_TRUE(revents & (POLLHUP | POLLERR)) << revents;
    EXPECT_EQ(lees_wat_er_is(pty.terminal, revents, bytes, sizeof bytes, n), Gelezen::weg);
}

TEST(Kanaal, SchrijvenOpEenNietBlokkerendeTerminalMaaktHetFrameAf) {
    int pijp[2];
    ASSERT_EQ(pipe(pijp), 0);
    fcntl(pijp[1], F_SETFL, fcntl(pijp[1], F_GETFL) | O_NONBLOCK);
    std::string frame(1 << 20, '\0');
    for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<char>('a' + i % 26);
    // A slow reader: the pipe is full again and again.
    std::string ontvangen;
    std::thread lezer([&] {
        char stuk[4096];
        for (ssize_t n; (n = read(pijp[0], stuk, sizeof stuk)) > 0;) {
            ontvangen.append(stuk, static_cast<std::size_t>(n));
            if (ontvangen.size() % 65536 < 4096) usleep(1000);
        }
    });
    EXPECT_TRUE(schrijf_alles(pijp[1], frame.data(), frame.size()));
    close(pijp[1]);
    lezer.join();
    close(pijp[0]);
    EXPECT_EQ(ontvangen.size(), frame.size());
    EXPECT_TRUE(ontvangen == frame);
}

// Where poll will not wait on a terminal, select waits in its place and
// answers as poll would: readable descriptors get POLLIN, the rest nothing.
TEST(Kanaal, WachtenMetSelectAlsMetPoll) {
    Pty pty;
    ASSERT_GE(pty.terminal, 0);
    int pijp[2];
    ASSERT_EQ(pipe(pijp), 0);
    pollfd fds[3] = {{pijp[0], POLLIN, 7}, {pty.terminal, POLLIN, 7}, {pijp[1], 0, 7}};
    EXPECT_EQ(wacht_met_select(fds, 3, 20), 0);
    for (const pollfd& p : fds) EXPECT_EQ(p.revents, 0);

    ASSERT_EQ(write(pty.meester, "x", 1), 1);
    EXPECT_EQ(wacht_met_select(fds, 3, 2000), 1);
    EXPECT_EQ(fds[0].revents, 0);
    EXPECT_EQ(fds[1].revents, POLLIN);
    EXPECT_EQ(fds[2].revents, 0);
    ASSERT_EQ(write(pijp[1], "y", 1), 1);
    EXPECT_EQ(wacht_met_select(fds, 2, -1), 2);

    // A descriptor that select cannot take is refused, not waited on.
    pollfd ongeldig{-1, POLLIN, 0};
    EXPECT_EQ(wacht_met_select(&ongeldig, 1, 0), -1);
    close(pijp[0]);
    close(pijp[1]);
}
