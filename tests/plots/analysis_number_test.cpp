// The numbers of the analysis rows: the old template's form while the value fits, a wider
// field or the exponential form when it does not, and no minus before a rounded zero.
#include <gtest/gtest.h>

#include "plots/analysis_number.h"

namespace {

TEST(AnalysisNumber, EveryValueFitsWithoutAPercentSign) {
    struct Case {
        const char* pattern;
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {"##.#", 0.4, " 0.4"},  // as the template shows it
        {"###.#", -53.3, "-53.3"},
        {"##.#", 180, "180.0"},  // one digit wider
        {"##", 150, "150"},
        {"#####.#", 17934941.6, "17934941.6"},  // three digits wider
        {"#####.#", 1.79e9, " 1.79E+09"},       // beyond that
        {"###.#", -0.04, "  0.0"},
        {"##.#", -0.049, " 0.0"},
        {"###.#", -0.06, " -0.1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plots::analysisNumber(c.pattern, c.value), c.shown)
            << c.pattern << " " << c.value;
    }
}

}  // namespace
