/*
 * Shows two pages of coloured advice and asks the two configuration questions. The pages are
 * constant tables whose lines consist of up to four coloured pieces; printPage writes them out,
 * and waitForEnter follows each page with a prompt and an entry. editConfiguration puts the
 * answers straight into the caller's variables.
 */
#include "shell/information_screens.h"

#include <array>
#include <string_view>

#include "platform/cp866_literal.h"
#include "shell/line_entry.h"
#include "shell/prompts.h"
#include "shell/yes_no_question.h"

namespace shell {

using platform::DosColour;

namespace {

// The colours of the pages: the text, the numbers of its paragraphs, the keys it names, the
// heading of the second part, and the colour the last page leaves for its closing line.
constexpr DosColour TEXT = DosColour::Brown;
// These colours serve the page tables alone. The prompts, the configuration questions and the
// setColour call in showInformation name theirs directly, so a change here does not reach them.
constexpr DosColour NUMBERING = DosColour::White;
constexpr DosColour KEY = DosColour::LightGreen;
constexpr DosColour ENTER_KEY = DosColour::LightMagenta;
constexpr DosColour HEADING = DosColour::LightCyan;
constexpr DosColour LAST = DosColour::Yellow;

// The default colour and empty text let a table entry name just the pieces it needs.
struct Piece {
    DosColour colour = TEXT;
    std::string_view text;
};

// One screen line; unused pieces stay empty in the colour of the text.
using PageLine = std::array<Piece, 4>;

// Sentences run on from one entry to the next and nothing here wraps them, so a longer wording has
// to be divided by hand. Pieces are printed without a gap, which is why the blanks between them
// are part of the texts. An empty entry prints a blank line. Pieces with Cyrillic letters carry
// the _cp866 suffix; plain ASCII has the same bytes in that code page and goes without it.
constexpr std::array<PageLine, 18> PAGE_ONE = {{
    {},
    {{{NUMBERING, "    1."},
      {TEXT, " Перед включением прибора убедитесь, что компьютер работает."_cp866}}},
    {{{NUMBERING, "    2."},
      {TEXT, " По умолчанию программа  и прибор настроены на измерение образцов в 4"_cp866}}},
    {{{TEXT,
       "положениях. Для того, чтобы переключиться на измерение в 6 положениях, измените"_cp866}}},
    {{{TEXT, "эту настройку в конфигурации программы (вызов кнопкой "_cp866},
      {KEY, "С"_cp866},  // a Cyrillic letter that looks like the menu's C
      {TEXT, ")."}}},
    {{{NUMBERING, "    3."},
      {TEXT, " В программе предусмотрена возможность создавать специальные"_cp866},
      {KEY, " .KLY "},
      {TEXT, "файлы"_cp866}}},
    {{{TEXT,
       "для измерения магнитной восприимчивости. Скопируйте их на компьютер, к которому"_cp866}}},
    {{{TEXT, "подключен каппабридж."_cp866}}},
    {},
    {{{HEADING, "     РЕКОМЕНДУЕМЫЙ ПОРЯДОК РАБОТЫ"_cp866}}},
    {{{NUMBERING, "    1."},
      {TEXT, " Перед началом работы создайте на диске директорий, в который будут"_cp866}}},
    {{{TEXT, "записываться результаты измерений."_cp866}}},
    {{{NUMBERING, "    2."},
      {TEXT, " Включите прибор, откалибруйте его, скомпенсируйте шум держателя."_cp866}}},
    {{{NUMBERING, "    3."},
      {TEXT, " В Вашем директории создайте файлы, имена которых соответствуют номерам "_cp866}}},
    {{{TEXT, "образцов (вызов "_cp866},
      {TEXT, "кнопкой "_cp866},
      {KEY, "F"},
      {TEXT, "). В них будут записываться рез-ты измерений. Если"_cp866}}},
    {{{TEXT,
       "у Вас есть несколько образцов с одинаковыми элементами залегания - создавайте"_cp866}}},
    {{{TEXT, "дубли. Так Вам придется нажимать меньше кнопок."_cp866}}},
    {},
}};

// The numbering continues the second list of the first page, so adding or removing a step there
// means renumbering here. The stated size must follow the entries: too many do not compile, too
// few leave blank lines at the end.
constexpr std::array<PageLine, 9> PAGE_TWO = {{
    {{{NUMBERING, "    4."},
      {TEXT, " Расположите образцы в том порядке, в котором они записаны в директории."_cp866}}},
    {{{TEXT, "Тогда при измерении Вам будет не нужно вводить номера образцов - программа"_cp866}}},
    {{{TEXT, "предложит каждый раз вызывать следующий по порядку образец, и Вам будет"_cp866}}},
    {{{TEXT, "достаточно нажимать только кнопку "_cp866}, {ENTER_KEY, "<ENTER>"}, {TEXT, "."}}},
    {{{NUMBERING, "    5."},
      {TEXT, " Более того, при правильной организации работы Вам практически  не"_cp866}}},
    {{{TEXT, "придется нажимать никаких других кнопок, кроме "_cp866},
      {ENTER_KEY, "<ENTER>"},
      {TEXT, ". Это большая экономия"_cp866}}},
    {{{TEXT, "времени."_cp866}}},
    {{{NUMBERING, "    6."},
      {TEXT, " Желаю удачной работы. Если возникнут вопросы или проблемы - звоните..."_cp866}}},
    {{{LAST, ""}}},
}};

// The size is a template parameter because the two pages differ in length.
template <std::size_t N>
void printPage(platform::TextScreen& screen, const std::array<PageLine, N>& page) {
    for (const PageLine& line : page) {
        for (const Piece& piece : line) {
            // Set for empty pieces too, so a line with fewer than four pieces ends in the colour
            // of the text whatever its last word used.
            screen.setColour(piece.colour);
            screen.print(piece.text);
        }
        screen.newLine();
    }
}

// The last line of a page: the words, then an entry whose value is not used.
void waitForEnter(platform::Platform& platform, std::string_view words) {
    printTwoColour(platform.screen, words, " <ENTER>", DosColour::Yellow, DosColour::LightMagenta);
    // Called for the pause alone; the number read is dropped.
    readField<float>(platform, true);
    platform.screen.newLine();
    platform.screen.newLine();
}

}  // namespace

// The screen is cleared before the first page and after the second, but not between them, so the
// second page continues below the first one's prompt.
void showInformation(platform::Platform& platform) {
    platform::TextScreen& screen = platform.screen;
    screen.clear();
    screen.setColour(DosColour::Brown);
    printPage(screen, PAGE_ONE);
    waitForEnter(platform, "    Для продолжения нажмите клавишу "_cp866);
    printPage(screen, PAGE_TWO);
    waitForEnter(platform, "    Для возвращения в программу нажмите клавишу "_cp866);
    screen.clear();
    // The caller gets back an empty screen with the cursor at a fixed place, wherever the last
    // prompt ended.
    screen.locate(5, 1);
}

// Both parameters are references and change as soon as their question is answered; there is no
// step that confirms or takes back the pair. The screen is not cleared, so the questions appear
// below what is already there.
void editConfiguration(platform::Platform& platform, std::int16_t& positionCount,
                       std::int16_t& musicOn) {
    platform::TextScreen& screen = platform.screen;
    screen.newLine();
    screen.setColour(DosColour::LightMagenta);
    screen.advanceToColumn(20);
    screen.print("К О Н Ф И Г У Р А Ц И Я"_cp866);
    screen.newLine();
    // Ends the heading's colour before the questions are printed.
    screen.setColour(DosColour::Brown);
    askYesNoFlag(platform, "Включить музыку? "_cp866, musicOn);
    screen.newLine();
    screen.print("Количество положений при  измерении (4 или 6) - "_cp866);
    // The type read matches the parameter, so the entry is stored without a conversion.
    positionCount = readField<std::int16_t>(platform, false);
    screen.newLine();
}

}  // namespace shell
