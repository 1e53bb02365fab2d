// The working directory from the main menu: the dialogue of D and of the first activity, the
// paths it stores, the list it shows, and drives that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>

#include "menu/main_menu.h"
#include "support/headless_session.h"

namespace {

using testing_support::HeadlessSession;

// A specimen file with its three heading lines and no measurements; tests that need steps append
// them. The X in its second line never appears in the list, which takes its names from the files.
constexpr std::string_view VALID_PMD =
    "remark\r\n"
    "X         a= 10.0   b= -20.0  s= 30.0   d= 40.0   v= 8.0E-6m3  12-22-2026 09:30\r\n"
    "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n";

// The first snapshot is taken at the drive question, the second after Enter has accepted C and the
// path question has appeared.
TEST(WorkingDirectory, TheFirstVisitSaysNoDiskIsDefinedAndProposesC) {
    HeadlessSession session("d{Snap}{Enter}{Snap}", true);
    EXPECT_FALSE(session.runProgram());
    ASSERT_EQ(session.snaps.size(), 2u);
    EXPECT_NE(session.snaps[0].find(
                  "    Введите нужную операцию - первую выделенную букву ( По умолчанию - M )\n"
                  "\n"
                  "                   Д И С К   Н Е   О П Р Е Д Е Л Е Н !!!\n"
                  "\n"
                  "                   С М Е Н А    Д И Р Е К Т О Р И Я\n"
                  "    Введите диск [A/B/C/D/E] ( По умолчанию - C )\n"),
              std::string::npos);
    EXPECT_TRUE(
        session.snaps[1].ends_with("    Введите диск [A/B/C/D/E] ( По умолчанию - C )\n"
                                   "    Введите путь на диске ( По умолчанию - \\ )"));
    // One beep accompanies the message that no disk is defined.
    EXPECT_EQ(session.sound.beeps, 1);
    // The opening bracket still belongs to the 14 cells of 6; the nine cells of A/B/C/D/E are in
    // a, and the closing bracket is 6 again.
    EXPECT_EQ(session.colours(24).substr(4, 25), std::string(14, '6') +
                                                     "aaaaaaaaa"
                                                     "66");
    // Fifteen cells of "По умолчанию - " are in d, and the proposed path, a single backslash, is
    // in e.
    EXPECT_EQ(session.colours(25).substr(4), std::string(24, '6') + std::string(15, 'd') +
                                                 "e"
                                                 "66");
}

TEST(WorkingDirectory, TypedPathsBecomeFolderPaths) {
    struct Case {
        const char* keys;
        const char* drive;
        const char* path;
    };
    const Case cases[] = {
        {"{Enter}{Enter}", "C:", "\\"},
        {"{Enter}DATA{Enter}", "C:", "\\DATA\\"},
        {"{Enter}\\DATA{Enter}", "C:", "\\DATA\\"},
        {"{Enter}DATA\\{Enter}", "C:", "\\DATA\\"},
        {"{Enter}\\DATA\\{Enter}", "C:", "\\DATA\\"},
        {"{Enter}  data  {Enter}", "C:", "\\data\\"},  // not upper-cased, blanks cut
        {"{Enter}SITE\\1997{Enter}", "C:", "\\SITE\\1997\\"},
        {"{Enter}\\{Enter}", "C:", "\\"},
        {"xe{Enter}", "E:", "\\"},  // X is no drive; E is
    };
    // The typed folders are not on the drive and the scripts hold no key for the question about
    // creating them. Drive, path and menu key must therefore be in the state before that question
    // is answered, and the result of run() is not checked.
    for (const Case& c : cases) {
        HeadlessSession session(std::string("d") + c.keys);
        shell::ProgramState state;
        session.run([&](platform::Platform& p) { menu::runMenuPass(p, state); });
        EXPECT_EQ(state.workDrive, c.drive) << c.keys;
        EXPECT_EQ(state.workPath, c.path) << c.keys;
        EXPECT_EQ(state.menuKey, "M") << c.keys;
    }
}

TEST(WorkingDirectory, ASecondVisitProposesWhatWasChosenWithoutTheMessage) {
    HeadlessSession session("d{Enter}DATA{Enter}d");
    // The folder must exist, or the second d would be taken as the answer to the creation question
    // instead of reaching the menu.
    std::filesystem::create_directory(session.driveC.path() / "DATA");
    shell::ProgramState state;
    // A position in the old list means nothing in a new directory, so the change has to reset this
    // to 0.
    state.listPosition = 4;
    session.run([&](platform::Platform& p) {
        menu::runMenuPass(p, state);
        EXPECT_EQ(state.listPosition, 0);
        menu::runMenuPass(p, state);
    });
    // The beep comes from the first visit; the second adds none.
    EXPECT_EQ(session.sound.beeps, 1);
    // Counted from the cursor, because how far the screen has scrolled depends on the first pass.
    const int prompt = session.screen.cursorRow();
    EXPECT_EQ(session.rows(prompt - 2, prompt),
              "\n"
              "                   С М Е Н А    Д И Р Е К Т О Р И Я\n"
              "    Введите диск [A/B/C/D/E] ( По умолчанию - C )");
    // The menu question stands directly above the blank row and the heading, which leaves no room
    // for the message about a missing disk.
    EXPECT_EQ(session.row(prompt - 3),
              "    Введите нужную операцию - первую выделенную букву ( По умолчанию - M )");
}

// Names are ordered as text, not as numbers, so 10 comes before 2. They are numbered from 1 and
// shown without the extension, which is found in upper case as well.
TEST(WorkingDirectory, TheMenuListsTheSpecimensSorted) {
    HeadlessSession session("d{Enter}{Enter}");
    for (const char* name : {"2.PMD", "10.PMD", "A1.PMD"}) {
        session.driveC.put(name, VALID_PMD);
    }
    EXPECT_FALSE(session.runProgram());
    EXPECT_EQ(session.rows(1, 9),
              "\n"
              "                   С П И С О К    Ф А Й Л О В   (.pmd)\n"
              "C:\\  1.10       2.2           3.A1\n"
              "\n"
              "\n"
              "    M-измерение, Z-диагр., S-стереогр., E-редактор, D-директорий,\n"
              "    C-конфигурация, ?-информация,  F-создание файлов, Q-выход\n"
              "\n"
              "    Введите нужную операцию - первую выделенную букву ( По умолчанию - M )");
}

// For a drive that is not connected the fourth row reports this in place of the offer to create
// the directory, and the menu question follows.
TEST(WorkingDirectory, ADriveWithoutAFolderIsReportedAndTheProgramGoesOn) {
    HeadlessSession session("da{Enter}");
    EXPECT_FALSE(session.runProgram());
    EXPECT_EQ(session.rows(1, 4),
              "\n"
              "       ФАЙЛОВ ТИПА (.pmd) В УКАЗАННОМ ДИРЕКТОРИИ НЕ ОБНАРУЖЕНО\n"
              "              ИЛИ УКАЗАННЫЙ ДИРЕКТОРИЙ ОТСУТСТВУЕТ\n"
              "              ДИСК A: НЕ ПОДКЛЮЧЕН !!!");
    EXPECT_EQ(session.row(session.screen.cursorRow()),
              "    Введите нужную операцию - первую выделенную букву ( По умолчанию - M )");
}

TEST(WorkingDirectory, TheSpecimenKeysComeBackWithTheirDefaults) {
    // Three steps below the headings, so that the chosen specimen already has measurements when M
    // is left at the positions.
    const std::string threeLines = std::string(VALID_PMD) + "NRM\r\nT100\r\nT200\r\n";
    struct Case {
        const char* keys;
        const char* proposed;
    };
    const Case cases[] = {
        // Cubes, drive, path, the chooser, the step, then Esc at the positions: the chosen
        // specimen has three lines.
        {"m{Enter}{Enter}{Enter}{Enter}T650{Enter}{Esc}", "Z"},
        {"m{Enter}{Enter}{Enter}q{Enter}", "M"},
        {"z{Enter}{Enter}{Enter}{Esc}", "M"},  // Esc leaves the diagram
        {"s{Enter}{Enter}{Enter}{Esc}", "M"},
        {"e{Enter}{Enter}{Enter}{Enter}{Enter}", "M"},  // the editor: N, then 0 at its table
    };
    for (const Case& c : cases) {
        HeadlessSession session(c.keys);
        // With one file on the drive, Enter at the chooser takes it.
        session.driveC.put("1.pmd", threeLines);
        shell::ProgramState state;
        // True means that the pass finished within its keys, so the proposal read below is final.
        EXPECT_TRUE(session.run([&](platform::Platform& p) { menu::runMenuPass(p, state); }))
            << c.keys;
        EXPECT_EQ(state.menuKey, c.proposed) << c.keys;
    }
}

// The question must appear in every case, whatever the answer is. Typed parts that point upwards
// are dropped, so ..\..\OUT ends as OUT inside the drive's folder.
TEST(WorkingDirectory, APathThatDoesNotExistIsCreatedOnlyWhenAskedFor) {
    struct Case {
        const char* keys;
        const char* created;  // below the drive's folder, "" for nothing
    };
    const Case cases[] = {
        {"SITE\\1997{Enter}y", "SITE/1997"},
        {"..\\..\\OUT{Enter}y", "OUT"},  // never above the drive's folder
        {"SITE{Enter}n", ""},
        {"SITE{Enter}{Enter}", ""},  // N is the default
    };
    for (const Case& c : cases) {
        HeadlessSession session(std::string("d{Enter}") + c.keys);
        shell::ProgramState state;
        session.run([&](platform::Platform& p) { menu::runMenuPass(p, state); });
        EXPECT_EQ(session.rows(2, 4),
                  "       ФАЙЛОВ ТИПА (.pmd) В УКАЗАННОМ ДИРЕКТОРИИ НЕ ОБНАРУЖЕНО\n"
                  "              ИЛИ УКАЗАННЫЙ ДИРЕКТОРИЙ ОТСУТСТВУЕТ\n"
                  "    Создать директорий? [Y/N] ( По умолчанию - N )")
            << c.keys;
        const auto drive = session.driveC.path();
        // Counts files and folders at all depths; 0 proves that refusing left nothing behind, not
        // even a parent folder.
        std::size_t entries = std::distance(std::filesystem::recursive_directory_iterator(drive),
                                            std::filesystem::recursive_directory_iterator{});
        if (*c.created == '\0') {
            EXPECT_EQ(entries, 0u) << c.keys;
            continue;
        }
        EXPECT_TRUE(std::filesystem::is_directory(drive / c.created)) << c.keys;
        EXPECT_FALSE(std::filesystem::exists(drive.parent_path() / "OUT")) << c.keys;
        EXPECT_EQ(session.row(5),
                  "         ДИРЕКТОРИЙ C:\\" + std::string(state.workPath.substr(1)) + " СОЗДАН")
            << c.keys;
        EXPECT_EQ(state.menuKey, "M");
    }
}

// The folder is named data and the path typed as DATA: the lookup must ignore case, and the pass
// must finish without a key for the creation question.
TEST(WorkingDirectory, AnExistingPathIsNotOfferedForCreation) {
    HeadlessSession session("d{Enter}DATA{Enter}");
    std::filesystem::create_directory(session.driveC.path() / "data");
    shell::ProgramState state;
    EXPECT_TRUE(session.run([&](platform::Platform& p) { menu::runMenuPass(p, state); }));
    EXPECT_EQ(session.rows(1, 25).find("Создать"), std::string::npos) << session.rows(1, 25);
}

}  // namespace
