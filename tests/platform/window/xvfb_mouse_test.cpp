// The mouse in the program's window on a real X display: xdotool types the keys and presses
// the buttons as the X server delivers them to any window, and the diagram keeps the fit that
// the clicks chose.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/window/picture_fit.h"
#include "plots/plot_probe.h"
#include "support/temporary_folder.h"
#include "support/xvfb_server.h"

namespace {

using platform::PixelPoint;
using testing_support::TemporaryFolder;

// What a command printed, and whether it succeeded.
struct Output {
    bool ok;
    std::string text;
};

Output outputOf(const std::string& command) {
    Output out{false, {}};
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[1024];
        while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) {
            out.text.append(buffer, got);
        }
        out.ok = pclose(pipe) == 0;
    }
    return out;
}

int shellNumber(const std::string& text, const std::string& name) {
    const std::size_t at = text.find(name + "=");
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + name.size() + 1));
}

class XvfbMouseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testing_support::onPath("Xvfb") || !testing_support::onPath("xdotool")) {
            GTEST_SKIP() << "Xvfb or xdotool is not installed";
        }
        std::string error;
        server = testing_support::XvfbServer::start(1280, 1024, error);
        ASSERT_NE(server, nullptr) << error;
        drive.put("4D.pmd", plot_testing::pmdFileText(plot_testing::spreadSpecimen()));
    }
    void TearDown() override {
        if (program > 0) {
            kill(program, SIGKILL);
            waitpid(program, nullptr, 0);
        }
    }

    void start() {
        const std::vector<std::string> words = {JR4LAB_BINARY,
                                                "--frontend",
                                                "window",
                                                "--sound",
                                                "none",
                                                "--drive",
                                                "C=" + drive.path().string(),
                                                "--work-dir",
                                                "C:\\",
                                                "--clock",
                                                "2026-12-22T09:30"};
        const std::vector<std::string> environment = {
            "DISPLAY=" + server->display(), "SDL_VIDEODRIVER=x11",
            "XDG_CONFIG_HOME=" + settings.path().string(), "HOME=" + settings.path().string(),
            // The X11 libraries under SDL keep memory to the end of the process, which a
            // sanitizer build would call leaked (see LeakCheckPause); without one it is unread.
            "ASAN_OPTIONS=detect_leaks=0"};
        program = fork();
        if (program == 0) {
            std::vector<char*> argv;
            for (const std::string& word : words) {
                argv.push_back(const_cast<char*>(word.c_str()));
            }
            argv.push_back(nullptr);
            std::vector<char*> envp;
            for (const std::string& variable : environment) {
                envp.push_back(const_cast<char*>(variable.c_str()));
            }
            envp.push_back(nullptr);
            execve(words[0].c_str(), argv.data(), envp.data());
            _exit(127);
        }
    }

    // xdotool on the test's display.
    Output xdotool(const std::string& arguments) {
        return outputOf("DISPLAY=" + server->display() + " timeout 20 xdotool " + arguments +
                        " 2>&1");
    }

    // Waits until the program ends; its exit status, or -1 when it does not end in time.
    int waitForEnd() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int status = 0;
        while (waitpid(program, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        program = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::unique_ptr<testing_support::XvfbServer> server;
    TemporaryFolder drive;
    TemporaryFolder settings;
    pid_t program = -1;
};

TEST_F(XvfbMouseTest, ButtonPressesOnTheDiagramChooseTheFitThatKKeeps) {
    start();
    const Output found = xdotool("search --sync --onlyvisible --name jr4lab");
    ASSERT_TRUE(found.ok) << found.text;
    const std::string window = found.text.substr(0, found.text.find('\n'));
    ASSERT_TRUE(xdotool("windowfocus --sync " + window).ok);
    const Output geometry = xdotool("getwindowgeometry --shell " + window);
    const platform::window::PictureRect fitted = platform::window::fitPicture(
        shellNumber(geometry.text, "WIDTH"), shellNumber(geometry.text, "HEIGHT"));
    // The middle of a pixel of the picture, in the window.
    const auto at = [&](PixelPoint pixel) {
        const int x = fitted.x + (2 * pixel.x + 1) * fitted.width / 1280;
        const int y = fitted.y + (2 * pixel.y + 1) * fitted.height / 960;
        return "mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y);
    };
    shell::ProgramState state;
    state.specimen = plot_testing::spreadSpecimen();
    const std::vector<PixelPoint> points = plot_testing::diagramPointPixels(state, false);

    // The same clicks as in a key script: T200 the first step, T550 the last, T500 left out.
    // (type takes all words after it as its text.)
    ASSERT_TRUE(xdotool("type --delay 20 Z4D").ok);
    ASSERT_TRUE(xdotool("key Return " + at(points[1]) + " click 1 keydown shift " + at(points[4]) +
                        " click 1 keyup shift " + at(points[3]) + " click 3")
                    .ok);
    ASSERT_TRUE(xdotool("type k").ok);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (drive.bytes("interpretations.csv").empty() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_NE(drive.bytes("interpretations.csv").find("4D,ChRM,line,bedding,T200,T550,T500,"),
              std::string::npos)
        << drive.bytes("interpretations.csv");
    ASSERT_TRUE(xdotool("key Escape").ok);
    ASSERT_TRUE(xdotool("type --delay 50 qy").ok);
    EXPECT_EQ(waitForEnd(), 0);
}

}  // namespace
