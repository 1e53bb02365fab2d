/*
 * Draws one known picture on a graphics screen and checks the bytes PictureRenderer makes of it as
 * symbols, Sixel and Kitty images. The symbol output goes to an emulated terminal and is read back
 * as coloured quadrants; the image output is decoded and compared with the screen pixel by pixel.
 * The renderer remembers what it sent last, so some tests keep one renderer over several frames
 * and expect an empty string when no pixel differs. Symbol frames must reach the emulated terminal
 * in the order they were rendered, as a later one may hold only the changes.
 */
#include "platform/terminal/picture_renderer.h"

#include <gtest/gtest.h>

#include <string>

#include "picture_expectations.h"
#include "platform/graphics_screen.h"
#include "platform/text_screen.h"
#include "terminal_expectations.h"
#include "vterm_terminal.h"

namespace {

using platform::DosColour;
using platform::GraphicsScreen;
using platform::TextScreen;
using platform::WindowPoint;
using platform::terminal::ColourMode;
using platform::terminal::PictureMode;
using platform::terminal::PictureRenderer;
using platform::terminal::TerminalSize;
using terminal_test::dosColourNear;
using terminal_test::quadrantsShown;
using terminal_test::VtermTerminal;

constexpr DosColour RED = DosColour::Red;
constexpr DosColour LIGHT_GREEN = DosColour::LightGreen;
constexpr DosColour WHITE = DosColour::White;

// A graphics screen with a filled red box (80..320 x 120..240), a white line across at y 360,
// a green line down at x 480 and a word printed at the top left; pixels as co-ordinates.
class TerminalPicture : public ::testing::Test {
  protected:
    TerminalPicture() {
        graphics.enterGraphicsMode();
        // The fifth corner repeats the first, so that corners[side + 1] closes the box at side 3.
        // The outline has to be complete before the fill that it bounds.
        const WindowPoint corners[] = {{80, 120}, {320, 120}, {320, 240}, {80, 240}, {80, 120}};
        for (int side = 0; side < 4; ++side) {
            graphics.drawLine(corners[side], corners[side + 1], RED);
        }
        graphics.floodFill({200, 180}, RED, RED);
        graphics.drawLine({0, 360}, {639, 360}, WHITE);
        graphics.drawLine({480, 0}, {480, 479}, LIGHT_GREEN);
        graphics.text().print("Zijderveld");
    }

    // Starts from an empty string, so what comes back is what this one call sent. The renderer is
    // taken by reference because its memory of the last frame must carry over to the next call.
    std::string frame(PictureRenderer& renderer, TerminalSize size = {80, 25}) {
        std::string out;
        renderer.render(graphics, size, out);
        return out;
    }

    // Declared before graphics, which is constructed from it.
    TextScreen textMode;
    GraphicsScreen graphics{textMode};
};

// The quadrant shown for the picture's pixel x, y on 80 x 25 cells (160 x 50 quadrants).
int shownAt(const std::vector<int>& quadrants, int x, int y) {
    // A quadrant covers 4 x 9.6 pixels. The row is cut to a whole number before it is multiplied
    // by 160, or its fraction would shift the column: 200, 180 gives row 18 (from 18.75) and
    // column 50, so index 2930.
    return quadrants[static_cast<std::size_t>((y * 50 / 480) * 160 + x * 160 / 640)];
}

TEST_F(TerminalPicture, SymbolsShowThePictureInBothColourModes) {
    for (ColourMode mode : {ColourMode::TrueColour, ColourMode::Sixteen}) {
        SCOPED_TRACE(mode == ColourMode::TrueColour ? "true colour" : "16 colours");
        PictureRenderer renderer(PictureMode::Symbols, mode);
        VtermTerminal terminal;
        terminal.feed(frame(renderer));
        std::vector<int> shown = quadrantsShown(terminal, 1, 1, 25, 80);
        struct Point {
            int x, y;
            DosColour colour;
        };
        // The black points beside the lines check that these do not spread. The line at y 360
        // falls in quadrant row 37, and y 340 and 380 in rows 35 and 39; x 480 is quadrant column
        // 120, and 472 and 488 are columns 118 and 122.
        const Point points[] = {
            {200, 180, RED},
            {84, 124, RED},
            {316, 236, RED},
            {60, 180, DosColour::Black},
            {200, 260, DosColour::Black},
            {20, 360, WHITE},
            {600, 360, WHITE},
            {20, 340, DosColour::Black},
            {20, 380, DosColour::Black},
            {480, 20, LIGHT_GREEN},
            {480, 460, LIGHT_GREEN},
            {472, 20, DosColour::Black},
            {488, 20, DosColour::Black},
        };
        for (const Point& point : points) {
            EXPECT_EQ(shownAt(shown, point.x, point.y), platform::colourNumber(point.colour))
                << "at " << point.x << ", " << point.y;
        }
        // rowText() drops trailing blanks, but the blank after the word is kept because the green
        // line crosses this row further right, in cell column 61.
        EXPECT_EQ(terminal.rowText(1).substr(0, 11), "Zijderveld ") << "the text as characters";
        EXPECT_TRUE(terminal_test::showsColour(terminal.foregroundAt(1, 1), mode,
                                               platform::colourNumber(WHITE)));
        EXPECT_FALSE(terminal.cursorVisible());
    }
}

TEST_F(TerminalPicture, SymbolsRedrawOnlyWhatChanged) {
    PictureRenderer renderer(PictureMode::Symbols, ColourMode::TrueColour);
    VtermTerminal terminal;
    terminal.feed(frame(renderer));
    EXPECT_EQ(frame(renderer), "") << "the picture did not change";

    graphics.setPoint({600, 100}, DosColour::Yellow);  // one pixel: one cell
    std::string changed = frame(renderer);
    EXPECT_GT(changed.size(), 0u);
    // Tells an update of one cell from a redraw: the 2000 cells of a frame would not fit in so few
    // bytes.
    EXPECT_LT(changed.size(), 48u);
    terminal.feed(changed);
    // A single yellow pixel must win over the black ones around it in its quadrant. The check of
    // the red box after it shows that the update left the rest of the terminal alone.
    EXPECT_EQ(shownAt(quadrantsShown(terminal, 1, 1, 25, 80), 600, 100), 14);
    EXPECT_EQ(shownAt(quadrantsShown(terminal, 1, 1, 25, 80), 200, 180),
              platform::colourNumber(RED));

    renderer.invalidate();
    VtermTerminal fresh;  // as after a resize that lost what was shown
    fresh.feed(frame(renderer));
    // The fresh terminal has seen nothing before, so this holds only if the frame after
    // invalidate() is complete.
    EXPECT_EQ(quadrantsShown(fresh, 1, 1, 25, 80), quadrantsShown(terminal, 1, 1, 25, 80));
}

TEST_F(TerminalPicture, SymbolsCentredInALargerTerminal) {
    PictureRenderer renderer(PictureMode::Symbols, ColourMode::TrueColour);
    VtermTerminal terminal(50, 80);  // 4:3 gives 80 x 30 cells from row 11
    terminal.feed(frame(renderer, {80, 50}));
    std::vector<int> shown = quadrantsShown(terminal, 11, 1, 30, 80);
    // shownAt() does not fit here, as 30 cell rows make 60 quadrant rows of 8 pixels each. The
    // point 200, 180 is now in row 22, column 50, index 3570.
    auto at = [&](int x, int y) { return shown[static_cast<std::size_t>((y / 8) * 160 + x / 4)]; };
    EXPECT_EQ(at(200, 180), platform::colourNumber(RED));
    EXPECT_EQ(at(20, 360), platform::colourNumber(WHITE));
    EXPECT_EQ(at(480, 300), platform::colourNumber(LIGHT_GREEN));
    // The 20 spare rows are split evenly, so the picture takes rows 11 to 40 and these two are its
    // neighbours.
    EXPECT_TRUE(terminal.rowText(10).empty());
    EXPECT_TRUE(terminal.rowText(41).empty());
}

TEST_F(TerminalPicture, SixelWhereForcedShowsEveryPixel) {
    PictureRenderer renderer(PictureMode::Sixel, ColourMode::Sixteen);
    // Cells of 10 x 20 pixels: the picture at its size, centred in 64 x 24 cells.
    std::string out = frame(renderer, {80, 25, 800, 500});
    // The picture takes 640 / 10 = 64 of 80 columns, which leaves 8 on the left and starts it in
    // column 9. Its 480 / 20 = 24 rows leave one of 25, which stays below, so it starts in row 1.
    std::size_t image = out.find("\x1b[1;9H\x1bP");
    ASSERT_NE(image, std::string::npos);
    EXPECT_NE(out.find('q', image), std::string::npos);
    EXPECT_NE(out.find("\x1b\\", image), std::string::npos);

    auto decoded = terminal_test::decodeSixel(out);
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->width, 640);
    ASSERT_EQ(decoded->height, 480);
    // Mismatches are counted so that a broken picture gives one failure and not up to 307,200.
    // Sixel states colours in percent, so a decoded colour is matched to a DOS colour before it is
    // compared.
    int wrong = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            wrong += dosColourNear(decoded->at(x, y)) != graphics.pixel({x, y}) ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(frame(renderer, {80, 25, 800, 500}), "") << "the picture did not change";
}

TEST_F(TerminalPicture, KittyWhereForcedReplacesItsImage) {
    PictureRenderer renderer(PictureMode::Kitty, ColourMode::TrueColour);
    const std::string deleteAll = "\x1b_Ga=d,d=A\x1b\\";
    std::string out = frame(renderer, {80, 25, 800, 500});
    std::size_t image = out.find("\x1b[1;9H\x1b_Ga=T,f=32,s=640,v=480,c=64,r=24");
    ASSERT_NE(image, std::string::npos) << out.substr(0, 120);
    // When the deletion is missing, find() gives npos, the largest value, and this fails as well.
    EXPECT_LT(out.find(deleteAll), image);
    // Deflated (o=z): the raw pixels would be 1.6 MB of base64.
    EXPECT_NE(out.find(",o=z,", image), std::string::npos);
    EXPECT_LT(out.size(), 100'000u);
    // Decoding starts at the image itself, past the delete command sent before it.
    const auto decoded = terminal_test::decodeKitty(out.substr(image));
    ASSERT_TRUE(decoded.has_value());
    int wrong = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            wrong += dosColourNear(decoded->at(x, y)) != graphics.pixel({x, y}) ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(frame(renderer, {80, 25, 800, 500}), "") << "the picture did not change";
    // Drawn again as it was: a new revision of the screen, but nothing to send.
    graphics.setPoint({10, 10}, static_cast<DosColour>(graphics.pixel({10, 10})));
    EXPECT_EQ(frame(renderer, {80, 25, 800, 500}), "") << "the same pixels drawn again";

    // This pixel lies in the second letter of the white word, so it was white or black and yellow
    // is a real change.
    graphics.setPoint({10, 10}, DosColour::Yellow);
    out = frame(renderer, {80, 25, 800, 500});
    EXPECT_LT(out.find(deleteAll), out.find("\x1b_Ga=T")) << "the last image taken away first";

    // Emptied first, so that the comparison sees what erase() writes and not the last frame.
    out.clear();
    renderer.erase(out);
    EXPECT_EQ(out, deleteAll);
}

}  // namespace
