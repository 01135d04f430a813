#include "toetsdecoder.h"

#include <cstdlib>

#include "console.h"
#include "cp850.h"
#include "laag.h"

namespace krijt {

void Toetsdecoder::voed(const char* bytes, std::size_t aantal, int nu_ms, std::vector<Toets>& toetsen) {
    for (std::size_t i = 0; i < aantal; ++i) {
        const Stand voor = stand_;
        byte(static_cast<unsigned char>(bytes[i]), toetsen);
        // The wait runs from the byte that began the sequence, or from the
        // latest ESC.
        if ((voor == Stand::rust && stand_ != Stand::rust) || stand_ == Stand::esc) sinds_ = nu_ms;
    }
}

void Toetsdecoder::tik(int nu_ms, std::vector<Toets>& toetsen) {
    if (stand_ == Stand::rust || verstreken_ms(nu_ms, sinds_) < WACHTTIJD_ESC) return;
    if (stand_ == Stand::esc) toetsen.push_back({TOETS_ESCAPE, '\x1b'});
    stand_ = Stand::rust;
    reeks_.clear();
    utf8_rest_ = 0;
}

int Toetsdecoder::wachttijd(int nu_ms) const {
    if (stand_ == Stand::rust) return -1;
    const int over = WACHTTIJD_ESC - verstreken_ms(nu_ms, sinds_);
    return over > 0 ? over : 0;
}

void Toetsdecoder::byte(unsigned char b, std::vector<Toets>& toetsen) {
    switch (stand_) {
    case Stand::rust:
        gewoon(b, toetsen);
        return;
    case Stand::esc:
        if (b == '[') {
            stand_ = Stand::csi;
        } else if (b == 'O') {
            stand_ = Stand::ss3;
        } else if (b == 0x1B) {
            // Escape pressed twice, or Escape and then a key's sequence.
            toetsen.push_back({TOETS_ESCAPE, '\x1b'});
        } else {
            // Escape, then another key at once.
            toetsen.push_back({TOETS_ESCAPE, '\x1b'});
            stand_ = Stand::rust;
            gewoon(b, toetsen);
        }
        return;
    case Stand::linux_f:
        // The Linux console's F1-F5: ESC [ [ A to ESC [ [ E.
        stand_ = Stand::rust;
        if (b >= 'A' && b <= 'E')
            toetsen.push_back({TOETS_F1 + (b - 'A')});
        else
            gewoon(b, toetsen);
        return;
    case Stand::ss3:
        stand_ = Stand::rust;
        if (b >= 0x40 && b <= 0x7E)
            einde_ss3(b, toetsen);
        else
            gewoon(b, toetsen);
        return;
    case Stand::csi:
    case Stand::overslaan:
        if (stand_ == Stand::csi && b == '[' && reeks_.empty()) {
            stand_ = Stand::linux_f;
        } else if (b >= 0x20 && b <= 0x3F) {  // parameter and intermediate bytes
            if (stand_ == Stand::csi && reeks_.size() < MAX_REEKS)
                reeks_ += static_cast<char>(b);
            else
                stand_ = Stand::overslaan;
        } else if (b >= 0x40 && b <= 0x7E) {  // the final byte
            if (stand_ == Stand::csi) einde_csi(b, toetsen);
            stand_ = Stand::rust;
            reeks_.clear();
        } else {
            // A sequence broken off: dropped, and the byte is taken anew.
            stand_ = Stand::rust;
            reeks_.clear();
            gewoon(b, toetsen);
        }
        return;
    case Stand::utf8:
        if ((b & 0xC0) == 0x80) {
            utf8_teken_ = utf8_teken_ << 6 | (b & 0x3Fu);
            if (--utf8_rest_ == 0) {
                stand_ = Stand::rust;
                const int byte = cp850_byte(utf8_teken_);
                if (byte >= 0x80) toetsen.push_back({0, static_cast<char>(byte)});
            }
        } else {
            stand_ = Stand::rust;
            gewoon(b, toetsen);
        }
        return;
    }
}

// A byte outside any sequence.
void Toetsdecoder::gewoon(unsigned char b, std::vector<Toets>& toetsen) {
    const char teken = static_cast<char>(b);
    if (b == 0x1B) {
        stand_ = Stand::esc;
    } else if (b == '\r' || b == '\n') {
        toetsen.push_back({TOETS_ENTER, '\r'});
    } else if (b == '\t') {
        toetsen.push_back({TOETS_TAB, teken});
    } else if (b == 0x7F || b == '\b') {
        toetsen.push_back({TOETS_BACKSPACE, '\b'});
    } else if (b == ' ') {
        toetsen.push_back({TOETS_SPATIE, teken});
    } else if (b >= 'a' && b <= 'z') {
        toetsen.push_back({b - 'a' + 'A', teken});
    } else if ((b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9')) {
        toetsen.push_back({b, teken});
    } else if (b == 0x0C) {
        toetsen.push_back({OPNIEUW_TEKENEN});  // Ctrl+L
    } else if (b >= 1 && b <= 26) {
        toetsen.push_back({b - 1 + 'A', teken});  // Control with a letter
    } else if (b > ' ' && b < 0x7F) {
        // Punctuation: a character, with no key of its own here (which
        // key types it depends on the keyboard's layout).
        toetsen.push_back({0, teken});
    } else if (utf8_vervolg(b) > 0) {
        // The first byte of a character in UTF-8: the character once its
        // last byte has come, where code page 850 has it; no key.
        stand_ = Stand::utf8;
        utf8_rest_ = utf8_vervolg(b);
        utf8_teken_ = utf8_begin(b);
    }
    // Everything else (stray bytes) has no key here.
}

namespace {

// The keys whose sequences end in a letter, after CSI as after SS3; 0 for
// a letter that names no key.
int letter_toets(unsigned char slot) {
    switch (slot) {
    case 'A': return TOETS_OP;
    case 'B': return TOETS_NEER;
    case 'C': return TOETS_RECHTS;
    case 'D': return TOETS_LINKS;
    case 'H': return TOETS_HOME;
    case 'F': return TOETS_END;
    case 'P': return TOETS_F1;
    case 'Q': return TOETS_F2;
    case 'R': return TOETS_F3;
    case 'S': return TOETS_F4;
    default: return 0;
    }
}

}  // namespace

void Toetsdecoder::einde_ss3(unsigned char slot, std::vector<Toets>& toetsen) {
    const int toets = slot == 'M' ? TOETS_ENTER : letter_toets(slot);  // M: Enter on the keypad
    if (toets) toetsen.push_back({toets});
}

void Toetsdecoder::einde_csi(unsigned char slot, std::vector<Toets>& toetsen) {
    // Keys come as "CSI n ~" or "CSI letter", with an optional ";m" after
    // the number naming the modifiers held, which do not change the key.
    for (char c : reeks_)
        if (c != ';' && (c < '0' || c > '9')) return;  // private forms: reports, not keys
    const std::string eerste = reeks_.substr(0, reeks_.find(';'));
    if (eerste.size() > 3) return;
    const int n = eerste.empty() ? 1 : std::atoi(eerste.c_str());

    if (slot == '~') {
        static const struct { int n; int toets; } tilde[] = {
            {1, TOETS_HOME},  {2, TOETS_INSERT}, {3, TOETS_DELETE}, {4, TOETS_END},
            {5, TOETS_PAGE_UP}, {6, TOETS_PAGE_DOWN}, {7, TOETS_HOME}, {8, TOETS_END},
            {11, TOETS_F1},   {12, TOETS_F2},    {13, TOETS_F3},    {14, TOETS_F4},
            {15, TOETS_F5},   {17, TOETS_F6},    {18, TOETS_F7},    {19, TOETS_F8},
            {20, TOETS_F9},   {21, TOETS_F10},   {23, TOETS_F11},   {24, TOETS_F12},
        };
        for (const auto& t : tilde)
            if (t.n == n) toetsen.push_back({t.toets});
        return;
    }
    // The letter forms take no number but the 1 before a modifier; with any
    // other number they are answers to queries (a cursor report "CSI r;c R").
    if (n != 1) return;
    const int toets = slot == 'Z' ? TOETS_TAB : letter_toets(slot);  // Z: Shift+Tab
    if (toets) toetsen.push_back({toets});
}

}  // namespace krijt
