#pragma once

// A typed line, read the way a console in line mode reads one, from the
// key events of a console that keeps its own queue (the terminal, the
// page): each character echoed at the cursor in the current colour, into
// the screen buffer, so that it reads back; Backspace erases; Enter ends
// the line and moves the cursor to the next row; Ctrl+D on an empty line
// is the end of the input. What the C library and std::cin read from
// standard input comes from here. Windows has this in its console.

#include <cstddef>
#include <string>
#include <vector>

#include "laag.h"

namespace krijt {

class Regelinvoer {
public:
    // The character that ends the input, typed on an empty line (Ctrl+D);
    // on a line with text it hands that text on without a line end.
    static constexpr char EINDE = '\x04';

    // Up to max bytes of the line being read into doel, code page 850, its
    // line end included; a new line is read (and waited for) when the last
    // is all handed out. 0 at the end of the input; -1, errno EINTR, where
    // a signal interrupted the wait (Invoer::onderbroken): what was typed
    // of the line stays, and the next read goes on with it.
    long lees(Invoer& invoer, Uitvoer& uitvoer, char* doel, std::size_t max);

private:
    enum class Afloop { regel, einde, onderbroken };
    // Reads a whole line into regel_.
    Afloop lees_regel(Invoer& invoer, Uitvoer& uitvoer);

    std::string regel_;           // the line typed so far
    bool af_ = false;             // regel_ is a whole line, being handed out
    std::size_t uitgegeven_ = 0;  // bytes of regel_ handed out
    // Where the cursor stood before each character of regel_ was echoed:
    // Backspace blanks from there to the cursor, a Tab's blanks too.
    struct Plek {
        int x, y;
    };
    std::vector<Plek> plekken_;
};

}  // namespace krijt
