/*
 * Runs the question at which the operator picks a specimen. Each turn of the loop in
 * chooseSpecimen clamps the list position, draws the prompt with the neighbouring entries, reads
 * an answer and has interpretChooserAnswer turn it into an action, which touches neither screen
 * nor state. The loop then carries the action out on the shared ProgramState, whose listPosition,
 * specimenList and specimenCount have to agree with each other. It ends with a quit or with a file
 * that was read; any other outcome leads back to the question.
 */
#include "specimens/specimen_chooser.h"

#include <algorithm>
#include <cmath>

#include "platform/cp866_literal.h"
#include "shell/output_template.h"
#include "shell/prompts.h"
#include "shell/screen_rows.h"
#include "specimens/file_outcome.h"
#include "specimens/number_value.h"
#include "specimens/pmd_file.h"
#include "specimens/specimen_list.h"
#include "specimens/work_directory.h"

namespace specimens {

using platform::DosColour;

namespace {

using Action = ChooserAnswer::Action;

struct Heading {
    int column;
    std::string_view text;
};

// Every key but Z, S and E gets the measurement heading, so the 'M' that chooseSpecimen puts in
// for an empty menuKey needs no case of its own.
Heading headingFor(char menuKey) {
    switch (menuKey) {
        case 'Z':
            return {10, "П Р О С М О Т Р   Д И А Г Р А М М   З И Й Д Е Р В Е Л Ь Д А"_cp866};
        case 'S':
            return {20, "П Р О С М О Т Р   С Т Е Р Е О Г Р А М М"_cp866};
        case 'E':
            return {20, "Р Е Д А К И Р О В А Н И Е   .pmd   Ф А Й Л А"_cp866};
        default:
            return {10, "И З М Е Р Е Н И Е    О Б Р А З Ц А   П О С Л Е   Ч И С Т К И"_cp866};
    }
}

// Leaves the colour at Brown; the closing bracket in printPrompt sets none and relies on that.
void printCommand(platform::TextScreen& screen, std::string_view letter, std::string_view word,
                  std::string_view explanation) {
    shell::printTwoColour(screen, letter, word, DosColour::LightGreen, DosColour::LightBlue);
    screen.setColour(DosColour::Brown);
    screen.print(explanation);
}

void printPrompt(platform::TextScreen& screen, char menuKey) {
    Heading heading = headingFor(menuKey);
    screen.setColour(DosColour::White);
    shell::printOwnLine(screen, heading.column, heading.text);
    screen.advanceToColumn(5);
    screen.setColour(DosColour::Brown);
    screen.print("[ ");
    printCommand(screen, "D", "ir", "-смена директория "_cp866);
    printCommand(screen, "Q", "uit", "-выход"_cp866);
    printCommand(screen, " N", "ext", "-следующий"_cp866);
    printCommand(screen, " L", "ast", "-предыдущий"_cp866);
    screen.print(" ]");
    screen.newLine();
    shell::printTwoColour(
        screen, "Введите первую букву, номер образца из списка или его номер по порядку + "_cp866,
        "(.)", DosColour::Brown, DosColour::LightGreen);
}

void printNeighbours(platform::TextScreen& screen, const shell::ProgramState& state) {
    const std::int16_t position = state.listPosition;
    // Positions count from 1 and the vector from 0, so position 3 is specimenList[2]. Position 0
    // stands before the first entry and must not be passed: its index would wrap to a huge value.
    auto entry = [&](std::int16_t at) -> const std::string& {
        return state.specimenList[static_cast<std::size_t>(at - 1)];
    };
    screen.advanceToColumn(5);
    screen.setColour(DosColour::Brown);
    screen.print("Номер предыдущего образца - "_cp866);
    // The "previous" specimen is the one at the position itself, which is also what the answer L
    // chooses. At position 0 the other arm is taken and entry is not called.
    shell::printTwoColour(screen, shell::formatWithTemplate("###.", {position}),
                          position == 0 ? "ОТСУТСТВУЕТ"_cp866 : std::string_view(entry(position)),
                          DosColour::Yellow, DosColour::LightMagenta);
    screen.newLine();
    screen.advanceToColumn(5);
    screen.setColour(DosColour::Brown);
    screen.print("Номер следующего образца  - "_cp866);
    if (position < state.specimenCount) {
        const auto next = static_cast<std::int16_t>(position + 1);
        shell::printTwoColour(screen, shell::formatWithTemplate("###.", {next}), entry(next),
                              DosColour::Yellow, DosColour::LightMagenta);
    } else {
        screen.setColour(DosColour::LightCyan);
        screen.print("ОТСУТСТВУЕТ"_cp866);
    }
    screen.newLine();
}

// The list again, then the message, before the next question.
void askAgain(platform::Platform& platform, const shell::ProgramState& state,
              std::string_view listExtension, const FileOutcome& said) {
    showSpecimenList(platform, state, listExtension);
    printFileFailure(platform.screen, said);
}

}  // namespace

// The order of the tests is part of the rules. Commands come before the search by name, so a
// specimen called N, L, D or Q cannot be chosen by typing its name, only by its position or by
// stepping to it. The function trusts listPosition not to exceed the list, which the clamp in
// chooseSpecimen sees to.
ChooserAnswer interpretChooserAnswer(std::string_view answer, std::int16_t listPosition,
                                     std::span<const std::string> list) {
    const auto count = static_cast<std::int16_t>(list.size());
    if (answer == "Q") {
        return {Action::Quit, listPosition, {}};
    }
    if (answer == "D") {
        // A new directory brings a new list, so the position goes back to before its first entry.
        return {Action::ChangeDirectory, 0, {}};
    }
    // Stands before the test for a point, so the limit of 8 holds for a typed position too.
    if (answer.size() > LONGEST_SPECIMEN_NUMBER) {
        return {Action::AskAgain, listPosition,
                "ЧИСЛО ЗНАКОВ В ИМЕНИ ФАЙЛА НЕ МОЖЕТ БЫТЬ БОЛЬШЕ 8"_cp866};
    }
    if (std::size_t point = answer.find('.'); point != std::string_view::npos) {
        // Only the text up to the first point counts: "2.9" is the second entry.
        const double ordinal = std::nearbyint(numberValue(answer.substr(0, point + 1)));
        // The range is tested while the number is still a double, so the cast to 16 bits meets
        // only values from 1 to the count. With 12 entries "12." is taken, while "0." and "13."
        // are refused.
        if (ordinal >= 1 && ordinal <= count) {
            return {Action::Choose, static_cast<std::int16_t>(ordinal), {}};
        }
        return {Action::AskAgain, 0, "СЛИШКОМ БОЛЬШОЙ НОМЕР, ТАКОГО В СПИСКЕ НЕТ !!!"_cp866};
    }
    if (answer == "N" || answer.empty()) {
        // With 12 entries, position 11 leads to 12 and position 12 is refused. An empty list has
        // count 0 and is refused here as well.
        if (listPosition >= count) {
            return {Action::AskAgain, count, "СПИСОК ОБРАЗЦОВ ЗАКОНЧЕН !!!"_cp866};
        }
        return {Action::Choose, static_cast<std::int16_t>(listPosition + 1), {}};
    }
    if (answer == "L") {
        if (listPosition <= 0) {
            return {Action::AskAgain, listPosition,
                    "НОМЕР ОБРАЗЦА ДОЛЖЕН БЫТЬ БОЛЬШЕ НУЛЯ !!!"_cp866};
        }
        // Not one less: the position already names the specimen chosen last.
        return {Action::Choose, listPosition, {}};
    }
    auto found = std::find(list.begin(), list.end(), answer);
    if (found == list.end()) {
        return {Action::AskAgain, listPosition, "ТАКОГО ОБРАЗЦА В СПИСКЕ НЕТ !!!"_cp866};
    }
    return {Action::Choose, static_cast<std::int16_t>(found - list.begin() + 1), {}};
}

std::int16_t chooseSpecimen(platform::Platform& platform, shell::ProgramState& state,
                            std::string_view listExtension) {
    const char menuKey = state.menuKey.empty() ? 'M' : state.menuKey.front();
    // After a file that could not be read the position stays on it, so that Enter goes on
    // to the next specimen instead of back to the current one's file.
    bool followCurrentName = true;
    for (;;) {
        // Files may have gone since the position was set: it never points past the list.
        state.listPosition = std::clamp<std::int16_t>(state.listPosition, 0, state.specimenCount);
        // Measuring offers the next specimen; the other menus offer the one at the position, once
        // there is one. This is settled before the search by name below, which may still move the
        // position.
        std::string answer = menuKey != 'M' && state.listPosition != 0 ? "L" : "N";
        printPrompt(platform.screen, menuKey);
        // Only the first specimenCount names are valid, as the vector can still hold those of an
        // earlier directory. The span is made anew each turn because buildSpecimenList may replace
        // the vector under it.
        const std::span<const std::string> list(state.specimenList.data(),
                                                static_cast<std::size_t>(state.specimenCount));
        // Brings the position to the current specimen wherever it now stands in the list; if it is
        // not listed, the position stays as it was.
        if (followCurrentName) {
            auto current = std::find(list.begin(), list.end(), state.specimen.header.name);
            if (current != list.end()) {
                state.listPosition = static_cast<std::int16_t>(current - list.begin() + 1);
            }
        }
        // A failed read turns the search off for the next question only.
        followCurrentName = true;
        printNeighbours(platform.screen, state);
        shell::enterText(platform, "Номер образца "_cp866, answer, 4);

        ChooserAnswer result = interpretChooserAnswer(answer, state.listPosition, list);
        state.listPosition = result.listPosition;
        switch (result.action) {
            case Action::Quit:
                // Positions start at 1, so 0 cannot be mistaken for a choice.
                return 0;
            case Action::ChangeDirectory:
                changeWorkDirectory(platform, state);
                // buildSpecimenList takes the directory from the state and showSpecimenList takes
                // the names and count, so the three calls must keep this order.
                buildSpecimenList(platform, state, listExtension);
                showSpecimenList(platform, state, listExtension);
                break;
            case Action::AskAgain:
                askAgain(platform, state, listExtension, {false, std::string(result.message), {}});
                break;
            case Action::Choose: {
                // A copy: the list lives in the state that reading the file is given.
                const std::string chosen =  // NOLINT(performance-unnecessary-copy-initialization)
                    list[static_cast<std::size_t>(result.listPosition - 1)];
                FileOutcome read = readPmdFile(platform, state, chosen, ValueCheck::Refuse);
                if (read.ok) {
                    return result.listPosition;
                }
                // If the current specimen is entry 2 and entry 5 fails, the position stays at 5
                // and N then chooses 6, not 3.
                followCurrentName = false;
                askAgain(platform, state, listExtension, read);
                break;
            }
        }
    }
}

}  // namespace specimens
