/*
 * Draws the title and a table of key words with their descriptions, row by row from TITLE_ROWS; it
 * reads no key.
 */
#include "shell/title_screen.h"

#include <array>
#include <string_view>

#include "platform/cp866_literal.h"
#include "shell/prompts.h"

namespace shell {

using platform::DosColour;

namespace {

struct TitleRow {
    std::string_view letter;
    std::string_view rest;  // the rest of the English key word
    std::string_view description;
};

// The size is fixed at nine: a row taken out without lowering it leaves an empty row at the end of
// the table.
constexpr std::array<TitleRow, 9> TITLE_ROWS = {{
    {"M", "easure", " - Измерение образца после чистки"_cp866},
    {"D", "irectory", " - Изменение директория"_cp866},
    {"Z", "idjerveld", " - Диаграмма Зийдервельда"_cp866},
    {"S", "tereo", " - Cтереограмма"_cp866},  // the first letter is a Latin C
    {"E", "dit", " - Редактирование образца"_cp866},
    {"C", "onfig.", " - Конфигурация"_cp866},
    {"F", "ile", " - Создание файлов"_cp866},
    {"?", "", " - Информация"_cp866},
    {"Q", "", " - ВЫХОД"_cp866},
}};

}  // namespace

void showTitleScreen(platform::Platform& platform) {
    platform::TextScreen& screen = platform.screen;
    screen.clear();
    screen.locate(4, 20);
    // The cursor stays hidden afterwards; editLine shows it while a line is typed and then
    // restores the earlier state.
    screen.setCursorVisible(false);
    printTwoColour(screen, "И З М Е Р Е Н И Е   О Б Р А З Ц О В   Н А"_cp866, "   JR-4",
                   DosColour::LightMagenta, DosColour::Cyan);
    screen.newLine();
    screen.newLine();
    for (const TitleRow& row : TITLE_ROWS) {
        screen.advanceToColumn(25);
        printTwoColour(screen, row.letter, row.rest, DosColour::LightGreen, DosColour::LightBlue);
        screen.setColour(DosColour::Brown);
        // The longest key word, Zidjerveld, fills columns 25 to 34, so the descriptions can line
        // up at 35.
        screen.advanceToColumn(35);
        screen.print(row.description);
        screen.newLine();
    }
}

}  // namespace shell
