// The mouse in the whole program: clicks named in a key script and SGR mouse reports typed in
// a pseudo-terminal choose the steps of a fit in the diagram as the keys would, and k keeps
// it; every other screen passes over the mouse; a terminal is asked for mouse reports only
// while a plot is shown and is given back without them however the program ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/terminal/terminal_restore.h"
#include "plots/plot_probe.h"
#include "pseudo_terminal.h"
#include "support/temporary_folder.h"

namespace {

using platform::PixelPoint;
using platform::terminal::GIVE_BACK_SCREEN;
using platform::terminal::REPORT_MOUSE;
using platform::terminal::STOP_MOUSE;
using testing_support::TemporaryFolder;

// The fit the clicks choose: T200 first, T550 last, T500 left out, as the interpretation file
// keeps it.
constexpr std::string_view KEPT_FIT = "4D,ChRM,line,bedding,T200,T550,T500,";

struct Click {
    const char* name;  // of the key script
    int sgrButton;     // of the terminal's report
    int line;
};
// On the horizontal projection's points: line 1 first, line 4 last, line 3 left out.
constexpr Click CLICKS[] = {{"Click", 0, 1}, {"ShiftClick", 4, 4}, {"RightClick", 2, 3}};

std::vector<PixelPoint> pointPixels() {
    shell::ProgramState state;
    state.specimen = plot_testing::spreadSpecimen();
    return plot_testing::diagramPointPixels(state, false);
}

// The program on a drive C: that holds specimen 4D, or nothing.
struct Program {
    explicit Program(bool withSpecimen = true) {
        if (withSpecimen) {
            drive.put("4D.pmd", plot_testing::pmdFileText(plot_testing::spreadSpecimen()));
        }
    }
    std::vector<std::string> words(std::vector<std::string> frontEnd) const {
        std::vector<std::string> all = {JR4LAB_BINARY};
        all.insert(all.end(), frontEnd.begin(), frontEnd.end());
        all.insert(all.end(), {"--drive", "C=" + drive.path().string(), "--work-dir", "C:\\",
                               "--clock", "2026-12-22T09:30", "--sound", "none"});
        return all;
    }
    std::string keptFits() const { return drive.bytes("interpretations.csv"); }

    TemporaryFolder drive;
    TemporaryFolder work;
    TemporaryFolder settings;
};

std::string quoted(const std::vector<std::string>& words) {
    std::string command;
    for (const std::string& word : words) {
        command += "'" + word + "' ";
    }
    return command;
}

// Runs the program headless on the key script, its dumps into the work folder; the status.
int runHeadless(const Program& program, const std::string& keys) {
    program.work.put("keys.txt", keys);
    const std::string command =
        "cd '" + program.work.path().string() + "' && XDG_CONFIG_HOME='" +
        program.settings.path().string() + "' " +
        quoted(program.words({"--frontend", "headless", "--keys", "keys.txt", "--dump-dir", "."})) +
        ">/dev/null 2>&1";
    return WEXITSTATUS(std::system(command.c_str()));
}

TEST(MouseSession, ClicksNamedInAKeyScriptChooseTheFitThatKKeeps) {
    Program program;
    std::string keys = "Z4D{Enter}";
    const std::vector<PixelPoint> pixels = pointPixels();
    for (const Click& click : CLICKS) {
        const PixelPoint at = pixels[static_cast<std::size_t>(click.line)];
        keys += "{" + std::string(click.name) + " " + std::to_string(at.x) + " " +
                std::to_string(at.y) + "}";
    }
    ASSERT_EQ(runHeadless(program, keys + "k{Esc}qy"), 0);
    EXPECT_NE(program.keptFits().find(KEPT_FIT), std::string::npos) << program.keptFits();
}

TEST(MouseSession, TheScreensBesideThePlotsPassOverTheMouse) {
    // Through the menu, the chooser of the diagram (on a drive without specimens), the
    // directory and configuration screens, a declined quit and the quit, a dump after every
    // key; with the mouse used before each key every dump is the same.
    const std::vector<std::string> path = {"z",       "{Enter}", "q", "{Enter}", "d",
                                           "{Enter}", "{Enter}", "c", "{Enter}", "{Enter}",
                                           "q",       "n",       "q", "y"};
    const std::string mouse =
        "{Click 320 240}{ShiftClick 8 470}{RightClick 600 30}{WheelUp}"
        "{WheelDown}";
    Program plain(false);
    Program used(false);
    std::string plainKeys;
    std::string usedKeys;
    for (const std::string& key : path) {
        plainKeys += key + "{Snap}";
        usedKeys += mouse + key + "{Snap}";
    }
    const int status = runHeadless(plain, plainKeys);
    ASSERT_EQ(runHeadless(used, usedKeys), status);
    for (std::size_t dump = 1; dump <= path.size(); ++dump) {
        const std::string name = (dump < 10 ? "00" : "0") + std::to_string(dump) + ".txt";
        ASSERT_FALSE(plain.work.bytes(name).empty()) << name;
        EXPECT_EQ(used.work.bytes(name), plain.work.bytes(name)) << name;
    }
}

// The program in a pseudo-terminal of 80 x 25 with its plots in block symbols.
class ProgramInTerminal {
  public:
    ProgramInTerminal() {
        const std::vector<std::string> words =
            program_.words({"--frontend", "terminal", "--graphics", "symbols"});
        const std::string config = "XDG_CONFIG_HOME=" + program_.settings.path().string();
        child_ = fork();
        if (child_ == 0) {
            setsid();
            ioctl(pty_.fd(), TIOCSCTTY, 0);
            dup2(pty_.fd(), STDIN_FILENO);
            dup2(pty_.fd(), STDOUT_FILENO);
            dup2(pty_.fd(), STDERR_FILENO);
            std::vector<char*> argv;
            for (const std::string& word : words) {
                argv.push_back(const_cast<char*>(word.c_str()));
            }
            argv.push_back(nullptr);
            const char* environment[] = {"TERM=xterm-256color", "COLORTERM=truecolor",
                                         "LANG=C.UTF-8", config.c_str(), nullptr};
            execve(words[0].c_str(), argv.data(), const_cast<char* const*>(environment));
            _exit(127);
        }
    }
    ~ProgramInTerminal() {
        if (child_ > 0 && !ended_) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
    }
    ProgramInTerminal(const ProgramInTerminal&) = delete;
    ProgramInTerminal& operator=(const ProgramInTerminal&) = delete;

    void type(std::string_view bytes) { pty_.type(bytes); }
    // What the program wrote since the last call, up to where `until` appears.
    std::string output(std::string_view until) {
        written_ += pty_.output(until);
        const std::size_t at = written_.find(until);
        if (at == std::string::npos) {
            return std::exchange(written_, {});
        }
        std::string upTo = written_.substr(0, at + until.size());
        written_.erase(0, at + until.size());
        return upTo;
    }
    // Reads what the program writes until the interpretation file holds the text.
    bool waitForKeptFit(std::string_view text) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (program_.keptFits().find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            written_ += pty_.output();
        }
        return true;
    }
    // Waits for the end: the exit status, or the signal as 128 + its number.
    int wait() {
        int status = 0;
        for (int tries = 0; tries < 1000 && waitpid(child_, &status, WNOHANG) == 0; ++tries) {
            written_ += pty_.output();
        }
        ended_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    pid_t pid() const { return child_; }
    std::string keptFits() const { return program_.keptFits(); }

  private:
    terminal_test::PseudoTerminal pty_;
    Program program_;
    pid_t child_ = -1;
    bool ended_ = false;
    std::string written_;
};

// The SGR report of a press at the cell that shows the pixel: 80 x 25 cells of 8 x 19.2 pixels.
std::string report(int button, PixelPoint pixel) {
    const int column = pixel.x / 8 + 1;
    const int row = pixel.y * 25 / 480 + 1;
    return "\x1b[<" + std::to_string(button) + ";" + std::to_string(column) + ";" +
           std::to_string(row) + "M";
}

TEST(MouseSession, TerminalMouseReportsChooseTheFitOnlyWhileThePlotAsksForThem) {
    ProgramInTerminal terminal;
    terminal.type("Z4D\r");
    const std::string beforePlot = terminal.output(REPORT_MOUSE);
    ASSERT_NE(beforePlot.find(REPORT_MOUSE), std::string::npos) << "no mouse asked for";
    const std::vector<PixelPoint> pixels = pointPixels();
    std::string reports;
    for (const Click& click : CLICKS) {
        reports += report(click.sgrButton, pixels[static_cast<std::size_t>(click.line)]);
        reports += "\x1b[<" + std::to_string(click.sgrButton) + ";1;1m";  // its release
    }
    // The reports cut in two, as a terminal may send them.
    terminal.type(reports.substr(0, 7));
    terminal.type(reports.substr(7) + "k");
    ASSERT_TRUE(terminal.waitForKeptFit(KEPT_FIT)) << terminal.keptFits();

    terminal.type("\x1b");
    EXPECT_NE(terminal.output(STOP_MOUSE).find(STOP_MOUSE), std::string::npos)
        << "the mouse still reported after leaving the plot";
    // Back in the menu a report is no key: q and y still quit.
    terminal.type(report(0, pixels[1]) + "qy");
    const std::string rest = terminal.output(GIVE_BACK_SCREEN);
    EXPECT_EQ(rest.find(REPORT_MOUSE), std::string::npos);
    EXPECT_NE(rest.find(GIVE_BACK_SCREEN), std::string::npos);
    EXPECT_EQ(terminal.wait(), 0);
}

TEST(MouseSession, TheTerminalIsGivenBackWithoutMouseReportsWhenTheProgramEndsInAPlot) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        ProgramInTerminal terminal;
        terminal.type("Z4D\r");
        ASSERT_NE(terminal.output(REPORT_MOUSE).find(REPORT_MOUSE), std::string::npos);
        kill(terminal.pid(), signal);
        const std::string last = terminal.output(GIVE_BACK_SCREEN);
        const std::size_t stopped = last.find(STOP_MOUSE);
        ASSERT_NE(stopped, std::string::npos) << "signal " << signal;
        EXPECT_LT(stopped, last.find(GIVE_BACK_SCREEN)) << "signal " << signal;
        EXPECT_EQ(terminal.wait(), 128 + signal);
    }
}

}  // namespace
