/*
 * Checks lees_opties through the status and the two texts it returns, with no terminal needed. The
 * helper met supplies the program name, so a test lists only what a user would type.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "opties.h"


namespace {

Opties met(std::vector<const char*> argumenten) {
    // lees_opties skips argv[0], so without this the first real argument would go unread.
    argumenten.insert(argumenten.begin(), "ventje");
    return lees_opties(static_cast<int>(argumenten.size()), argumenten.data());
}

}  // namespace

TEST(Opties, HulpVersieEnOnbekend) {
    EXPECT_EQ(met({}).status, -1);  // no option: play

    const Opties hulp = met({"--help"});
    EXPECT_EQ(hulp.status, 0);
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(hulp.uit.rfind("Gebruik: ventje", 0), 0u) << hulp.uit;
    EXPECT_NE(hulp.uit.find("--version"), std::string::npos);
    EXPECT_EQ(hulp.fout, "");

    const Opties versie = met({"--version"});
    EXPECT_EQ(versie.status, 0);
    EXPECT_EQ(versie.uit, "ventje " VENTJE_VERSIE "\n");

    for (const char* fout : {"-x", "--hulp", "spel", "--help=1", ""}) {
        // The valid --help comes first, yet the error must win and leave uit empty.
        const Opties o = met({"--help", fout});
        EXPECT_EQ(o.status, 2) << fout;
        EXPECT_EQ(o.uit, "");
        EXPECT_EQ(std::count(o.fout.begin(), o.fout.end(), '\n'), 1) << o.fout;
        EXPECT_NE(o.fout.find(std::string("'") + fout + "'"), std::string::npos) << o.fout;
    }
    // Somebody else's text goes to the terminal without its control bytes.
    EXPECT_EQ(met({"\x1b]2;x\x07"}).fout.find('\x1b'), std::string::npos);
}
