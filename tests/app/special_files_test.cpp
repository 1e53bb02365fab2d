// A FIFO, a device or an endless file in the place of any file a command or the start reads:
// refused at once with its name, never waited on and never read for ever.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "command_run.h"
#include "simulated_site.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t KIB = 1024, MIB = 1024 * KIB;

// What stands in the place of the file.
enum class Stand { Fifo, Device, TooLarge };

// A folder of two specimens with kept fits, a key script, a replay file and a metadata file,
// and `place` made a FIFO, a link to /dev/zero or a file a byte beyond the bound.
void prepare(const testing_support::TemporaryFolder& folder, const std::string& place, Stand stand,
             std::size_t bound) {
    for (const char* name : {"1A", "1B"}) {
        app_tests::writePmdFile(folder.path(),
                                app_tests::measuredSpecimen(1, name, 30, -20, 300, 12.5f));
        app_tests::runCommand(folder.path(),
                              std::string("fit ") + name + ".pmd --from T300 --to T580 --save");
    }
    folder.put("keys.txt", "q{Enter}");
    folder.put("replay.txt", "2.0E-6 1.0E-6\n");
    folder.put("meta.txt", "location = Ural\n");
    const fs::path file = folder.path() / place;
    fs::create_directories(file.parent_path());
    fs::remove(file);
    switch (stand) {
        case Stand::Fifo:
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0) << file;
            break;
        case Stand::Device:
            fs::create_symlink("/dev/zero", file);
            break;
        case Stand::TooLarge:
            folder.put(fs::relative(file, folder.path()).string(), "");
            fs::resize_file(file, bound + 1);
            break;
    }
}

TEST(SpecialFiles, EveryReaderRefusesThemAtOnceNamingTheFile) {
    constexpr int UNUSABLE_ARGUMENTS = 2, UNUSABLE_INPUT = 3;
    const std::string settings = "no-settings/jr4lab/jr4lab.conf";
    const std::string start = "--frontend headless --keys keys.txt --sound none";
    struct Case {
        std::string place;
        std::size_t bound;
        std::string arguments;
        int status;
    };
    const Case cases[] = {
        {"f.pmd", 64 * MIB, "fit f.pmd --from '#1' --to '#3'", UNUSABLE_INPUT},
        {"interpretations.csv", 64 * MIB, "mean 1A.pmd", UNUSABLE_INPUT},
        {"f.pmd", 64 * MIB, "mean 1A.pmd f.pmd", UNUSABLE_INPUT},
        {"interpretations.csv", 64 * MIB, "mean --dir .", UNUSABLE_INPUT},
        {"f.pmd", 64 * MIB, "export csv f.pmd -o out.csv", UNUSABLE_INPUT},
        {"interpretations.csv", 64 * MIB, "export puffinplot --dir . -o out.ppl", UNUSABLE_INPUT},
        {"meta.txt", 64 * KIB, "export magic --dir . -o magic --meta meta.txt", UNUSABLE_ARGUMENTS},
        {"f.pmd", 64 * MIB, "plot zijderveld f.pmd -o z.svg", UNUSABLE_INPUT},
        {"interpretations.csv", 64 * MIB, "plot site --dir . -o s.svg", UNUSABLE_INPUT},
        {"replay.txt", 16 * MIB, "probe --instrument replay:replay.txt --count 1", UNUSABLE_INPUT},
        {settings, 64 * KIB, "probe --count 1", UNUSABLE_ARGUMENTS},
        {settings, 64 * KIB, start, UNUSABLE_ARGUMENTS},
        {"replay.txt", 16 * MIB, start + " --instrument replay:replay.txt", UNUSABLE_ARGUMENTS},
        {"keys.txt", 64 * MIB, start, UNUSABLE_ARGUMENTS},
    };
    struct Standing {
        Stand stand;
        const char* name;
        const char* reason;  // what the message says of it
    };
    const Standing standings[] = {{Stand::Fifo, "a FIFO", "not a regular file"},
                                  {Stand::Device, "/dev/zero", "not a regular file"},
                                  {Stand::TooLarge, "a byte beyond the bound", "larger than"}};
    for (const Case& c : cases) {
        for (const Standing& standing : standings) {
            const std::string what =
                std::string(standing.name) + " as " + c.place + ": jr4lab " + c.arguments;
            testing_support::TemporaryFolder folder;
            prepare(folder, c.place, standing.stand, c.bound);
            const app_tests::Ran ran = app_tests::runCommand(folder.path(), c.arguments);
            EXPECT_EQ(ran.status, c.status) << what << "\n" << ran.err;
            // The probe reports on its output, the rest on the error output.
            const std::string said = ran.err + ran.out;
            EXPECT_NE(said.find(fs::path(c.place).filename().string()), std::string::npos)
                << what << "\n"
                << said;
            EXPECT_NE(said.find(standing.reason), std::string::npos) << what << "\n" << said;
        }
    }
}

}  // namespace
