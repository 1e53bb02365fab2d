// The window on a real X display, photographed from outside with ImageMagick, against the
// headless dumps of the same screens.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "expected_picture.h"
#include "platform/cp866_literal.h"
#include "platform/headless/screen_dump.h"
#include "platform/window/picture_fit.h"
#include "platform/window/window_front_end.h"
#include "support/desktop_module.h"
#include "support/headless_session.h"
#include "support/leak_check_pause.h"
#include "support/png_reader.h"
#include "support/scoped_environment.h"
#include "support/temporary_folder.h"
#include "support/xvfb_server.h"

namespace {

using platform::DosColour;
using platform::window::Screenshot;
using platform::window::WindowFrontEnd;
using testing_support::firstDifference;
using testing_support::ScopedEnvironment;

// The photograph covers the whole X screen, so these sizes also fix the length of the raw file and
// the place of each pixel in it.
constexpr int SCREEN_WIDTH = 1600;
constexpr int SCREEN_HEIGHT = 1200;
// How long differenceOnScreen keeps trying before it reports the last difference.
constexpr auto SETTLE_TIMEOUT = std::chrono::seconds(10);

// Binary mode keeps the bytes as they are. A file that can't be opened reads as an empty string,
// which photograph then refuses for its length.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Gives each test an X server of its own and points SDL at it through the environment. Tests open
// the window with openWindow and hand it to differenceOnScreen, which photographs the server's
// screen until the picture appears.
class XvfbScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without these programs the test is skipped, not failed; GTEST_SKIP leaves SetUp and the
        // test body does not run.
        if (!testing_support::onPath("Xvfb") || !testing_support::onPath("import")) {
            GTEST_SKIP() << "Xvfb or ImageMagick's import is not installed";
        }
        std::string error;
        server = testing_support::XvfbServer::start(SCREEN_WIDTH, SCREEN_HEIGHT, error);
        ASSERT_NE(server, nullptr) << error;
        // DISPLAY can only be set once the server is running and its name is known, hence the
        // optional. It must be in place before a window is opened.
        display.emplace("DISPLAY", server->display());
    }

    std::unique_ptr<WindowFrontEnd> openWindow(const platform::TextScreen& text,
                                               const platform::GraphicsScreen& graphics) {
        std::string error;
        auto window = testing_support::desktopModule().openWindow(
            text, graphics, "jr4lab", error, platform::window::DisplayNeed::RealDisplay);
        // ASSERT can't be used in a function that returns a value, so callers check for null
        // themselves before they use the window.
        EXPECT_NE(window, nullptr) << error;
        return window;
    }

    // The window's drawable area as the X server shows it.
    std::optional<Screenshot> photograph(const WindowFrontEnd& window) {
        std::filesystem::path raw = folder.path() / "screen.rgb";
        // Takes the root window, that is the whole screen, as bare RGB bytes with no header, 8
        // bits to a channel.
        std::string command =
            "import -display " + server->display() + " -window root -depth 8 rgb:" + raw.string();
        if (std::system(command.c_str()) != 0) {
            return std::nullopt;
        }
        std::string bytes = fileText(raw);
        // 1600 * 1200 * 3 = 5760000 bytes. A file cut short is refused here, so the offsets
        // computed below lie within the data.
        if (bytes.size() != static_cast<std::size_t>(SCREEN_WIDTH * SCREEN_HEIGHT * 3)) {
            return std::nullopt;
        }
        SDL_Window* sdlWindow = SDL_GetWindowFromID(window.windowId());
        int left = 0;
        int top = 0;
        Screenshot shot;
        // The window's part is cut out of the screen by its position and size, which relies on the
        // window lying wholly on the screen.
        SDL_GetWindowPosition(sdlWindow, &left, &top);
        SDL_GetWindowSize(sdlWindow, &shot.width, &shot.height);
        for (int y = top; y < top + shot.height; ++y) {
            for (int x = left; x < left + shot.width; ++x) {
                // Three bytes per pixel, row by row: x = 10, y = 2 begins at (2 * 1600 + 10) * 3 =
                // 9630.
                auto at = static_cast<std::size_t>((y * SCREEN_WIDTH + x) * 3);
                shot.pixels.push_back({static_cast<std::uint8_t>(bytes[at]),
                                       static_cast<std::uint8_t>(bytes[at + 1]),
                                       static_cast<std::uint8_t>(bytes[at + 2])});
            }
        }
        return shot;
    }

    // Photographs the window until it shows the picture or the time is up; the last difference.
    std::optional<std::string> differenceOnScreen(WindowFrontEnd& window,
                                                  const std::vector<platform::Rgb>& picture) {
        // The steady clock is not moved by changes to the system time, so the limit holds.
        auto deadline = std::chrono::steady_clock::now() + SETTLE_TIMEOUT;
        // Starts out as a difference, so that the loop is entered and a window that could never be
        // photographed does not count as a match.
        std::optional<std::string> difference = "no screenshot";
        while (difference && std::chrono::steady_clock::now() < deadline) {
            // The X server draws in its own time, so a photograph may come too early; each round
            // presents the window again and takes a new one.
            window.present();
            if (auto shot = photograph(window)) {
                difference = firstDifference(
                    *shot, picture, platform::window::fitPicture(shot->width, shot->height));
            }
            if (difference) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        return difference;
    }

    // Members are destroyed in reverse order, so the DISPLAY setting goes before the server it
    // names, and the leak check pause outlasts everything else. Windows are locals of the tests
    // and are gone before any of these.
    testing_support::LeakCheckPause leakCheckPause;
    std::unique_ptr<testing_support::XvfbServer> server;
    std::optional<ScopedEnvironment> display;
    ScopedEnvironment x11{"SDL_VIDEODRIVER", "x11"};
    ScopedEnvironment noWayland{"WAYLAND_DISPLAY", std::nullopt};
    testing_support::TemporaryFolder folder;
};

TEST_F(XvfbScreenshotTest, TheWindowShowsTheTitleScreenAsTheHeadlessDumpOfTheSameKeys) {
    // The program's dump, from the program itself run headless on an empty key script.
    folder.put("keys.txt", "");
    // The cd makes the relative names refer to the temporary folder, where the dump is read from
    // afterwards. JR4LAB_BINARY is a string literal joined to its neighbours.
    std::string command = "cd " + folder.path().string() +
                          " && " JR4LAB_BINARY
                          " --frontend headless --keys keys.txt --dump-dir . "
                          "--clock 2026-12-22T09:30 >/dev/null 2>&1";
    // A run on an empty key script is expected to end with status 3, not 0. std::system returns a
    // wait status, from which WEXITSTATUS takes the exit code.
    ASSERT_EQ(WEXITSTATUS(std::system(command.c_str())), 3);
    auto dumped = testing_support::cellsOfDump(folder.bytes("001.txt"));
    ASSERT_TRUE(dumped);

    // The same keys in process, shown in the window.
    testing_support::HeadlessSession session("");
    ASSERT_FALSE(session.runProgram());
    platform::GraphicsScreen graphics{session.screen};
    auto window = openWindow(session.screen, graphics);
    ASSERT_NE(window, nullptr);
    // The cells come from the other process's dump, but the parsed dump gives only the cursor's
    // position, so its visibility is taken from the session.
    EXPECT_EQ(differenceOnScreen(*window, testing_support::expectedTextPicture(
                                              *dumped, session.screen.cursorVisible())),
              std::nullopt);
}

TEST_F(XvfbScreenshotTest, TheWindowShowsAPlotAsTheHeadlessPictureDump) {
    platform::TextScreen text;
    platform::GraphicsScreen graphics{text};
    graphics.enterGraphicsMode();
    // From here on the coordinates run from -1 to 1 on both axes instead of counting pixels.
    graphics.setWindow({-1.0f, -1.0f, 1.0f, 1.0f});
    graphics.drawLine({-1.0f, 0.0f}, {1.0f, 0.0f}, DosColour::LightGray);
    graphics.drawLine({0.0f, -1.0f}, {0.0f, 1.0f}, DosColour::LightGray, platform::DASHED_LINE);
    graphics.drawCircle({0.0f, 0.0f}, 0.8f, DosColour::Yellow);
    graphics.drawCircle({0.4f, 0.3f}, 0.05f, DosColour::LightRed);
    // The fill starts at the small circle's centre and uses the outline's own colour both as paint
    // and as border, which makes a solid dot.
    graphics.floodFill({0.4f, 0.3f}, DosColour::LightRed, DosColour::LightRed);
    graphics.text().locate(1, 2);
    graphics.text().print("Диаграмма Зийдервельда"_cp866);
    platform::headless::DumpWriter dumps(folder.path());
    std::string error;
    ASSERT_TRUE(dumps.write(text, error, &graphics)) << error;
    auto dumped = testing_support::readIndexedPng(folder.path() / "001.png");
    ASSERT_TRUE(dumped);
    std::vector<platform::Rgb> picture;
    for (std::uint8_t index : dumped->indices) {
        // Colours are looked up in the palette stored in the PNG, not in the program's table, so a
        // wrong palette in the dump would show up as a difference too.
        picture.push_back(dumped->palette[index]);
    }

    auto window = openWindow(text, graphics);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(differenceOnScreen(*window, picture), std::nullopt);
}

}  // namespace
