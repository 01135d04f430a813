#pragma once

// The input queue of a console that keeps its events itself, oldest event
// first: the terminal, web and memory consoles answer a peek or a read from
// it. The Windows console has a queue of its own, which the console
// functions read.

#include <cstddef>
#include <deque>

#include "laag.h"

namespace krijt {

class Invoerrij : public Invoer {
public:
    // Keys waiting beyond this many are not taken in: nobody plays that far
    // ahead, and a flood of input costs no memory.
    static constexpr std::size_t MAX_WACHTEND = 256;

    bool kijk(Invoerrecord& record, int& aantal) final {
        voor_kijken();
        neem_oudste(record, aantal, false);
        return true;
    }
    bool lees(Invoerrecord& record, int& aantal) final {
        neem_oudste(record, aantal, true);
        return true;
    }

    std::size_t wachtend() const { return rij_.size(); }
    bool heeft_ruimte() const { return rij_.size() < MAX_WACHTEND; }
    // Whether there is room is for the console to ask: the memory console
    // queues all its test gives it.
    void zet_achteraan(const Invoerrecord& record) { rij_.push_back(record); }
    void maak_leeg() { rij_.clear(); }

protected:
    ~Invoerrij() = default;
    // What the console does before each peek (bring its screen up to date,
    // take in what its device has).
    virtual void voor_kijken() {}

private:
    void neem_oudste(Invoerrecord& record, int& aantal, bool weghalen) {
        aantal = rij_.empty() ? 0 : 1;
        if (!aantal) return;
        record = rij_.front();
        if (weghalen) rij_.pop_front();
    }

    std::deque<Invoerrecord> rij_;
};

}  // namespace krijt
