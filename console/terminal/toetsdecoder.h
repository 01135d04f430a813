#pragma once

// Turns the bytes a terminal sends for keys into virtual-key codes. Pure:
// fed bytes with the time they came, it hands out the keys they make.
// A lone ESC is the Escape key only once no further byte has followed it
// for WACHTTIJD_ESC ms; until then it may be the start of a sequence. ESC
// before an ordinary byte is Escape and then that byte's key: the console
// knows no Alt, and Escape typed fast or pasted must not be lost.
// Sequences it does not know are consumed whole and dropped. Ctrl+L is no
// key but the user's request to draw the whole screen anew, as full-screen
// terminal programs do: it comes out as OPNIEUW_TEKENEN.

#include <cstddef>
#include <string>
#include <vector>

namespace krijt {

class Toetsdecoder {
public:
    static constexpr int WACHTTIJD_ESC = 50;
    // A sequence longer than this is junk: the rest of it is skipped
    // without being kept.
    static constexpr std::size_t MAX_REEKS = 32;
    // Handed out for Ctrl+L; no key code is negative.
    static constexpr int OPNIEUW_TEKENEN = -1;

    // Appends the codes of the keys the bytes complete to toetsen.
    void voed(const char* bytes, std::size_t aantal, int nu_ms, std::vector<int>& toetsen);
    // Lets time pass: a lone ESC older than the wait becomes Escape, and an
    // unfinished sequence that old is dropped.
    void tik(int nu_ms, std::vector<int>& toetsen);
    // How many ms from nu_ms until tik has something to do; -1 for never.
    int wachttijd(int nu_ms) const;

private:
    enum class Stand { rust, esc, csi, ss3, linux_f, overslaan, utf8 };

    void byte(unsigned char b, std::vector<int>& toetsen);
    void gewoon(unsigned char b, std::vector<int>& toetsen);
    void einde_csi(unsigned char slot, std::vector<int>& toetsen);
    void einde_ss3(unsigned char slot, std::vector<int>& toetsen);

    Stand stand_ = Stand::rust;
    std::string reeks_;  // the parameter bytes of the sequence being read
    int sinds_ = 0;      // when the unfinished sequence began
    int utf8_rest_ = 0;  // continuation bytes still expected
};

}  // namespace krijt
