#include <gtest/gtest.h>

#include <string>

#include "console.h"
#include "webtoetsen.h"

using namespace krijt;

// Every key of the toolkit's table, as a browser names it.
TEST(Webtoetsen, ElkeToetsVanDeTabel) {
    const struct {
        const char* code;
        const char* key;
        int toets;
    } gevallen[] = {
        {"Escape", "Escape", TOETS_ESCAPE},      {"Enter", "Enter", TOETS_RETURN},
        {"NumpadEnter", "Enter", TOETS_ENTER},   {"Space", " ", TOETS_SPATIE},
        {"Tab", "Tab", TOETS_TAB},               {"ShiftLeft", "Shift", TOETS_SHIFT},
        {"ShiftRight", "Shift", TOETS_SHIFT},    {"ControlLeft", "Control", TOETS_CONTROL},
        {"ControlRight", "Control", TOETS_CONTROL}, {"AltLeft", "Alt", TOETS_ALT},
        {"AltRight", "AltGraph", TOETS_ALT},     {"CapsLock", "CapsLock", TOETS_SHIFT_LOCK},
        {"NumLock", "NumLock", TOETS_NUM_LOCK},  {"Backspace", "Backspace", TOETS_BACKSPACE},
        {"Delete", "Delete", TOETS_DELETE},      {"Insert", "Insert", TOETS_INSERT},
        {"ArrowLeft", "ArrowLeft", TOETS_LINKS}, {"ArrowUp", "ArrowUp", TOETS_OP},
        {"ArrowRight", "ArrowRight", TOETS_RECHTS}, {"ArrowDown", "ArrowDown", TOETS_NEER},
        {"PageUp", "PageUp", TOETS_PAGE_UP},     {"PageDown", "PageDown", TOETS_PAGE_DOWN},
        {"End", "End", TOETS_END},               {"Home", "Home", TOETS_HOME},
        {"MetaLeft", "Meta", TOETS_WINDOWS},     {"OSLeft", "OS", TOETS_WINDOWS},
        {"ContextMenu", "ContextMenu", TOETS_PROPERTIES},
        {"NumpadMultiply", "*", TOETS_NUM_MAAL}, {"NumpadAdd", "+", TOETS_NUM_PLUS},
        {"NumpadSubtract", "-", TOETS_NUM_MIN},  {"NumpadDecimal", ",", TOETS_NUM_PUNT},
        {"NumpadDivide", "/", TOETS_NUM_DELING},
        // With Num Lock off, the keypad's keys are what they are marked with.
        {"Numpad8", "ArrowUp", TOETS_OP},        {"Numpad7", "Home", TOETS_HOME},
        {"Numpad0", "Insert", TOETS_INSERT},     {"NumpadDecimal", "Delete", TOETS_DELETE},
        // Shift and layout do not change the code; unknown keys have none.
        {"KeyQ", "A", 'Q'},                      {"Digit1", "!", '1'},
        {"IntlBackslash", "<", 0},               {"", "", 0},
        {"Key", "", 0},                          {"F0", "F0", 0},
        {"F13", "F13", 0},                       {"Numpad10", "", 0},
    };
    for (const auto& g : gevallen) EXPECT_EQ(virtuele_toets(g.code, g.key), g.toets) << g.code << " " << g.key;
    for (int i = 0; i < 12; ++i) {
        const std::string f = "F" + std::to_string(i + 1);
        EXPECT_EQ(virtuele_toets(f.c_str(), f.c_str()), TOETS_F1 + i) << f;
    }
    for (int i = 0; i < 10; ++i) {
        const std::string n = "Numpad" + std::to_string(i);
        EXPECT_EQ(virtuele_toets(n.c_str(), std::to_string(i).c_str()), TOETS_NUM_0 + i) << n;
        const std::string d = "Digit" + std::to_string(i);
        EXPECT_EQ(virtuele_toets(d.c_str(), std::to_string(i).c_str()), '0' + i) << d;
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
        const std::string k = std::string("Key") + c;
        EXPECT_EQ(virtuele_toets(k.c_str(), std::string(1, static_cast<char>(c + 32)).c_str()), c) << k;
    }
    EXPECT_EQ(virtuele_toets(nullptr, "a"), 0);
}

// What a key types, for a line being read: the key's own character in
// code page 850, or the control character a console line reads.
TEST(Webtoetsen, GetyptTeken) {
    const struct {
        const char* key;
        bool control;
        char teken;
    } gevallen[] = {
        {"a", false, 'a'},        {"A", false, 'A'},          {"7", false, '7'},
        {" ", false, ' '},        {",", false, ','},          {"!", false, '!'},
        {"~", false, '~'},        {"\xC3\xA9", false, '\x82'}, {"\xC3\x9F", false, '\xE1'},  // é, ß
        {"Enter", false, '\r'},   {"Backspace", false, '\b'}, {"Tab", false, '\t'},
        {"Escape", false, '\x1B'},
        // Ctrl+D ends the input; Control with a letter types its control
        // character, with anything else nothing.
        {"d", true, '\x04'},      {"D", true, '\x04'},        {"c", true, '\x03'},
        {"1", true, 0},           {"Enter", true, '\r'},
        // Keys that type nothing: names, characters code page 850 lacks,
        // a dead key, more than one character, bytes that are not UTF-8.
        {"ArrowLeft", false, 0},  {"Shift", false, 0},        {"F2", false, 0},
        {"Dead", false, 0},       {"\xE2\x82\xAC", false, 0}, {"ab", false, 0},  // €
        {"", false, 0},           {"\xC3", false, 0},         {"\xA9", false, 0},
        {"\xC3\xA9x", false, 0},  {"\x7F", false, 0},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(getypt_teken(g.key, g.control), g.teken) << '"' << g.key << "\" control " << g.control;
    EXPECT_EQ(getypt_teken(nullptr, false), 0);
}
