/*
 * Draws the position dialog's screen in fixed places: heading, the last three lines with their
 * comments at the side, the table of readings, the result row and the prompt rows.
 * drawPositionScreen clears the screen and lays out the fixed parts once; the show and clear
 * functions then overwrite single rows of it, so a text has to cover or blank what stood there
 * before. The table, the readings and the result row take their places from TABLE_ROW, the prompts
 * and the fault message from FIRST_PROMPT_ROW, so moving either constant moves its whole group.
 */
#include "measure/position_screen.h"

#include <algorithm>
#include <string>

#include "measure/measurement_rows.h"
#include "measure/position_scheme.h"
#include "platform/cp866_literal.h"
#include "shell/number_text.h"
#include "shell/output_template.h"
#include "shell/prompts.h"
#include "shell/screen_rows.h"
#include "specimens/step_label.h"

namespace measure {

using platform::DosColour;

namespace {

constexpr DosColour FRAME_COLOUR = DosColour::LightGreen;
constexpr DosColour HEADING_COLOUR = DosColour::Yellow;
constexpr DosColour MISSING_COLOUR = DosColour::Yellow;
constexpr DosColour PROMPT_COLOUR = DosColour::White;
constexpr DosColour KEY_COLOUR = DosColour::LightMagenta;
constexpr DosColour READING_COLOUR = DosColour::LightCyan;
constexpr DosColour FAULT_COLOUR = DosColour::LightGreen;

// Below the result row of the longest table, above the prompts.
constexpr int FAULT_ROW = FIRST_PROMPT_ROW - 1;
constexpr int FAULT_COLUMN = 10;

// The last three lines go on these rows, their side entries five rows further down.
constexpr int FIRST_LINE_ROW = 6;
constexpr int LINE_ROWS = 3;
constexpr int SIDE_ENTRY_OFFSET = 5;
// To the right of the table, whose frame ends at column 60; a step has five columns before the
// comment starts.
constexpr int SIDE_LABEL_COLUMN = 64;
constexpr int SIDE_COMMENT_COLUMN = 69;

// A specimen without lines has no letter; the test also keeps back() away from an empty list.
std::string_view kindLetter(const specimens::Specimen& specimen) {
    return specimen.lines.empty() ? std::string_view()
                                  : specimens::stepKind(specimen.lines.back().stepLabel);
}

void printAt(platform::TextScreen& screen, int row, int column, std::string_view text,
             DosColour colour) {
    screen.locate(row, column);
    screen.setColour(colour);
    shell::printWithinRow(screen, text);
}

void drawHeading(platform::TextScreen& screen, const shell::ProgramState& state,
                 std::string_view name, std::string_view stepLabel) {
    const specimens::Specimen& specimen = state.specimen;
    printAt(screen, 1, 8, specimen.header.remark, DosColour::Brown);
    screen.newLine();
    screen.locate(2, 5);
    shell::printTwoColour(screen, "   Образец - "_cp866, name, DosColour::LightBlue,
                          DosColour::LightMagenta);
    shell::printTwoColour(screen, "    Параметр чистки - "_cp866, stepLabel, DosColour::LightBlue,
                          DosColour::LightMagenta);
    // The number the new line will have: 4 when the specimen has three lines.
    shell::printTwoColour(screen, "    Номер точки - "_cp866,
                          std::to_string(specimen.lineCount() + 1), DosColour::LightBlue,
                          DosColour::LightMagenta);
    screen.locate(3, 2);
    printHeaderValues(screen, specimen.header);
    printAt(screen, 4, 8, "Предыдущие измерения образца :"_cp866, DosColour::LightGreen);
    // The rows below print their steps without the kind letter, so it stands here once, taken from
    // the last line.
    printAt(screen, 5, 4, kindLetter(specimen), DosColour::LightBlue);
    printAt(screen, 5, 8,
            "A95  Mag(A/m)       X          Y          Z        Dg    Ig     Ds    Is",
            DosColour::LightBlue);
    printAt(screen, 10, 65, kindLetter(specimen), DosColour::LightBlue);
    printAt(screen, 10, 69, "Комментарий"_cp866, DosColour::LightBlue);
}

// Rows 6 to 8 hold the lines s - 2 to s, with the missing ones named.
void drawLastLines(platform::TextScreen& screen, const shell::ProgramState& state) {
    const specimens::Specimen& specimen = state.specimen;
    const int s = specimen.lineCount();
    if (s == 0) {
        printAt(screen, FIRST_LINE_ROW, 5, "ОТСУТСТВУЮТ"_cp866, MISSING_COLOUR);
        printAt(screen, FIRST_LINE_ROW + SIDE_ENTRY_OFFSET, 66, "ОТСУТСТВУЮТ"_cp866,
                MISSING_COLOUR);
        return;
    }
    for (int k = 0; k < LINE_ROWS; ++k) {
        const int row = FIRST_LINE_ROW + k;
        // Counts from 1. With five lines the rows show 3, 4 and 5; with two they get 0, 1 and 2,
        // and the 0 is named as absent.
        const int lineNumber = s - (LINE_ROWS - 1) + k;
        if (lineNumber < 1) {
            printAt(screen, row, 5, "ОТСУТСТВУЕТ"_cp866, MISSING_COLOUR);
            printAt(screen, row + SIDE_ENTRY_OFFSET, 66, "ОТСУТСТВУЕТ"_cp866, MISSING_COLOUR);
            continue;
        }
        const specimens::MeasurementLine& line =
            specimen.lines[static_cast<std::size_t>(lineNumber - 1)];
        printDialogLine(screen, row, line, state.standardVolume);
        printAt(screen, row + SIDE_ENTRY_OFFSET, SIDE_LABEL_COLUMN,
                specimens::stepWithoutKind(line.stepLabel), DosColour::LightMagenta);
        printAt(screen, row + SIDE_ENTRY_OFFSET, SIDE_COMMENT_COLUMN,
                line.comment.empty() ? std::string_view("-----") : line.comment,
                DosColour::LightMagenta);
    }
}

// The colour alternates from piece to piece, starting with the frame's, so a caller has to pass
// frame and heading text in turn. A row of one piece is frame throughout.
void printFramed(platform::TextScreen& screen, std::initializer_list<std::string_view> pieces) {
    bool frame = true;
    for (std::string_view piece : pieces) {
        screen.setColour(frame ? FRAME_COLOUR : HEADING_COLOUR);
        screen.print(piece);
        frame = !frame;
    }
    screen.newLine();
}

// One row per position measured: a row that no position uses would only stand in the way of
// the result row below the table.
void drawTable(platform::TextScreen& screen, int N) {
    // The top border lies one row above TABLE_ROW and the column names on it, which puts position
    // k on TABLE_ROW + k and the bottom border on TABLE_ROW + N + 1.
    screen.locate(TABLE_ROW - 1, 1);
    printFramed(screen, {"           ╔═════╦═════════════╦═════════════╦═════════════╗"_cp866});
    printFramed(screen, {"           ║ "_cp866, "Поз."_cp866, "║     "_cp866, "X",
                         "       ║      "_cp866, "Y", "      ║      "_cp866, "Z", "      ║"_cp866});
    for (int k = 1; k <= N; ++k) {
        const std::string label = "  " + std::to_string(k) + ":";
        printFramed(screen, {"           ║"_cp866, label,
                             " ║             ║             ║             ║"_cp866});
    }
    printFramed(screen, {"           ╚═════╩═════════════╩═════════════╩═════════════╝"_cp866});
    screen.newLine();
}

void printPromptRow(platform::TextScreen& screen, int row, std::string_view text,
                    std::string_view key) {
    screen.locate(row, 8);
    shell::printTwoColour(screen, text, key, PROMPT_COLOUR, KEY_COLOUR);
}

// The spaces leave the cursor behind the blanked part, so a caller that prints next sets it again.
// A negative width would turn into a huge length.
void blankRow(platform::TextScreen& screen, int row, int column, int width) {
    screen.locate(row, column);
    screen.print(std::string(static_cast<std::size_t>(width), ' '));
}

// A 0 shows as dashes whether the component is not read in this position or was read as exactly 0.
// The dashes take twelve characters and so cover the ten of an earlier value.
void printReading(platform::TextScreen& screen, int row, int column, float value) {
    screen.locate(row, column);
    screen.print(value == 0 ? std::string("   ------   ")
                            : shell::formatWithTemplate("##.###^^^^", {value}));
}

}  // namespace

void drawPositionScreen(platform::TextScreen& screen, const shell::ProgramState& state,
                        std::string_view name, std::string_view stepLabel, int N) {
    screen.clear();
    drawHeading(screen, state, name, stepLabel);
    drawLastLines(screen, state);
    // The same clamp as in showResultRow; were they to differ, the result would land on the frame
    // or away from it.
    drawTable(screen, std::clamp(N, 1, MAX_POSITIONS));
}

void showPrompt(platform::TextScreen& screen, int p) {
    printPromptRow(screen, FIRST_PROMPT_ROW, "Нажмите"_cp866, " <ENTER> ");
    screen.setColour(PROMPT_COLOUR);
    screen.print("для ввода измерения в позиции "_cp866);
    screen.print(shell::numberText(static_cast<std::int16_t>(p)));
    printPromptRow(screen, FIRST_PROMPT_ROW + 1,
                   "Для ввода измерения в другой позиции нажмите "_cp866,
                   " <номер позиции> "_cp866);
    printPromptRow(screen, FIRST_PROMPT_ROW + 2,
                   "Чтобы закончить измерение этого образца нажмите "_cp866, " <0> ");
    printPromptRow(screen, FIRST_PROMPT_ROW + 3, "Для выхода нажмите "_cp866, " <Esc> ");
    screen.setColour(DosColour::Green);
    screen.newLine();
}

// Needed after the acceptance question, which starts at column 5 while the prompts start at column
// 8: the first columns of its text would stay on the screen.
void clearPromptRows(platform::TextScreen& screen) {
    for (int row = FIRST_PROMPT_ROW; row <= LAST_PROMPT_ROW; ++row) {
        blankRow(screen, row, 1, 78);
    }
}

void showAcceptance(platform::TextScreen& screen) {
    screen.locate(FIRST_PROMPT_ROW, 5);
    screen.setColour(DosColour::Brown);
    // The trailing spaces cover the first prompt row, and the three rows below are blanked before
    // the answers are printed on the first of them.
    screen.print("Вас устраивают это измерение ?                                    "_cp866);
    blankRow(screen, FIRST_PROMPT_ROW + 1, 5, 70);
    blankRow(screen, FIRST_PROMPT_ROW + 3, 5, 70);
    blankRow(screen, FIRST_PROMPT_ROW + 2, 1, 70);
    screen.locate(FIRST_PROMPT_ROW + 1, 5);
    shell::printTwoColour(screen, "0", " - да ;"_cp866, DosColour::White, DosColour::Brown);
    shell::printTwoColour(screen, " другая цифра"_cp866,
                          " - позиция образца, которую хотите измерить заново"_cp866,
                          DosColour::White, DosColour::Brown);
    screen.newLine();
    screen.advanceToColumn(4);
}

void showPositionReading(platform::Platform& platform, int p, float x, float y, float z,
                         std::string_view tune) {
    if (!tune.empty()) {
        platform.speaker.play(tune);
    }
    platform::TextScreen& screen = platform.screen;
    screen.setColour(READING_COLOUR);
    // This is the row drawTable labelled p, and columns 20, 34 and 48 lie one character inside its
    // three cells.
    const int row = TABLE_ROW + p;
    printReading(screen, row, 20, x);
    printReading(screen, row, 34, y);
    printReading(screen, row, 48, z);
}

void showPortFault(platform::Platform& platform, const platform::PortFault& fault) {
    platform.speaker.beep();
    // The port's name stands between two halves that both depend on vanished: a port that has gone
    // is reported as disconnected, another failure as a port error.
    std::string text(fault.vanished ? "ПОРТ "_cp866 : "ОШИБКА ПОРТА "_cp866);
    text += fault.port;
    text += fault.vanished ? " ОТКЛЮЧЕН: ОТСЧЕТ НЕ ПРОЧИТАН !!!"_cp866
                           : ": ОТСЧЕТ НЕ ПРОЧИТАН !!!"_cp866;
    printAt(platform.screen, FAULT_ROW, FAULT_COLUMN, text, FAULT_COLOUR);
}

void clearPortFault(platform::TextScreen& screen) {
    blankRow(screen, FAULT_ROW, 1, platform::TextScreen::COLUMNS);
}

void showResultRow(platform::TextScreen& screen, int N, std::string_view stepLabel,
                   const std::optional<MeasurementResult>& result, float standardVolume) {
    // One row below the bottom border: with N = 4 the border is on TABLE_ROW + 5 and the result on
    // TABLE_ROW + 6.
    const int row = TABLE_ROW + 2 + std::clamp(N, 1, MAX_POSITIONS);
    // Without blanking, the result of an earlier reading would stay under readings that no longer
    // give one.
    if (!result) {
        blankRow(screen, row, 1, platform::TextScreen::COLUMNS);
        screen.newLine();
        return;
    }
    printDialogLine(screen, row, measurementLine(*result, stepLabel), standardVolume);
}

}  // namespace measure
