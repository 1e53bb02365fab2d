// Several programs at once on one folder, as a lab runs them: two measuring programs (one
// specimen measured by both, and others), two loops of `fit --save`, and the editor saving a
// specimen that another program is measuring. Afterwards every measured line, journal record
// and kept fit is there exactly once, no line is torn or made up, and every save that was not
// made said so on the screen. The same again on a slow disk, every write delayed as on a
// network share.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace {

using testing_support::TemporaryFolder;

constexpr int MEASUREMENTS = 40;  // by each measuring program
constexpr int SAVES = 30;         // tries of the editor
constexpr int FITS = 12;          // by each loop of fit --save

const std::string TITLES =
    "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n";
const std::string FIT_LINES =
    "T100  1.27E-05  1.27E-05  6.37E-06  2.39E+00  45.0  19.5  45.0  19.5  0.0 \r\n"
    "T200  9.00E-06  8.50E-06  4.20E-06  1.60E+00  43.3  19.0  43.3  19.0  0.0 \r\n"
    "T300  5.00E-06  4.40E-06  2.00E-06  8.60E-01  41.3  16.9  41.3  16.9  0.0 \r\n";

std::string header(const std::string& name) {
    return "SITE\r\n" + name + std::string(10 - name.size(), ' ') +
           "a=  0.0   b=   0.0  s=  0.0   d=  0.0   v= 8.0E-6m3  12-22-2026 09:30\r\n" + TITLES;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The specimen the second measuring program measures at its k-th measurement: every other
// one the specimen the first one measures too, every fifth the one the editor saves (so that
// it stays on one page of the editor's line table), the others its own.
std::string secondSpecimen(int k) {
    return k % 5 == 0 ? "4A" : k % 2 == 1 ? "1A" : "2A";
}

// Keys of a measuring program: M and the folder once, then for each measurement the specimen,
// the step, four positions, accepted, written with a comment that names it ("A017").
std::string measuringKeys(char program) {
    std::string keys = "M{Enter}{Enter}{Enter}";
    for (int k = 1; k <= MEASUREMENTS; ++k) {
        const std::string specimen = program == 'A' ? "1A" : secondSpecimen(k);
        char tag[8];
        std::snprintf(tag, sizeof tag, "%c%03d", program, k);
        keys += (k == 1 ? "" : "M") + specimen + "{Enter}T" + std::to_string(100 + k) +
                "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}" + tag + "{Enter}";
    }
    return keys;
}

// Keys of the editor: specimen 4A chosen, its remark changed, saved; a dump right after, and N
// for the question that a refused save asks again (the menu takes no N).
std::string editorKeys() {
    std::string keys = "E{Enter}{Enter}";
    for (int k = 1; k <= SAVES; ++k) {
        keys += (k == 1 ? "" : "E") + std::string("4A{Enter}ymR") + std::to_string(k) +
                "{Enter}r0{Enter}{Enter}{Snap}n";
    }
    return keys;
}

class SharedFolder {
  public:
    explicit SharedFolder(bool slowDisk) {
        for (const char* name : {"1A", "2A", "4A"}) {
            folder_.put(std::string(name) + ".pmd", header(name));
        }
        for (const char* name : {"3A", "5A"}) {
            folder_.put(std::string(name) + ".pmd", header(name) + FIT_LINES);
        }
        std::string readings;
        for (int k = 0; k < 4 * MEASUREMENTS; ++k) {
            readings += "2.0E-6 1.0E-6\n";
        }
        scripts_.put("readings", readings);
        scripts_.put("keys-A", measuringKeys('A'));
        scripts_.put("keys-B", measuringKeys('B'));
        scripts_.put("keys-E", editorKeys());
        // The settings of no tester; the slow disk under the program only, not under the shell.
        environment_ = "XDG_CONFIG_HOME=" + (scripts_.path() / "no-settings").string() + " ";
        if (slowDisk) {
            environment_ += std::string("LD_PRELOAD=") + JR4LAB_SLOW_WRITE +
                            " ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0 ";
        }
    }

    // Starts the program with these arguments in the folder, or a shell loop around it.
    void start(const std::string& name, const std::string& command) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const std::string line = "cd " + folder_.path().string() + " && { " + command +
                                     "; } >" + (scripts_.path() / (name + ".out")).string() +
                                     " 2>&1";
            execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        running_[pid] = name;
    }

    std::string program(const std::string& arguments) const {
        return environment_ + "timeout 300 " + JR4LAB_BINARY + " " + arguments;
    }

    std::string headless(const std::string& keys, const std::string& dumps) const {
        return program("--frontend headless --instrument replay:" + script("readings") +
                       " --keys " + script(keys) + " --dump-dir " + script(dumps) +
                       " --clock 2026-12-22T09:30 --sound none");
    }

    // The exit status of each program by its name.
    std::map<std::string, int> wait() {
        std::map<std::string, int> statuses;
        for (const auto& [pid, name] : running_) {
            int status = 0;
            waitpid(pid, &status, 0);
            statuses[name] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        running_.clear();
        return statuses;
    }

    std::string script(const std::string& name) const { return (scripts_.path() / name).string(); }
    std::string output(const std::string& name) const { return fileBytes(script(name + ".out")); }
    std::string file(const std::string& name) const { return folder_.bytes(name); }

  private:
    TemporaryFolder folder_;
    TemporaryFolder scripts_;
    std::string environment_;
    std::map<pid_t, std::string> running_;
};

// The journal's records of one kind, each whole; a torn one fails the test.
std::vector<std::string> records(const std::vector<std::string>& journal, const std::string& kind) {
    std::vector<std::string> found;
    for (const std::string& record : journal) {
        EXPECT_TRUE(record.starts_with("{\"record\":\"") && record.ends_with("}")) << record;
        if (record.starts_with("{\"record\":\"" + kind + "\"")) {
            found.push_back(record);
        }
    }
    return found;
}

// The measured lines the journal says were written to the file of `specimen`, in UTF-8.
std::vector<std::string> writtenLines(const std::vector<std::string>& written,
                                      const std::string& specimen) {
    std::vector<std::string> lines;
    const std::string file = "\"file\":\"C:\\\\" + specimen + ".pmd\",\"line\":\"";
    for (const std::string& record : written) {
        const std::size_t at = record.find(file);
        if (at != std::string::npos) {
            const std::size_t start = at + file.size();
            lines.push_back(record.substr(start, record.find('"', start) - start));
        }
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The measured lines of a specimen's file, sorted.
std::vector<std::string> measuredLines(const std::string& bytes) {
    std::vector<std::string> lines = linesOf(bytes);
    lines.erase(lines.begin(), lines.begin() + std::min<std::size_t>(lines.size(), 3));
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Whether the editor's dump shows a refused save: the question asked again, right under the
// message and its reason. Otherwise the save was made and the menu is back.
bool showsRefusal(const std::string& dump) {
    const std::vector<std::string> rows = linesOf(dump);
    int cursorRow = 0;
    int cursorColumn = 0;
    std::sscanf(rows.back().c_str(), "cursor %d %d", &cursorRow, &cursorColumn);
    if (cursorRow < 3 || !rows[cursorRow - 1].starts_with("     Записать [Y/N]")) {
        return false;
    }
    EXPECT_TRUE(rows[cursorRow - 3].starts_with(
        "         ФАЙЛ C:\\4A.pmd ИЗМЕНЕН ДРУГОЙ ПРОГРАММОЙ: НЕ ЗАПИСАН !!!"))
        << dump;
    EXPECT_TRUE(rows[cursorRow - 2].starts_with(
        "         ПРАВКА ОСТАЛАСЬ В ПАМЯТИ; ВЫБЕРИТЕ ОБРАЗЕЦ ЗАНОВО"))
        << dump;
    return true;
}

void runEveryoneAtOnce(bool slowDisk) {
    SharedFolder shared(slowDisk);
    shared.start("measuring-A", shared.headless("keys-A", "dumps-A"));
    shared.start("measuring-B", shared.headless("keys-B", "dumps-B"));
    shared.start("editor", shared.headless("keys-E", "dumps-E"));
    std::string fits;
    for (const char* specimen : {"3A", "5A"}) {
        fits += std::string("(for k in $(seq ") + std::to_string(FITS) + "); do " +
                shared.program(std::string("fit ") + specimen +
                               ".pmd --from T100 --to T300 --save --component C$k") +
                " || echo FAILED; done) & ";
    }
    shared.start("fits", fits + "wait");

    // Each headless program ends with its key script (3); the fits all kept.
    const std::map<std::string, int> statuses = shared.wait();
    for (const auto& [name, status] : statuses) {
        EXPECT_EQ(status, name == "fits" ? 0 : 3) << name << "\n" << shared.output(name);
    }
    EXPECT_EQ(shared.output("fits").find("FAILED"), std::string::npos) << shared.output("fits");

    const std::vector<std::string> journal = linesOf(shared.file("jr4lab-journal.jsonl"));
    EXPECT_EQ(records(journal, "measurement").size(), 2u * MEASUREMENTS);
    const std::vector<std::string> written = records(journal, "written");
    EXPECT_EQ(written.size(), 2u * MEASUREMENTS);
    // Every line in its file once, and nothing else there: no line lost, torn or doubled.
    int measured = 0;
    for (const char* specimen : {"1A", "2A", "4A"}) {
        const std::vector<std::string> lines =
            measuredLines(shared.file(std::string(specimen) + ".pmd"));
        EXPECT_EQ(lines, writtenLines(written, specimen)) << specimen;
        measured += static_cast<int>(lines.size());
    }
    EXPECT_EQ(measured, 2 * MEASUREMENTS);

    // Each save made or refused on the screen, never lost without a word.
    int refused = 0;
    for (int k = 1; k <= SAVES; ++k) {
        char dump[16];
        std::snprintf(dump, sizeof dump, "/%03d.txt", k);
        refused += showsRefusal(fileBytes(shared.script("dumps-E") + dump)) ? 1 : 0;
    }
    EXPECT_EQ(refused + static_cast<int>(records(journal, "rewrite").size()), SAVES);

    // Every fit kept once, whichever program kept it first.
    const std::vector<std::string> rows = linesOf(shared.file("interpretations.csv"));
    ASSERT_FALSE(rows.empty());
    std::vector<std::string> kept;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        kept.push_back(rows[i].substr(0, rows[i].find(",line,")));
    }
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected;
    for (const char* specimen : {"3A", "5A"}) {
        for (int k = 1; k <= FITS; ++k) {
            expected.push_back(std::string(specimen) + ",C" + std::to_string(k));
        }
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
}

TEST(SharedFolder, ProgramsAtOnceLoseNothing) {
    runEveryoneAtOnce(false);
}

TEST(SharedFolder, ProgramsAtOnceOnASlowDiskLoseNothing) {
    runEveryoneAtOnce(true);
}

}  // namespace
