/*
 * Compares screenshots of an open window with pictures worked out separately from the same text or
 * graphics screen. The window is opened on the screens first and the tests draw on them
 * afterwards, so each screenshot must follow the screens' present state. Until a test resizes the
 * window, the picture fills it exactly; after that the expected rectangle changes while the
 * expected pixels stay the same.
 */
#include "platform/window/window_front_end.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "expected_picture.h"
#include "platform/cp866_literal.h"
#include "platform/vga_palette.h"
#include "shell/title_screen.h"
#include "support/desktop_module.h"
#include "support/headless_session.h"
#include "window_test_fixture.h"

namespace {

using platform::DosColour;
using platform::window::DisplayNeed;
using platform::window::PictureRect;
using platform::window::WindowFrontEnd;
using testing_support::cellsOf;
using testing_support::desktopModule;
using testing_support::expectedGraphicsPicture;
using testing_support::expectedTextPicture;
using testing_support::firstDifference;
using testing_support::ScopedEnvironment;

// The window opens at the picture's own size, with no bands around it.
constexpr PictureRect AT_FIRST{0, 0, 640, 480};

class WindowPictureTest : public testing_support::WindowTest {
  protected:
    // The resized window is presented at once, so a drawing at the new size comes before the next
    // screenshot.
    void resize(int width, int height) {
        SDL_SetWindowSize(SDL_GetWindowFromID(front->windowId()), width, height);
        front->present();
    }
};

TEST(WindowFrontEndOpen, RefusesSdlsStandInDriversUnlessATestAsksForThem) {
    platform::TextScreen text;
    platform::GraphicsScreen graphics{text};
    for (const char* driver : {"dummy", "offscreen"}) {
        ScopedEnvironment variable{"SDL_VIDEODRIVER", driver};
        std::string error;
        // Asking for a real display must give no window and a message saying why, even though SDL
        // itself could start these drivers.
        EXPECT_EQ(
            desktopModule().openWindow(text, graphics, "jr4lab", error, DisplayNeed::RealDisplay),
            nullptr)
            << driver;
        EXPECT_NE(error.find("no display"), std::string::npos) << error;
    }
    // The offscreen driver's window would draw through the machine's OpenGL, which the fixture
    // does not need; the dummy driver's is drawn by SDL itself.
    ScopedEnvironment variable{"SDL_VIDEODRIVER", "dummy"};
    std::string error;
    EXPECT_NE(
        desktopModule().openWindow(text, graphics, "jr4lab", error, DisplayNeed::AnyVideoDriver),
        nullptr)
        << error;
}

TEST_F(WindowPictureTest, TheTitleScreenShowsInTheFontAndTheVgaColours) {
    testing_support::HeadlessSession session("");
    ASSERT_TRUE(session.run(shell::showTitleScreen));
    std::string error;
    // A second window, on the session's screen; the fixture's own window stays open on its empty
    // text screen. The graphics screen has not left text mode, so the cells are what is shown.
    auto window = desktopModule().openWindow(session.screen, graphics, "jr4lab", error,
                                             DisplayNeed::AnyVideoDriver);
    ASSERT_NE(window, nullptr) << error;

    platform::window::Screenshot shot = window->screenshot();
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);
    // The first letter of the heading, row 4 column 20, is И in light magenta: the font's
    // top left pixel of that glyph row is set, as the table says.
    const platform::Glyph& glyph = platform::FONT_8X16[static_cast<unsigned char>("И"_cp866[0])];
    for (int line = 0; line < 16; ++line) {
        bool set = (glyph[static_cast<std::size_t>(line)] & 0x80) != 0;
        // The left edge of column 20 is x = 19 * 8 = 152, and row 4 covers y = 88 to 103. Light
        // magenta is colour 13, and unset pixels are black.
        EXPECT_EQ(shot.at(19 * 8, 40 + 3 * 16 + line),
                  set ? platform::VGA_PALETTE[13] : platform::VGA_PALETTE[0])
            << line;
    }
    // The title screen hides the cursor.
    EXPECT_EQ(firstDifference(shot, expectedTextPicture(cellsOf(session.screen), false), AT_FIRST),
              std::nullopt);
}

TEST_F(WindowPictureTest, TheCursorIsTheUnderlineInItsCellsColourWhileVisible) {
    text.setColour(DosColour::Yellow);
    text.print("Ж"_cp866);
    text.setColour(DosColour::LightRed);
    // The cursor goes back onto the yellow letter after the colour has changed to light red, so an
    // underline drawn in the current colour instead of the cell's would fail.
    text.locate(1, 1);
    // One window is checked both ways in turn, so hiding the cursor must also take away the lines
    // already drawn.
    for (bool visible : {true, false}) {
        text.setCursorVisible(visible);
        EXPECT_EQ(firstDifference(front->screenshot(), expectedTextPicture(cellsOf(text), visible),
                                  AT_FIRST),
                  std::nullopt)
            << visible;
    }
}

TEST_F(WindowPictureTest, GraphicsModeShowsTheGraphicsScreensPixels) {
    graphics.enterGraphicsMode();
    graphics.drawLine({0, 0}, {639, 479}, DosColour::LightRed);
    graphics.drawCircle({320, 240}, 100, DosColour::LightGreen);
    // The fill starts 40 pixels from the centre, inside the circle of radius 100, whose light
    // green outline is its border.
    graphics.floodFill({320, 200}, DosColour::Blue, DosColour::LightGreen);
    graphics.text().locate(2, 3);
    graphics.text().print("Зийдервельд"_cp866);
    EXPECT_EQ(
        firstDifference(front->screenshot(), expectedGraphicsPicture(graphics.pixels()), AT_FIRST),
        std::nullopt);

    // Back in text mode the same window must drop the graphics and show the cells again, with the
    // cursor, which nothing here has hidden.
    graphics.enterTextMode();
    EXPECT_EQ(
        firstDifference(front->screenshot(), expectedTextPicture(cellsOf(text), true), AT_FIRST),
        std::nullopt);
}

TEST_F(WindowPictureTest, AResizedWindowShowsThePictureWholeTimesLargerBetweenBlackBands) {
    struct Case {
        int width;
        int height;
        PictureRect picture;
    };
    // 1000 x 700 is too narrow for 1280, so the picture stays at single size with bands of 180 and
    // 110; 1400 x 1000 holds it doubled, with bands of 60 and 20.
    const Case cases[] = {
        {1000, 700, {180, 110, 640, 480}},
        {1400, 1000, {60, 20, 1280, 960}},
    };
    graphics.enterGraphicsMode();
    graphics.drawLine({0, 0}, {639, 479}, DosColour::White, platform::DASHED_LINE);
    graphics.text().print("Cтереограмма"_cp866);
    auto expected = expectedGraphicsPicture(graphics.pixels());
    for (const Case& c : cases) {
        resize(c.width, c.height);
        platform::window::Screenshot shot = front->screenshot();
        // The comparison runs over the screenshot's own size, so that size is checked first.
        ASSERT_EQ(shot.width, c.width);
        ASSERT_EQ(shot.height, c.height);
        EXPECT_EQ(firstDifference(shot, expected, c.picture), std::nullopt) << c.width;
    }
}

TEST_F(WindowPictureTest, AWindowSmallerThanThePictureShowsAllOfItIn43) {
    // A picture of one colour: which pixels a reduction drops is the renderer's business.
    graphics.enterGraphicsMode();
    graphics.floodFill({0, 0}, DosColour::LightCyan, DosColour::LightCyan);
    // The width is the limit: 400 * 3 / 4 = 300 lines, with a band of 50 above and below.
    resize(400, 400);
    EXPECT_EQ(firstDifference(front->screenshot(), expectedGraphicsPicture(graphics.pixels()),
                              {0, 50, 400, 300}),
              std::nullopt);
}

}  // namespace
