/*
 * Carries the toolkit's screen and key calls over to the Windows console, each object working on
 * the one handle it holds. Positions pass through cel, which narrows them to the console's 16-bit
 * coordinates. Writing text also keeps laagste_rij_ up to date, which Venster uses to decide how
 * many rows to read back, so a new way of putting characters on the screen must raise it too.
 * Input comes back through neem, which unpacks what a peek or read has just left in ruw_ and
 * gelezen_.
 */
#include "adapters.h"

#include <algorithm>
#include <climits>

namespace {

COORD cel(int x, int y) { return COORD{static_cast<SHORT>(x), static_cast<SHORT>(y)}; }

}  // namespace

bool WindowsUitvoer::zet_cursor(int x, int y) { return SetConsoleCursorPosition(handle_, cel(x, y)) != 0; }

bool WindowsUitvoer::zet_attribuut(std::uint16_t attribuut) { return SetConsoleTextAttribute(handle_, attribuut) != 0; }

bool WindowsUitvoer::lees_teken(int x, int y, char& teken) {
    DWORD aantal = 0;
    return ReadConsoleOutputCharacterA(handle_, &teken, 1, cel(x, y), &aantal) != 0;
}

bool WindowsUitvoer::lees_attribuut(int x, int y, std::uint16_t& attribuut) {
    // Starts from the caller's value, so a read that stores nothing hands that value back.
    WORD gelezen = attribuut;
    DWORD aantal = 0;
    const bool gelukt = ReadConsoleOutputAttribute(handle_, &gelezen, 1, cel(x, y), &aantal) != 0;
    attribuut = gelezen;
    return gelukt;
}

bool WindowsUitvoer::lees_info(Scherminfo& info) {
    CONSOLE_SCREEN_BUFFER_INFO csbi;
    if (!GetConsoleScreenBufferInfo(handle_, &csbi)) return false;
    info.breedte = csbi.dwSize.X;
    info.hoogte = csbi.dwSize.Y;
    info.cursor_x = csbi.dwCursorPosition.X;
    info.cursor_y = csbi.dwCursorPosition.Y;
    info.attribuut = csbi.wAttributes;
    return true;
}

bool WindowsUitvoer::vul_teken(char teken, int aantal, int x, int y) {
    // Venster cuts this off at the buffer's height, so every row is then read back.
    if (teken != ' ') laagste_rij_ = SHRT_MAX;  // rare, and it may reach anywhere
    DWORD gedaan = 0;
    return FillConsoleOutputCharacterA(handle_, teken, static_cast<DWORD>(aantal), cel(x, y), &gedaan) != 0;
}

bool WindowsUitvoer::vul_attribuut(std::uint16_t attribuut, int aantal, int x, int y) {
    DWORD gedaan = 0;
    return FillConsoleOutputAttribute(handle_, attribuut, static_cast<DWORD>(aantal), cel(x, y), &gedaan) != 0;
}

bool WindowsUitvoer::lees_cursorinfo(Cursorinfo& info) {
    CONSOLE_CURSOR_INFO cci;
    if (!GetConsoleCursorInfo(handle_, &cci)) return false;
    info.grootte = static_cast<int>(cci.dwSize);
    info.zichtbaar = cci.bVisible != 0;
    return true;
}

bool WindowsUitvoer::zet_cursorinfo(const Cursorinfo& info) {
    CONSOLE_CURSOR_INFO cci;
    cci.dwSize = static_cast<DWORD>(info.grootte);
    cci.bVisible = info.zichtbaar ? TRUE : FALSE;
    return SetConsoleCursorInfo(handle_, &cci) != 0;
}

// Straight to the console, byte for byte in its code page: no C runtime in
// between that might convert them first.
void WindowsUitvoer::schrijf(const char* bytes, std::size_t aantal) {
    DWORD gedaan = 0;
    // WriteConsoleA fails on a handle redirected to a file or pipe; WriteFile then takes the same
    // bytes.
    if (!WriteConsoleA(handle_, bytes, static_cast<DWORD>(aantal), &gedaan, nullptr))
        WriteFile(handle_, bytes, static_cast<DWORD>(aantal), &gedaan, nullptr);
    // Text lands from the cursor on, never below where it leaves it.
    CONSOLE_SCREEN_BUFFER_INFO info;
    // The mark only rises: at 4, text ending on row 7 makes it 7, and later text on row 2 leaves
    // it there.
    if (GetConsoleScreenBufferInfo(handle_, &info)) laagste_rij_ = std::max<int>(laagste_rij_, info.dwCursorPosition.Y);
}

bool WindowsInvoer::neem(BOOL gelukt, Invoerrecord& record, int& aantal) {
    // An empty queue is no failure: a peek then gives true with aantal 0 and leaves record
    // untouched.
    aantal = gelukt ? static_cast<int>(gelezen_) : 0;
    if (aantal) {
        record.soort = ruw_.EventType;
        // Event is a union, so KeyEvent holds meaning only after this type check.
        record.neer = ruw_.EventType == KEY_EVENT && ruw_.Event.KeyEvent.bKeyDown;
        record.toets = ruw_.EventType == KEY_EVENT ? ruw_.Event.KeyEvent.wVirtualKeyCode : 0;
    }
    return gelukt != 0;
}
