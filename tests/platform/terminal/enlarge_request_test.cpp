/*
 * Checks the message for a terminal that is too small, by feeding enlargeRequest's output to a
 * VtermTerminal and comparing the words that appear. The text must fit the given size without
 * wrapping, shortened as space runs out, and the cursor must be hidden.
 */
#include "platform/terminal/enlarge_request.h"

#include <gtest/gtest.h>

#include <string>

#include "vterm_terminal.h"

namespace {

using platform::terminal::enlargeRequest;
using terminal_test::VtermTerminal;

TEST(TerminalEnlargeRequest, FitsTheTerminalThereIs) {
    // Both is English then Russian, English the first text alone, and Beginning asks just for a
    // matching start.
    enum class Shows { Both, English, Beginning };
    struct Case {
        int columns;
        int rows;
        Shows shows;
    };
    const Case cases[] = {{79, 25, Shows::Both},
                          {60, 20, Shows::Both},
                          {30, 8, Shows::Both},
                          {80, 2, Shows::English},
                          {12, 6, Shows::Beginning}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
        // The terminal takes rows first, the request columns first.
        VtermTerminal terminal(c.rows, c.columns);
        terminal.feed(enlargeRequest({c.columns, c.rows}));
        std::string size = std::to_string(c.columns) + " x " + std::to_string(c.rows);
        std::string expected = "jr4lab needs a terminal of at least 80 x 25; this one is " + size +
                               ". Please enlarge it.";
        if (c.shows == Shows::Both) {
            expected += " Для jr4lab нужен терминал не меньше 80 x 25; этот " + size +
                        ". Пожалуйста, увеличьте его.";
        }
        std::string shown = terminal.words();
        // Cut lines show the beginning of the text; no line ran over into the next.
        EXPECT_EQ(expected.substr(0, shown.size()), shown);
        if (c.shows != Shows::Beginning) {
            EXPECT_EQ(shown, expected);
        }
        EXPECT_FALSE(terminal.cursorVisible());
    }
}

}  // namespace
