#include "webtoetsen.h"

#include <cstring>
#include <iterator>

namespace {

struct Naam {
    const char* naam;
    int toets;
};

// By KeyboardEvent.code: the key's place on the keyboard, whatever the
// layout and the shift state, as a virtual-key code is.
const Naam CODES[] = {
    {"Escape", 27},       {"Enter", 13},        {"NumpadEnter", 13},   {"Space", 32},
    {"Tab", 9},           {"ShiftLeft", 16},    {"ShiftRight", 16},    {"ControlLeft", 17},
    {"ControlRight", 17}, {"AltLeft", 18},      {"AltRight", 18},      {"CapsLock", 20},
    {"NumLock", 144},     {"Backspace", 8},     {"Delete", 46},        {"Insert", 45},
    {"ArrowLeft", 37},    {"ArrowUp", 38},      {"ArrowRight", 39},    {"ArrowDown", 40},
    {"PageUp", 33},       {"PageDown", 34},     {"End", 35},           {"Home", 36},
    {"MetaLeft", 91},     {"OSLeft", 91},       {"MetaRight", 92},     {"OSRight", 92},
    {"ContextMenu", 93},  {"NumpadMultiply", 106}, {"NumpadAdd", 107}, {"NumpadSubtract", 109},
    {"NumpadDecimal", 110}, {"NumpadDivide", 111},
};

// With Num Lock off the keypad's keys are the editing keys they are
// marked with, as on the Windows console.
const Naam KEYPAD_ZONDER_NUM_LOCK[] = {
    {"ArrowLeft", 37}, {"ArrowUp", 38}, {"ArrowRight", 39}, {"ArrowDown", 40}, {"PageUp", 33},
    {"PageDown", 34},  {"End", 35},     {"Home", 36},       {"Insert", 45},    {"Delete", 46},
};

int zoek(const Naam* tabel, std::size_t aantal, const char* naam) {
    for (std::size_t i = 0; i < aantal; ++i)
        if (std::strcmp(tabel[i].naam, naam) == 0) return tabel[i].toets;
    return 0;
}

bool begint_met(const char* tekst, const char* begin) { return std::strncmp(tekst, begin, std::strlen(begin)) == 0; }

// The number after a prefix, as in "F12" or "Numpad7"; -1 if there is none.
int getal_na(const char* tekst, const char* begin) {
    if (!begint_met(tekst, begin)) return -1;
    const char* cijfers = tekst + std::strlen(begin);
    if (!*cijfers || std::strlen(cijfers) > 2) return -1;
    int n = 0;
    for (const char* c = cijfers; *c; ++c) {
        if (*c < '0' || *c > '9') return -1;
        n = n * 10 + (*c - '0');
    }
    return n;
}

}  // namespace

int virtuele_toets(const char* code, const char* key) {
    if (!code || !key) return 0;
    // "KeyA".."KeyZ" and "Digit0".."Digit9": the letters' and digits' own codes.
    if (begint_met(code, "Key") && std::strlen(code) == 4 && code[3] >= 'A' && code[3] <= 'Z') return code[3];
    if (begint_met(code, "Digit") && std::strlen(code) == 6 && code[5] >= '0' && code[5] <= '9') return code[5];
    const int f = getal_na(code, "F");
    if (f >= 1 && f <= 12) return 111 + f;
    const int numpad = getal_na(code, "Numpad");
    if (numpad >= 0 && numpad <= 9) {
        const int bewerking = zoek(KEYPAD_ZONDER_NUM_LOCK, std::size(KEYPAD_ZONDER_NUM_LOCK), key);
        return bewerking ? bewerking : 96 + numpad;
    }
    if (std::strcmp(code, "NumpadDecimal") == 0 && std::strcmp(key, "Delete") == 0) return 46;
    return zoek(CODES, std::size(CODES), code);
}
