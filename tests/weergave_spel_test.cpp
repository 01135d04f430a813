// The renderer with the game on it: whole games shown through a strict
// model terminal cell for cell, and what a tick costs on the wire.

#include <gtest/gtest.h>

#include <string>

#include "console.h"
#include "hulp.h"
#include "modelterminal.h"
#include "spel.h"
#include "spelscript.h"
#include "ventje.h"
#include "weergave.h"

using namespace krijt;

namespace {

std::string frame(Weergave& weergave, const Schermbuffer& scherm) {
    std::string uit;
    weergave.teken(scherm, uit);
    return uit;
}

}  // namespace

// A whole game on a window wider than the buffer, played on the model
// terminal: after every frame the window is the buffer, cell for cell, and
// the columns beyond it follow the clear's colour.
using Venster = OpGeheugen;

// Plays a whole game through the renderer onto the model terminal, a key
// each pass; after many frames, and every frame of the closing screen, the
// window must be the buffer cell for cell.
void speel_op(GeheugenConsole& console, Weergave& weergave, Modelterminal& terminal, int kolommen, int rijen,
              const Tekenset& tekenset = Tekenset()) {
    int frames = 0;
    speel_script(console, {TOETS_RECHTS, 0, 0, TOETS_NEER, 0, 0, TOETS_LINKS, TOETS_OP, TOETS_SPATIE, TOETS_ESCAPE}, 7,
                 [&] {
                     std::string uit;
                     weergave.teken(console.scherm, uit);
                     terminal.speel(uit);
                     if (++frames % 7 == 0 || console.scherm.achtergrond() != 0x07)
                         verwacht_venster(terminal, console.scherm, kolommen, rijen, tekenset);
                 });
}

TEST_F(Venster, ElkeCelInConsolekleurenOokVoorbijDeBuffer) {
    const int kolommen = 120, rijen = 40;
    Weergave weergave(kolommen, rijen);
    Modelterminal terminal(kolommen, rijen);
    // The closing screen clears in yellow on blue here: the columns beyond
    // the buffer must turn blue with it.
    speel_op(console, weergave, terminal, kolommen, rijen);
    EXPECT_EQ(scherm.achtergrond(), 0x0E);
    std::string uit;
    scherm.vul_attribuut(0x1E, scherm.breedte() * scherm.hoogte(), 0, 0);
    weergave.teken(scherm, uit);
    terminal.speel(uit);
    verwacht_venster(terminal, scherm, kolommen, rijen);
    EXPECT_EQ(terminal.vak(119, 39).achter, 44);
    // And a repaint after fg or a resize puts everything back as it was.
    weergave.vergeet();
    Modelterminal schoon(kolommen, rijen);
    uit.clear();
    weergave.teken(scherm, uit);
    schoon.speel(uit);
    verwacht_venster(schoon, scherm, kolommen, rijen);
}

// The byte budget of a tick: a figure walking along a row, then a column.
using Tikbudget = OpGeheugen;
TEST_F(Tikbudget, RechteWandelingBlijftBinnenHetBudget) {
    Veld legende = LEGENDE;
    Veld speelveld = SPEELVELD;
    teken_openingsscherm(legende, speelveld);
    Weergave weergave(100, 40);
    std::string uit;
    weergave.teken(scherm, uit);

    Ventje ventje(speelveld, GEEL, Punt(1, 1));
    auto wandel = [&](int toets, int stappen) {
        ventje.verander_richting(toets);
        std::size_t bytes = 0;
        for (int i = 0; i < stappen; ++i) {
            ventje.stap();
            uit.clear();
            weergave.teken(scherm, uit);
            bytes += uit.size();
        }
        return static_cast<double>(bytes) / stappen;
    };
    // Each walk after a step that turns (or, the first, sets the colour).
    wandel(TOETS_RECHTS, 1);
    EXPECT_LE(wandel(0, 40), 6.0);
    wandel(TOETS_NEER, 1);
    EXPECT_LE(wandel(0, 14), 10.0);
    wandel(TOETS_OP, 1);
    EXPECT_LE(wandel(0, 14), 10.0);
    wandel(TOETS_LINKS, 1);
    EXPECT_LE(wandel(0, 40), 6.0);
}

// A whole game on a terminal that is not in UTF-8: one byte a cell, the
// walls from the line-drawing set, the window the buffer cell for cell,
// and nothing above 0x7F where the set is plain ASCII.
TEST_F(Venster, ElkeCelInEenAchtbitsTekenset) {
    for (const char* codeset : {"ANSI_X3.4-1968", "ISO-8859-1"}) {
        geheugenconsole() = GeheugenConsole();
        const Tekenset set = Tekenset::voor(codeset);
        Weergave weergave(100, 40, set);
        Modelterminal terminal(100, 40, false);
        speel_op(console, weergave, terminal, 100, 40, set);
        const std::string tekst = als_tekst(scherm, set);
        EXPECT_NE(tekst.find("aantal gesprokkelde bonussen bedraagt 0\n"), std::string::npos) << tekst;
        EXPECT_NE(tekst.find("bedankt voor het meespelen\n"), std::string::npos) << tekst;
    }
    // The opening screen in plain ASCII, byte for byte.
    geheugenconsole() = GeheugenConsole();
    Veld legende = LEGENDE;
    Veld speelveld = SPEELVELD;
    teken_openingsscherm(legende, speelveld);
    strooi_bonussen(speelveld, Punt(1, 1), 7);
    speelveld.plaats_iets(Punt(1, 1), SCHILDPAD, GEEL);
    Weergave weergave(100, 40, Tekenset::voor("ANSI_X3.4-1968"));
    const std::string uit = frame(weergave, scherm);
    for (char c : uit) ASSERT_LT(static_cast<unsigned char>(c), 0x80);
    EXPECT_NE(uit.find("\x1b(0aaaa"), std::string::npos);
    EXPECT_NE(uit.find("*"), std::string::npos);
}
