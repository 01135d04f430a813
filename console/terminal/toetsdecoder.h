#pragma once

// Turns the bytes a terminal sends for keys into virtual-key codes and the
// characters they type (code page 850, from UTF-8). Pure: fed bytes with
// the time they came, it hands out the keys they make.
// A lone ESC is the Escape key only once no further byte has followed it
// for WACHTTIJD_ESC ms; until then it may be the start of a sequence. ESC
// before an ordinary byte is Escape and then that byte's key: the console
// knows no Alt, and Escape typed fast or pasted must not be lost.
// Sequences it does not know are consumed whole and dropped. Ctrl+L is no
// key but the user's request to draw the whole screen anew, as full-screen
// terminal programs do: it comes out as OPNIEUW_TEKENEN.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace krijt {

// A key: its virtual-key code (0 for a character with no key of its own,
// such as punctuation or é), and the character it typed (0 for none).
struct Toets {
    int code = 0;
    char teken = 0;
    bool operator==(const Toets& ander) const { return code == ander.code && teken == ander.teken; }
};

class Toetsdecoder {
public:
    static constexpr int WACHTTIJD_ESC = 50;
    // A sequence longer than this is junk: the rest of it is skipped
    // without being kept.
    static constexpr std::size_t MAX_REEKS = 32;
    // Handed out for Ctrl+L; no key code is negative.
    static constexpr int OPNIEUW_TEKENEN = -1;

    // Appends the codes of the keys the bytes complete to toetsen.
    void voed(const char* bytes, std::size_t aantal, int nu_ms, std::vector<Toets>& toetsen);
    // Lets time pass: a lone ESC older than the wait becomes Escape, and an
    // unfinished sequence that old is dropped.
    void tik(int nu_ms, std::vector<Toets>& toetsen);
    // How many ms from nu_ms until tik has something to do; -1 for never.
    int wachttijd(int nu_ms) const;

private:
    enum class Stand { rust, esc, csi, ss3, linux_f, overslaan, utf8 };

    void byte(unsigned char b, std::vector<Toets>& toetsen);
    void gewoon(unsigned char b, std::vector<Toets>& toetsen);
    void einde_csi(unsigned char slot, std::vector<Toets>& toetsen);
    void einde_ss3(unsigned char slot, std::vector<Toets>& toetsen);

    Stand stand_ = Stand::rust;
    std::string reeks_;  // the parameter bytes of the sequence being read
    int sinds_ = 0;      // when the unfinished sequence began
    int utf8_rest_ = 0;  // continuation bytes still expected
    std::uint32_t utf8_teken_ = 0;  // the character read so far
};

}  // namespace krijt
