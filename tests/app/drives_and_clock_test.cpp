// The program as started: drives mapped to folders by --drive, C: the start folder without
// it, and the files it writes dated by --clock.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>

#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view PMD_TITLES =
    "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n";
constexpr std::string_view KLY_TITLES =
    " N   Parametr(grad.C)  Sasc(ed.CI)  Range  Comment.\r\n"
    "---------------------------------------------------\r\n";

// Specimen 12A on the drive given: azimuth 39, angle 59, the other values their defaults
// (volume 8 cm³, no remark); then Q at the number and Q, Enter at the menu.
std::string createTwelveA(char drive) {
    return std::string("f") + drive +
           "{Enter}{Enter}{Enter}12a{Enter}{Enter}39{Enter}59{Enter}{Enter}{Enter}{Enter}{Enter}"
           "{Enter}{Enter}q{Enter}q{Enter}";
}

int runIn(const fs::path& folder, const std::string& arguments) {
    std::string command = "cd '" + folder.string() + "' && " + JR4LAB_BINARY +
                          " --frontend headless --keys keys.txt " + arguments +
                          " </dev/null >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DrivesAndClock, FilesGoToTheFolderOfTheirDriveDatedByTheClock) {
    testing_support::TemporaryFolder folder;
    folder.put("keys.txt", createTwelveA('d'));
    folder.put("lab/.keep", "");
    ASSERT_EQ(runIn(folder.path(), "--drive D=lab --clock 1997-03-04T10:11"), 0);
    EXPECT_EQ(
        folder.bytes("lab/12A.pmd"),
        "\r\n12A       a= 39.0   b= -59.0  s=270.0   d=  0.0   v= 8.0E-6m3  03-04-1997 10:11\r\n" +
            std::string(PMD_TITLES));
    EXPECT_EQ(folder.bytes("lab/12A.kly"),
              "12A         Volume=   8.00   \r\n" + std::string(KLY_TITLES));
    EXPECT_FALSE(folder.has("12A.pmd"));
}

TEST(DrivesAndClock, WithoutADriveOptionCIsTheStartFolder) {
    testing_support::TemporaryFolder folder;
    folder.put("keys.txt", createTwelveA('c'));
    ASSERT_EQ(runIn(folder.path(), "--clock 2026-12-22T09:30"), 0);
    EXPECT_NE(folder.bytes("12A.pmd").find("v= 8.0E-6m3  12-22-2026 09:30\r\n"), std::string::npos);
    EXPECT_TRUE(folder.has("12A.kly"));
}

}  // namespace
