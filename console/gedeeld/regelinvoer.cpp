#include "regelinvoer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console.h"

namespace krijt {

namespace {

// Erases the last character echoed, which was echoed at (x, y): every
// cell from there to the cursor blanked (all of a Tab's blanks, back over
// the row's edge where it wrapped), and the cursor back there.
void wis_terug(Uitvoer& uitvoer, int x, int y) {
    Scherminfo info;
    if (!uitvoer.lees_info(info)) return;
    const int cellen = (info.cursor_y - y) * info.breedte + info.cursor_x - x;
    if (!uitvoer.zet_cursor(x, y)) return;
    for (int i = 0; i < cellen; ++i) uitvoer.schrijf(" ", 1);
    uitvoer.zet_cursor(x, y);
}

}  // namespace

long Regelinvoer::lees(Invoer& invoer, Uitvoer& uitvoer, char* doel, std::size_t max) {
    if (max == 0) return 0;
    if (!af_ || uitgegeven_ == regel_.size()) {
        if (af_) {
            regel_.clear();
            plekken_.clear();
            uitgegeven_ = 0;
            af_ = false;
        }
        switch (lees_regel(invoer, uitvoer)) {
        case Afloop::regel: af_ = true; break;
        case Afloop::einde: return 0;
        case Afloop::onderbroken: errno = EINTR; return -1;
        }
    }
    const std::size_t aantal = std::min(max, regel_.size() - uitgegeven_);
    std::memcpy(doel, regel_.data() + uitgegeven_, aantal);
    uitgegeven_ += aantal;
    return static_cast<long>(aantal);
}

// Releases and keys that type nothing are taken and dropped, as the
// console drops them while it reads a line. The line ends with Enter's
// press: its release, where the console tells of releases, stays queued.
Regelinvoer::Afloop Regelinvoer::lees_regel(Invoer& invoer, Uitvoer& uitvoer) {
    invoer.onderbroken();  // a signal before the read does not interrupt it
    for (;;) {
        Invoerrecord record;
        int aantal = 0;
        invoer.kijk(record, aantal);
        if (aantal == 0) {
            invoer.wacht_op_invoer(1000);
            if (invoer.onderbroken()) return Afloop::onderbroken;
            continue;
        }
        invoer.lees(record, aantal);
        if (record.soort != TOETS_GEBEURTENIS || !record.neer) continue;
        const char teken = record.teken;
        if (record.toets == TOETS_ENTER || teken == '\r' || teken == '\n') {
            uitvoer.schrijf("\n", 1);
            regel_ += '\n';
            return Afloop::regel;
        }
        if (record.toets == TOETS_BACKSPACE || teken == '\b') {
            if (regel_.empty()) continue;
            regel_.pop_back();
            wis_terug(uitvoer, plekken_.back().x, plekken_.back().y);
            plekken_.pop_back();
        } else if (teken == EINDE) {
            return regel_.empty() ? Afloop::einde : Afloop::regel;
        } else if (teken == '\t' || static_cast<unsigned char>(teken) >= 0x20) {
            if (teken == '\x7F') continue;
            Scherminfo info;
            if (!uitvoer.lees_info(info)) info.cursor_x = info.cursor_y = 0;
            regel_ += teken;
            plekken_.push_back({info.cursor_x, info.cursor_y});
            uitvoer.schrijf(&teken, 1);
        }
    }
}

}  // namespace krijt
