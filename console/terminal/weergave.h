#pragma once

// Shows a screen buffer on a VT terminal as a console window shows it: every
// cell of the terminal in an explicit console colour, the cells beyond the
// buffer blank in the colour of the last clear. It remembers what the
// terminal shows, where its cursor is and which colours are set, and sends
// only the cells that changed, each the shortest way. It never erases: a
// terminal that erases in its own default colours would break the even
// window, so blanks are written out. Pure: it appends bytes to a string and
// never touches a file.

#include <cstddef>
#include <string>
#include <vector>

#include "schermbuffer.h"
#include "tekenset.h"

namespace krijt {

// The rows of the buffer from the top to the last that holds text, each
// with its columns and without its trailing blanks, as lines in the
// terminal's own character set (lines and blocks as their ASCII
// look-alikes); with kleuren, in the cells' colours too: what a screen
// leaves behind on the terminal once the program has ended.
std::string als_tekst(const Schermbuffer& scherm, const Tekenset& tekenset = Tekenset(), bool kleuren = false);

// Where those rows go, a piece at a time.
class Tekstuit {
public:
    virtual void schrijf(const char* bytes, std::size_t aantal) = 0;

protected:
    ~Tekstuit() = default;
};
// The same rows handed to uit, without allocating anything: a signal
// handler leaves them behind with it.
void schrijf_als_tekst(const Schermbuffer& scherm, const Tekenset& tekenset, bool kleuren, Tekstuit& uit);

class Weergave {
public:
    Weergave(int kolommen, int rijen, const Tekenset& tekenset = Tekenset());

    // The terminal's size; a new size means a full repaint.
    void zet_formaat(int kolommen, int rijen);
    // Forget what the terminal shows: the next frame repaints everything.
    void vergeet() {
        geldig_ = false;
        zichtbaar_ = -1;
        g0_ = -1;
    }

    // Whether the window follows the cursor over the buffer, as a console
    // window does (for a program that names no window it needs), rather
    // than show the buffer from its top left whole or a notice that the
    // terminal is too small.
    void volg_de_cursor(bool aan) { volgt_cursor_ = aan; }

    // Appends what brings the terminal in line with the buffer.
    void teken(const Schermbuffer& scherm, std::string& uit);

    const Tekenset& tekenset() const { return tekenset_; }

    // True while the terminal is too small and shows the notice instead.
    bool te_klein() const { return melding_; }

private:
    void begin_opnieuw();
    void zet(int x, int y, const Cel& nieuw, std::string& uit);
    void ga(int x, int y, std::string& uit);
    void kleur(std::uint16_t attribuut, std::string& uit);
    void toon_cursor(bool aan, std::string& uit);
    void toon_melding(Maat nodig, std::string& uit);

    int kolommen_;
    int rijen_;
    std::vector<Cel> getoond_;  // kolommen_ x rijen_, what the terminal shows
    bool geldig_ = false;
    bool melding_ = false;
    int cx_ = 0, cy_ = 0;
    bool cursor_bekend_ = false;
    // Just written in the last column: the terminal holds the cursor there
    // until the next byte, and only a carriage return or an absolute move
    // is sure to go where it is meant.
    bool aan_de_kant_ = false;
    std::uint16_t attr_ = 0;
    bool attr_bekend_ = false;
    std::uint64_t wissingen_ = 0;  // the buffer's clears drawn so far
    int zichtbaar_ = -1;  // the terminal cursor: 0 hidden, 1 shown, -1 unknown
    Tekenset tekenset_;
    int g0_ = -1;  // the set the terminal's G0 holds (a Tekenset::Stand), -1 unknown
    bool volgt_cursor_ = false;
    int boven_ = 0, links_ = 0;  // the buffer's cell in the window's top left
};

}  // namespace krijt
