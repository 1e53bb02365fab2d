/*
 * Prints pages of keys at absolute rows of the text grid, then a prompt, and waits for a key. A
 * page is put together from tables: the movement keys serve both plots' own pages, the diagram
 * adds more, and the co-ordinate keys are built for the row each page has free. Every page clears
 * the screen first and does not bring the plot back, so the caller has to redraw afterwards.
 */
#include "plots/plot_help.h"

#include <array>
#include <span>
#include <string_view>

#include "platform/cp866_literal.h"
#include "shell/prompts.h"

namespace plots {

using platform::DosColour;

namespace {

constexpr DosColour KEY_COLOUR = DosColour::LightMagenta;
constexpr DosColour WORDS_COLOUR = DosColour::LightGreen;
constexpr DosColour HEADING_COLOUR = DosColour::Yellow;
constexpr int COLUMN = 5;

// A heading when `words` is empty, otherwise a key and what it does.
struct HelpLine {
    int row;
    std::string_view key;
    std::string_view words;
};

// Rows 3 to 10 are taken on both pages that use this table, so whatever is printed with it has to
// start at row 11 or below. Keys are padded to eight characters to line the dashes up.
constexpr HelpLine CONTROL_KEYS[] = {
    {3, "Управление :"_cp866, {}},        {4, "Page Up ", "- увеличить"_cp866},
    {5, "Page Dn ", "- уменьшить"_cp866}, {6, "Стрелки "_cp866, "- сдвинуть"_cp866},
    {7, "<Home>  ", "- вернуться"_cp866}, {8, "<End>   ", "- выход"_cp866},
    {9, "<Esc>   ", "- выход"_cp866},     {10, "<Enter> ", "- выход"_cp866},
};

constexpr HelpLine DIAGRAM_KEYS[] = {
    {11, "<X>     ", "- стереограмма"_cp866}, {13, "Проекции :"_cp866, {}},
    {14, "1 ", "- Север/Верх"_cp866},         {15, "2 ", "- Север/Низ"_cp866},
    {16, "3 ", "- Восток/Верх"_cp866},        {17, "4 ", "- Восток/Низ"_cp866},
};

// The analysis keys of both plots; the letters stand in capitals, as on the other pages, and
// act in capitals and small letters alike.
constexpr HelpLine FIT_KEYS[] = {
    {3, "Анализ :"_cp866, {}},
    {4, "< >     ", "- шаг влево / вправо (или , .)"_cp866},
    {5, "[       ", "- первый шаг (или щелчок мыши по шагу)"_cp866},
    {6, "]       ", "- последний шаг (или щелчок с Shift)"_cp866},
    {7, "-       ", "- исключить шаг / вернуть (или правая кнопка)"_cp866},
    {9, "Метод :"_cp866, {}},
    {10, "L       ", "- прямая через центр масс"_cp866},
    {11, "A       ", "- прямая через начало координат"_cp866},
    {12, "P       ", "- плоскость (большой круг)"_cp866},
    {13, "K       ", "- сохранить интерпретацию"_cp866},
    {14, "V       ", "- панель: три графика образца"_cp866},
    {15, "Стереограмма :"_cp866, {}},
    {16, "N       ", "- сетка равноугольная / равноплощадная"_cp866},
    {17, "M       ", "- среднее по сайту"_cp866},
    {18, "W       ", "- следующий сайт"_cp866},
};

void printLines(platform::TextScreen& text, std::span<const HelpLine> lines) {
    for (const HelpLine& line : lines) {
        text.locate(line.row, COLUMN);
        // Empty words are the only mark of a heading, so a key entered without its description
        // would come out in yellow as one.
        if (line.words.empty()) {
            text.setColour(HEADING_COLOUR);
            text.print(line.key);
            text.newLine();
        } else {
            shell::printTwoColour(text, line.key, line.words, KEY_COLOUR, WORDS_COLOUR);
        }
    }
}

// The co-ordinate system keys from `row` on. The letter of the specimen's co-ordinates is the
// Cyrillic С; the plots take the Latin c.
std::array<HelpLine, 4> coordinateKeys(int row) {
    // Takes four rows: 19 to 22 under the diagram's keys and 13 to 16 under the stereogram's,
    // which leaves one blank row before either prompt.
    return {{
        {row, "Система координат :"_cp866, {}},
        {row + 1, "С "_cp866, "- Система образца"_cp866},
        {row + 2, "G ", "- Географическая"_cp866},
        {row + 3, "S ", "- Стратиграфическая"_cp866},
    }};
}

void waitWithPrompt(platform::Platform& platform, int row, std::string_view prompt) {
    platform::TextScreen& text = platform.graphics.text();
    text.locate(row, COLUMN);
    text.setColour(HEADING_COLOUR);
    text.print(prompt);
    platform.keyboard.waitForKey();
}

}  // namespace

void showDiagramHelp(platform::Platform& platform) {
    platform::TextScreen& text = platform.graphics.text();
    platform.graphics.clearScreen();
    printLines(text, CONTROL_KEYS);
    printLines(text, DIAGRAM_KEYS);
    // The array is a temporary that lives until the end of this statement; that is long enough, as
    // printLines goes through the span before it returns.
    printLines(text, coordinateKeys(19));
    waitWithPrompt(platform, 24, "Для возвращения в программу нажмите любую клавишу..."_cp866);
}

void showStereogramHelp(platform::Platform& platform) {
    platform::TextScreen& text = platform.graphics.text();
    platform.graphics.clearScreen();
    printLines(text, CONTROL_KEYS);
    printLines(text, coordinateKeys(13));
    waitWithPrompt(platform, 18, "    Для возвращения в программу нажмите любую клавишу..."_cp866);
}

void showFitHelp(platform::Platform& platform) {
    platform.graphics.clearScreen();
    printLines(platform.graphics.text(), FIT_KEYS);
    // Row 18 holds the last fit key, so the prompt follows with no blank row between; a further
    // row in the table means moving the prompt down.
    waitWithPrompt(platform, 19, "Для возвращения в программу нажмите любую клавишу..."_cp866);
}

}  // namespace plots
