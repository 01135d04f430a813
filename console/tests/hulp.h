#pragma once

#include <gtest/gtest.h>

#include <string>

#include "geheugen.h"
#include "punt.h"

using namespace krijt;

// Every test starts on a fresh memory console, its buffer as large as every
// console's.
class OpGeheugen : public ::testing::Test {
protected:
    void SetUp() override { geheugenconsole() = GeheugenConsole(); }
    // A hook a test set points at its own locals.
    void TearDown() override { geheugenconsole().voor_wachten = nullptr; }
    GeheugenConsole& console = geheugenconsole();
    Schermbuffer& scherm = geheugenconsole().scherm;
};

// The bytes of cells x0..x1 (both included) of row y.
std::string tekst(const Schermbuffer& scherm, int x0, int x1, int y);
// The bytes of lengte cells from begin on.
std::string tekst(const Schermbuffer& scherm, Punt begin, std::size_t lengte);
