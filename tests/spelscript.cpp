/*
 * Plays a script by hooking the console's wait callback, so speel runs its normal loop and blocks
 * here until the game ends.
 */
#include "spelscript.h"

#include "spel.h"
#include "ventje.h"

using namespace krijt;

void speel_script(GeheugenConsole& console, const std::vector<int>& script, std::uint64_t zaad,
                  const std::function<void()>& bij_frame) {
    std::size_t volgende = 0;
    console.voor_wachten = [&] {
        bij_frame();
        // Feeding only an empty queue keeps events from piling up between passes.
        if (console.klok >= KNIPPEREN_MS && console.wachtend() == 0 && volgende < script.size()) {
            const int toets = script[volgende++];
            if (toets)
                console.druk(toets);
            else
                console.laat_los(TOETS_RECHTS);
        }
    };
    speel(zaad);
    console.voor_wachten = nullptr;  // it points at this frame's locals
}
