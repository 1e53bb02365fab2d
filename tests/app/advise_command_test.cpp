// jr4lab advise as a script runs it: the advisor's answer on a file, as JSON and as text, and
// the statuses of what it cannot use.
#include <gtest/gtest.h>

#include "analysis/vector3.h"
#include "command_run.h"
#include "simulated_site.h"
#include "support/temporary_folder.h"

namespace {

using app_tests::Ran;

class AdviseCommand : public ::testing::Test {
  protected:
    Ran run(const std::string& arguments) const {
        return app_tests::runCommand(folder.path(), arguments);
    }
    // A specimen whose lines hold these moments (in 1E-6 Am2) under these labels, its
    // co-ordinates those of the bedding.
    void specimen(const std::string& name,
                  const std::vector<std::pair<std::string, analysis::Vec3>>& steps) const {
        specimens::Specimen specimen;
        specimen.header = {name, "SITE", 0, 0, 270, 0, 8.0e-6f};
        for (const auto& [label, v] : steps) {
            specimens::MeasurementLine line;
            line.stepLabel = label;
            line.Xc = static_cast<float>(v.x * 1e-6);
            line.Yc = static_cast<float>(v.y * 1e-6);
            line.Zc = static_cast<float>(v.z * 1e-6);
            specimen.lines.push_back(line);
        }
        app_tests::writePmdFile(folder.path(), specimen);
    }

    testing_support::TemporaryFolder folder;
};

// An overprint along east gone by T300, then the characteristic part along north toward the
// origin: 1.6 of the largest moment sqrt(4² + 4.5²) is 26.6% remaining; T550 removed 20%, so
// the increment of 50 comes again.
const std::vector<std::pair<std::string, analysis::Vec3>> TWO_COMPONENTS = {
    {"NRM", {4, 4.5, 0}}, {"T100", {4, 3, 0}}, {"T200", {4, 1.5, 0}}, {"T300", {4, 0, 0}},
    {"T400", {3, 0, 0}},  {"T500", {2, 0, 0}}, {"T550", {1.6, 0, 0}},
};

TEST_F(AdviseCommand, ComponentsIsolationAndTheNextStep) {
    specimen("12A", TWO_COMPONENTS);
    const Ran json = run("advise 12A.pmd --json");
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out.rfind(R"({"specimen":"12A","last_step":"T550","remaining":0.26)", 0), 0u)
        << json.out;
    EXPECT_NE(json.out.find(R"("components":[{"from":"T300","to":"T550","kind":"line","dec":0,)"),
              std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find(R"(,"n":4},{"from":"NRM","to":"T200","kind":"line","dec":90)"),
              std::string::npos)
        << json.out;
    EXPECT_NE(
        json.out.find(R"(,"isolated":true,"next_step":"T600","next_rule":"same","warnings":[]})"),
        std::string::npos)
        << json.out;

    const Ran text = run("advise 12A.pmd");
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')), "12A after T550: remaining 27%");
    EXPECT_NE(text.out.find("  component T300..T550 (4 steps, bedding): D 0.0  I 0.0  MAD 0.0  "
                            "DANG 0.0  isolated\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("\nnext step: T600 (same)\n"), std::string::npos) << text.out;
}

TEST_F(AdviseCommand, StopsAndWarnings) {
    // Heated past T300 the moment rose from 3 to 3.54 (more than 10%); then 4% remains, and
    // the last three differences turn by more than 45 degrees each.
    specimen(
        "13A",
        {{"NRM", {5, 0, 0}}, {"T300", {3, 0, 0}}, {"T350", {3.5, 0.5, 0}}, {"T400", {0.2, 0, 0}}});
    const Ran json = run("advise 13A.pmd --json");
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find(R"("next_step":"stop","next_rule":"remaining","warnings":[)"
                            R"({"rule":"alteration","text":"the moment rose by more than 10% on )"
                            R"(heating to T350: measure the susceptibility"},{"rule":"noise",)"),
              std::string::npos)
        << json.out;
    const Ran text = run("advise 13A.pmd");
    EXPECT_NE(text.out.find("next step: stop (remaining)\nwarning (alteration): "),
              std::string::npos)
        << text.out;
}

TEST_F(AdviseCommand, TakesTheThresholdsOfTheSettingsFile) {
    specimen("12A", TWO_COMPONENTS);
    folder.put("no-settings/jr4lab/jr4lab.conf", "advise-max-t = 550\n");
    const Ran ended = run("advise 12A.pmd --json");
    EXPECT_NE(ended.out.find(R"("next_step":"stop","next_rule":"end")"), std::string::npos)
        << ended.out;
    folder.put("no-settings/jr4lab/jr4lab.conf", "advise-max-t = 1000\n");
    const Ran refused = run("advise 12A.pmd --json");
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("jr4lab.conf:1: --advise-max-t wants"), std::string::npos)
        << refused.err;
}

TEST_F(AdviseCommand, WhatItCannotUse) {
    specimen("14A", {});
    struct Case {
        const char* arguments;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"advise", 2, "jr4lab advise: give one FILE.pmd\n"},
        {"advise 14A.pmd --coords tilted", 2,
         "jr4lab advise: --coords is specimen, geographic or bedding\n"},
        {"advise 14A.pmd --kind line", 2, nullptr},
        {"advise 14A.pmd", 3, "jr4lab advise: 14A.pmd: no measured step to advise on\n"},
        {"advise 15A.pmd", 3, nullptr},
    };
    for (const Case& c : cases) {
        const Ran ran = run(c.arguments);
        EXPECT_EQ(ran.status, c.status) << c.arguments;
        EXPECT_TRUE(ran.out.empty()) << c.arguments;
        if (c.message) {
            EXPECT_EQ(ran.err, c.message) << c.arguments;
        } else {
            EXPECT_EQ(ran.err.rfind("jr4lab advise: ", 0), 0u) << c.arguments << ": " << ran.err;
        }
    }
}

}  // namespace
