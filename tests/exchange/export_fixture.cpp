/*
 * Builds in memory the two specimens that the MagIC table tests export, with no file read. Order
 * matters, since those tests pick rows by index: three lines of 12A, then four of 12B.
 */
#include "export_fixture.h"

#include "platform/cp866_literal.h"

namespace exchange_testing {

std::vector<specimens::Specimen> siteTwelve() {
    specimens::Specimen a;
    // The 300 is deliberate enough to keep: adding 90 gives 390, so the exported bed dip direction
    // has to wrap to 30.
    a.header = {"12A", std::string("Урал, 1997"_cp866), 30, -20, 300, 12.5f, 8.0e-6f};
    a.lines = {
        {"NRM ", 1.0e-5f, 1.0e-5f, 5.0e-6f, 1.875f, 82.5f, 32.8f, 83.1f, 20.3f, 2.1f, ""},
        {"T100", 8.0e-6f, 9.0e-6f, 4.0e-6f, 1.57f, 84.6f, 30.2f, 85.0f, 17.7f, 1.5f, "ok"},
        {"T200", 5.0e-6f, 6.1e-6f, 2.0e-6f, 1.02f, 86.5f, 26.0f, 86.6f, 13.5f, 3.4f, ""},
    };
    specimens::Specimen b;
    b.header = {"12B", "", 200, 35, 300, 60, 11.2e-6f};
    b.lines = {
        {"NRM ", -2.0e-6f, 3.0e-6f, -1.0e-6f, 0.328f, 242.1f, -6.3f, 255.7f, 42.4f, 4.0f, ""},
        {"M5  ", -1.5e-6f, 2.5e-6f, -0.5e-6f, 0.264f, 245.0f, -2.1f, 257.2f, 47.5f, 4.4f,
         "cracked, \"glued\""},
        {"M10 ", -1.0e-6f, 1.5e-6f, -0.2e-6f, 0.162f, 243.8f, 1.3f, 254.5f, 50.3f, 6.0f, ""},
        {"ARN ", 4.0e-6f, 1.0e-6f, 1.0e-6f, 0.378f, 10.0f, 20.0f, 30.0f, 40.0f, 1.0f, ""},
    };
    return {a, b};
}

}  // namespace exchange_testing
