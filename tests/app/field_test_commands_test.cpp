// jr4lab test fold and jr4lab test reversal as a script runs them: kept line fits of PMD files
// made again in the co-ordinates of the test, their results as text and JSON, the seed that
// repeats them, and the refusals with their reasons.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "analysis/vector3.h"
#include "command_run.h"
#include "simulated_site.h"
#include "support/field_directions.h"
#include "support/temporary_folder.h"

namespace {

using app_tests::Ran;

const std::string HEADER =
    "specimen,component,kind,coordinates,first_step,last_step,excluded_steps,dec,inc,mad,dang,n,"
    "time\r\n";

class FieldTestCommands : public ::testing::Test {
  protected:
    Ran run(const std::string& arguments) const {
        return app_tests::runCommand(folder.path(), arguments);
    }
    // A specimen oriented with its x axis north and level, so that its steps are geographic,
    // decaying along `geographic` on a bed of that dip direction and dip. Its line T100..T300
    // is kept in geographic co-ordinates, the row holding that direction; or, as `Kept::Line`,
    // in bedding co-ordinates with a row direction that no test in another system reads; or
    // a plane through the steps.
    enum class Kept { GeographicLine, Line, Plane };
    void specimen(const std::string& name, analysis::Direction geographic,
                  double dipDirectionDeg = 0, double dipDeg = 0, Kept kind = Kept::GeographicLine) {
        specimens::Specimen specimen;
        specimen.header = {name,
                           "SITE",
                           0,
                           0,
                           static_cast<float>(dipDirectionDeg - 90),
                           static_cast<float>(dipDeg),
                           8.0e-6f};
        const analysis::Vec3 u = analysis::unitVector(geographic);
        for (const auto& [label, share] : {std::pair{"T100", 3.0}, {"T200", 2.0}, {"T300", 1.0}}) {
            specimens::MeasurementLine line;
            line.stepLabel = label;
            line.Xc = static_cast<float>(share * u.x * 1e-5);
            line.Yc = static_cast<float>(share * u.y * 1e-5);
            line.Zc = static_cast<float>(share * u.z * 1e-5);
            specimen.lines.push_back(line);
        }
        app_tests::writePmdFile(folder.path(), specimen);
        const std::string row = kind == Kept::Plane ? "plane,bedding,T100,T300,,0,0,1,,3"
                                : kind == Kept::Line
                                    ? "line,bedding,T100,T300,,0,0,1,0,3"
                                    : "line,geographic,T100,T300,," +
                                          std::to_string(geographic.declination) + "," +
                                          std::to_string(geographic.inclination) + ",0,0,3";
        kept += name + ",ChRM," + row + ",2026-12-24T10:00\r\n";
        folder.put("interpretations.csv", kept);
    }

    testing_support::TemporaryFolder folder;
    std::string kept = HEADER;
};

// The number after "KEY": in a JSON text; NaN when it is not there.
double member(const std::string& json, const std::string& key) {
    const auto at = json.find("\"" + key + "\":");
    return at == std::string::npos ? std::nan("")
                                   : std::strtod(json.c_str() + at + key.size() + 3, nullptr);
}

TEST_F(FieldTestCommands, FoldTestOfAFoldedLocality) {
    // The pre-folding set of support/field_directions.h, read back from files with three
    // digits to a moment: the best untilting may move by a percent from the 96 of the values
    // themselves, the bounds from PmagPy's 84 to 105 by Monte Carlo noise.
    int number = 1;
    for (const analysis::BeddedDirection& line : testing_support::PRE_FOLDING) {
        specimen(std::to_string(number++) + "A", line.geographic, line.dipDirectionDeg, line.dipDeg,
                 Kept::Line);
    }
    specimen("99A", {0, 0}, 45, 10, Kept::Plane);

    const Ran json = run("test fold --dir . --json");
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.err,
              "jr4lab test: 99A: its ChRM fit is a plane, the tests take lines; left out\n");
    EXPECT_TRUE(json.out.starts_with(R"({"n":22,"runs":1000,"seed":1,"best_untilting":)"))
        << json.out;
    EXPECT_NEAR(member(json.out, "best_untilting"), 96, 1) << json.out;
    const auto bounds = json.out.find(R"("ci95":[)");
    ASSERT_NE(bounds, std::string::npos) << json.out;
    char* end = nullptr;
    const double low = std::strtod(json.out.c_str() + bounds + 8, &end);
    const double high = std::strtod(end + 1, nullptr);
    EXPECT_NEAR(low, 84, 3) << json.out;
    EXPECT_NEAR(high, 105, 3) << json.out;
    EXPECT_TRUE(json.out.ends_with(R"(],"verdict":"pre-folding"})"
                                   "\n"))
        << json.out;

    const Ran text = run("test fold --dir . --runs 200 --seed 9");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_TRUE(
        text.out.starts_with("fold test of 22 directions (200 runs, seed 9): best "
                             "untilting "))
        << text.out;
    EXPECT_TRUE(text.out.ends_with(": pre-folding\n")) << text.out;
    EXPECT_EQ(run("test fold --dir . --runs 200 --seed 9").out, text.out);

    const Ran plot = run("plot fold --dir . --runs 100 -o fold.svg");
    ASSERT_EQ(plot.status, 0) << plot.err;
    EXPECT_EQ(plot.err,
              "jr4lab plot: 99A: its ChRM fit is a plane, the tests take lines; left out\n");
    EXPECT_TRUE(folder.bytes("fold.svg").starts_with("<?xml"));
    // The picture was looked at: the data's t1 peaking near 96 %, the pseudo-samples' thin
    // curves about it, the cumulative staircase rising between the dashed bounds; the left
    // ordinate named τ1, the right one cumulative fraction.
    ASSERT_EQ(run("plot fold --dir . --runs 100 -o fold.png").status, 0);
    EXPECT_TRUE(folder.bytes("fold.png") ==
                app_tests::fileBytes(std::filesystem::path(__FILE__).parent_path() / "reference" /
                                     "fold_22_sites.png"));
}

TEST_F(FieldTestCommands, ReversalTestOfNormalAndReversedSites) {
    // Level beds: bedding co-ordinates are geographic, there the fits made again from the
    // steps of three digits. PmagPy on the values themselves: gamma 7.667, critical angle
    // 13.4 to 13.9, positive, class C (support/field_directions.h).
    int number = 1;
    for (const analysis::Direction& line : testing_support::NEAR_ANTIPODAL) {
        specimen(std::to_string(number++) + "A", line);
    }
    const Ran json = run("test reversal --dir . --json");
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.err, "");
    EXPECT_TRUE(json.out.starts_with(R"({"n_normal":14,"n_reverse":11,"normal":{"dec":)"))
        << json.out;
    EXPECT_NEAR(member(json.out, "gamma"), 7.667, 0.2) << json.out;
    EXPECT_NEAR(member(json.out, "gamma_critical"), 13.6, 0.6) << json.out;
    EXPECT_NE(json.out.find(R"(,"runs":5000,"seed":1,"positive":true,"classification":"C"})"),
              std::string::npos)
        << json.out;

    const Ran text = run("test reversal --dir . --coords geographic --runs 500 --seed 3");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_TRUE(text.out.starts_with("normal: n 14  D 358.")) << text.out;
    EXPECT_NE(text.out.find("\nreverse (antipodes): n 11  D 9."), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("(500 runs, seed 3): positive, class C\n"), std::string::npos)
        << text.out;
    EXPECT_EQ(run("test reversal --dir . --coords geographic --runs 500 --seed 3").out, text.out);
}

TEST_F(FieldTestCommands, RefusalsSayWhy) {
    specimen("1A", {0, 50}, 90, 30);
    specimen("2A", {10, 40}, 90, 30);
    specimen("3A", {350, 45}, 90, 30);
    specimen("4A", {185, -45}, 90, 30);
    struct Case {
        const char* arguments;
        int status;
        const char* said;
    };
    const Case cases[] = {
        {"test", 2, "jr4lab test: name the test: fold or reversal\n"},
        {"test fold", 2, "jr4lab test: give FILE.pmd... or --dir DIR\n"},
        {"test fold --dir . --runs 0", 2,
         "jr4lab test: --runs is a whole number from 1 to 1000000 and --seed a whole number "
         "from 0\n"},
        {"test reversal --dir . --seed -1", 2, "; --coords is geographic or bedding\n"},
        {"test fold --dir . --component 日本", 2,
         "jr4lab test: --component names a component: '日本' holds a character outside code "
         "page 866\n"},
        {"test reversal --dir . --coords specimen", 2, "--coords is geographic or bedding"},
        {"test fold --dir . --coords bedding", 2, "--coords"},
        {"test fold 1A.pmd 2A.pmd", 3,
         "jr4lab test: no fold test of 2 lines: it needs 3 at least\n"},
        {"test fold 1A.pmd 2A.pmd 3A.pmd", 3,
         "jr4lab test: no fold test of 3 lines: every direction has the same bedding, so "
         "untilting cannot change their grouping\n"},
        {"test reversal --dir .", 3,
         "jr4lab test: no reversal test of 4 lines, 3 normal and 1 reversed: each polarity "
         "needs 2 at least\n"},
        {"test reversal 1A.pmd missing.pmd", 3, "missing.pmd"},
        {"plot fold 1A.pmd 2A.pmd -o fold.svg", 3,
         "jr4lab plot: no fold test of 2 lines: it needs 3 at least\n"},
        {"plot fold --dir . --coords bedding -o fold.svg", 2, "no --coords"},
        {"plot fold --dir . --screen -o fold.png", 2, "give one FILE.pmd"},
        {"plot zijderveld 1A.pmd --runs 10 -o fold.svg", 2, "they go with plot fold"},
    };
    for (const Case& c : cases) {
        const Ran result = run(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments;
        EXPECT_EQ(result.out, "") << c.arguments;
        EXPECT_NE(result.err.find(c.said), std::string::npos) << c.arguments << "\n" << result.err;
        EXPECT_EQ(result.err.find("nan"), std::string::npos) << c.arguments;
    }
    EXPECT_EQ(folder.bytes("fold.svg"), "") << "a refused plot writes nothing";
}

}  // namespace
