#include "webtoetsen.h"

#include <cstring>
#include <iterator>

#include "console.h"
#include "cp850.h"
#include "tekst.h"

namespace krijt {

namespace {

// The Windows key on the right has a code of its own, which the toolkit
// names nowhere else.
const int RECHTER_WINDOWSTOETS = 92;

struct Naam {
    const char* naam;
    int toets;
};

// By KeyboardEvent.code: the key's place on the keyboard, whatever the
// layout and the shift state, as a virtual-key code is.
const Naam CODES[] = {
    {"Escape", TOETS_ESCAPE},           {"Enter", TOETS_ENTER},           {"NumpadEnter", TOETS_ENTER},
    {"Space", TOETS_SPATIE},            {"Tab", TOETS_TAB},               {"ShiftLeft", TOETS_SHIFT},
    {"ShiftRight", TOETS_SHIFT},        {"ControlLeft", TOETS_CONTROL},   {"ControlRight", TOETS_CONTROL},
    {"AltLeft", TOETS_ALT},             {"AltRight", TOETS_ALT},          {"CapsLock", TOETS_SHIFT_LOCK},
    {"NumLock", TOETS_NUM_LOCK},        {"Backspace", TOETS_BACKSPACE},   {"Delete", TOETS_DELETE},
    {"Insert", TOETS_INSERT},           {"ArrowLeft", TOETS_LINKS},       {"ArrowUp", TOETS_OP},
    {"ArrowRight", TOETS_RECHTS},       {"ArrowDown", TOETS_NEER},        {"PageUp", TOETS_PAGE_UP},
    {"PageDown", TOETS_PAGE_DOWN},      {"End", TOETS_END},               {"Home", TOETS_HOME},
    {"MetaLeft", TOETS_WINDOWS},        {"OSLeft", TOETS_WINDOWS},        {"MetaRight", RECHTER_WINDOWSTOETS},
    {"OSRight", RECHTER_WINDOWSTOETS},  {"ContextMenu", TOETS_PROPERTIES}, {"NumpadMultiply", TOETS_NUM_MAAL},
    {"NumpadAdd", TOETS_NUM_PLUS},      {"NumpadSubtract", TOETS_NUM_MIN}, {"NumpadDecimal", TOETS_NUM_PUNT},
    {"NumpadDivide", TOETS_NUM_DELING},
};

// With Num Lock off the keypad's keys are the editing keys they are
// marked with, as on the Windows console.
const Naam KEYPAD_ZONDER_NUM_LOCK[] = {
    {"ArrowLeft", TOETS_LINKS},    {"ArrowUp", TOETS_OP}, {"ArrowRight", TOETS_RECHTS}, {"ArrowDown", TOETS_NEER},
    {"PageUp", TOETS_PAGE_UP},     {"PageDown", TOETS_PAGE_DOWN}, {"End", TOETS_END},  {"Home", TOETS_HOME},
    {"Insert", TOETS_INSERT},      {"Delete", TOETS_DELETE},
};

int zoek(const Naam* tabel, std::size_t aantal, const char* naam) {
    for (std::size_t i = 0; i < aantal; ++i)
        if (std::strcmp(tabel[i].naam, naam) == 0) return tabel[i].toets;
    return 0;
}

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

// The one Unicode character a UTF-8 text holds; -1 where it holds none,
// more than one, or bytes that are not UTF-8.
long enig_teken(const char* tekst) {
    const auto* b = reinterpret_cast<const unsigned char*>(tekst);
    if (!b[0]) return -1;
    const int volgend = utf8_vervolg(b[0]);
    if (volgend < 0) return -1;
    long teken = static_cast<long>(utf8_begin(b[0]));
    for (int i = 1; i <= volgend; ++i) {
        if ((b[i] & 0xC0) != 0x80) return -1;
        teken = teken << 6 | (b[i] & 0x3F);
    }
    return b[volgend + 1] ? -1 : teken;
}

const Naam BESTURINGSTEKENS[] = {
    {"Enter", '\r'}, {"Backspace", '\b'}, {"Tab", '\t'}, {"Escape", 0x1B},
};

}  // namespace

int virtuele_toets(const char* code, const char* key) {
    if (!code || !key) return 0;
    // "KeyA".."KeyZ" and "Digit0".."Digit9": the letters' and digits' own codes.
    if (begint_met(code, "Key") && std::strlen(code) == 4 && code[3] >= 'A' && code[3] <= 'Z') return code[3];
    if (begint_met(code, "Digit") && std::strlen(code) == 6 && code[5] >= '0' && code[5] <= '9') return code[5];
    const int f = getal_na(code, "F");
    if (f >= 1 && f <= 12) return TOETS_F1 + f - 1;
    const int numpad = getal_na(code, "Numpad");
    if (numpad >= 0 && numpad <= 9) {
        const int bewerking = zoek(KEYPAD_ZONDER_NUM_LOCK, std::size(KEYPAD_ZONDER_NUM_LOCK), key);
        return bewerking ? bewerking : TOETS_NUM_0 + numpad;
    }
    if (std::strcmp(code, "NumpadDecimal") == 0 && std::strcmp(key, "Delete") == 0) return TOETS_DELETE;
    return zoek(CODES, std::size(CODES), code);
}

char getypt_teken(const char* key, bool control) {
    if (!key) return 0;
    if (const int teken = zoek(BESTURINGSTEKENS, std::size(BESTURINGSTEKENS), key)) return static_cast<char>(teken);
    const long teken = enig_teken(key);
    if (control) {
        const bool letter = (teken >= 'a' && teken <= 'z') || (teken >= 'A' && teken <= 'Z');
        return letter ? static_cast<char>(teken & 0x1F) : 0;
    }
    if (teken < 0x20 || teken == 0x7F) return 0;
    const int byte = cp850_byte(static_cast<std::uint32_t>(teken));
    return byte < 0 ? 0 : static_cast<char>(byte);
}

}  // namespace krijt
