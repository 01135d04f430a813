/*
 * Runs the tests against the real console through the Win32 console API. Nothing is kept on this
 * side: each call goes to the process's standard handles, so a test sees what the console itself
 * holds. proef_begin has to restore size, colours, cells, cursor and queue one by one, because the
 * console outlives each test.
 */
#include <windows.h>

#include "proefconsole.h"

using namespace krijt;

namespace {
HANDLE uit() { return GetStdHandle(STD_OUTPUT_HANDLE); }
HANDLE in() { return GetStdHandle(STD_INPUT_HANDLE); }
}  // namespace

void proef_begin(int breedte, int hoogte) {
    SetConsoleScreenBufferSize(uit(), COORD{static_cast<SHORT>(breedte), static_cast<SHORT>(hoogte)});
    SetConsoleTextAttribute(uit(), 0x07);
    DWORD gedaan = 0;
    // A fill runs on from row to row and stops at the buffer's end, so one call from 0,0 covers
    // all rows, provided the size was set first. Characters and attributes are stored apart and
    // need a fill each; the text attribute set above only colours later writes.
    FillConsoleOutputCharacterA(uit(), ' ', static_cast<DWORD>(breedte * hoogte), COORD{0, 0}, &gedaan);
    FillConsoleOutputAttribute(uit(), 0x07, static_cast<DWORD>(breedte * hoogte), COORD{0, 0}, &gedaan);
    SetConsoleCursorPosition(uit(), COORD{0, 0});
    proef_zet_cursorinfo({25, true});
    FlushConsoleInputBuffer(in());
}

Cel proef_cel(int x, int y) {
    Cel cel;
    DWORD aantal = 0;
    WORD attribuut = 0;
    ReadConsoleOutputCharacterA(uit(), &cel.teken, 1, COORD{static_cast<SHORT>(x), static_cast<SHORT>(y)}, &aantal);
    ReadConsoleOutputAttribute(uit(), &attribuut, 1, COORD{static_cast<SHORT>(x), static_cast<SHORT>(y)}, &aantal);
    cel.attribuut = attribuut;
    return cel;
}

// Fetches the row in two calls, one for characters and one for attributes, then pairs them by
// column, instead of two calls for each cell.
std::vector<Cel> proef_rij(int y, int breedte) {
    std::vector<char> tekens(static_cast<std::size_t>(breedte));
    std::vector<WORD> attributen(static_cast<std::size_t>(breedte));
    DWORD aantal = 0;
    const COORD begin{0, static_cast<SHORT>(y)};
    ReadConsoleOutputCharacterA(uit(), tekens.data(), static_cast<DWORD>(breedte), begin, &aantal);
    ReadConsoleOutputAttribute(uit(), attributen.data(), static_cast<DWORD>(breedte), begin, &aantal);
    std::vector<Cel> rij;
    for (std::size_t i = 0; i < tekens.size(); ++i) rij.push_back(Cel{tekens[i], attributen[i]});
    return rij;
}

// Wine's ntdll has an export of its own that Windows' lacks.
bool proef_is_wine() {
    // ntdll is already loaded in every Windows process, so its handle can be asked for without
    // loading or freeing anything.
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

Punt proef_cursor() {
    CONSOLE_SCREEN_BUFFER_INFO info;
    GetConsoleScreenBufferInfo(uit(), &info);
    return Punt(info.dwCursorPosition.X, info.dwCursorPosition.Y);
}

Cursorinfo proef_cursorinfo() {
    CONSOLE_CURSOR_INFO info;
    GetConsoleCursorInfo(uit(), &info);
    return {static_cast<int>(info.dwSize), info.bVisible != 0};
}

void proef_zet_cursorinfo(Cursorinfo info) {
    CONSOLE_CURSOR_INFO cci{static_cast<DWORD>(info.grootte), info.zichtbaar ? TRUE : FALSE};
    SetConsoleCursorInfo(uit(), &cci);
}

void proef_in_rij(Invoerrecord record) {
    INPUT_RECORD ruw{};
    // Event is a union: EventType decides which member counts, so only that one is filled and the
    // rest stays zero.
    ruw.EventType = record.soort;
    if (record.soort == KEY_EVENT) {
        ruw.Event.KeyEvent.bKeyDown = record.neer;
        // One record stands for one press, not for a held key's repeats.
        ruw.Event.KeyEvent.wRepeatCount = 1;
        ruw.Event.KeyEvent.wVirtualKeyCode = record.toets;
    } else if (record.soort == FOCUS_EVENT) {
        ruw.Event.FocusEvent.bSetFocus = TRUE;
    }
    DWORD geschreven = 0;
    WriteConsoleInputA(in(), &ruw, 1, &geschreven);
}

std::size_t proef_rij_lengte() {
    DWORD aantal = 0;
    GetNumberOfConsoleInputEvents(in(), &aantal);
    return aantal;
}
