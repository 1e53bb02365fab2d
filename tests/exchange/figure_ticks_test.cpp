// The Zijderveld diagram's ticks: one step on both axes, each axis numbered twice at least
// with its numbers clear of each other, however narrow it is beside the other.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "exchange/figure_font.h"
#include "exchange/figure_ticks.h"

namespace {

using exchange::AxisRange;

int numbers(const AxisRange& range, double step) {
    return static_cast<int>(std::floor(range.high / step + 1e-9)) +
           static_cast<int>(std::floor(-range.low / step + 1e-9));
}

TEST(SharedTicks, EachAxisIsNumberedTwiceAtOneTickStep) {
    struct Case {
        AxisRange x, y;
        double step;
        int xEvery, yEvery;
        AxisRange xDrawn, yDrawn;
    };
    // In a box 190 by 190 points, numbers 6 points large.
    const Case cases[] = {
        // Both wide: numbered and ticked at the longer range's round step.
        {{-0.2, 1.8}, {-0.8, 0.5}, 0.5, 1, 1, {-0.2, 1.8}, {-0.8, 0.5}},
        // A narrow ordinate numbered at 0.2, the abscissa at 1, ticked at 0.2.
        {{-0.3, 2.4}, {-0.3, 0.3}, 0.2, 5, 1, {-0.3, 2.4}, {-0.3, 0.3}},
        // Numbers 0.1 apart would touch: 0.2 and 0.4 below the origin, where the steps reach.
        {{-1.3, 1.7}, {-0.35, 0.12}, 0.2, 5, 1, {-1.3, 1.7}, {-0.4, 0.12}},
        // An ordinate of no height, and an abscissa of no width beside a long ordinate.
        {{-0.2, 2.7}, {-0.02, 0.02}, 0.2, 5, 1, {-0.2, 2.7}, {-0.02, 0.4}},
        {{-0.1, 0.3}, {-40, 60}, 10, 1, 2, {-0.1, 20}, {-40, 60}},
    };
    for (const Case& c : cases) {
        AxisRange x = c.x, y = c.y;
        const exchange::SharedTicks ticks = exchange::sharedTicks(x, y, 190, 190, 6);
        const std::string name = std::to_string(c.x.high) + " by " + std::to_string(c.y.high);
        EXPECT_DOUBLE_EQ(ticks.step, c.step) << name;
        EXPECT_EQ(ticks.abscissaEvery, c.xEvery) << name;
        EXPECT_EQ(ticks.ordinateEvery, c.yEvery) << name;
        EXPECT_GE(numbers(x, ticks.abscissaEvery * ticks.step), 2) << name;
        EXPECT_GE(numbers(y, ticks.ordinateEvery * ticks.step), 2) << name;
        EXPECT_DOUBLE_EQ(x.low, c.xDrawn.low) << name;
        EXPECT_DOUBLE_EQ(x.high, c.xDrawn.high) << name;
        EXPECT_DOUBLE_EQ(y.low, c.yDrawn.low) << name;
        EXPECT_DOUBLE_EQ(y.high, c.yDrawn.high) << name;
    }
}

TEST(FigureFont, WordsAdvanceByTheFontsOwnWidths) {
    // DejaVu Sans: N 1532, R 1423, M 1767 of 2048 units; a character it lacks counts an em.
    EXPECT_NEAR(exchange::advanceEm("NRM") * 5.5, 12.7, 0.05);
    EXPECT_DOUBLE_EQ(exchange::advanceEm("NRM"), (1532 + 1423 + 1767) / 2048.0);
    EXPECT_DOUBLE_EQ(exchange::advanceEm("°"), 1024 / 2048.0);
    EXPECT_DOUBLE_EQ(exchange::advanceEm("Т"), 1251 / 2048.0);  // the Cyrillic capital
    // A power of ten: the times sign 1716, the blank 651, the digits 1303, the superscript
    // minus 1081 and the superscript digits 821.
    EXPECT_DOUBLE_EQ(exchange::advanceEm("× 10⁻¹²"),
                     (1716 + 651 + 2 * 1303 + 1081 + 2 * 821) / 2048.0);
    EXPECT_DOUBLE_EQ(exchange::advanceEm("\xe4\xb8\xad"), 1.0);
    EXPECT_DOUBLE_EQ(exchange::advanceEm(""), 0.0);
}

}  // namespace
