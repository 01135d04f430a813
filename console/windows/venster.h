#pragma once

// Keeps what the program has drawn in view on the Windows console, for a
// program that names the window it needs (venster_nodig). Each wait looks
// at the window: a window that shows it all is put at the buffer's top
// left; one that does not is made large enough where the screen allows, the
// first time; and otherwise the notice is shown on a buffer of its own, so
// that the program's buffer, which it reads back, stays untouched, and
// comes back in view as it stands once the window is large enough. A
// program that names none is left the console's own window, which follows
// the cursor.

#include <windows.h>

#include <string>
#include <vector>

#include "adapters.h"

namespace krijt {

class Venster {
public:
    void bekijk(const WindowsUitvoer& uitvoer);
    // The window the player sees now, in cells: the notice's while it shows.
    // Unchanged where the console does not answer.
    void grootte(int& kolommen, int& rijen) const;

private:
    COORD meet_getekend(const CONSOLE_SCREEN_BUFFER_INFO& scherm, int laagste_rij);
    bool vergroot(CONSOLE_SCREEN_BUFFER_INFO& scherm, COORD nodig);
    void toon_melding(const CONSOLE_SCREEN_BUFFER_INFO& scherm, COORD nodig, SMALL_RECT venster);

    bool geprobeerd_ = false;
    bool melding_aan_ = false;
    std::vector<std::string> getoond_;  // the notice's rows as last written
    std::vector<char> tekens_;
};

}  // namespace krijt
