/*
 * Checks what a screen dump puts on disk when a graphics screen is handed over along with the text
 * screen. The tests print and draw on the fixture's screens, let the dump writer create numbered
 * files in a temporary folder, then read those files back and compare. The mode the graphics
 * screen is in at the moment of the write decides whether a picture joins the text.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/cp866_literal.h"
#include "platform/graphics_screen.h"
#include "platform/headless/screen_dump.h"
#include "platform/vga_palette.h"
#include "support/png_reader.h"
#include "support/temporary_folder.h"
#include "support/text_lines.h"

namespace {

using platform::DosColour;
using platform::GraphicsScreen;
using platform::TextScreen;
using platform::headless::DumpWriter;

using testing_support::linesOf;

class GraphicsDumpTest : public ::testing::Test {
  protected:
    // Members are built in this order: the writer needs the folder's path, and the graphics screen
    // needs the text screen it is tied to.
    testing_support::TemporaryFolder folder;
    DumpWriter dumps{folder.path()};
    TextScreen textMode;
    GraphicsScreen graphics{textMode};
};

TEST_F(GraphicsDumpTest, InGraphicsModeTheTextHasThirtyRowsAndThePictureIsBesideIt) {
    graphics.enterGraphicsMode();
    graphics.text().locate(28, 1);
    graphics.text().setColour(DosColour::LightGreen);
    graphics.text().print("Гео."_cp866);
    graphics.drawLine({0, 0}, {639, 479}, DosColour::LightMagenta);
    graphics.drawCircle({320, 240}, 50, DosColour::Red);
    std::string error;
    ASSERT_TRUE(dumps.write(textMode, error, &graphics)) << error;

    std::vector<std::string> lines = linesOf(folder.bytes("001.txt"));
    // 30 rows of characters, the "--" line, 30 rows of colours and the cursor line make 62.
    ASSERT_EQ(lines.size(), 30u + 1 + 30 + 1);
    EXPECT_EQ(lines[27], "Гео." + std::string(76, ' '));
    EXPECT_EQ(lines[30], "--");
    // One hex digit per cell: four light green cells (10, a), then the white (15, f) that graphics
    // mode starts with.
    EXPECT_EQ(lines[31 + 27].substr(0, 5), "aaaaf");
    EXPECT_EQ(lines[61], "cursor 28 5");

    auto picture = testing_support::readIndexedPng(folder.path() / "001.png");
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 640);
    EXPECT_EQ(picture->height, 480);
    EXPECT_EQ(picture->palette, std::vector<platform::Rgb>(platform::VGA_PALETTE.begin(),
                                                           platform::VGA_PALETTE.end()));
    EXPECT_TRUE(std::equal(picture->indices.begin(), picture->indices.end(),
                           graphics.pixels().begin(), graphics.pixels().end()));
    // Centre 320 plus radius 50 gives column 370 of row 240; the diagonal line passes well away
    // from it.
    EXPECT_EQ(picture->indices[240 * 640 + 370], 4);  // the ring's right-hand point
}

TEST_F(GraphicsDumpTest, InTextModeOnlyTheTextScreenIsDumped) {
    graphics.enterGraphicsMode();
    graphics.enterTextMode();
    textMode.print("MENU");
    std::string error;
    ASSERT_TRUE(dumps.write(textMode, error, &graphics)) << error;
    // Without a graphics screen the result must have the same layout, under the next number.
    ASSERT_TRUE(dumps.write(textMode, error)) << error;
    for (const char* name : {"001.txt", "002.txt"}) {
        std::vector<std::string> lines = linesOf(folder.bytes(name));
        ASSERT_EQ(lines.size(), 25u + 1 + 25 + 1) << name;
        EXPECT_EQ(lines[0].substr(0, 4), "MENU");
    }
    EXPECT_FALSE(folder.has("001.png"));
}

}  // namespace
