#pragma once

// The small console interface the toolkit is written against. Four consoles
// implement it: the real Windows console, a POSIX terminal, a web page, and
// one in memory for the tests. Each call answers false where the console
// refused it, the way the console functions do.

#include <cstddef>
#include <cstdio>
#include <cstdint>

namespace krijt {

// The screen buffer every console gives the toolkit is at least as large as
// a classic console's: 80 columns and 300 rows, far more than a window
// shows; and at least as wide as the window when the toolkit starts.
constexpr int BUFFER_KOLOMMEN = 80;
constexpr int BUFFER_RIJEN = 300;
// The window of a classic console, where there is none to measure: as wide
// as the buffer, 25 rows.
constexpr int VENSTER_RIJEN = 25;
inline int bufferbreedte(int vensterkolommen) { return vensterkolommen > BUFFER_KOLOMMEN ? vensterkolommen : BUFFER_KOLOMMEN; }

struct Scherminfo {
    int breedte = 0;             // the whole buffer, not only what is visible
    int hoogte = 0;
    int cursor_x = 0;
    int cursor_y = 0;
    std::uint16_t attribuut = 0; // what the next byte written is drawn in
};

struct Cursorinfo {
    int grootte = 25;            // percentage of the cell the cursor fills
    bool zichtbaar = true;
};

// Kinds of input events, with the console's numbers.
enum Invoersoort : std::uint16_t {
    TOETS_GEBEURTENIS = 0x0001,
    MUIS_GEBEURTENIS = 0x0002,
    FORMAAT_GEBEURTENIS = 0x0004,
    MENU_GEBEURTENIS = 0x0008,
    FOCUS_GEBEURTENIS = 0x0010,
};

struct Invoerrecord {
    std::uint16_t soort = 0;
    bool neer = false;           // a key going down, for TOETS_GEBEURTENIS
    std::uint16_t toets = 0;     // its virtual-key code
    char teken = 0;              // the character it typed, code page 850; 0 for none
};

// The screen buffer and the output written into it.
class Uitvoer {
public:
    virtual bool zet_cursor(int x, int y) = 0;
    virtual bool zet_attribuut(std::uint16_t attribuut) = 0;
    virtual bool lees_teken(int x, int y, char& teken) = 0;
    virtual bool lees_attribuut(int x, int y, std::uint16_t& attribuut) = 0;
    virtual bool lees_info(Scherminfo& info) = 0;
    virtual bool vul_teken(char teken, int aantal, int x, int y) = 0;
    virtual bool vul_attribuut(std::uint16_t attribuut, int aantal, int x, int y) = 0;
    virtual bool lees_cursorinfo(Cursorinfo& info) = 0;
    virtual bool zet_cursorinfo(const Cursorinfo& info) = 0;
    // Bytes of the output stream, processed as a console does (line ends, wrap).
    virtual void schrijf(const char* bytes, std::size_t aantal) = 0;

protected:
    ~Uitvoer() = default;
};

// The queue of input events.
class Invoer {
public:
    // The oldest event, left in the queue; aantal is 0 when there is none.
    virtual bool kijk(Invoerrecord& record, int& aantal) = 0;
    // The oldest event, taken from the queue.
    virtual bool lees(Invoerrecord& record, int& aantal) = 0;
    // Blocks until an event is queued or at most ms milliseconds have passed.
    virtual void wacht_op_invoer(int ms) = 0;
    // Whether a signal came, since the last ask, whose handler of the
    // program's own interrupts a read (one set without SA_RESTART), as it
    // interrupts read() in a program without the toolkit.
    virtual bool onderbroken() { return false; }

protected:
    ~Invoer() = default;
};

// What GetStdHandle gives on Windows: the process's console, both sides.
Uitvoer* standaard_uitvoer();
Invoer* standaard_invoer();

// The milliseconds from eerder to nu on that clock, right also where the
// clock has wrapped past the largest int (after 24.8 days): waits and
// deadlines are reckoned this way, never by comparing two readings.
inline int verstreken_ms(int nu, int eerder) {
    return static_cast<int>(static_cast<unsigned>(nu) - static_cast<unsigned>(eerder));
}

// A count of milliseconds as the clock gives it: past the largest int it
// wraps round to the smallest. Every console's clock reads through this.
inline int klok_rond(std::int64_t ms) { return static_cast<int>(static_cast<std::uint32_t>(ms)); }

// Milliseconds since the process started, wrapping round from the largest
// int to the smallest (klok_rond), and a sleep of about ms of them that keeps no
// processor busy (it may end early; callers check the clock).
int klok_ms();
void slaap_ms(int ms);

// The window's size in cells as the console knows it now.
void venstergrootte(int& kolommen, int& rijen);

// Null where the program has a console to draw on and take keys from; else
// why not, in Dutch. Asks without taking the console.
const char* geen_console();

// Whether standard error leads to that console too, rather than to a file
// or a pipe of its own (2> fouten.txt): only then do the program's errors
// go to the screen. Asks without taking the console.
bool fouten_op_de_console();

// The program's name, which a console gives its window while the program
// runs, where it can give the window its own title back afterwards. The
// program brings it (its build makes it from the program's description
// file); an empty name leaves the window's title as it is.
extern const char venstertitel[];

// The window the program says it needs, in columns and rows, from its
// description file; 0 and 0 where it says none. A program that names one
// is shown whole or not at all (the notice that the window is too small);
// any other has a window that follows the cursor down the buffer, as a
// console window does.
extern const int venster_nodig[2];

// The C library's standard streams (printf, puts, scanf, getchar, stderr)
// turned to the console, where this console needs it: on the terminal the
// descriptors they write to are caught and stdin is a file of the
// toolkit's own; the page catches them lower down and Windows has them on
// its console already. Turned before main, and back at the end. True where
// the console catches the output at the descriptors: then std::cout,
// std::cerr and std::clog stay as the C++ library made them too.
bool stdio_naar_console();
void stdio_terug();

// Where plain lines go where there is no console (a file, a pipe, a
// grader): the program's own standard output as the C library made it,
// buffered as it buffers a file, so that the bytes come out in the order
// written and as fast as without the toolkit.
std::FILE* eigen_uitvoer();

// Whether the program runs on one thread alone, as its C library tells: a
// lock between threads may then be left out. False where it cannot tell.
bool een_draad();

// The toolkit's side of those streams (console.cpp): bytes written at the
// console's cursor, and up to max bytes of a line typed on the console's
// own input (regelinvoer.h), 0 at the end of the input, -1 (errno EINTR)
// where a signal interrupted the read. Either takes the console first, as
// every toolkit call does.
void stdio_schrijf(const char* bytes, std::size_t aantal);
long stdio_lees(char* doel, std::size_t max);

}  // namespace krijt
