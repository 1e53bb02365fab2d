// The advisor's rules on constructed series: each threshold just met and just missed.
#include "analysis/step_advisor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using analysis::Advice;
using analysis::AdvisorSettings;
using analysis::NextRule;
using analysis::Vec3;
using analysis::WarningRule;

constexpr double DEG = analysis::DEGREE;

struct Step {
    std::string label;
    Vec3 moment;
};

Advice advise(const std::vector<Step>& series, const AdvisorSettings& settings = {}) {
    std::vector<Vec3> steps;
    std::vector<analysis::Treatment> treatments;
    for (const Step& step : series) {
        steps.push_back(step.moment);
        treatments.push_back(analysis::treatmentOf(step.label));
    }
    return analysis::adviseSteps(steps, treatments, settings);
}

// Steps along x toward the origin at these intensities, labelled T100, T200, ...
std::vector<Step> decayingAlongX(const std::vector<double>& intensities, char kind = 'T',
                                 int increment = 100) {
    std::vector<Step> series;
    for (std::size_t i = 0; i < intensities.size(); ++i) {
        series.push_back(
            {kind + std::to_string(increment * static_cast<int>(i + 1)), {intensities[i], 0, 0}});
    }
    return series;
}

std::string nextOf(const Advice& advice) {
    return advice.nextStep ? analysis::treatmentLabel(*advice.nextStep) : "-";
}

bool warns(const Advice& advice, WarningRule rule) {
    for (const auto& warning : advice.warnings) {
        if (warning.rule == rule) {
            return true;
        }
    }
    return false;
}

// Four steps whose free line has the MAD given: along x at 3, 1, -1, -3 (plus 10, so that the
// line runs toward the origin) and off it by h, -h, -h, h, so that T = diag(20, 4 h², 0) and
// MAD = atan(h / sqrt 5).
std::vector<Step> fourStepsWithMad(double madDeg) {
    const double h = std::sqrt(5.0) * std::tan(madDeg * DEG);
    return {{"T100", {13, h, 0}}, {"T200", {11, -h, 0}}, {"T300", {9, -h, 0}}, {"T400", {7, h, 0}}};
}

// Four steps on one line along x that passes the origin at the distance that gives the DANG:
// the centre of mass lies 2.5 along the line, so tan DANG = offset / 2.5.
std::vector<Step> fourStepsWithDang(double dangDeg) {
    const double offset = 2.5 * std::tan(dangDeg * DEG);
    return {{"T100", {4, offset, 0}},
            {"T200", {3, offset, 0}},
            {"T300", {2, offset, 0}},
            {"T400", {1, offset, 0}}};
}

TEST(StepAdvisor, ComponentsAndIsolationAtTheirThresholds) {
    struct Case {
        const char* what;
        std::vector<Step> series;
        int firstOfLast;  // the first step of the last component; -1 for none
        bool isolated;
    };
    const Case cases[] = {
        {"MAD 4.99: the four steps are one component", fourStepsWithMad(4.99), 0, true},
        {"MAD 5.01: not the four steps", fourStepsWithMad(5.01), 1, false},
        {"DANG 9.99: isolated", fourStepsWithDang(9.99), 0, true},
        {"DANG 10.01: a line, but it misses the origin", fourStepsWithDang(10.01), 0, false},
        {"three steps on a line are not yet isolated", decayingAlongX({3, 2, 1}), 0, false},
        {"four are", decayingAlongX({4, 3, 2, 1}), 0, true},
        {"two steps give no component", decayingAlongX({2, 1}), -1, false},
        // Every run of three ending at the last step turns by 90 degrees: no line.
        {"no run ends at the last step",
         {{"T100", {1, 0, 0}}, {"T200", {0, 1, 0}}, {"T300", {0, 0, 1}}, {"T400", {1, 1, 1}}},
         -1,
         false},
    };
    for (const Case& c : cases) {
        const Advice advice = advise(c.series);
        if (c.firstOfLast < 0) {
            EXPECT_TRUE(advice.components.empty()) << c.what;
        } else {
            ASSERT_FALSE(advice.components.empty()) << c.what;
            EXPECT_EQ(advice.components.front().first, c.firstOfLast) << c.what;
            EXPECT_EQ(advice.components.front().last, static_cast<int>(c.series.size()) - 1)
                << c.what;
        }
        EXPECT_EQ(advice.isolated, c.isolated) << c.what;
    }
}

TEST(StepAdvisor, ComponentsFoundFromTheLastStepBackwards) {
    // An overprint along y gone by T300 (steps 1 to 4 on a line along y), then the
    // characteristic part along x decaying to the origin (steps 4 to 7); step 4 is the corner.
    const std::vector<Step> series = {
        {"NRM", {4, 4.5, 0}}, {"T100", {4, 3, 0}}, {"T200", {4, 1.5, 0}}, {"T300", {4, 0, 0}},
        {"T400", {3, 0, 0}},  {"T500", {2, 0, 0}}, {"T550", {1, 0, 0}},
    };
    const Advice advice = advise(series);
    ASSERT_EQ(advice.components.size(), 2u);
    const auto& chrm = advice.components[0];
    EXPECT_EQ(chrm.first, 3);
    EXPECT_EQ(chrm.last, 6);
    EXPECT_EQ(chrm.fit.kind, analysis::FitKind::Line);
    EXPECT_NEAR(chrm.fit.direction.declination, 0, 1e-9);
    EXPECT_NEAR(chrm.fit.direction.inclination, 0, 1e-9);
    const auto& overprint = advice.components[1];
    EXPECT_EQ(overprint.first, 0);
    EXPECT_EQ(overprint.last, 2);
    EXPECT_NEAR(overprint.fit.direction.declination, 90, 1e-9);
    EXPECT_TRUE(advice.isolated);
    EXPECT_NEAR(advice.remaining, 1 / std::sqrt(4 * 4 + 4.5 * 4.5), 1e-12);
}

TEST(StepAdvisor, NextStepByTheStopsAndTheIncrementRule) {
    // A series that never forms a line (each step turns 90 degrees) at the intensities given,
    // so that only the rule under test decides.
    auto turning = [](const std::vector<double>& intensities, int increment = 100,
                      char kind = 'T') {
        const Vec3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        std::vector<Step> series;
        for (std::size_t i = 0; i < intensities.size(); ++i) {
            series.push_back({kind + std::to_string(increment * static_cast<int>(i + 1)),
                              intensities[i] * axes[i % 3]});
        }
        return series;
    };
    struct Case {
        const char* what;
        std::vector<Step> series;
        NextRule rule;
        std::string next;
    };
    const Case cases[] = {
        {"remaining 4.9%: stop", turning({1, 0.5, 0.049}), NextRule::Remaining, "-"},
        {"remaining 5.1%: halved (it removed 90%)", turning({1, 0.5, 0.051}), NextRule::Halved,
         "T350"},
        {"isolated, remaining 14.9%: stop", decayingAlongX({1, 0.7, 0.4, 0.149}),
         NextRule::Isolated, "-"},
        {"isolated, remaining 15.1%: go on (removed 62%)", decayingAlongX({1, 0.7, 0.4, 0.151}),
         NextRule::Halved, "T450"},
        {"not isolated, remaining 14.9%: go on", turning({1, 0.15, 0.149}), NextRule::Doubled,
         "T500"},
        {"removed 4.9%: doubled", turning({1, 1, 0.951}), NextRule::Doubled, "T500"},
        {"removed 5.1%: the same again", turning({1, 1, 0.949}), NextRule::Same, "T400"},
        {"removed 29.9%: the same again", turning({1, 1, 0.701}), NextRule::Same, "T400"},
        {"removed 30.1%: halved", turning({1, 1, 0.699}), NextRule::Halved, "T350"},
        {"a rise counts as nothing removed", turning({1, 0.9, 0.95}), NextRule::Doubled, "T500"},
        {"halved to whole millitesla", turning({1, 1, 0.5}, 5, 'M'), NextRule::Halved, "M17"},
        {"T680 is the end",
         {{"T600", {1, 0, 0}}, {"T650", {0, 1, 0}}, {"T680", {0, 0, 0.9}}},
         NextRule::End,
         "-"},
        {"T670: doubled, but not past T680",
         {{"T600", {1, 0, 0}}, {"T650", {0, 1, 0}}, {"T670", {0, 0, 0.99}}},
         NextRule::Doubled,
         "T680"},
        {"M200 is the end", turning({1, 1, 1, 1}, 50, 'M'), NextRule::End, "-"},
        {"a repeated step counts from the step below it",
         {{"T100", {1, 0, 0}}, {"T200", {0, 1, 0}}, {"T200", {0, 0, 0.8}}},
         NextRule::Same,
         "T300"},
        {"after NRM the first step is the increment",
         {{"NRM", {1, 0, 0}}, {"NRM", {0, 1, 0}}, {"T100", {0, 0, 0.8}}},
         NextRule::Same,
         "T200"},
        {"an untreated last step: nothing to propose",
         {{"T100", {1, 0, 0}}, {"T200", {0, 1, 0}}, {"ARN", {0, 0, 0.8}}},
         NextRule::None,
         "-"},
    };
    for (const Case& c : cases) {
        const Advice advice = advise(c.series);
        EXPECT_EQ(advice.nextRule, c.rule) << c.what;
        EXPECT_EQ(nextOf(advice), c.next) << c.what;
        EXPECT_EQ(analysis::stops(advice.nextRule), c.next == "-" && c.rule != NextRule::None)
            << c.what;
    }
}

TEST(StepAdvisor, TheKindsEndAndTheNoiseLevelAreSettings) {
    AdvisorSettings settings;
    settings.lastThermalC = 300;
    EXPECT_EQ(advise(decayingAlongX({1, 0.9, 0.8}), settings).nextRule, NextRule::End);
    settings.lastThermalC = 301;
    EXPECT_EQ(nextOf(advise(decayingAlongX({1, 0.9, 0.8}), settings)), "T301");
    settings.lastFieldMt = 30;
    EXPECT_EQ(advise(decayingAlongX({1, 0.9, 0.8}, 'M', 10), settings).nextRule, NextRule::End);

    // At 1E-9 A·m² by default: a last moment just below stops and warns, just above goes on.
    const auto tiny = [](double last) {
        return std::vector<Step>{
            {"T100", {1e-8, 0, 0}}, {"T200", {0, 1e-8, 0}}, {"T300", {0, 0, last}}};
    };
    const Advice below = advise(tiny(0.99e-9));
    EXPECT_EQ(below.nextRule, NextRule::NoiseLevel);
    EXPECT_TRUE(warns(below, WarningRule::NoiseLevel));
    const Advice above = advise(tiny(1.01e-9));
    EXPECT_EQ(above.nextRule, NextRule::Halved);
    EXPECT_FALSE(warns(above, WarningRule::NoiseLevel));
    settings.noiseLevelAm2 = 2e-9;
    EXPECT_EQ(advise(tiny(1.01e-9), settings).nextRule, NextRule::NoiseLevel);
}

TEST(StepAdvisor, WarningsOfAlterationAndNoise) {
    // Intensity rising on heating by the factor given at the second step.
    auto rising = [](const char* at, double factor) {
        return std::vector<Step>{{"T200", {1, 0, 0}}, {at, {factor, 0, 0}}, {"T600", {0.5, 0, 0}}};
    };
    // Four steps whose three differences turn by the angles given, in the xy plane.
    auto turningBy = [](double first, double second) {
        const double a = first * DEG;
        const double b = (first + second) * DEG;
        Vec3 p{10, 10, 10};
        std::vector<Step> series = {{"T100", p}};
        for (const Vec3 d : {Vec3{1, 0, 0}, Vec3{std::cos(a), std::sin(a), 0},
                             Vec3{std::cos(b), std::sin(b), 0}}) {
            p = p - d;
            series.push_back({"T" + std::to_string(100 * (series.size() + 1)), p});
        }
        return series;
    };
    struct Case {
        const char* what;
        std::vector<Step> series;
        bool alteration, noise;
        int alteredLine;
    };
    const Case cases[] = {
        {"T350 1.101 times the step before", rising("T350", 1.101), true, false, 1},
        {"T350 1.099 times", rising("T350", 1.099), false, false, 0},
        {"T300 is not above T300", rising("T300", 1.5), false, false, 0},
        {"an alternating field does not alter", rising("M50", 1.5), false, false, 0},
        {"turns of 46 and 46 degrees", turningBy(46, 46), false, true, 0},
        {"turns of 44 and 46 degrees", turningBy(44, 46), false, false, 0},
        {"turns of 46 and 44 degrees", turningBy(46, 44), false, false, 0},
    };
    for (const Case& c : cases) {
        const Advice advice = advise(c.series);
        EXPECT_EQ(warns(advice, WarningRule::Alteration), c.alteration) << c.what;
        EXPECT_EQ(warns(advice, WarningRule::Noise), c.noise) << c.what;
        if (c.alteration) {
            EXPECT_EQ(advice.warnings.front().line, c.alteredLine) << c.what;
        }
    }
}

TEST(StepAdvisor, NamesAndLabels) {
    EXPECT_EQ(analysis::nextRuleName(NextRule::NoiseLevel), "noise-level");
    EXPECT_EQ(analysis::warningRuleName(WarningRule::Alteration), "alteration");
    EXPECT_EQ(analysis::treatmentLabel({analysis::Treatment::Kind::AlternatingField, 14}), "M14");
    EXPECT_EQ(advise({}).nextRule, NextRule::None);
}

}  // namespace
