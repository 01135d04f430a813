#pragma once

// The output where there is no console to draw on (a pipe, a file, a
// grader): the cells live in a buffer in memory and answer every
// read-back, and the text goes out as plain lines in the order it was
// written, a line ended where the cursor goes to another row. The terminal
// and Windows consoles use it, each with its own way of turning a byte
// into text, of writing it, and of ending a line.

#include <cstdint>
#include <functional>
#include <string>

#include "laag.h"
#include "schermbuffer.h"

namespace krijt {

class Regels final : public Uitvoer {
public:
    // Appends a byte of the buffer (code page 850) as text.
    using Glyph = std::function<void(unsigned char byte, std::string& tekst)>;
    // Writes text where it goes.
    using Schrijver = std::function<void(const std::string& tekst)>;

    Regels(Schermbuffer& scherm, Glyph glyph, Schrijver schrijver, const char* regeleinde)
        : scherm_(scherm), glyph_(std::move(glyph)), schrijver_(std::move(schrijver)), regeleinde_(regeleinde) {}
    ~Regels() { sluit_regel(); }

    bool zet_cursor(int x, int y) override {
        if (y != scherm_.cursor_y()) sluit_regel();
        return scherm_.zet_cursor(x, y);
    }
    bool zet_attribuut(std::uint16_t attribuut) override { return scherm_.zet_attribuut(attribuut); }
    bool lees_teken(int x, int y, char& teken) override { return scherm_.lees_teken(x, y, teken); }
    bool lees_attribuut(int x, int y, std::uint16_t& attribuut) override {
        return scherm_.lees_attribuut(x, y, attribuut);
    }
    bool lees_info(Scherminfo& info) override { return scherm_.lees_info(info); }
    bool vul_teken(char teken, int aantal, int x, int y) override {
        sluit_regel();
        return scherm_.vul_teken(teken, aantal, x, y);
    }
    bool vul_attribuut(std::uint16_t attribuut, int aantal, int x, int y) override {
        return scherm_.vul_attribuut(attribuut, aantal, x, y);
    }
    bool lees_cursorinfo(Cursorinfo& info) override { return scherm_.lees_cursorinfo(info); }
    bool zet_cursorinfo(const Cursorinfo& info) override { return scherm_.zet_cursorinfo(info); }

    void schrijf(const char* bytes, std::size_t aantal) override {
        std::string tekst;
        for (std::size_t i = 0; i < aantal; ++i) {
            open_ = bytes[i] != '\n';
            if (open_)
                glyph_(static_cast<unsigned char>(bytes[i]), tekst);
            else
                tekst += regeleinde_;
        }
        if (!tekst.empty()) schrijver_(tekst);
        scherm_.schrijf(bytes, aantal);
    }

private:
    void sluit_regel() {
        if (!open_) return;
        open_ = false;
        schrijver_(regeleinde_);
    }

    Schermbuffer& scherm_;
    Glyph glyph_;
    Schrijver schrijver_;
    const char* regeleinde_;
    bool open_ = false;  // a line has text and no end yet
};

}  // namespace krijt
