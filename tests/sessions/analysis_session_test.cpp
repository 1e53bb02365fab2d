// A whole run of the program as a lab uses the analysis: two simulated specimens made with F
// and measured NRM..T580 with M, each fitted T300..T580 in the diagram and kept with k, then
// the site view of the stereogram; the screens give the numbers that jr4lab fit and jr4lab
// mean give for the same files.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace {

using testing_support::TemporaryFolder;

const std::vector<std::string> STEPS = {"NRM",  "T100", "T150", "T200", "T250", "T300", "T350",
                                        "T400", "T450", "T500", "T530", "T560", "T580"};

// F: drive and path, both files, 19A with azimuth 45, angle 30, bedding azimuth 100 and dip
// 15, its duplicate 19B, Q. Then every step of both in four positions, each line written
// without a comment; then Z, the cursor to T300 ([) and on to T580 (]), k, Esc, for each.
std::string sessionKeys() {
    std::string keys =
        "F{Enter}{Enter}{Enter}{Enter}19A{Enter}SIM{Enter}45{Enter}30{Enter}"
        "100{Enter}15{Enter}{Enter}{Enter}{Enter}Y19B{Enter}{Enter}Q{Enter}";
    bool first = true;
    for (const char* name : {"19A", "19B"}) {
        for (const std::string& step : STEPS) {
            keys += "M" + std::string(first ? "{Enter}" : "") + name + "{Enter}" + step +
                    "{Enter}" + (step == "NRM" ? "{Enter}" : "") +
                    "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";
            first = false;
        }
    }
    for (const char* name : {"19A", "19B"}) {
        keys += "Z" + std::string(name) + "{Enter}.....[>>>>>>>>]k{Snap}{Esc}";
    }
    return keys + "S19B{Enter}m{Snap}";
}

std::string run(const std::string& command) {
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

// Row `row` (from 1) of a text dump.
std::string dumpRow(const TemporaryFolder& folder, const std::string& dump, int row) {
    std::istringstream lines(folder.bytes(dump));
    std::string line;
    for (int r = 1; r <= row && std::getline(lines, line); ++r) {
    }
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

// A number of a JSON object as the screens show it with the template "###.#".
std::string shown(const std::string& json, const std::string& key, const char* format = "%5.1f") {
    std::smatch match;
    if (!std::regex_search(json, match, std::regex("\"" + key + "\":([-0-9.eE+]+)"))) {
        return "no " + key;
    }
    char text[32];
    std::snprintf(text, sizeof text, format, std::stod(match[1]));
    return text;
}

TEST(AnalysisSession, FittedKeptAndMeanedOnTheScreensAsTheCommandsDo) {
    TemporaryFolder drive;
    TemporaryFolder work;
    work.put("keys", sessionKeys());
    const std::string environment = "XDG_CONFIG_HOME=" + (work.path() / "config").string() + " ";
    const std::string program = environment + JR4LAB_BINARY;
    run(program + " --frontend headless --sound none --seed 7 --clock 2026-12-24T10:00 --keys " +
        (work.path() / "keys").string() + " --dump-dir " + work.path().string() +
        " --drive C=" + drive.path().string() + " >/dev/null 2>&1");

    for (const auto& [name, dump] : {std::pair{"19A", "001.txt"}, std::pair{"19B", "002.txt"}}) {
        const std::string fit =
            run(program + " fit " + (drive.path() / (std::string(name) + ".pmd")).string() +
                " --from T300 --to T580 --json");
        ASSERT_NE(fit.find("\"n\":8"), std::string::npos) << fit;
        EXPECT_EQ(dumpRow(work, dump, 30), "Прямая T300-T580  n= 8  D=" + shown(fit, "dec") +
                                               "  I=" + shown(fit, "inc") +
                                               "  MAD=" + shown(fit, "mad", "%4.1f") +
                                               "  DANG=" + shown(fit, "dang", "%4.1f"))
            << name;
        EXPECT_EQ(dumpRow(work, dump, 29), "Сохранено как ChRM в C:\\interpretations.csv") << name;
        // The kept record holds the command's numbers in full.
        const std::string kept = drive.bytes("interpretations.csv");
        std::smatch dec;
        ASSERT_TRUE(std::regex_search(fit, dec, std::regex("\"dec\":([-0-9.eE+]+)"))) << fit;
        EXPECT_NE(kept.find(std::string(name) + ",ChRM,line,bedding,T300,T580,," + dec[1].str()),
                  std::string::npos)
            << kept;
    }

    // Kept in bedding co-ordinates, the fits give the site's mean in all three systems: on the
    // site view one row each, the system on the net in yellow, as mean --coords all gives them.
    const std::string all =
        run(program + " mean --dir " + drive.path().string() + " --coords all --json");
    EXPECT_EQ(dumpRow(work, "003.txt", 26), "Директорий C:\\ Сайт 19 Система Координат - Страти.");
    const std::pair<const char*, const char*> systems[] = {
        {"specimen", "Обр.   "}, {"geographic", "Гео.   "}, {"bedding", "Страти."}};
    for (int i = 0; i < 3; ++i) {
        const auto [system, label] = systems[i];
        const std::size_t at = all.find(std::string("\"") + system + "\":{");
        ASSERT_NE(at, std::string::npos) << all;
        const std::string mean = all.substr(at, all.find('}', at) - at);
        ASSERT_NE(mean.find("\"n\":2"), std::string::npos) << mean;
        EXPECT_EQ(dumpRow(work, "003.txt", 27 + i),
                  std::string(label) + "  D=" + shown(mean, "dec") + "  I=" + shown(mean, "inc") +
                      "  a95=" + shown(mean, "a95") + "  k=" + shown(mean, "k", "%7.1f") +
                      "  n= 2  прям.= 2  плоск.= 0")
            << system;
    }
    EXPECT_NE(dumpRow(work, "003.txt", 27), dumpRow(work, "003.txt", 28))
        << "the specimen's and the geographic mean differ: the specimens are turned";
}

}  // namespace
