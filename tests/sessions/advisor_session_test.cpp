// The step advisor as an operator uses it: a simulated specimen measured one step a run, NRM,
// T100 and T150 typed, then Enter at every step question, taking the step that the advisor
// proposed under the result before, until it says stop; the component it then calls isolated
// is the simulator's own characteristic direction. With the advisor off, the screens and the
// default step are those of the program without it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/vector3.h"
#include "platform/instrument/specimen_model.h"
#include "support/temporary_folder.h"

namespace {

using testing_support::TemporaryFolder;

constexpr std::uint64_t SEED = 7;
const std::string NAME = "21A";
// The lab's fixed thermal series has 14 steps from NRM to T680; the advisor must stop before.
constexpr int MOST_RUNS = 14;
const std::string WRITE_QUESTION = "    Записать это измерение [Y/N] ? ( По умолчанию - Y )";

class AdvisorSession : public ::testing::Test {
  protected:
    // The program with the session's own settings folder.
    std::string program() const {
        return "XDG_CONFIG_HOME=" + (work.path() / "config").string() + " " + JR4LAB_BINARY;
    }
    // The program once under the keys; its status.
    int run(const std::string& keys, const std::string& options = "") {
        work.put("keys", keys);
        std::filesystem::remove_all(work.path() / "dumps");
        const std::string command =
            program() + " --frontend headless --sound none --seed " + std::to_string(SEED) +
            " --clock 2026-12-24T10:00 --specimen-kind cubes --work-dir 'C:\\' --drive C=" +
            drive.path().string() + " --keys " + (work.path() / "keys").string() + " --dump-dir " +
            (work.path() / "dumps").string() + " " + options + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // F: the specimen's PMD and KLY files with these orientation values (the correction and
    // the volume as proposed), no duplicate; Q.
    int create(const std::string& orientation) {
        return run("F{Enter}{Enter}" + NAME + "{Enter}SIM{Enter}" + orientation +
                   "{Enter}{Enter}{Enter}{Enter}{Enter}Q{Enter}Q{Enter}");
    }
    // One measurement of the specimen after the step typed (empty: Enter), written without a
    // comment; the screen is kept at the write question.
    int measure(const std::string& typed, const std::string& options = "") {
        const std::string confirm = typed == "NRM" ? "{Enter}" : "";
        return run("M" + NAME + "{Enter}" + typed + "{Enter}" + confirm +
                       "{Enter}{Enter}{Enter}{Enter}{Enter}{Snap}{Enter}{Enter}Q{Enter}",
                   options);
    }
    // Row `row` (from 1) of the dump, without its trailing blanks.
    std::string row(int row) const {
        std::istringstream lines(work.bytes("dumps/001.txt"));
        std::string line;
        for (int r = 1; r <= row && std::getline(lines, line); ++r) {
        }
        return line.substr(0, line.find_last_not_of(' ') + 1);
    }
    // The advisor's row of the result screen; empty when there is none.
    std::string adviceRow() const {
        for (int r = 1; r <= 25; ++r) {
            if (row(r).starts_with("ОСТАТОК ")) {
                return row(r);
            }
        }
        return "";
    }
    // The step labels of the specimen's file, in order.
    std::vector<std::string> fileSteps() const {
        std::istringstream lines(drive.bytes(NAME + ".pmd"));
        std::string line;
        std::vector<std::string> steps;
        for (int n = 1; std::getline(lines, line); ++n) {
            if (n > 3) {
                steps.push_back(line.substr(0, line.find(' ')));
            }
        }
        return steps;
    }

    TemporaryFolder drive;
    TemporaryFolder work;
};

std::string commandOutput(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) {
            output.append(buffer, got);
        }
        pclose(pipe);
    }
    return output;
}

// The first number of that name in a JSON object: the last component's, for "dec" and "inc".
double member(const std::string& json, const std::string& key) {
    std::smatch match;
    if (!std::regex_search(json, match, std::regex("\"" + key + "\":([-0-9.eE+]+)"))) {
        return std::nan("");
    }
    return std::stod(match[1]);
}

TEST_F(AdvisorSession, EnterTakesTheProposedStepsUntilTheComponentIsIsolated) {
    // Components within a MAD of 2 degrees: with the default of 5 the run found from the last
    // step reaches back into the tail of the simulated overprint, a few degrees off the
    // characteristic direction (the study in the README says how often).
    work.put("config/jr4lab/jr4lab.conf", "advise-mad = 2\n");
    ASSERT_EQ(create("45{Enter}30{Enter}100{Enter}15"), 0);
    ASSERT_TRUE(drive.has(NAME + ".pmd"));
    for (const char* step : {"NRM", "T100"}) {
        ASSERT_EQ(measure(step), 0) << step;
        EXPECT_EQ(adviceRow(), "") << step << ": fewer than three lines";
    }
    ASSERT_EQ(measure("T150"), 0);
    std::string advice = adviceRow();
    // Under the third line, where the first empty row was; the question stays where it was.
    EXPECT_EQ(row(10), advice);
    EXPECT_EQ(row(12), WRITE_QUESTION);
    std::vector<std::string> proposed;
    std::smatch next;
    for (int runs = 0; runs < MOST_RUNS && !advice.ends_with("СТОП"); ++runs) {
        ASSERT_TRUE(std::regex_search(advice, next, std::regex("СЛЕДУЮЩИЙ ШАГ: (T[0-9]+)$")))
            << advice;
        proposed.push_back(next[1]);
        ASSERT_EQ(measure(""), 0) << advice;
        advice = adviceRow();
    }
    ASSERT_TRUE(advice.ends_with("СТОП")) << advice;
    EXPECT_TRUE(std::regex_search(advice, std::regex(R"(T[0-9]+-T[0-9]+ ВЫДЕЛЕНА \(MAD)")))
        << advice;
    // Each Enter took the step proposed: the file holds them after the three typed.
    std::vector<std::string> written = {"NRM", "T100", "T150"};
    written.insert(written.end(), proposed.begin(), proposed.end());
    EXPECT_EQ(fileSteps(), written);
    EXPECT_LT(written.size(), 14u) << "no fewer steps than the fixed series";

    const std::string json = commandOutput(program() + " advise " +
                                           (drive.path() / (NAME + ".pmd")).string() + " --json");
    ASSERT_NE(json.find("\"isolated\":true"), std::string::npos) << json;
    const auto simulated = platform::instrument::specimenFor(SEED, NAME);
    const auto truth = simulated.magnetite.moment + simulated.hematite.moment;
    const auto found = analysis::unitVector({member(json, "dec"), member(json, "inc")});
    EXPECT_LT(analysis::angleBetween(found, {truth.x, truth.y, truth.z}).value_or(180), 2.0)
        << json;
}

TEST_F(AdvisorSession, OffTheResultScreenAndTheDefaultStepAreAsBefore) {
    ASSERT_EQ(create("0{Enter}0{Enter}0{Enter}0"), 0);
    for (const char* step : {"NRM", "T100", "T200"}) {
        ASSERT_EQ(measure(step, "--advisor off"), 0) << step;
    }
    EXPECT_EQ(row(10), "");
    EXPECT_EQ(row(11), "");
    EXPECT_EQ(row(12), WRITE_QUESTION);
    // Enter at the step question keeps the step measured before in this run: none yet, so
    // the label is asked for again, as always, until the keys run out.
    ASSERT_EQ(measure("", "--advisor off"), 3);
    EXPECT_EQ(fileSteps(), (std::vector<std::string>{"NRM", "T100", "T200"}));
}

}  // namespace
