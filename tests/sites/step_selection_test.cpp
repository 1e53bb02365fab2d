// Steps named by label or line number, ranges with steps left out, and kept fits whose steps
// have gone.
#include <gtest/gtest.h>

#include "sites/step_selection.h"

namespace {

// Builds a specimen whose lines carry only a label, in the order given; the other fields of a line
// keep their defaults, since steps are found here by label and position.
specimens::Specimen withLabels(const std::vector<std::string>& labels) {
    specimens::Specimen specimen;
    for (const std::string& label : labels) {
        specimens::MeasurementLine line;
        line.stepLabel = label;
        specimen.lines.push_back(line);
    }
    return specimen;
}

// T200 stands twice, at indices 2 and 3, and index 5 has no label, so neither 2 nor 5 can be
// reached by a label.
const specimens::Specimen SPECIMEN =
    withLabels({"NRM", "T100", "T200", "T200", "T300", "", "T400"});

TEST(StepSelection, StepsByLabelOrNumber) {
    struct Case {
        const char* step;
        std::optional<std::size_t> index;
        const char* name;  // the name that finds the line again
    };
    // Numbers count from one, so "#3" is index 2. A repeated label finds its last line: "T200"
    // gives 3, and index 2 must therefore be named "#3". Letter case and outer blanks do not
    // matter.
    const Case cases[] = {
        {"NRM", 0, "NRM"}, {"t100", 1, "T100"}, {" T300 ", 4, "T300"}, {"T200", 3, "T200"},
        {"#3", 2, "#3"},   {"#6", 5, "#6"},     {"#7", 6, "T400"},     {"#0", {}, ""},
        {"#8", {}, ""},    {"#2x", {}, ""},     {"T500", {}, ""},      {"", {}, ""},
    };
    for (const Case& c : cases) {
        const auto index = sites::findStep(SPECIMEN, c.step);
        EXPECT_EQ(index, c.index) << c.step;
        if (index) {
            EXPECT_EQ(sites::stepName(SPECIMEN, *index), c.name) << c.step;
        }
    }
}

TEST(StepSelection, ALabelWithATabIsNamedByItsLine) {
    // The interpretation file refuses control characters in its rows: such a label would make
    // it unreadable for the whole folder.
    EXPECT_EQ(sites::stepName(withLabels({"NRM", "T\t50"}), 1), "#2");
}

TEST(StepSelection, RangesAndLeftOutSteps) {
    struct Case {
        const char* first;
        const char* last;
        std::vector<std::string> excluded;
        std::vector<std::size_t> lines;
        std::optional<std::string> missing;
    };
    // "#3" to "T400" covers 2 to 6; leaving out "#6" (5) and T300 (4) gives 2, 3, 6. An end before
    // the start, or a left-out step outside the range, gives no lines and is reported as the
    // missing step.
    const Case cases[] = {
        {"T100", "T300", {}, {1, 2, 3, 4}, {}}, {"#3", "T400", {"#6", "T300"}, {2, 3, 6}, {}},
        {"T300", "T100", {}, {}, "T100"},       {"T900", "T400", {}, {}, "T900"},
        {"T100", "T300", {"T400"}, {}, "T400"}, {"T100", "T300", {"NRM"}, {}, "NRM"},
    };
    for (const Case& c : cases) {
        const auto selection = sites::selectSteps(SPECIMEN, c.first, c.last, c.excluded);
        EXPECT_EQ(selection.lines, c.lines) << c.first << ".." << c.last;
        EXPECT_EQ(selection.missingStep, c.missing) << c.first << ".." << c.last;
    }
}

TEST(StepSelection, AKeptFitIsStaleWhenItsStepsHaveGone) {
    sites::Interpretation kept;
    kept.firstStep = "T100";
    kept.lastStep = "T400";
    kept.excludedSteps = {"#6"};
    // T100 to T400 covers indices 1 to 6 and "#6" takes out 5, which leaves five lines.
    kept.n = 5;
    EXPECT_FALSE(sites::isStale(kept, SPECIMEN));
    struct Case {
        const char* what;
        std::vector<std::string> labels;
    };
    // Without T400 the end is not found. In the second row "#6" has become T400 itself and four
    // lines remain; in the third it is T300 and six remain.
    const Case cases[] = {
        {"the last step deleted", {"NRM", "T100", "T200", "T200", "T300", ""}},
        {"a step inside deleted", {"NRM", "T100", "T200", "T300", "", "T400"}},
        {"a step added inside", {"NRM", "T100", "T150", "T200", "T200", "T300", "", "T400"}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(sites::isStale(kept, withLabels(c.labels))) << c.what;
    }
}

}  // namespace
