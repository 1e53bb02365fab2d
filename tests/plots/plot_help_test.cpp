// The help screens of the two plots: their rows and colours, on the graphics screen.
#include <gtest/gtest.h>

#include <string>

#include "plots/plot_help.h"
#include "plots/plot_probe.h"

namespace {

using plot_testing::PlotSession;

// Each row is closed by a newline and row() strips trailing blanks, so an empty row becomes a bare
// newline and the expected text needs exactly lastRow newlines.
std::string helpRows(const PlotSession& plot, int lastRow) {
    std::string rows;
    for (int row = 1; row <= lastRow; ++row) {
        rows += plot.row(row) + "\n";
    }
    return rows;
}

// The script is empty: the help draws its screen, then runs into the end of the keys, so run()
// returns false and the picture stays in place to be read.
TEST(PlotHelp, TheDiagramsKeys) {
    PlotSession plot("");
    plot.graphics.enterGraphicsMode();
    EXPECT_FALSE(
        plot.run([](platform::Platform& p, shell::ProgramState&) { plots::showDiagramHelp(p); }));
    EXPECT_EQ(helpRows(plot, 25),
              "\n"
              "\n"
              "    Управление :\n"
              "    Page Up - увеличить\n"
              "    Page Dn - уменьшить\n"
              "    Стрелки - сдвинуть\n"
              "    <Home>  - вернуться\n"
              "    <End>   - выход\n"
              "    <Esc>   - выход\n"
              "    <Enter> - выход\n"
              "    <X>     - стереограмма\n"
              "\n"
              "    Проекции :\n"
              "    1 - Север/Верх\n"
              "    2 - Север/Низ\n"
              "    3 - Восток/Верх\n"
              "    4 - Восток/Низ\n"
              "\n"
              "    Система координат :\n"
              "    С - Система образца\n"
              "    G - Географическая\n"
              "    S - Стратиграфическая\n"
              "\n"
              "    Для возвращения в программу нажмите любую клавишу...\n"
              "\n");
    // Cyrillic С and Latin C look alike in the rows above, but the cell's code tells them apart:
    // 145 is the Cyrillic letter in code page 866, 67 would be the Latin one.
    EXPECT_EQ(plot.graphics.text().cellAt(20, 5).character, 145) << "the Cyrillic С";
    // substr(4) drops the four leading blanks. colours() gives one digit per cell, not per UTF-8
    // byte, so the 12 characters of the heading need 12 digits.
    EXPECT_EQ(plot.colours(3).substr(4), std::string(12, 'e'));
    EXPECT_EQ(plot.colours(4).substr(4), std::string(8, 'd') + std::string(11, 'a'));
    EXPECT_EQ(plot.colours(14).substr(4), "dd" + std::string(12, 'a'));
    EXPECT_EQ(plot.colours(24).substr(4), std::string(52, 'e'));
}

TEST(PlotHelp, TheStereogramsKeys) {
    PlotSession plot("");
    plot.graphics.enterGraphicsMode();
    plot.run([](platform::Platform& p, shell::ProgramState&) { plots::showStereogramHelp(p); });
    EXPECT_EQ(helpRows(plot, 19),
              "\n"
              "\n"
              "    Управление :\n"
              "    Page Up - увеличить\n"
              "    Page Dn - уменьшить\n"
              "    Стрелки - сдвинуть\n"
              "    <Home>  - вернуться\n"
              "    <End>   - выход\n"
              "    <Esc>   - выход\n"
              "    <Enter> - выход\n"
              "\n"
              "\n"
              "    Система координат :\n"
              "    С - Система образца\n"
              "    G - Географическая\n"
              "    S - Стратиграфическая\n"
              "\n"
              "        Для возвращения в программу нажмите любую клавишу...\n"
              "\n");
    EXPECT_EQ(plot.colours(15).substr(4), "dd" + std::string(16, 'a'));
    // This row starts with eight blanks; substr(4) keeps four of them, hence 4 + 52 digits.
    EXPECT_EQ(plot.colours(18).substr(4), std::string(56, 'e'));
}

// A single space has to serve both screens: each waits for a key without taking it. If the first
// took it, the second would meet the end of the script and run() would return false.
TEST(PlotHelp, TheKeyThatClosesItIsLeftToBeRead) {
    PlotSession plot(" ");
    plot.graphics.enterGraphicsMode();
    EXPECT_TRUE(plot.run([](platform::Platform& p, shell::ProgramState&) {
        plots::showDiagramHelp(p);
        plots::showStereogramHelp(p);
    }));
    EXPECT_EQ(plot.keyboard.keysLeft(), 1u);
}

}  // namespace
