/*
 * Checks which picture mode is chosen from environment variables alone, each given as a
 * "NAME=value" string, with no terminal asked.
 */
#include "platform/terminal/picture_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::terminal::PictureMode;
using platform::terminal::pictureModeFor;

TEST(TerminalPictureMode, ImagesOnlyWhereTheTerminalShowsThem) {
    struct Case {
        std::vector<std::string> environment;
        PictureMode expected;
    };
    // Symbols is the answer for an unknown terminal and for no variables at all; true colour
    // support does not imply images. A multiplexer's variable outweighs a TERM that would
    // otherwise choose images.
    const Case cases[] = {
        {{"TERM=xterm-kitty", "KITTY_WINDOW_ID=1"}, PictureMode::Kitty},
        {{"TERM=foot"}, PictureMode::Sixel},
        {{"TERM=mlterm"}, PictureMode::Sixel},
        {{"TERM=xterm-256color", "COLORTERM=truecolor"}, PictureMode::Symbols},
        {{"TERM=linux"}, PictureMode::Symbols},
        {{}, PictureMode::Symbols},
        // Inside tmux or screen the outer terminal's variables are still there.
        {{"TERM=xterm-kitty", "TMUX=/tmp/tmux-0/default,1,0"}, PictureMode::Symbols},
        {{"TERM=foot", "STY=1.pts-0.host"}, PictureMode::Symbols},
        {{"TERM=tmux-256color", "KITTY_WINDOW_ID=1", "TMUX="}, PictureMode::Symbols},
    };
    for (const Case& c : cases) {
        // Joins the variables so that a failure names its case.
        std::string shown;
        for (const std::string& entry : c.environment) {
            shown += entry + ' ';
        }
        EXPECT_EQ(pictureModeFor(c.environment), c.expected) << shown;
    }
}

}  // namespace
