#include <map>
#include <set>

#include "hulp.h"
#include "spel.h"
#include "ventje.h"

using namespace krijt;

namespace {

const std::uint64_t ZAAD = 12345;

// Where the figure stands on the screen, or (-1, -1).
Punt figuur(const Schermbuffer& scherm) {
    for (int y = SPEELVELD.boven + 1; y < SPEELVELD.onder; ++y)
        for (int x = SPEELVELD.links + 1; x < SPEELVELD.rechts; ++x)
            if (scherm.cel(x, y).teken == SCHILDPAD) return Punt(x, y);
    return Punt(-1, -1);
}

class Spel : public OpGeheugen {
protected:
    // Plays a game with the queued keys, pressing Escape once the clock
    // reaches escape_op (if given). Notes where the figure stood at the end
    // of each pass: the last look at the screen before the clock moves on.
    int speel_met(std::uint64_t zaad = ZAAD, int escape_op = -1) {
        std::map<int, Punt> per_tik;
        console.voor_wachten = [&] {
            if (escape_op >= 0 && console.klok >= escape_op) {
                console.druk(TOETS_ESCAPE);
                escape_op = -1;
            }
            if (console.klok >= KNIPPEREN_MS) per_tik[console.klok] = figuur(scherm);
        };
        const int status = speel(zaad);
        console.voor_wachten = nullptr;  // it points at this frame's locals
        for (const auto& tik : per_tik)
            if (tik.second != Punt(-1, -1)) plaatsen.push_back(tik.second);  // not the closing screen
        return status;
    }
    std::vector<Punt> plaatsen;
};

// The bonuses the game with this seed scatters.
std::vector<Punt> bonussen_van(std::uint64_t zaad) {
    geheugenconsole() = GeheugenConsole();
    Veld legende = LEGENDE;
    Veld speelveld = SPEELVELD;
    teken_openingsscherm(legende, speelveld);
    std::vector<Punt> bonussen = strooi_bonussen(speelveld, Punt(1, 1), zaad);
    geheugenconsole() = GeheugenConsole();
    return bonussen;
}

}  // namespace

TEST_F(Spel, EscapeTijdensHetKnipperenGeeftNulEnGeenDoorgang) {
    console.druk(TOETS_ESCAPE);
    EXPECT_EQ(speel_met(), 0);
    EXPECT_EQ(console.klok, KNIPPEREN_MS + AFSCHEID_MS);
    EXPECT_EQ(tekst(scherm, SCORE_PLEK, sizeof SCORE_TEKST), SCORE_TEKST + std::string("0"));
}

TEST_F(Spel, EenDoorgangNeemtAlleWachtendeToetsen) {
    // Keys waiting when a pass begins are all taken in it: the newest
    // direction counts and the figure takes one step that way.
    for (int i = 0; i < 60; ++i) console.druk(TOETS_RECHTS);
    console.druk(TOETS_NEER);
    speel_met(ZAAD, KNIPPEREN_MS + 3 * TIK_MS);
    EXPECT_EQ(console.klok, KNIPPEREN_MS + 3 * TIK_MS + AFSCHEID_MS);
    const std::vector<Punt> verwacht = {Punt(11, 14), Punt(11, 15), Punt(11, 16)};
    EXPECT_EQ(plaatsen, verwacht);
}

TEST_F(Spel, EscapeInDeRijEindigtDezelfdeDoorgang) {
    for (int i = 0; i < 60; ++i) console.druk(TOETS_RECHTS);
    console.druk(TOETS_NEER);
    console.druk(TOETS_ESCAPE);
    console.druk(TOETS_LINKS);  // after Escape: never read
    speel_met();
    // No step and no wait: straight to the closing screen.
    EXPECT_EQ(console.klok, KNIPPEREN_MS + AFSCHEID_MS);
    EXPECT_TRUE(plaatsen.empty());
    ASSERT_EQ(console.wachtend(), 1u);
    Invoerrecord record;
    int aantal = 0;
    console.lees(record, aantal);
    EXPECT_EQ(record.toets, TOETS_LINKS);
}

TEST_F(Spel, LoslatenEnAndereToetsenVeranderenNiets) {
    console.druk(TOETS_RECHTS);
    console.laat_los(TOETS_RECHTS);
    console.druk('X');
    console.gebeurtenis(FOCUS_GEBEURTENIS);
    speel_met(ZAAD, KNIPPEREN_MS + 2 * TIK_MS);
    const std::vector<Punt> verwacht = {Punt(12, 13), Punt(13, 13)};
    EXPECT_EQ(plaatsen, verwacht);
}

TEST_F(Spel, LoslatenVanEscapeEindigtHetSpelNiet) {
    console.laat_los(TOETS_ESCAPE);
    speel_met(ZAAD, KNIPPEREN_MS + TIK_MS);
    EXPECT_EQ(console.klok, KNIPPEREN_MS + TIK_MS + AFSCHEID_MS);
}

TEST_F(Spel, ZonderToetsBlijftHetFiguurOpZijnEersteCel) {
    speel_met(ZAAD, KNIPPEREN_MS + 5 * TIK_MS);
    EXPECT_EQ(plaatsen, std::vector<Punt>(5, Punt(11, 13)));  // the five passes after the blink
}

TEST_F(Spel, BonussenOpDeWegTellenMee) {
    // A seed with bonuses on the figure's first row; walking right to the
    // wall and back gathers exactly those.
    std::uint64_t zaad = 0;
    int op_rij = 0;
    for (; op_rij < 2; ++zaad) {
        op_rij = 0;
        for (Punt p : bonussen_van(zaad)) op_rij += p.y == 1;
    }
    --zaad;
    console.druk(TOETS_RECHTS);
    speel_met(zaad, KNIPPEREN_MS + 60 * TIK_MS);
    EXPECT_EQ(tekst(scherm, SCORE_PLEK, sizeof SCORE_TEKST + 1), SCORE_TEKST + std::to_string(op_rij) + " ");
}

TEST_F(Spel, SlotschermCelVoorCel) {
    console.druk(TOETS_ESCAPE);
    speel_met();
    const std::string score = SCORE_TEKST + std::string("0");
    const std::string groet = GROET;
    // A line of text from begin on, in attribuut: the cell at x, y, or null.
    auto op = [](const std::string& regel, Punt begin, int x, int y) {
        const int i = x - begin.x;
        return y == begin.y && i >= 0 && i < static_cast<int>(regel.size()) ? &regel[static_cast<std::size_t>(i)] : nullptr;
    };
    for (int y = 0; y < BUFFER_RIJEN; ++y)
        for (int x = 0; x < BUFFER_KOLOMMEN; ++x) {
            Cel verwacht{' ', 0x0E};  // cleared in the figure's colour
            if (const char* c = op(score, SCORE_PLEK, x, y)) verwacht = Cel{*c, 0x0E};
            if (const char* c = op(groet, GROET_PLEK, x, y)) verwacht = Cel{*c, 0x0F};
            ASSERT_EQ(scherm.cel(x, y), verwacht) << x << "," << y;
        }
    EXPECT_EQ(scherm.cursor_x(), 0);
    EXPECT_EQ(scherm.cursor_y(), GROET_PLEK.y + GROET_REGELEINDEN);
    EXPECT_TRUE(scherm.cursor_zichtbaar());
}

TEST_F(Spel, BonussenLiggenVerspreidInHetVeld) {
    const std::vector<Punt> bonussen = bonussen_van(ZAAD);
    ASSERT_EQ(bonussen.size(), static_cast<std::size_t>(AANTAL_BONUSSEN));
    std::set<std::pair<int, int>> verschillend;
    for (Punt p : bonussen) {
        EXPECT_TRUE(p.x >= 1 && p.x <= 49 && p.y >= 1 && p.y <= 17);
        EXPECT_NE(p, Punt(1, 1));
        verschillend.insert({p.x, p.y});
    }
    EXPECT_EQ(verschillend.size(), bonussen.size());
    EXPECT_EQ(bonussen_van(ZAAD), bonussen);
    EXPECT_NE(bonussen_van(ZAAD + 1), bonussen);

    Veld legende = LEGENDE;
    Veld speelveld = SPEELVELD;
    teken_openingsscherm(legende, speelveld);
    strooi_bonussen(speelveld, Punt(1, 1), ZAAD);
    for (Punt p : bonussen) EXPECT_EQ(scherm.cel(speelveld.links + p.x, speelveld.boven + p.y), (Cel{TILDE, LICHTGROEN}));
}
