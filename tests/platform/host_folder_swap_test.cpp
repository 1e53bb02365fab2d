// The temporaries a killed export leaves beside its folder: only those of processes that no
// longer run, and only what the program itself makes there, are cleared.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/host_folder_swap.h"
#include "support/temporary_folder.h"

namespace {

// The number of a process that has ended.
pid_t endedProcess() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return child;
}

TEST(HostFolderSwap, OnlyTheTemporariesOfEndedProcessesAreCleared) {
    const testing_support::TemporaryFolder folder;
    const std::string dead = std::to_string(endedProcess());
    const std::string alive = std::to_string(getpid());
    struct Case {
        std::string name;
        bool cleared;
    };
    const Case cases[] = {
        {".out.~" + dead + "-1/a.pmd", true},       // a killed export's new or old folder
        {".out.~" + dead + "-2", true},             // a killed write of the file OUT
        {".out.~" + dead + "-3-old/b.pmd", true},   // the old folder moved aside
        {".out.~" + dead + "-4/sub/c.pmd", false},  // a folder in it is no file of ours
        {".out.~" + alive + "-1/a.pmd", false},     // an export still running
        {".out.~x-1", false},
        {".out.note", false},
        {".other.~" + dead + "-1", false},
        {"out/a.pmd", false},
    };
    for (const Case& c : cases) {
        folder.put(c.name, "bytes");
    }
    platform::removeStaleTemporaries(folder.path().string(), "out");
    for (const Case& c : cases) {
        EXPECT_EQ(folder.has(c.name), !c.cleared) << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / (".out.~" + dead + "-1")));
}

}  // namespace
