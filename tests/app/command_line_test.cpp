// The program as an operator or a script starts it: options, exit status and dump files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test has a folder of its own for key scripts, dumps and drives. run() leaves the output and
// the errors of the program there as out and err, and each run overwrites them, so read() and
// errors() tell of the latest run only.
class CommandLine : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number and the test's name keep tests that run at the same time apart.
        folder_ = fs::temp_directory_path() /
                  ("jr4lab-cli-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A test process that crashed never reached TearDown, and its folder could come back under
        // a reused process number.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path write(const std::string& name, const std::string& text) {
        // The stream is a temporary that ends with this statement, so the text is on disk before
        // the path is returned and a program is started on it. Binary mode keeps CR LF as given.
        std::ofstream(folder_ / name, std::ios::binary) << text;
        return folder_ / name;
    }

    // Runs the program with the arguments, after the launcher given; returns its exit status
    // (-1 when a signal ended it), keeps its error output.
    int run(const std::string& arguments, const std::string& launcher = "") {
        // Input comes from /dev/null, so a program that waits for a key cannot hang on the
        // tester's terminal. The launcher is put directly before the program and must end with a
        // blank.
        std::string command = launcher + std::string(JR4LAB_BINARY) + " " + arguments +
                              " </dev/null >" + (folder_ / "out").string() + " 2>" +
                              (folder_ / "err").string();
        int status = std::system(command.c_str());
        // WEXITSTATUS means something only after a normal exit, hence the check first.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::string errors() { return read(folder_ / "err"); }

    fs::path folder_;
};

TEST_F(CommandLine, UnusableOptionsGiveOneLineAndStatusTwo) {
    // Two of these are well formed but cannot be met: February has no 30th day, and headless
    // without --keys has nothing to play.
    const char* cases[] = {"--bogus",
                           "--frontend tty",
                           "--clock 2026-02-30T10:00",
                           "--frontend headless",
                           "--frontend headless --keys /no/such/file",
                           "--seed -1"};
    for (const char* arguments : cases) {
        EXPECT_EQ(run(arguments), 2) << arguments;
        std::string message = errors();
        EXPECT_TRUE(message.starts_with("jr4lab: ")) << arguments << ": " << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << arguments;
    }
}

TEST_F(CommandLine, TheWindowWithoutADisplaySaysSo) {
    // SDL_VIDEODRIVER is unset too, because it could choose a driver that needs no display, and
    // the window would then open after all.
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                          std::string(JR4LAB_BINARY) + " --frontend window --sound none" +
                          " </dev/null >/dev/null 2>" + (folder_ / "err").string();
    int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_TRUE(errors().starts_with("jr4lab: ")) << errors();
}

TEST_F(CommandLine, MalformedKeyScriptIsRefused) {
    fs::path keys = write("keys.txt", "q{Nope}");
    EXPECT_EQ(run("--frontend headless --keys " + keys.string()), 2);
    // The message must quote the faulty name, so that it can be found in a long script.
    EXPECT_NE(errors().find("{Nope}"), std::string::npos);
}

TEST_F(CommandLine, HelpAndVersion) {
    EXPECT_EQ(run("--help"), 0);
    EXPECT_NE(read(folder_ / "out").find("--frontend"), std::string::npos);
    EXPECT_EQ(run("--version"), 0);
    EXPECT_TRUE(read(folder_ / "out").starts_with("jr4lab "));
}

TEST_F(CommandLine, QuitGivesZeroAndKeysRunningOutGiveThreeWithAFinalDump) {
    fs::path quit = write("quit.txt", "q{Enter}");
    EXPECT_EQ(run("--frontend headless --keys " + quit.string()), 0);

    // Each {Snap} writes one dump and the end of the keys a third, numbered from 001. The dump
    // folder does not exist before the run.
    fs::path keys = write("keys.txt", "{Snap}c{Snap}");
    fs::path dumps = folder_ / "dumps";
    EXPECT_EQ(run("--frontend headless --keys " + keys.string() + " --dump-dir " + dumps.string()),
              3);
    EXPECT_TRUE(fs::exists(dumps / "001.txt"));
    EXPECT_TRUE(fs::exists(dumps / "002.txt"));
    EXPECT_TRUE(fs::exists(dumps / "003.txt"));  // the end of the run
    EXPECT_FALSE(fs::exists(dumps / "004.txt"));
}

TEST_F(CommandLine, StandardInputCanBeTheKeyScript) {
    // run() cannot be used here, as it takes the input from /dev/null. The status of a pipe is
    // that of its last command, so it is the program's and not printf's.
    std::string command = "printf 'q{Enter}' | " + std::string(JR4LAB_BINARY) +
                          " --frontend headless --keys - >/dev/null 2>&1";
    int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(CommandLine, DumpHoldsTextColoursAndCursor) {
    fs::path keys = write("keys.txt", "{Snap}");
    fs::path dumps = folder_ / "dumps";
    ASSERT_EQ(run("--frontend headless --keys " + keys.string() + " --dump-dir " + dumps.string()),
              3);
    std::istringstream dump(read(dumps / "001.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(dump, line);) {
        lines.push_back(line);
    }
    // 25 rows of text, the line --, 25 rows of colours and the cursor: 25 + 1 + 25 + 1 = 52.
    ASSERT_EQ(lines.size(), 52u);
    // substr counts bytes: И and З take two each in UTF-8 and the blank one, so three cells are 5
    // bytes.
    EXPECT_EQ(lines[3].substr(19, 5), "И З");
    EXPECT_EQ(lines[25], "--");
    EXPECT_EQ(lines[26 + 3].substr(19, 3), "ddd");
    EXPECT_EQ(lines[26 + 3].size(), 80u);
    EXPECT_EQ(lines[51], "cursor 19 75");
}

TEST_F(CommandLine, AWriteBeyondTheFileSizeLimitFailsLikeAFullDisk) {
    // A specimen file just under the limit; the measurement's line would cross it.
    std::string pmd =
        "\r\n"
        "12A       a= 10.0   b= -20.0  s= 30.0   d= 40.0   v= 8.0E-6m3  12-22-2026 09:30\r\n"
        "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n";
    const std::string line =
        "T100  4.00E-06  4.00E-06  0.00E+00  7.07E-01  45.0   0.0  45.0   0.0  2.0 \r\n";
    for (int count = 0; count < 500; ++count) {
        pmd += line;
    }
    fs::create_directories(folder_ / "c");
    std::ofstream(folder_ / "c" / "12A.pmd", std::ios::binary) << pmd;
    // M, cubes, drive and path, 12A, the step, four positions, accepted, written.
    fs::path keys = write("keys.txt",
                          "m{Enter}{Enter}{Enter}{Enter}T650{Enter}{Enter}{Enter}{Enter}{Enter}"
                          "{Enter}{Enter}{Enter}");
    fs::path dumps = folder_ / "dumps";
    // The limit is 20 bytes above the file's size: the old content fits, but one more line of over
    // 70 does not. Passing the limit also raises SIGXFSZ, which ends a process that has not
    // arranged otherwise; status 3 shows that the program lived on to the end of its keys.
    EXPECT_EQ(run("--frontend headless --sound none --keys " + keys.string() + " --dump-dir " +
                      dumps.string() + " --drive C=" + (folder_ / "c").string(),
                  "prlimit --fsize=" + std::to_string(pmd.size() + 20) + " "),
              3);
    // The script has no {Snap}, so 001 is the dump made at the end of the run, with the message
    // still on the screen.
    EXPECT_NE(read(dumps / "001.txt").find("ФАЙЛ C:\\12A.pmd НЕ ЗАПИСАН !!!"), std::string::npos)
        << read(dumps / "001.txt").substr(0, 2000);
    // The failed write must leave the earlier measurements byte for byte as they were.
    EXPECT_TRUE(read(folder_ / "c" / "12A.pmd") == pmd);  // not printed: 40 kB
    // Nor may a half-written file with a leading dot stay behind in the operator's folder.
    for (const auto& entry : fs::directory_iterator(folder_ / "c")) {
        EXPECT_FALSE(entry.path().filename().string().starts_with('.')) << entry.path();
    }
}

TEST_F(CommandLine, ADriveThatIsNoFolderStopsTheStart) {
    fs::path keys = write("keys.txt", "q{Enter}");
    fs::path file = write("file.txt", "");
    // One path does not exist and the other is a file; both are refused before any key is played,
    // with the option repeated as it was typed.
    for (const fs::path& folder : {folder_ / "missing", file}) {
        EXPECT_EQ(run("--keys " + keys.string() + " --drive A=" + folder.string()), 2) << folder;
        std::string message = errors();
        EXPECT_TRUE(message.starts_with("jr4lab: --drive A=" + folder.string() + ": ")) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
    EXPECT_EQ(run("--keys " + keys.string() + " --drive A=" + folder_.string()), 0);
}

}  // namespace
