/*
 * Feeds scripted keys to the whole program or to a single screen and compares the text and colours
 * left on the 25 rows. A run returns true when the code under test finishes and false when the
 * keys run out first, so a script that stops early freezes the screen at the question to be
 * examined. Colour strings carry one hexadecimal digit per character cell, which lets a substring
 * be matched to the words above it. Where several moments of one run matter, {Snap} in the script
 * records the screen for later comparison.
 */
#include <gtest/gtest.h>

#include "menu/main_menu.h"
#include "shell/information_screens.h"
#include "support/headless_session.h"

namespace {

using testing_support::HeadlessSession;

// An empty script stops the program at its first question, so the title and the first menu are
// still on the screen together.
TEST(TitleAndMenu, TitleScreenAndFirstMenuPass) {
    HeadlessSession session("");
    EXPECT_FALSE(session.runProgram());
    EXPECT_EQ(session.row(4),
              "                   И З М Е Р Е Н И Е   О Б Р А З Ц О В   Н А   JR-4");
    // After 19 blanks, 41 cells of the title are in colour d; the three blanks and JR-4 behind
    // them make the seven cells in colour 3.
    EXPECT_EQ(session.colours(4).substr(19), std::string(41, 'd') + std::string(7, '3'));
    EXPECT_EQ(session.rows(5, 14),
              "\n"
              "                        Measure    - Измерение образца после чистки\n"
              "                        Directory  - Изменение директория\n"
              "                        Zidjerveld - Диаграмма Зийдервельда\n"
              "                        Stereo     - Cтереограмма\n"
              "                        Edit       - Редактирование образца\n"
              "                        Config.    - Конфигурация\n"
              "                        File       - Создание файлов\n"
              "                        ?          - Информация\n"
              "                        Q          - ВЫХОД");
    // The key letter M stands out in a, the remaining six letters of Measure are 9, and the blanks
    // behind them 6.
    EXPECT_EQ(session.colours(6).substr(24, 11),
              "a999999"
              "6666");
    EXPECT_EQ(session.rows(15, 19),
              "\n"
              "    M-измерение, Z-диагр., S-стереогр., E-редактор, D-директорий,\n"
              "    C-конфигурация, ?-информация,  F-создание файлов, Q-выход\n"
              "\n"
              "    Введите нужную операцию - первую выделенную букву ( По умолчанию - M )");
    EXPECT_FALSE(session.screen.cursorVisible());
}

}  // namespace

namespace {

using testing_support::HeadlessSession;

// The default shown by the menu question of the last pass on the screen.
std::string lastMenuDefault(const HeadlessSession& session) {
    // Searched from the bottom up, because earlier passes may still be on the screen above the
    // last one.
    for (int row = 25; row >= 1; --row) {
        std::string text = session.row(row);
        auto at = text.find("( По умолчанию - ");
        if (text.find("Введите нужную операцию") != std::string::npos && at != std::string::npos) {
            // Positions are bytes of UTF-8, so the marker's size() steps over its Cyrillic letters
            // correctly, and one byte is enough for a Latin key letter.
            return text.substr(at + std::string("( По умолчанию - ").size(), 1);
        }
    }
    // An empty result equals none of the expected letters, so a missing question fails the test.
    return "";
}

// Every script ends back at the menu, where the keys run out; the letter then proposed is the
// result of the activity before it. In the second F case the Enter after the first q{Enter}
// accepts the proposed F, and two Enters fewer follow because drive and path are already known. An
// unknown key such as x becomes the proposal itself, and Enter then repeats it.
TEST(MainMenu, EachActivityProposesTheKeyThatFollowsIt) {
    struct Case {
        const char* keys;
        const char* proposed;
    };
    // The first activity on specimens asks for the drive and the path (Enter, Enter); the
    // creation screen is left with Q, the chooser with Q.
    const Case cases[] = {
        {"f{Enter}{Enter}{Enter}{Enter}q{Enter}", "F"},
        {"f{Enter}{Enter}{Enter}{Enter}q{Enter}{Enter}{Enter}{Enter}q{Enter}", "F"},
        {"z{Enter}{Enter}q{Enter}", "M"},
        {"s{Enter}{Enter}q{Enter}", "M"},
        {"e{Enter}{Enter}q{Enter}", "M"},
        {"d{Enter}{Enter}", "M"},
        {"m{Enter}{Enter}{Enter}q{Enter}", "M"},  // cubes, drive, path, chooser left
        {"c{Enter}{Enter}", "M"},
        {"qn", "M"},
        {"x", "X"},
        {"x{Enter}", "X"},
    };
    for (const Case& c : cases) {
        HeadlessSession session(c.keys);
        EXPECT_FALSE(session.runProgram()) << c.keys;
        EXPECT_EQ(lastMenuDefault(session), c.proposed) << c.keys;
    }
}

// Each qn opens the quit question and declines it, which prints another menu below and pushes the
// older text up.
TEST(MainMenu, PassesScrollBelowEachOther) {
    HeadlessSession session("qnqn");
    EXPECT_FALSE(session.runProgram());
    EXPECT_EQ(session.rows(18, 25),
              "\n"
              "-----------------------------------------------\n"
              "    Выйти из программы [Y/N] ? ( По умолчанию - Y )\n"
              "\n"
              "    M-измерение, Z-диагр., S-стереогр., E-редактор, D-директорий,\n"
              "    C-конфигурация, ?-информация,  F-создание файлов, Q-выход\n"
              "\n"
              "    Введите нужную операцию - первую выделенную букву ( По умолчанию - M )");
    // M in a, twelve cells of "-измерение, " in 9, then the next key letter Z in a.
    EXPECT_EQ(session.colours(22).substr(4, 14), "a999999999999a");
}

// The refusal in qnq{Enter} must add no tune, so a single one is expected there too.
TEST(MainMenu, QuitConfirmationTakesEnterAsYesAndPlaysTheFarewellTune) {
    for (const char* keys : {"q{Enter}", "QY", "qnq{Enter}"}) {
        HeadlessSession session(keys);
        EXPECT_TRUE(session.runProgram()) << keys;
        // An assertion that stops the test, since the next line reads the first tune.
        ASSERT_EQ(session.sound.tunes.size(), 1u) << keys;
        EXPECT_FALSE(session.sound.tunes[0].notes.empty());
    }
    HeadlessSession session("q{Snap}");
    EXPECT_FALSE(session.runProgram());
    EXPECT_EQ(session.rows(20, 22),
              "\n"
              "-----------------------------------------------\n"
              "    Выйти из программы [Y/N] ? ( По умолчанию - Y )");
    // From column 5: 18 cells of question text in 6, seven for [Y/N] with the blanks around it in
    // a, then 6 again.
    EXPECT_EQ(session.colours(22).substr(4, 28), "666666666666666666aaaaaaa666");
}

// The music flag is -1 for on and 0 for off. The Y/N answer is taken without Enter, so in
// n6{Enter} the Enter belongs to the count. In the last case abc is no number and 40000 exceeds
// the 16-bit maximum of 32767; both are asked again until 4 is accepted.
TEST(MainMenu, ConfigurationSetsMusicAndPositions) {
    struct Case {
        const char* keys;
        std::int16_t musicOn;
        std::int16_t positions;
    };
    const Case cases[] = {
        {"{Enter}{Enter}", -1, 0},  // Enter keeps the music, an empty count stores 0
        {"n6{Enter}", 0, 6},
        {"y5{Enter}", -1, 5},
        {"{Enter}abc{Enter}40000{Enter}4{Enter}", -1, 4},
    };
    for (const Case& c : cases) {
        HeadlessSession session(c.keys);
        std::int16_t positions = 4;
        std::int16_t music = -1;
        EXPECT_TRUE(session.run([&](platform::Platform& p) {
            shell::editConfiguration(p, positions, music);
        })) << c.keys;
        EXPECT_EQ(music, c.musicOn) << c.keys;
        EXPECT_EQ(positions, c.positions) << c.keys;
    }
    // Repeated to look at the screen: the n leaves no echo behind its question, while the typed 6
    // stays visible.
    HeadlessSession session("n6{Enter}");
    session.run([](platform::Platform& p) {
        std::int16_t positions = 4;
        std::int16_t music = -1;
        shell::editConfiguration(p, positions, music);
    });
    EXPECT_EQ(session.rows(2, 7),
              "                   К О Н Ф И Г У Р А Ц И Я\n"
              "\n"
              "Включить музыку? [Y/N]( По умолчанию - Y )\n"
              "\n"
              "Количество положений при  измерении (4 или 6) - 6\n"
              "");
}

TEST(Information, TwoPagesWithTheirEntriesThenAClearScreen) {
    HeadlessSession session("?{Snap}x{Enter}5{Enter}{Snap}{Enter}{Snap}", true);
    // A reference, bound before the run, so it sees the snapshots that the run adds; a copy would
    // stay empty.
    const auto& snaps = session.snaps;
    EXPECT_FALSE(session.runProgram());
    ASSERT_EQ(snaps.size(), 3u);
    // Page one at its entry.
    EXPECT_NE(snaps[0].find("    1. Перед включением прибора убедитесь, что компьютер работает."),
              std::string::npos);
    // Page two at its entry, page one scrolled up: "x" was refused, 5 continued.
    EXPECT_NE(snaps[1].find("    Для продолжения нажмите клавишу  <ENTER>x\nRedo from start\n5\n\n"
                            "    4. Расположите"),
              std::string::npos);
    EXPECT_TRUE(snaps[1].ends_with("    Для возвращения в программу нажмите клавишу  <ENTER>"));
    // Back at the menu, printed from row 5 of a clear screen.
    EXPECT_EQ(snaps[2].substr(0, 5), "\n\n\n\n\n");
}

}  // namespace

namespace {

// Called without the menu, the page starts on a clear screen at row 1, and the empty script stops
// it at its own prompt.
TEST(Information, PageOneAtItsEntryWithItsColours) {
    testing_support::HeadlessSession session("");
    EXPECT_FALSE(session.run(shell::showInformation));
    EXPECT_EQ(session.rows(1, 6),
              "\n"
              "    1. Перед включением прибора убедитесь, что компьютер работает.\n"
              "    2. По умолчанию программа  и прибор настроены на измерение образцов в 4\n"
              "положениях. Для того, чтобы переключиться на измерение в 6 положениях, измените\n"
              "эту настройку в конфигурации программы (вызов кнопкой С).\n"
              "    3. В программе предусмотрена возможность создавать специальные .KLY файлы");
    EXPECT_EQ(session.colours(2).substr(0, 8), "ffffff66");
    // Offset 53 is the blank before the key letter С, which alone is in colour a.
    EXPECT_EQ(session.colours(5).substr(53), "6a66");
    // The blanks on both sides of .KLY share its colour, hence six cells of a for four characters.
    EXPECT_EQ(session.colours(6).substr(65), "6aaaaaa66666");
    EXPECT_EQ(session.row(10), "     РЕКОМЕНДУЕМЫЙ ПОРЯДОК РАБОТЫ");
    EXPECT_EQ(session.colours(10).substr(5, 3), "bbb");
    EXPECT_EQ(session.rows(14, 15),
              "    3. В Вашем директории создайте файлы, имена которых соответствуют номерам\n"
              "образцов (вызов кнопкой F). В них будут записываться рез-ты измерений. Если");
    EXPECT_EQ(session.colours(15).substr(23, 3), "6a6");
    EXPECT_EQ(session.rows(18, 19), "\n    Для продолжения нажмите клавишу  <ENTER>");
    // The 44 cells split into 36 of prompt and eight for <ENTER> with the blank before it. The
    // cursor therefore waits in column 45.
    EXPECT_EQ(session.colours(19), std::string(36, 'e') + std::string(8, 'd'));
    EXPECT_TRUE(session.screen.cursorVisible());
    EXPECT_EQ(session.screen.cursorColumn(), 45);
}

// Enter leaves page one and the script ends at the prompt of page two. That page needs 11 rows
// below row 19, five more than the screen has, so the first prompt moves up from row 19 to row 14.
TEST(Information, PageTwoFollowsBelowPageOne) {
    testing_support::HeadlessSession session("{Enter}");
    EXPECT_FALSE(session.run(shell::showInformation));
    EXPECT_EQ(session.rows(15, 25),
              "\n"
              "    4. Расположите образцы в том порядке, в котором они записаны в директории.\n"
              "Тогда при измерении Вам будет не нужно вводить номера образцов - программа\n"
              "предложит каждый раз вызывать следующий по порядку образец, и Вам будет\n"
              "достаточно нажимать только кнопку <ENTER>.\n"
              "    5. Более того, при правильной организации работы Вам практически  не\n"
              "придется нажимать никаких других кнопок, кроме <ENTER>. Это большая экономия\n"
              "времени.\n"
              "    6. Желаю удачной работы. Если возникнут вопросы или проблемы - звоните...\n"
              "\n"
              "    Для возвращения в программу нажмите клавишу  <ENTER>");
    EXPECT_EQ(session.row(14), "    Для продолжения нажмите клавишу  <ENTER>");
    // The seven cells of <ENTER> are in d and the full stop after it returns to 6.
    EXPECT_EQ(session.colours(19).substr(34), "ddddddd6");
    EXPECT_EQ(session.colours(21).substr(47, 8), "ddddddd6");
    EXPECT_EQ(session.colours(25), std::string(48, 'e') + std::string(8, 'd'));
}

}  // namespace
