/*
 * Pages through the measurement lines and applies the operator's corrections directly to the
 * specimen in memory. For each page editLines gets a line number from showLinePage, then a key
 * from chooseCommand, and applyCommand changes the line and marks the kind of change in the flags.
 * R leads to finishLine, which turns those marks into `save` and shows the page again for another
 * pick. A selection of 0, from the operator or from finishLine, moves on to the next page. The
 * `edited` and `recompute` marks must be down on entry, since finishLine reads them as changes to
 * the picked line.
 */
#include "editor/line_editing.h"

#include <algorithm>
#include <cstdint>

#include "measure/direction_math.h"
#include "platform/cp866_literal.h"
#include "shell/number_text.h"
#include "shell/output_template.h"
#include "shell/prompts.h"
#include "shell/yes_no_question.h"
#include "specimens/step_label.h"

namespace editor {

using platform::DosColour;

namespace {

// Page 1 holds lines 1 to 9, page k lines 10(k-1) to 10(k-1)+9.
constexpr int LINES_PER_PAGE = 10;

// Bounds a typed X, Y or Z on both sides of zero: -0.01 to 0.01.
constexpr float LARGEST_COMPONENT_AM2 = 0.01f;
constexpr float LARGEST_A95 = 90.0f;

int firstLineOf(int page) {
    // Page 1 would start at 0, which stands for no line, so it is raised to 1; page 3 starts at 10
    // * 2 = 20.
    return std::max(1, LINES_PER_PAGE * (page - 1));
}

int lastLineOf(int page) {
    return LINES_PER_PAGE * (page - 1) + LINES_PER_PAGE - 1;
}

void printTitles(platform::TextScreen& screen) {
    screen.setColour(DosColour::LightBlue);
    screen.print("   ║ PAL║ Xc [Am¤]  Yc [Am¤]  Zc [Am¤]║ MAG[A/m]║"_cp866);
    screen.print(" Dg [°] Ig ║ Ds [°] Is ║ р95║"_cp866);
    screen.setColour(DosColour::Brown);
    screen.newLine();
}

// The values of the line, then the frame row with its comment written over it.
void printLine(platform::TextScreen& screen, const specimens::MeasurementLine& line, int number) {
    using shell::formatWithTemplate;
    screen.setColour(DosColour::Brown);
    screen.print(formatWithTemplate("###║\\  \\║"_cp866,
                                    {static_cast<std::int16_t>(number), line.stepLabel}));
    screen.print(
        formatWithTemplate("##.##^^^^ ##.##^^^^ ##.##^^^^║"_cp866, {line.Xc, line.Yc, line.Zc}));
    screen.print(formatWithTemplate("##.##^^^^║"_cp866, {line.MAG}));
    screen.print(formatWithTemplate("###.# ###.#║"_cp866, {line.Dg, line.Ig}));
    screen.print(formatWithTemplate("###.# ###.#║"_cp866, {line.Ds, line.Is}));
    screen.print(formatWithTemplate("##.#║"_cp866, {line.a95}));
    screen.newLine();
    screen.setColour(DosColour::LightBlue);
    screen.print(
        "   ║    ║                             ║         ║           ║           ║    ║"_cp866);
    // The frame row was printed without a line end, so the cursor is still on it, and going back
    // to column 11 lets the comment cover the frame from there. This needs a frame narrower than
    // the screen.
    screen.locate(screen.cursorRow(), 11);
    screen.print("comment: ");
    screen.print(line.comment);
    screen.setColour(DosColour::Brown);
    screen.newLine();
}

// 0 or a line of the page.
int askLineNumber(platform::Platform& platform, int first, int last, int lineCount) {
    platform::TextScreen& screen = platform.screen;
    for (;;) {
        std::int16_t number = 0;
        shell::printTwoColour(screen, "    СТРОКА ДЛЯ КОРРЕКТИРОВКИ "_cp866, "[ 0 ",
                              DosColour::Brown, DosColour::LightCyan);
        screen.setColour(DosColour::LightGreen);
        // 0 leads to the next page while lines remain below this one: of 25 lines, page 2 ends at
        // 19 and offers to continue, page 3 ends at 25 and offers the exit.
        screen.print(last < lineCount ? " - продолжение "_cp866 : " - выход "_cp866);
        shell::enterInteger(platform, "] ?", number);
        // On a page without lines `first` is above `last`, as 1 and 0 for an empty specimen, so 0
        // is the only answer that ends the loop.
        if (number == 0 || (number >= first && number <= last)) {
            return number;
        }
    }
}

char chooseCommand(platform::Platform& platform) {
    platform::TextScreen& screen = platform.screen;
    shell::printTwoColour(screen, "   P", "-параметр, "_cp866, DosColour::LightGreen,
                          DosColour::LightMagenta);
    shell::printTwoColour(screen, "X", ", ", DosColour::LightGreen, DosColour::LightMagenta);
    shell::printTwoColour(screen, "Y", ", ", DosColour::LightGreen, DosColour::LightMagenta);
    shell::printTwoColour(screen, "Z", ", ", DosColour::LightGreen, DosColour::LightMagenta);
    shell::printTwoColour(screen, "A", "-альфа95, "_cp866, DosColour::LightGreen,
                          DosColour::LightMagenta);
    shell::printTwoColour(screen, "C", "-коментарий, "_cp866, DosColour::LightGreen,
                          DosColour::LightMagenta);
    shell::printTwoColour(screen, "E", "-удалить строку, "_cp866, DosColour::LightGreen,
                          DosColour::LightMagenta);
    shell::printTwoColour(screen, "R", "-закончить"_cp866, DosColour::LightGreen,
                          DosColour::LightMagenta);
    screen.advanceToColumn(5);
    std::string key = "R";
    return shell::chooseKey(platform, "PXYZACER", key).front();
}

constexpr shell::YesNoLayout DELETION_QUESTION = {
    .keys = "Y/N", .closing = "]", .tail = " ?", .tailColour = DosColour::Yellow};

bool confirmDeletion(platform::Platform& platform, int number, std::string_view stepLabel) {
    platform::TextScreen& screen = platform.screen;
    shell::printTwoColour(screen, "    Убрать строку"_cp866,
                          shell::numberText(static_cast<std::int16_t>(number)), DosColour::Brown,
                          DosColour::Yellow);
    shell::printTwoColour(screen, ", параметр: "_cp866, stepLabel, DosColour::Brown,
                          DosColour::Yellow);
    // The number and the label stand out in their own colour, so the words come first and
    // only the bracket goes with the keys.
    return shell::askYesNo(platform, " [", DELETION_QUESTION, shell::YesNoDefault::Yes);
}

void enterComponent(platform::Platform& platform, float& component, std::string_view question,
                    EditFlags& flags) {
    std::int16_t changed = 0;
    shell::enterBoundedNumber(platform, component, question, -LARGEST_COMPONENT_AM2,
                              LARGEST_COMPONENT_AM2, changed);
    // The old mark is kept, so that leaving Y alone after changing X does not cancel the
    // recomputation X asked for.
    flags.recompute = flags.recompute || changed != 0;
}

// One command other than R for line `number`.
void applyCommand(platform::Platform& platform, specimens::Specimen& specimen, int number,
                  char command, std::string& stepLabel, EditFlags& flags) {
    specimens::MeasurementLine& line = specimen.lines[static_cast<std::size_t>(number - 1)];
    switch (command) {
        case 'P':
            // The caller's label takes the line's own before the input, so it stays at that value
            // even when the operator leaves the answer alone.
            stepLabel = line.stepLabel;
            specimens::enterStepLabel(platform, stepLabel);
            if (stepLabel != line.stepLabel) {
                line.stepLabel = stepLabel;
                flags.edited = true;
            }
            break;
        case 'X':
            enterComponent(platform, line.Xc, "X [Am¤]"_cp866, flags);
            break;
        case 'Y':
            enterComponent(platform, line.Yc, "Y [Am¤]"_cp866, flags);
            break;
        case 'Z':
            enterComponent(platform, line.Zc, "Z [Am¤]"_cp866, flags);
            break;
        case 'A': {
            std::int16_t changed = 0;
            shell::enterBoundedNumber(platform, line.a95, "alpha95  [°]"_cp866, 0, LARGEST_A95,
                                      changed);
            // The typed a95 is stored as it is and asks for no recomputation, so it counts as a
            // plain edit.
            flags.edited = flags.edited || changed != 0;
            break;
        }
        case 'C': {
            std::string comment = line.comment;
            shell::enterText(platform, "Коментарий:"_cp866, comment, 4);
            if (comment != line.comment) {
                line.comment = comment;
                flags.edited = true;
            }
            break;
        }
        case 'E':
            if (confirmDeletion(platform, number, line.stepLabel)) {
                specimen.lines.erase(specimen.lines.begin() + (number - 1));
                flags.edited = true;
            }
            break;
    }
}

// R: the line's change acted upon, and the page shown again for the next line; 0 when
// nothing was changed and the page is left.
int finishLine(platform::Platform& platform, specimens::Specimen& specimen, int first, int& last,
               int number, EditFlags& flags) {
    // A component belongs to one line, so only that line is recomputed, unlike a header change,
    // which goes through them all.
    if (flags.recompute) {
        measure::recomputeLineDerived(specimen, number);
        flags.save = true;
        flags.recompute = false;
    } else if (flags.edited) {
        flags.save = true;
        flags.edited = false;
    } else {
        return 0;
    }
    // The new pick goes back to the loop in editLines, and `last` is lowered again if a deletion
    // has shortened the page.
    return showLinePage(platform, specimen, first, last);
}

}  // namespace

int showLinePage(platform::Platform& platform, const specimens::Specimen& specimen, int first,
                 int& last) {
    platform::TextScreen& screen = platform.screen;
    // Written back to the caller, so that the question and a later redisplay use the same lower
    // bound: with 25 lines, page 3 goes from 29 to 25.
    last = std::min(last, specimen.lineCount());
    screen.newLine();
    screen.newLine();
    printTitles(screen);
    for (int number = first; number <= last; ++number) {
        printLine(screen, specimen.lines[static_cast<std::size_t>(number - 1)], number);
    }
    return askLineNumber(platform, first, last, specimen.lineCount());
}

void editLines(platform::Platform& platform, specimens::Specimen& specimen, std::string& stepLabel,
               EditFlags& flags) {
    const int pages = specimen.lineCount() / LINES_PER_PAGE + 1;
    for (int page = 1; page <= pages; ++page) {
        const int first = firstLineOf(page);
        int last = lastLineOf(page);
        int selected = showLinePage(platform, specimen, first, last);
        while (selected != 0) {
            const char command = chooseCommand(platform);
            if (command != 'R') {
                applyCommand(platform, specimen, selected, command, stepLabel, flags);
                // Commands stay with the same number until R, so several changes gather in the
                // flags before finishLine acts on them.
                if (selected <= specimen.lineCount()) {
                    continue;
                }
                // The last line was deleted and the number designates no line: the line is
                // finished as R finishes it, which brings the page question back.
            }
            selected = finishLine(platform, specimen, first, last, selected, flags);
        }
    }
}

}  // namespace editor
