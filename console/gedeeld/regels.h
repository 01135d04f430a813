#pragma once

// The output where there is no console to draw on (a pipe, a file, a
// grader): the cells live in a buffer in memory and answer every
// read-back, and the bytes go out as the program wrote them, in the order
// it wrote them, a line ended where the cursor goes to another row, and
// nothing added at the end. The terminal and Windows consoles use it for
// std::cout's text and the toolkit's own; the C library's streams are
// left to the program there, and their bytes go out without passing
// here. The bytes go through the program's own standard output
// (eigen_uitvoer), buffered as the C library buffers a file, in order
// with its printf; Windows' C runtime ends each line as a text file's
// lines end there.
//
// The buffer is brought up to date only when something asks it, in
// pieces of a good size: of a long stretch of lines only the last ones
// stay in it (Schermbuffer::schrijf), so that plain output costs little
// more than without the toolkit. Threads of the program may write at
// once (std::cout from a second thread): a lock keeps them apart, left
// out while the program runs one thread alone.

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

#include "laag.h"
#include "schermbuffer.h"

namespace krijt {

class Regels final : public Uitvoer {
public:
    explicit Regels(Schermbuffer& scherm) : scherm_(scherm) {}

    bool zet_cursor(int x, int y) override {
        Slot op(*this);
        if (y != scherm_.cursor_y()) sluit_regel();
        return scherm_.zet_cursor(x, y);
    }
    bool zet_attribuut(std::uint16_t attribuut) override {
        Slot op(*this);
        return scherm_.zet_attribuut(attribuut);
    }
    bool lees_teken(int x, int y, char& teken) override {
        Slot op(*this);
        return scherm_.lees_teken(x, y, teken);
    }
    bool lees_attribuut(int x, int y, std::uint16_t& attribuut) override {
        Slot op(*this);
        return scherm_.lees_attribuut(x, y, attribuut);
    }
    bool lees_info(Scherminfo& info) override {
        Slot op(*this);
        return scherm_.lees_info(info);
    }
    bool vul_teken(char teken, int aantal, int x, int y) override {
        Slot op(*this);
        sluit_regel();
        return scherm_.vul_teken(teken, aantal, x, y);
    }
    bool vul_attribuut(std::uint16_t attribuut, int aantal, int x, int y) override {
        Slot op(*this);
        return scherm_.vul_attribuut(attribuut, aantal, x, y);
    }
    bool lees_cursorinfo(Cursorinfo& info) override {
        Slot op(*this);
        return scherm_.lees_cursorinfo(info);
    }
    bool zet_cursorinfo(const Cursorinfo& info) override {
        Slot op(*this);
        return scherm_.zet_cursorinfo(info);
    }

    void schrijf(const char* bytes, std::size_t aantal) override {
        if (aantal == 0) return;
        std::unique_lock<std::mutex> op = slot();
        std::fwrite(bytes, 1, aantal, eigen_uitvoer());
        open_ = bytes[aantal - 1] != '\n';
        nog_te_tonen_.append(bytes, aantal);
        if (nog_te_tonen_.size() >= STUK) toon();
    }

private:
    // The bytes written since the buffer was last brought up to date, up
    // to this many, handed to it in one piece.
    static constexpr std::size_t STUK = 64 * 1024;

    std::unique_lock<std::mutex> slot() {
        return een_draad() ? std::unique_lock<std::mutex>() : std::unique_lock<std::mutex>(slot_);
    }
    // Held for the call, with the buffer up to date.
    struct Slot {
        explicit Slot(Regels& regels) : op(regels.slot()) { regels.toon(); }
        std::unique_lock<std::mutex> op;
    };

    void toon() {
        if (nog_te_tonen_.empty()) return;
        scherm_.schrijf(nog_te_tonen_.data(), nog_te_tonen_.size());
        nog_te_tonen_.clear();
    }
    void sluit_regel() {
        if (!open_) return;
        open_ = false;
        std::fputc('\n', eigen_uitvoer());
    }

    Schermbuffer& scherm_;
    std::mutex slot_;
    std::string nog_te_tonen_;
    bool open_ = false;  // a line has text and no end yet
};

}  // namespace krijt
