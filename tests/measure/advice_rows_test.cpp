// The advisor's rows under a result: what they say in each case, their colours, and the
// step they make the default; nothing at all while the advisor is off or below three lines.
#include "measure/advice_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp866.h"

namespace {

// One measured line in brief: stateWith copies the label to stepLabel and x, y, z to Xc, Yc, Zc,
// and the line's other fields keep their defaults.
struct Step {
    const char* label;
    float x, y, z;  // A·m²
};

// Lines are appended in the order given, so the first step is the one the remainder is counted
// from and the last is the current one.
shell::ProgramState stateWith(const std::vector<Step>& steps, bool advising = true) {
    shell::ProgramState state;
    state.adviseSteps = advising;
    for (const Step& step : steps) {
        specimens::MeasurementLine line;
        line.stepLabel = step.label;
        line.Xc = step.x;
        line.Yc = step.y;
        line.Zc = step.z;
        state.specimen.lines.push_back(line);
    }
    return state;
}

// Trailing blanks are cut while one byte is still one cell, before the conversion to UTF-8. On a
// blank row find_last_not_of gives npos, npos + 1 wraps to 0, and the text is empty.
std::string rowText(const platform::TextScreen& screen, int row) {
    std::string text;
    for (int column = 1; column <= platform::TextScreen::COLUMNS; ++column) {
        text += static_cast<char>(screen.cellAt(row, column).character);
    }
    return platform::cp866ToUtf8(text.substr(0, text.find_last_not_of(' ') + 1));
}

// Steps along x toward the origin, of the sizes given, at T100, T200, ...
std::vector<Step> alongX(const std::vector<float>& sizes) {
    // One label for each size, so at most six sizes may be passed.
    static const char* LABELS[] = {"T100", "T200", "T300", "T400", "T500", "T600"};
    std::vector<Step> steps;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Sizes are in units of 1e-6 A·m²: 3.2 becomes 3.2e-6 along x.
        steps.push_back({LABELS[i], sizes[i] * 1e-6f, 0, 0});
    }
    return steps;
}

TEST(AdviceRows, WhatTheRowSays) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> rows;
        const char* advised;  // "" when none
    };
    // ОСТАТОК is the last moment as a share of the first: 2.56 / 5 gives 51%, 3.5 / 4 = 87.5%
    // shows as 88%. In the noise case the three moments are at right angles to each other, so no
    // line fits them.
    const std::vector<Case> cases = {
        {"isolated, 20% removed: the same increment",
         alongX({5, 4, 3.2, 2.56}),
         {"ОСТАТОК 51%  T100-T400 ВЫДЕЛЕНА (MAD 0.0, DANG 0.0)  СЛЕДУЮЩИЙ ШАГ: T500"},
         "T500"},
        {"three steps only: not yet isolated",
         alongX({5, 4, 3.2}),
         {"ОСТАТОК 64%  T100-T300 НЕ ВЫДЕЛЕНА (MAD 0.0, DANG 0.0)  СЛЕДУЮЩИЙ ШАГ: T400"},
         "T400"},
        {"no component, and the moment at the noise level",
         {{"T100", 1e-8f, 0, 0}, {"T200", 0, 1e-8f, 0}, {"T300", 0, 0, 0.5e-9f}},
         {"ОСТАТОК 5%  КОМПОНЕНТЫ НЕТ  СТОП", "МОМЕНТ НА УРОВНЕ ШУМА !!!"},
         ""},
        {"a rise on heating to T400",
         {{"T200", 4e-6f, 0, 0}, {"T300", 3e-6f, 0, 0}, {"T400", 3.5e-6f, 0, 0}},
         {"ОСТАТОК 88%  T200-T400 НЕ ВЫДЕЛЕНА (MAD 0.0, DANG 0.0)  СЛЕДУЮЩИЙ ШАГ: T600",
          "РОСТ МОМЕНТА ПРИ НАГРЕВЕ ДО T400: ИЗМЕРЬТЕ ВОСПРИИМЧИВОСТЬ !!!"},
         "T600"},
    };
    for (const Case& c : cases) {
        const shell::ProgramState state = stateWith(c.steps);
        platform::TextScreen screen;
        // The rows must start at the cursor's row, and the cursor must end on the row just below
        // the last one written.
        screen.locate(10, 1);
        EXPECT_EQ(measure::showAdvice(screen, state), static_cast<int>(c.rows.size())) << c.what;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(rowText(screen, 10 + static_cast<int>(i)), c.rows[i]) << c.what;
        }
        EXPECT_EQ(screen.cursorRow(), 10 + static_cast<int>(c.rows.size())) << c.what;
        // No advice becomes "", which is how the table writes it.
        EXPECT_EQ(measure::advisedStep(state).value_or(""), c.advised) << c.what;
    }
}

TEST(AdviceRows, ColoursOfTheAdviceAndOfAWarning) {
    // A rise from 3e-6 to 3.5e-6 at T400 gives both rows: the advice in row 10, the warning in row
    // 11.
    const shell::ProgramState state =
        stateWith({{"T200", 4e-6f, 0, 0}, {"T300", 3e-6f, 0, 0}, {"T400", 3.5e-6f, 0, 0}});
    platform::TextScreen screen;
    screen.locate(10, 1);
    measure::showAdvice(screen, state);
    using platform::colourNumber;
    using platform::DosColour;
    EXPECT_EQ(screen.cellAt(10, 1).colour, colourNumber(DosColour::Brown));    // ОСТАТОК
    EXPECT_EQ(screen.cellAt(10, 9).colour, colourNumber(DosColour::Yellow));   // 88%
    EXPECT_EQ(screen.cellAt(10, 14).colour, colourNumber(DosColour::Yellow));  // T200-T400
    // The warning with T400 in it is 62 characters long, spaces included.
    for (int column = 1; column <= 62; ++column) {
        EXPECT_EQ(screen.cellAt(11, column).colour, colourNumber(DosColour::LightRed)) << column;
    }
}

TEST(AdviceRows, NothingWhileOffOrBelowThreeLines) {
    // Each state fails one condition only: four lines with the advisor off, then two lines with it
    // on.
    for (const auto& state :
         {stateWith(alongX({5, 4, 3.2, 2.56}), false), stateWith(alongX({5, 4}))}) {
        platform::TextScreen screen;
        screen.locate(10, 1);
        EXPECT_EQ(measure::showAdvice(screen, state), 0);
        EXPECT_EQ(rowText(screen, 10), "");
        EXPECT_EQ(screen.cursorRow(), 10);
        EXPECT_FALSE(measure::advisedStep(state));
    }
}

}  // namespace
