#include "shell/information_screens.h"

#include <array>
#include <string_view>

#include "platform/cp866_literal.h"
#include "shell/line_entry.h"
#include "shell/prompts.h"

namespace shell {
namespace {

struct Piece {
    int colour = 6;
    std::string_view text;
};

// One screen line; unused pieces stay empty in the colour of the text.
using PageLine = std::array<Piece, 4>;

constexpr std::array<PageLine, 18> PAGE_ONE = {{
    {},
    {{{15, "    1."}, {6, " Перед включением прибора убедитесь, что компьютер работает."_cp866}}},
    {{{15, "    2."},
      {6, " По умолчанию программа  и прибор настроены на измерение образцов в 4"_cp866}}},
    {{{6,
       "положениях. Для того, чтобы переключиться на измерение в 6 положениях, измените"_cp866}}},
    {{{6, "эту настройку в конфигурации программы (вызов кнопкой "_cp866},
      {10, "С"_cp866},  // a Cyrillic letter that looks like the menu's C
      {6, ")."}}},
    {{{15, "    3."},
      {6, " В программе предусмотрена возможность создавать специальные"_cp866},
      {10, " .KLY "},
      {6, "файлы"_cp866}}},
    {{{6,
       "для измерения магнитной восприимчивости. Скопируйте их на компьютер, к которому"_cp866}}},
    {{{6, "подключен каппабридж."_cp866}}},
    {},
    {{{11, "     РЕКОМЕНДУЕМЫЙ ПОРЯДОК РАБОТЫ"_cp866}}},
    {{{15, "    1."},
      {6, " Перед началом работы создайте на диске директорий, в который будут"_cp866}}},
    {{{6, "записываться результаты измерений."_cp866}}},
    {{{15, "    2."},
      {6, " Включите прибор, откалибруйте его, скомпенсируйте шум держателя."_cp866}}},
    {{{15, "    3."},
      {6, " В Вашем директории создайте файлы, имена которых соответствуют номерам "_cp866}}},
    {{{6, "образцов (вызов "_cp866},
      {6, "кнопкой "_cp866},
      {10, "F"},
      {6, "). В них будут записываться рез-ты измерений. Если"_cp866}}},
    {{{6, "у Вас есть несколько образцов с одинаковыми элементами залегания - создавайте"_cp866}}},
    {{{6, "дубли. Так Вам придется нажимать меньше кнопок."_cp866}}},
    {},
}};

constexpr std::array<PageLine, 9> PAGE_TWO = {{
    {{{15, "    4."},
      {6, " Расположите образцы в том порядке, в котором они записаны в директории."_cp866}}},
    {{{6, "Тогда при измерении Вам будет не нужно вводить номера образцов - программа"_cp866}}},
    {{{6, "предложит каждый раз вызывать следующий по порядку образец, и Вам будет"_cp866}}},
    {{{6, "достаточно нажимать только кнопку "_cp866}, {13, "<ENTER>"}, {6, "."}}},
    {{{15, "    5."},
      {6, " Более того, при правильной организации работы Вам практически  не"_cp866}}},
    {{{6, "придется нажимать никаких других кнопок, кроме "_cp866},
      {13, "<ENTER>"},
      {6, ". Это большая экономия"_cp866}}},
    {{{6, "времени."_cp866}}},
    {{{15, "    6."},
      {6, " Желаю удачной работы. Если возникнут вопросы или проблемы - звоните..."_cp866}}},
    {{{14, ""}}},
}};

template <std::size_t N>
void printPage(platform::TextScreen& screen, const std::array<PageLine, N>& page) {
    for (const PageLine& line : page) {
        for (const Piece& piece : line) {
            screen.setColour(piece.colour);
            screen.print(piece.text);
        }
        screen.newLine();
    }
}

// The last line of a page: the words, then an entry whose value is not used.
void waitForEnter(platform::Platform& platform, std::string_view words) {
    printTwoColour(platform.screen, words, " <ENTER>", 14, 13);
    readField<float>(platform, true);
    platform.screen.newLine();
    platform.screen.newLine();
}

}  // namespace

void showInformation(platform::Platform& platform) {
    platform::TextScreen& screen = platform.screen;
    screen.clear();
    screen.setColour(6);
    printPage(screen, PAGE_ONE);
    waitForEnter(platform, "    Для продолжения нажмите клавишу "_cp866);
    printPage(screen, PAGE_TWO);
    waitForEnter(platform, "    Для возвращения в программу нажмите клавишу "_cp866);
    screen.clear();
    screen.locate(5, 1);
}

void editConfiguration(platform::Platform& platform, std::int16_t& positionCount,
                       std::int16_t& musicOn) {
    platform::TextScreen& screen = platform.screen;
    screen.newLine();
    screen.setColour(13);
    screen.advanceToColumn(20);
    screen.print("К О Н Ф И Г У Р А Ц И Я"_cp866);
    screen.newLine();
    screen.setColour(6);
    askYesNo(platform, "Включить музыку? "_cp866, musicOn);
    screen.newLine();
    screen.print("Количество положений при  измерении (4 или 6) - "_cp866);
    positionCount = readField<std::int16_t>(platform, false);
    screen.newLine();
}

}  // namespace shell
