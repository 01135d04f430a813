// Feeds the key decoder arbitrary bytes. It must never crash, hang or grow
// without bound, must hand out only real key codes (and the request to repaint), and must not care how
// the bytes were split up as long as they came at the same moment.

#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "console.h"
#include "toetsdecoder.h"

using namespace krijt;

namespace {

const std::set<int> TOETSEN = [] {
    std::set<int> t = {TOETS_ESCAPE, TOETS_ENTER, TOETS_TAB, TOETS_BACKSPACE, TOETS_SPATIE,
                       TOETS_INSERT, TOETS_DELETE, TOETS_HOME, TOETS_END, TOETS_PAGE_UP, TOETS_PAGE_DOWN,
                       TOETS_OP, TOETS_NEER, TOETS_LINKS, TOETS_RECHTS, Toetsdecoder::OPNIEUW_TEKENEN};
    for (int k = TOETS_F1; k <= TOETS_F12; ++k) t.insert(k);
    for (int k = 'A'; k <= 'Z'; ++k) t.insert(k);
    for (int k = '0'; k <= '9'; ++k) t.insert(k);
    return t;
}();

std::vector<Toets> decodeer(const std::uint8_t* data, std::size_t n, std::size_t stuk) {
    Toetsdecoder decoder;
    std::vector<Toets> toetsen;
    for (std::size_t i = 0; i < n; i += stuk) {
        const std::size_t lengte = i + stuk < n ? stuk : n - i;
        decoder.voed(reinterpret_cast<const char*>(data + i), lengte, 5000, toetsen);
        decoder.tik(5000, toetsen);
        if (decoder.wachttijd(5000) > Toetsdecoder::WACHTTIJD_ESC) std::abort();
    }
    decoder.tik(5000 + Toetsdecoder::WACHTTIJD_ESC, toetsen);
    if (decoder.wachttijd(9999) != -1) std::abort();  // nothing left hanging
    return toetsen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
    if (n == 0) return 0;
    const std::size_t stuk = 1 + data[0] % 7;
    const std::vector<Toets> heel = decodeer(data + 1, n - 1, n);
    // Every key one it knows; a character with no key of its own (code 0)
    // is something typed.
    for (const Toets& toets : heel)
        if (toets.code == 0 ? toets.teken == 0 : !TOETSEN.count(toets.code)) std::abort();
    if (decodeer(data + 1, n - 1, stuk) != heel) std::abort();
    return 0;
}
