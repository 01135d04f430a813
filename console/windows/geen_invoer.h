#pragma once

// The input where it is not a console (a pipe, a file, a grader): no key
// ever comes, and a wait for one sleeps. The output is gedeeld/regels.h.

#include <windows.h>

#include "laag.h"

namespace krijt {

class GeenInvoer final : public Invoer {
public:
    bool kijk(Invoerrecord&, int& aantal) override {
        aantal = 0;
        return false;
    }
    bool lees(Invoerrecord&, int& aantal) override {
        aantal = 0;
        return false;
    }
    void wacht_op_invoer(int ms) override { Sleep(ms > 0 ? static_cast<DWORD>(ms) : 0); }
};

}  // namespace krijt
