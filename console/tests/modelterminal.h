#pragma once

// A strict VT terminal for the renderer's tests, and the check that its
// window shows a screen buffer as a console window would.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "schermbuffer.h"
#include "tekenset.h"

using namespace krijt;

// A strict VT terminal: it plays the renderer's bytes and keeps what each
// cell shows. Where a real terminal's behaviour differs from one make to
// another (a move or a byte while the cursor waits in the last column, an
// unset colour, a scroll) it fails the test.
class Modelterminal {
public:
    struct Vak {
        std::string teken = "?";
        int voor = -1, achter = -1;  // SGR numbers; -1 is the terminal's own
        bool lijnen = false;         // drawn from the line-drawing set
    };

    // A terminal in UTF-8, or in an 8-bit set (a byte a character).
    Modelterminal(int kolommen, int rijen, bool utf8 = true)
        : kolommen_(kolommen), rijen_(rijen), utf8_(utf8), vakken_(static_cast<std::size_t>(kolommen * rijen)) {}

    const Vak& vak(int x, int y) const { return vakken_[static_cast<std::size_t>(y * kolommen_ + x)]; }

    void speel(const std::string& bytes) {
        for (std::size_t i = 0; i < bytes.size();) {
            const unsigned char b = static_cast<unsigned char>(bytes[i]);
            if (b == 0x1b && i + 2 < bytes.size() && bytes[i + 1] == '(') {
                ASSERT_TRUE(bytes[i + 2] == '0' || bytes[i + 2] == 'B') << "G0 " << bytes[i + 2];
                lijnen_ = bytes[i + 2] == '0';
                i += 3;
            } else if (b == 0x1b) {
                ASSERT_LT(i + 1, bytes.size());
                ASSERT_EQ(bytes[i + 1], '[');
                std::size_t eind = i + 2;
                while (eind < bytes.size() && !(bytes[eind] >= 0x40 && bytes[eind] <= 0x7e)) ++eind;
                ASSERT_LT(eind, bytes.size());
                csi(bytes.substr(i + 2, eind - i - 2), bytes[eind]);
                i = eind + 1;
            } else if (b == '\r') {
                x_ = 0, rand_ = false, ++i;
            } else if (b == '\n' || b == '\b') {
                ASSERT_FALSE(rand_) << "beweging vanuit de laatste kolom";
                if (b == '\n') {
                    ASSERT_LT(y_ + 1, rijen_) << "de terminal zou scrollen";
                    ++y_;
                } else if (x_ > 0) {
                    --x_;
                }
                ++i;
            } else {
                const std::size_t lengte = b < 0x80 || !utf8_ ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
                ASSERT_GE(b, 0x20);
                ASSERT_TRUE(b < 0x7F || (utf8_ ? b >= 0xC2 : b >= 0xA0)) << "stuurbyte " << int(b);
                ASSERT_FALSE(rand_) << "een teken na de laatste kolom";
                const bool lijn = lijnen_ && b >= 0x5F && b <= 0x7E;
                vakken_[static_cast<std::size_t>(y_ * kolommen_ + x_)] = {bytes.substr(i, lengte), voor_, achter_, lijn};
                if (x_ + 1 < kolommen_) ++x_; else rand_ = true;
                i += lengte;
            }
        }
    }

private:
    void csi(const std::string& params, char slot) {
        if (!params.empty() && params[0] == '?') return;  // cursor shown or hidden
        std::vector<int> n;
        std::size_t pos = 0;
        do {
            const std::size_t puntkomma = params.find(';', pos);
            const std::string stuk = params.substr(pos, puntkomma - pos);
            n.push_back(stuk.empty() ? -1 : std::stoi(stuk));
            pos = puntkomma == std::string::npos ? puntkomma : puntkomma + 1;
        } while (pos != std::string::npos);
        const int eerste = n[0] < 0 ? 1 : n[0];
        if (slot == 'm') {
            for (int c : n) {
                if (c <= 0) voor_ = achter_ = -1;
                else if ((c >= 30 && c <= 37) || (c >= 90 && c <= 97)) voor_ = c;
                else if ((c >= 40 && c <= 47) || (c >= 100 && c <= 107)) achter_ = c;
                else ADD_FAILURE() << "SGR " << c;
            }
            return;
        }
        if (slot == 'H') {
            y_ = eerste - 1;
            x_ = n.size() > 1 && n[1] > 0 ? n[1] - 1 : 0;
            rand_ = false;
        } else {
            ASSERT_FALSE(rand_) << "beweging vanuit de laatste kolom";
            if (slot == 'A') y_ -= eerste;
            else if (slot == 'B') y_ += eerste;
            else if (slot == 'C') x_ += eerste;
            else if (slot == 'D') x_ -= eerste;
            else ADD_FAILURE() << "CSI " << slot;
        }
        ASSERT_TRUE(x_ >= 0 && y_ >= 0 && x_ < kolommen_ && y_ < rijen_) << x_ << "," << y_;
    }

    int kolommen_, rijen_;
    bool utf8_;
    bool lijnen_ = false;
    std::vector<Vak> vakken_;
    int x_ = 0, y_ = 0;
    bool rand_ = false;
    int voor_ = -1, achter_ = -1;
};

// Every cell of the model terminal shows the buffer's cell in its console
// colours; beyond the buffer, blanks in the background of the last clear.
inline void verwacht_venster(const Modelterminal& terminal, const Schermbuffer& scherm, int kolommen, int rijen,
                      const Tekenset& tekenset = Tekenset()) {
    const std::uint16_t achtergrond = scherm.achtergrond();
    for (int y = 0; y < rijen; ++y)
        for (int x = 0; x < kolommen; ++x) {
            const bool binnen = x < scherm.breedte() && y < scherm.hoogte();
            const Cel cel = binnen ? scherm.cel(x, y) : Cel{' ', achtergrond};
            const Modelterminal::Vak& vak = terminal.vak(x, y);
            const int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
            const int achter = (cel.attribuut & 0x80 ? 100 : 40) + ansi[(cel.attribuut >> 4) & 7];
            const Tekenset::Glyph& glyph = tekenset.glyph(static_cast<unsigned char>(cel.teken));
            ASSERT_EQ(vak.teken, glyph.tekst()) << x << "," << y;
            ASSERT_EQ(vak.lijnen, glyph.stand == Tekenset::LIJNEN) << x << "," << y;
            ASSERT_EQ(vak.achter, achter) << x << "," << y;
            if (cel.teken != ' ') ASSERT_EQ(vak.voor, (cel.attribuut & 8 ? 90 : 30) + ansi[cel.attribuut & 7]) << x << "," << y;
            else ASSERT_NE(vak.voor, -1) << x << "," << y;
        }
}
