#include "regelinvoer.h"

#include <algorithm>
#include <cstring>

#include "console.h"

namespace krijt {

namespace {

// Erases the last character echoed: back one cell (to the end of the row
// above from the first column), a blank, and back again.
void wis_terug(Uitvoer& uitvoer) {
    Scherminfo info;
    if (!uitvoer.lees_info(info)) return;
    int x = info.cursor_x - 1, y = info.cursor_y;
    if (x < 0) {
        if (y == 0) return;
        x = info.breedte - 1;
        --y;
    }
    uitvoer.zet_cursor(x, y);
    uitvoer.schrijf(" ", 1);
    uitvoer.zet_cursor(x, y);
}

}  // namespace

std::size_t Regelinvoer::lees(Invoer& invoer, Uitvoer& uitvoer, char* doel, std::size_t max) {
    if (max == 0) return 0;
    if (uitgegeven_ == regel_.size()) {
        regel_.clear();
        uitgegeven_ = 0;
        if (!lees_regel(invoer, uitvoer)) return 0;
    }
    const std::size_t aantal = std::min(max, regel_.size() - uitgegeven_);
    std::memcpy(doel, regel_.data() + uitgegeven_, aantal);
    uitgegeven_ += aantal;
    return aantal;
}

// Releases and keys that type nothing are taken and dropped, as the
// console drops them while it reads a line. The line ends with Enter's
// press: its release, where the console tells of releases, stays queued.
bool Regelinvoer::lees_regel(Invoer& invoer, Uitvoer& uitvoer) {
    for (;;) {
        Invoerrecord record;
        int aantal = 0;
        invoer.kijk(record, aantal);
        if (aantal == 0) {
            invoer.wacht_op_invoer(1000);
            continue;
        }
        invoer.lees(record, aantal);
        if (record.soort != TOETS_GEBEURTENIS || !record.neer) continue;
        const char teken = record.teken;
        if (record.toets == TOETS_ENTER || teken == '\r' || teken == '\n') {
            uitvoer.schrijf("\n", 1);
            regel_ += '\n';
            return true;
        }
        if (record.toets == TOETS_BACKSPACE || teken == '\b') {
            if (regel_.empty()) continue;
            regel_.pop_back();
            wis_terug(uitvoer);
        } else if (teken == EINDE) {
            return !regel_.empty();
        } else if (teken == '\t' || static_cast<unsigned char>(teken) >= 0x20) {
            if (teken == '\x7F') continue;
            regel_ += teken;
            uitvoer.schrijf(&teken, 1);
        }
    }
}

}  // namespace krijt
