// The manual page jr4lab(1) against the program: every option of --help is described there and
// no other, every key of the settings file is named, the version is the program's, and groff
// reads it without a warning.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/commands.h"
#include "app/launch_options.h"
#include "app/settings.h"
#include "support/temporary_folder.h"

namespace {

// The page as text, with roff's "\-" as the plain "-".
std::string manualPage() {
    std::ifstream file(JR4LAB_MANUAL_PAGE);
    std::stringstream text;
    text << file.rdbuf();
    return std::regex_replace(text.str(), std::regex(R"(\\-)"), "-");
}

// The text between the section heading and the next one.
std::string section(const std::string& page, const std::string& name) {
    const std::size_t start = page.find(".SH " + name + "\n");
    if (start == std::string::npos) {
        return "";
    }
    const std::size_t end = page.find("\n.SH ", start + 1);
    return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::set<std::string> optionsIn(const std::string& text, const std::string& before) {
    std::set<std::string> options;
    const std::regex option(before + R"((--[a-z][a-z-]*))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it) {
        options.insert((*it)[1].str());
    }
    return options;
}

TEST(ManualPage, DescribesEveryOptionOfHelpAndNoOther) {
    const std::string page = manualPage();
    ASSERT_FALSE(page.empty()) << JR4LAB_MANUAL_PAGE;
    // In --help each option starts a line of its own; in the page each has an item of OPTIONS.
    const std::set<std::string> helped = optionsIn(app::usageText(), "\n  ");
    const std::set<std::string> described = optionsIn(section(page, "OPTIONS"), R"(\.TP\n\.BI? )");
    EXPECT_FALSE(helped.empty());
    EXPECT_EQ(described, helped);
    EXPECT_EQ(optionsIn(section(page, "SYNOPSIS"), R"(\.RB \[ )"), helped);
}

TEST(ManualPage, HelpAndThePageShowEveryCommand) {
    const std::string commands = section(manualPage(), "COMMANDS");
    for (const app::Command& command : app::allCommands()) {
        const std::string call = "jr4lab " + std::string(command.name) + " ";
        EXPECT_NE(app::usageText().find("\n  " + call), std::string::npos) << command.name;
        EXPECT_NE(commands.find(".B " + call), std::string::npos) << command.name;
    }
}

TEST(ManualPage, NamesEveryKeyOfTheSettingsFile) {
    const std::string files = section(manualPage(), "FILES");
    for (const app::Setting& setting : app::allSettings()) {
        if (setting.place == app::SettingPlace::Everywhere) {
            EXPECT_NE(files.find(" " + std::string(setting.key) + " "), std::string::npos)
                << setting.key;
        }
    }
}

TEST(ManualPage, CarriesTheVersionAndReadsWithoutWarnings) {
    EXPECT_NE(manualPage().find("\"jr4lab " JR4LAB_VERSION "\""), std::string::npos);
    if (std::system("command -v groff >/dev/null") != 0) {
        GTEST_SKIP() << "no groff";
    }
    testing_support::TemporaryFolder folder;
    const std::string warnings = (folder.path() / "warnings").string();
    ASSERT_EQ(
        std::system(("groff -man -Tutf8 -ww -z " JR4LAB_MANUAL_PAGE " 2>" + warnings).c_str()), 0);
    EXPECT_EQ(folder.bytes("warnings"), "");
}

}  // namespace
