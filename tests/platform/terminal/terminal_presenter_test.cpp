/*
 * Presents on a pseudo-terminal while the program switches between text and graphics, and judges
 * the result by the bytes written or by an emulator fed with them. The presenter remembers what it
 * has shown: an unchanged picture writes nothing, while a mode switch or a terminal that is large
 * enough again brings a full drawing. Each test makes its own presenter, since the colour and
 * picture modes differ.
 */
#include "platform/terminal/terminal_presenter.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "picture_expectations.h"
#include "platform/graphics_screen.h"
#include "platform/terminal/terminal_session.h"
#include "pseudo_terminal.h"
#include "terminal_expectations.h"
#include "vterm_terminal.h"

namespace {

using platform::DosColour;
using platform::terminal::ColourMode;
using platform::terminal::PictureMode;
using platform::terminal::TerminalPresenter;
using platform::terminal::TerminalSession;
using terminal_test::PseudoTerminal;
using terminal_test::quadrantsShown;
using terminal_test::VtermTerminal;

constexpr platform::DosColour RED = platform::DosColour::Red;

// The presenter on a session that holds a pseudo-terminal, the program's two screens, and a
// picture to show: a red box filled (160..480 x 120..360).
class TerminalPresenterOnPty : public ::testing::Test {
  protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use *session without
    // a check.
    void SetUp() override { ASSERT_NE(session, nullptr) << error; }

    void drawBox() {
        graphics.enterGraphicsMode();
        // Five points for four sides: the last repeats the first and closes the outline, which the
        // fill from 300, 200 needs to stay inside.
        const platform::WindowPoint corners[] = {
            {160, 120}, {480, 120}, {480, 360}, {160, 360}, {160, 120}};
        for (int side = 0; side < 4; ++side) {
            graphics.drawLine(corners[side], corners[side + 1], RED);
        }
        graphics.floodFill({300, 200}, RED, RED);
    }

    // Presents while reading what reaches the terminal, up to `until`: an image is more than a
    // pseudo-terminal holds.
    std::string present(TerminalPresenter& presenter, std::string_view until = {}) {
        std::string out;
        // present would block on a full pseudo-terminal if nothing read it meanwhile. The reader
        // writes to out until join, so out is returned only after that.
        std::thread reader([&] { out = pty.output(until); });
        presenter.present();
        reader.join();
        return out;
    }

    PseudoTerminal pty;
    std::string error;
    std::unique_ptr<TerminalSession> session = TerminalSession::open(pty.fd(), pty.fd(), error);
    platform::TextScreen screen;
    platform::GraphicsScreen graphics{screen};
};

// The quadrant shown for the picture's pixel x, y on 80 x 25 cells.
int shownAt(const VtermTerminal& terminal, int x, int y) {
    // The 80 x 25 cells hold 160 x 50 quadrants, stored row by row, for a picture of 640 x 480.
    // Pixel 300, 200 gives row 200 * 50 / 480 = 20 and column 300 * 160 / 640 = 75, so index 20 *
    // 160 + 75 = 3275.
    return quadrantsShown(terminal, 1, 1, 25,
                          80)[static_cast<std::size_t>((y * 50 / 480) * 160 + x * 160 / 640)];
}

TEST_F(TerminalPresenterOnPty, PictureInGraphicsModeAndTheWholeTextScreenBack) {
    TerminalPresenter presenter(*session, screen, graphics, ColourMode::TrueColour,
                                PictureMode::Symbols);
    VtermTerminal terminal;
    screen.print("1 Measure  2 Plot");
    terminal.feed(present(presenter));

    drawBox();
    terminal.feed(present(presenter));
    EXPECT_EQ(shownAt(terminal, 300, 200), platform::colourNumber(RED));
    EXPECT_EQ(shownAt(terminal, 100, 200), 0);
    EXPECT_EQ(terminal.words().find("Measure"), std::string::npos) << "the text screen cleared";
    EXPECT_EQ(present(presenter), "") << "the picture did not change";

    graphics.enterTextMode();
    screen.setColour(DosColour::Yellow);
    screen.locate(12, 30);
    screen.print("Specimen: ");
    terminal.feed(present(presenter));
    terminal_test::expectShows(terminal, screen, ColourMode::TrueColour);
}

TEST_F(TerminalPresenterOnPty, KittyImagesGoWithTheGraphicsMode) {
    TerminalPresenter presenter(*session, screen, graphics, ColourMode::TrueColour,
                                PictureMode::Kitty);
    const std::string deleteAll = "\x1b_Ga=d,d=A\x1b\\";
    drawBox();
    // In the Kitty protocol m=0 marks the last chunk, so reading goes on until the whole image has
    // arrived.
    std::string shown = present(presenter, "m=0\x1b\\");
    ASSERT_NE(shown.find("\x1b_Ga=T"), std::string::npos);

    graphics.enterTextMode();
    screen.print("Specimen: ");
    std::string back = present(presenter);
    // rfind from position 0 can match only at the start, so text written before the delete command
    // fails this.
    EXPECT_EQ(back.rfind(deleteAll, 0), 0u) << "the image taken away first";
    VtermTerminal terminal;
    terminal.feed(back);
    terminal_test::expectShows(terminal, screen, ColourMode::TrueColour);
}

TEST_F(TerminalPresenterOnPty, PictureComesBackAfterTheEnlargeRequest) {
    TerminalPresenter presenter(*session, screen, graphics, ColourMode::Sixteen,
                                PictureMode::Symbols);
    drawBox();
    present(presenter);

    pty.resize(60, 20);
    std::raise(SIGWINCH);
    VtermTerminal small(20, 60);
    small.feed(present(presenter));
    EXPECT_NE(small.words().find("Please enlarge it."), std::string::npos) << small.words();

    pty.resize(80, 25);
    std::raise(SIGWINCH);
    VtermTerminal terminal;  // showing the request until now
    // The picture is the same as before the request, yet it must be written in full for the empty
    // emulator to show the box.
    terminal.feed(present(presenter));
    EXPECT_EQ(shownAt(terminal, 300, 200), platform::colourNumber(RED));
    EXPECT_EQ(shownAt(terminal, 600, 400), 0);
}

}  // namespace
