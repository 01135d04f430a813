#include "venster.h"

#include <algorithm>

#include "herstel.h"
#include "melding.h"
#include "schermbuffer.h"

namespace krijt {

namespace {

int breedte(const SMALL_RECT& r) { return r.Right - r.Left + 1; }
int hoogte(const SMALL_RECT& r) { return r.Bottom - r.Top + 1; }

// Whether the program's description file names the window it needs.
bool venster_genoemd() { return venster_nodig[0] > 0 || venster_nodig[1] > 0; }

}  // namespace

// How much of the buffer holds something to see, counted from its top
// left: every character that is not blank, read back down to the lowest row
// written, and the cursor when it shows.
COORD Venster::meet_getekend(const CONSOLE_SCREEN_BUFFER_INFO& scherm, int laagste_rij) {
    Maat inhoud;
    const int breed = scherm.dwSize.X, hoog = std::min<int>(scherm.dwSize.Y, laagste_rij + 1);
    tekens_.assign(static_cast<std::size_t>(breed) * static_cast<std::size_t>(hoog), ' ');
    DWORD gelezen = 0;
    if (!ReadConsoleOutputCharacterA(herstel.scherm, tekens_.data(), static_cast<DWORD>(tekens_.size()), COORD{0, 0}, &gelezen))
        gelezen = 0;
    for (DWORD i = 0; i < gelezen; ++i)
        if (tekens_[i] != ' ') {
            inhoud.breedte = std::max(inhoud.breedte, static_cast<int>(i % static_cast<DWORD>(breed)) + 1);
            inhoud.hoogte = static_cast<int>(i / static_cast<DWORD>(breed)) + 1;
        }
    CONSOLE_CURSOR_INFO cursor;
    const bool cursor_zichtbaar = GetConsoleCursorInfo(herstel.scherm, &cursor) && cursor.bVisible;
    const Maat getekend = getekend_deel(inhoud, cursor_zichtbaar, scherm.dwCursorPosition.X, scherm.dwCursorPosition.Y);
    return COORD{static_cast<SHORT>(getekend.breedte), static_cast<SHORT>(getekend.hoogte)};
}

// The window as large as the drawing needs, never smaller than it is, if
// the screen has room for it; the buffer grows with it where it must.
bool Venster::vergroot(CONSOLE_SCREEN_BUFFER_INFO& scherm, COORD nodig) {
    const COORD grootst = GetLargestConsoleWindowSize(herstel.scherm);
    const SHORT breed = std::max<SHORT>(static_cast<SHORT>(breedte(scherm.srWindow)), nodig.X);
    const SHORT hoog = std::max<SHORT>(static_cast<SHORT>(hoogte(scherm.srWindow)), nodig.Y);
    if (grootst.X < breed || grootst.Y < hoog) return false;
    if (scherm.dwSize.X < breed || scherm.dwSize.Y < hoog)
        SetConsoleScreenBufferSize(herstel.scherm, COORD{std::max(scherm.dwSize.X, breed), std::max(scherm.dwSize.Y, hoog)});
    const SMALL_RECT venster{0, 0, static_cast<SHORT>(breed - 1), static_cast<SHORT>(hoog - 1)};
    SetConsoleWindowInfo(herstel.scherm, TRUE, &venster);
    return GetConsoleScreenBufferInfo(herstel.scherm, &scherm) && breedte(scherm.srWindow) >= nodig.X &&
           hoogte(scherm.srWindow) >= nodig.Y;
}

void Venster::bekijk(const WindowsUitvoer& uitvoer) {
    // A program that names no window has the console's own: the window
    // follows the cursor down the buffer and is as large as the user makes
    // it, and nothing is hidden behind a notice.
    if (!venster_genoemd()) return;
    CONSOLE_SCREEN_BUFFER_INFO scherm;
    if (!GetConsoleScreenBufferInfo(herstel.scherm, &scherm)) return;
    const COORD nodig = meet_getekend(scherm, uitvoer.laagste_rij());
    // What the player sees: while the notice shows, its window.
    SMALL_RECT venster = scherm.srWindow;
    CONSOLE_SCREEN_BUFFER_INFO melding;
    if (melding_aan_ && GetConsoleScreenBufferInfo(herstel.melding, &melding)) venster = melding.srWindow;
    bool past = past_in({nodig.X, nodig.Y}, {breedte(venster), hoogte(venster)});
    if (!past && !geprobeerd_) {
        // Once, at the start: later the player has chosen the size.
        geprobeerd_ = true;
        past = !melding_aan_ && vergroot(scherm, nodig);
        if (past) venster = scherm.srWindow;
    }
    if (!past) {
        toon_melding(scherm, nodig, venster);
        return;
    }
    if (melding_aan_) {
        SetConsoleActiveScreenBuffer(herstel.scherm);
        melding_aan_ = false;
    }
    // The program's own window, which the cursor may have scrolled, at the top
    // left and as large as the one the player sees.
    if (scherm.srWindow.Left != 0 || scherm.srWindow.Top != 0 || breedte(venster) != breedte(scherm.srWindow) ||
        hoogte(venster) != hoogte(scherm.srWindow)) {
        const SMALL_RECT bovenaan{0, 0, static_cast<SHORT>(std::min<int>(breedte(venster), scherm.dwSize.X) - 1),
                                  static_cast<SHORT>(std::min<int>(hoogte(venster), scherm.dwSize.Y) - 1)};
        SetConsoleWindowInfo(herstel.scherm, TRUE, &bovenaan);
    }
}

void Venster::grootte(int& kolommen, int& rijen) const {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(melding_aan_ ? herstel.melding : herstel.scherm, &info)) return;
    kolommen = breedte(info.srWindow);
    rijen = hoogte(info.srWindow);
}

void Venster::toon_melding(const CONSOLE_SCREEN_BUFFER_INFO& scherm, COORD nodig, SMALL_RECT venster) {
    DWORD gedaan = 0;
    if (!herstel.melding) {
        const HANDLE melding = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                         nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
        if (melding == INVALID_HANDLE_VALUE) return;
        // As large as the program's, so that the window can grow as far as
        // the program's could; blank in a fresh console's light grey on black.
        SetConsoleScreenBufferSize(melding, scherm.dwSize);
        const DWORD cellen = static_cast<DWORD>(scherm.dwSize.X) * static_cast<DWORD>(scherm.dwSize.Y);
        FillConsoleOutputCharacterA(melding, ' ', cellen, COORD{0, 0}, &gedaan);
        FillConsoleOutputAttribute(melding, MELDING_ATTRIBUUT, cellen, COORD{0, 0}, &gedaan);
        const CONSOLE_CURSOR_INFO verborgen{25, FALSE};
        SetConsoleCursorInfo(melding, &verborgen);
        herstel.melding = melding;
    }
    const SMALL_RECT bovenaan{0, 0, static_cast<SHORT>(breedte(venster) - 1), static_cast<SHORT>(hoogte(venster) - 1)};
    if (!melding_aan_) {
        SetConsoleWindowInfo(herstel.melding, TRUE, &bovenaan);
        if (!SetConsoleActiveScreenBuffer(herstel.melding)) return;
        melding_aan_ = true;
        getoond_.clear();
    } else if (venster.Left != 0 || venster.Top != 0) {
        SetConsoleWindowInfo(herstel.melding, TRUE, &bovenaan);
    }
    // Written after the switch, and again when a number in it changes: a
    // console may show a buffer only as it is written.
    const std::vector<std::string> rijen = melding_te_klein({nodig.X, nodig.Y}, {breedte(venster), hoogte(venster)});
    if (rijen == getoond_) return;
    getoond_ = rijen;
    // Whole rows of the window: over whatever a longer line left before.
    for (SHORT y = 0; y < static_cast<SHORT>(rijen.size()); ++y) {
        const std::string& rij = rijen[static_cast<std::size_t>(y)];
        WriteConsoleOutputCharacterA(herstel.melding, rij.data(), static_cast<DWORD>(rij.size()), COORD{0, y}, &gedaan);
    }
}

}  // namespace krijt
