// Exports to a folder. One killed at random moments while it replaces an earlier one: after
// every kill the folder is the old export or the new one, whole, and the next export clears
// what the killed one left beside it. Two racing to make one new folder: the
// folder is one of them whole, and the other says that another program made it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/host_text.h"
#include "specimens/pmd_layout.h"
#include "support/temporary_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Kills in one run of the tests; a longer run repeats the test (--gtest_repeat).
constexpr int KILLS = 40;
constexpr int SPECIMENS = 150;

using FolderBytes = std::map<std::string, std::string>;

FolderBytes bytesOf(const fs::path& folder) {
    FolderBytes files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

// A folder of specimens; the two sets differ in their remark and in some of their names.
void writeSpecimens(const fs::path& folder, const std::string& remark, int firstNumber) {
    fs::create_directory(folder);
    for (int n = firstNumber; n < firstNumber + SPECIMENS; ++n) {
        specimens::Specimen specimen;
        specimen.header = {"S" + std::to_string(n), remark, 30, -20, 300, 12.5f, 8.0e-6f};
        for (int step = 0; step < 12; ++step) {
            specimen.lines.push_back({"T" + std::to_string(100 + 40 * step),
                                      1.0e-5f / static_cast<float>(1 + step), 2.0e-6f, -3.0e-6f,
                                      1.3f, 11.3f, -16.2f, 10.1f, -4.5f, 2.5f, ""});
        }
        std::ofstream(folder / (specimen.header.name + ".pmd"), std::ios::binary)
            << platform::joinTextLines(
                   specimens::pmdFileLines(specimen, {2026, 12, 24, 10, 0}, true));
    }
}

// The export's messages go to `messages` when one is named. With a `gate`, the export waits
// until a line is written to it, so that two can be let go at one moment.
pid_t startExport(const fs::path& from, const fs::path& to, const fs::path& messages = {},
                  int gate = -1) {
    std::vector<std::string> words = {JR4LAB_BINARY, "export", "pmd-compat", "--dir",
                                      from.string(), "-o",     to.string()};
    if (gate >= 0) {
        words.insert(words.begin(), {"/bin/sh", "-c", "read go && exec \"$0\" \"$@\""});
    }
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!messages.empty()) {
        posix_spawn_file_actions_addopen(&actions, 2, messages.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    if (gate >= 0) {
        posix_spawn_file_actions_adddup2(&actions, gate, 0);
    }
    pid_t child = -1;
    posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

int finish(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> hiddenEntries(const fs::path& folder) {
    std::vector<std::string> hidden;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with('.')) {
            hidden.push_back(fs::relative(entry.path(), folder).string());
        }
    }
    return hidden;
}

TEST(KilledExport, EveryKillLeavesTheOldFolderOrTheNewOneWhole) {
    const testing_support::TemporaryFolder root;
    const fs::path old = root.path() / "old", fresh = root.path() / "new",
                   out = root.path() / "out";
    writeSpecimens(old, "OLD", 1);
    writeSpecimens(fresh, "NEW", 31);
    ASSERT_EQ(finish(startExport(fresh, out)), 0);
    const FolderBytes newExport = bytesOf(out);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(finish(startExport(old, out)), 0);
    const auto run = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    const FolderBytes oldExport = bytesOf(out);
    ASSERT_NE(oldExport, newExport);

    std::mt19937 random(GTEST_FLAG_GET(random_seed));
    int oldFound = 0, newFound = 0, leftBehind = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        // Over the old export or the new one, whichever the last kill left.
        const pid_t child = startExport(kill % 2 == 0 ? fresh : old, out);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(
            random() % static_cast<std::uint32_t>(run.count() + run.count() / 4 + 1)));
        ::kill(child, SIGKILL);
        finish(child);
        const FolderBytes now = bytesOf(out);
        ASSERT_TRUE(now == oldExport || now == newExport)
            << "kill " << kill << ": " << now.size() << " files";
        ++(now == oldExport ? oldFound : newFound);
        leftBehind += hiddenEntries(root.path()).empty() ? 0 : 1;
    }
    // The next export that runs to its end leaves nothing hidden, whatever the kills left.
    ASSERT_EQ(finish(startExport(fresh, out)), 0);
    EXPECT_EQ(bytesOf(out), newExport);
    EXPECT_EQ(hiddenEntries(root.path()), std::vector<std::string>{});
    RecordProperty("oldFound", oldFound);
    RecordProperty("newFound", newFound);
    RecordProperty("killsLeavingTemporaries", leftBehind);
}

TEST(RacingExports, OneMakesTheNewFolderAndTheOtherSaysSo) {
    const testing_support::TemporaryFolder root;
    const fs::path first = root.path() / "first", second = root.path() / "second";
    writeSpecimens(first, "FIRST", 1);
    writeSpecimens(second, "SECOND", 31);
    const fs::path alone = root.path() / "alone";
    ASSERT_EQ(finish(startExport(first, alone)), 0);
    const FolderBytes firstExport = bytesOf(alone);
    ASSERT_EQ(finish(startExport(second, alone)), 0);
    const FolderBytes secondExport = bytesOf(alone);

    // Let go together, both nearly always find no folder before either has made one; they are
    // tried until one of them loses, at most ten times.
    const fs::path firstSays = root.path() / "first.txt", secondSays = root.path() / "second.txt";
    bool raced = false;
    for (int attempt = 0; attempt < 10 && !raced; ++attempt) {
        const fs::path out = root.path() / ("out" + std::to_string(attempt));
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        const pid_t one = startExport(first, out, firstSays, gate[0]);
        const pid_t other = startExport(second, out, secondSays, gate[0]);
        close(gate[0]);
        ASSERT_EQ(write(gate[1], "go\ngo\n", 6), 6);
        close(gate[1]);
        const int firstStatus = finish(one), secondStatus = finish(other);
        const FolderBytes now = bytesOf(out);
        ASSERT_TRUE(now == firstExport || now == secondExport) << now.size() << " files";
        const bool firstWon = now == firstExport;
        ASSERT_EQ(firstWon ? firstStatus : secondStatus, 0);
        const int loserStatus = firstWon ? secondStatus : firstStatus;
        std::ifstream said(firstWon ? secondSays : firstSays);
        const std::string loserSaid{std::istreambuf_iterator<char>(said), {}};
        raced = loserStatus != 0;
        if (raced) {
            EXPECT_EQ(loserStatus, 1);
            EXPECT_NE(loserSaid.find("made by another program while this export was written"),
                      std::string::npos)
                << loserSaid;
        }
    }
    EXPECT_TRUE(raced) << "ten exports in pairs, and no pair overlapped";
    EXPECT_EQ(hiddenEntries(root.path()), std::vector<std::string>{});
}

}  // namespace
