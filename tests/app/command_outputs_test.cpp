// Where jr4lab export and plot may write with -o: never over an input, a PMD file, the
// interpretation file or the journal, over a folder only when it holds their own earlier
// output, and nothing at all when the command refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "command_run.h"
#include "simulated_site.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// Starts with a space because it is appended straight after an output name; the inner quotes keep
// Sediment Layer one argument when the shell splits the line.
constexpr const char* MAGIC_OPTIONS =
    " --location Ural --location-type Outcrop --lat 55.5 --lon 60.25 --age 380 --age-unit Ma"
    " --lithology Sandstone --geologic-class Sedimentary --geologic-type \"Sediment Layer\"";

// GoogleTest builds a new fixture object for each test, so files made by one test are not seen by
// another.
class CommandOutputs : public ::testing::Test {
  protected:
    CommandOutputs() {
        app_tests::writePmdFile(folder.path(),
                                app_tests::measuredSpecimen(1, "7A", 30, -20, 300, 12.5f));
        app_tests::writePmdFile(folder.path(),
                                app_tests::measuredSpecimen(2, "7B", 75, -40, 300, 12.5f));
        // Runs only after 7A.pmd is written, since the command reads it.
        run("fit 7A.pmd --from T300 --to T580 --save");
        folder.put("jr4lab-journal.jsonl", "{\"record\":\"measurement\"}\n");
        folder.put("ural.meta", "location = Ural\n");
        // A file no export writes, which is what makes notes a folder that may not be replaced.
        folder.put("notes/todo.txt", "measure 7C\n");
    }
    // The two capture files are removed again before this returns, so they do not show up in
    // everything().
    app_tests::Ran run(const std::string& arguments) const {
        return app_tests::runCommand(folder.path(), arguments);
    }
    // Every file below the folder (hidden ones too) with its bytes.
    std::map<std::string, std::string> everything() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            const std::string name = fs::relative(entry.path(), folder.path()).string();
            // Folders are entered with empty content, so even a new empty folder makes two
            // snapshots differ. fs::relative resolves links: a link to an existing file is entered
            // under its target's name, and would appear under its own name once replaced by a
            // regular file.
            files[name] = entry.is_regular_file() ? app_tests::fileBytes(entry.path()) : "";
        }
        return files;
    }

    testing_support::TemporaryFolder folder;
};

TEST_F(CommandOutputs, AnOutputThatWouldReplaceWhatTheLabKeepsIsRefused) {
    // The hard links are the same file as 7A.pmd under a name that does not end in .pmd, so the
    // refusal expected for them has to come from comparing files, not names.
    fs::create_hard_link(folder.path() / "7A.pmd", folder.path() / "hard.csv");
    fs::create_hard_link(folder.path() / "7A.pmd", folder.path() / "hard.png");
    // The target is relative to the link's own folder. The message expected for soft.csv speaks of
    // the interpretation file, so the link has to be followed.
    fs::create_symlink("interpretations.csv", folder.path() / "soft.csv");
    fs::create_symlink("notes", folder.path() / "linked");
    struct Case {
        std::string arguments;
        const char* message;
    };
    const Case cases[] = {
        {"export pmd-compat --dir . -o .",
         ".: is a folder this command reads; name another output folder"},
        {std::string("export magic 7A.pmd -o .") + MAGIC_OPTIONS,
         ".: is a folder this command reads; name another output folder"},
        {"export csv 7A.pmd -o 7A.pmd",
         "7A.pmd: an output is never a PMD file; name another output"},
        {"export csv 7A.pmd -o 7B.PMD",
         "7B.PMD: an output is never a PMD file; name another output"},
        {"export csv 7A.pmd -o 7A.Kly",
         "7A.Kly: an output is never a KLY file; name another output"},
        {"export csv --dir . -o interpretations.csv",
         "interpretations.csv: an output is never the interpretation file; name another output"},
        {"export puffinplot --dir . -o Jr4lab-Journal.jsonl",
         "Jr4lab-Journal.jsonl: an output is never the journal; name another output"},
        {"export paleomag-csv 7A.pmd -o soft.csv",
         "soft.csv: an output is never the interpretation file; name another output"},
        {"export csv 7A.pmd -o hard.csv",
         "hard.csv: is an input of this command; name another output"},
        {"export csv 7A.pmd --meta ural.meta -o ural.meta",
         "ural.meta: is an input of this command; name another output"},
        {"export pmd-compat 7A.pmd -o notes",
         "notes: holds todo.txt, which this command does not write; name a new or empty folder"},
        {"export pmd-compat 7A.pmd -o notes/",
         "notes/: holds todo.txt, which this command does not write; name a new or empty folder"},
        {"export pmd-compat --dir notes -o notes",
         "notes: is a folder this command reads; name another output folder"},
        {"export pmd-compat 7A.pmd -o linked",
         "linked: is a symbolic link; name the folder itself"},
        {"export magic --dir . -o interpretations.csv",
         "interpretations.csv: an output is never the interpretation file; name another output"},
        {"plot zijderveld 7A.pmd -o hard.png",
         "hard.png: is an input of this command; name another output"},
        {"export csv 7A.pmd -o \"\"", "-o names no file"},
    };
    // Taken after the links are made, so that they belong to the state the refusals must preserve.
    const auto before = everything();
    for (const Case& c : cases) {
        const app_tests::Ran ran = run(c.arguments);
        EXPECT_EQ(ran.status, 2) << c.arguments;
        // The whole error output is compared, so an extra line fails too. The prefix follows the
        // first word of the arguments: "plot zijderveld ..." expects "jr4lab plot: ".
        EXPECT_EQ(ran.err, (c.arguments.starts_with("plot") ? "jr4lab plot: " : "jr4lab export: ") +
                               std::string(c.message) + "\n")
            << c.arguments;
    }
    EXPECT_EQ(everything(), before);
}

TEST_F(CommandOutputs, AFolderIsReplacedWholeAndNothingIsMadeWhenTheExportRefuses) {
    // The export's own earlier folder gives way to the new one: the file of a specimen no
    // longer exported is gone with it, and nothing hidden is left beside it.
    ASSERT_EQ(run("export pmd-compat 7A.pmd 7B.pmd -o compat").status, 0);
    ASSERT_EQ(run("export pmd-compat 7B.pmd -o compat/").status, 0);
    EXPECT_FALSE(folder.has("compat/7A.pmd"));
    EXPECT_TRUE(folder.has("compat/7B.pmd"));
    // Neither exports nor exports/2026 exists yet, so the command has to make the parents as well.
    ASSERT_EQ(run("export pmd-compat 7B.pmd -o exports/2026/compat").status, 0);
    EXPECT_TRUE(folder.has("exports/2026/compat/7B.pmd"));
    ASSERT_EQ(run(std::string("export magic --dir . -o magic") + MAGIC_OPTIONS).status, 0);
    // A table's temporary that a killed export of an earlier version left in the folder.
    folder.put("magic/.sites.txt.~999999999-1", "tab\tsi");
    ASSERT_EQ(run(std::string("export magic 7A.pmd -o magic") + MAGIC_OPTIONS).status, 0);
    EXPECT_FALSE(folder.has("magic/.sites.txt.~999999999-1"));
    EXPECT_EQ(app_tests::fileBytes(folder.path() / "magic/specimens.txt").find("7B"),
              std::string::npos);
    // A specimen the variant cannot hold, alone.
    app_tests::writePmdFile(folder.path(),
                            app_tests::measuredSpecimen(9, "8A", 0, -100, 300, 12.5f));
    const auto before = everything();
    // The first case lacks the options in MAGIC_OPTIONS. The last one aims at the compat folder
    // made above, which must keep its 7B.pmd when the new export fails.
    for (const char* arguments : {"export magic 7A.pmd -o m", "export pmd-compat 8A.pmd -o m",
                                  "export pmd-compat 8A.pmd -o compat"}) {
        EXPECT_EQ(run(arguments).status, 3) << arguments;
    }
    EXPECT_EQ(everything(), before);
    // Two specimens of one number: the second would take the first one's file.
    fs::copy(folder.path() / "7A.pmd", folder.path() / "notes/7a.pmd");
    const app_tests::Ran twice = run("export pmd-compat 7A.pmd notes/7a.pmd -o twice");
    // Status 3 does not mean an empty result here: the first specimen is still written, and only
    // the second is turned away.
    EXPECT_EQ(twice.status, 3);
    EXPECT_EQ(twice.err, "jr4lab export: 7A: a second specimen of this number; not written\n");
    EXPECT_TRUE(folder.has("twice/7A.pmd"));
}

}  // namespace
