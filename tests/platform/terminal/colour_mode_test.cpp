/*
 * Checks how colourModeFor picks a colour mode from two strings, colorterm and term, either of
 * which may be null; without a clear sign of true colour the answer is Sixteen.
 */
#include "platform/terminal/colour_mode.h"

#include <gtest/gtest.h>

namespace {

using platform::terminal::ColourMode;
using platform::terminal::colourModeFor;

TEST(TerminalColourMode, TrueColourOnlyWhereTheTerminalSaysSo) {
    struct Case {
        const char* colorterm;
        const char* term;
        ColourMode expected;
    };
    // A name ending in 256color is not enough, nor is a colorterm of yes.
    const Case cases[] = {
        {"truecolor", "xterm-256color", ColourMode::TrueColour},
        {"24bit", nullptr, ColourMode::TrueColour},
        {nullptr, "xterm-direct", ColourMode::TrueColour},
        {"", "tmux-256color", ColourMode::Sixteen},
        {nullptr, "linux", ColourMode::Sixteen},
        {"yes", "xterm", ColourMode::Sixteen},
        {nullptr, nullptr, ColourMode::Sixteen},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colourModeFor(c.colorterm, c.term), c.expected)
            << (c.colorterm ? c.colorterm : "(none)") << " / " << (c.term ? c.term : "(none)");
    }
}

}  // namespace
