/*
 * Finds the files of one extension in the working directory and keeps their sorted names in the
 * shared ProgramState. Counting and building both go through listedNames, so they accept the same
 * names. The table is drawn from the state alone, which means the list must have been built for
 * the same directory and extension beforehand.
 */
#include "specimens/specimen_list.h"

#include <algorithm>
#include <limits>

#include "platform/cp866_literal.h"
#include "shell/output_template.h"
#include "shell/prompts.h"
#include "shell/screen_rows.h"
#include "specimens/file_outcome.h"
#include "specimens/specimen_name.h"

namespace specimens {

using platform::DosColour;

namespace {

// The count is a 16-bit number: a larger directory lists its first names only.
constexpr std::size_t MOST_ENTRIES = std::numeric_limits<std::int16_t>::max();

// Drive and path are joined as they are, and listedNames puts the search pattern right behind
// them, so workPath has to end in a separator: "C:" and "\DATA\" give "C:\DATA\*.pmd".
std::string workDirectory(const shell::ProgramState& state) {
    return state.workDrive + state.workPath;
}

// Why an empty list may be empty: a drive or folder that cannot be read at all.
void showUnreadableDirectory(platform::Platform& platform, const shell::ProgramState& state) {
    std::string why;
    switch (platform.files.folderStatus(workDirectory(state))) {
        case platform::FileError::NoDrive:
            why = std::string("ДИСК "_cp866) + state.workDrive +
                  std::string(" НЕ ПОДКЛЮЧЕН !!!"_cp866);
            break;
        case platform::FileError::Unreadable:
            why = std::string("ДИСК ИЛИ ДИРЕКТОРИЙ НЕ ЧИТАЕТСЯ !!!"_cp866);
            break;
        default:
            // Any other status adds nothing to the message that showSpecimenList has already
            // printed.
            return;
    }
    shell::printOwnLine(platform.screen, 15, why);
}

}  // namespace

std::vector<std::string> listedNames(platform::Platform& platform, const shell::ProgramState& state,
                                     std::string_view extension) {
    auto found = platform.files.search(workDirectory(state) + "*." + std::string(extension));
    std::vector<std::string> names;
    names.reserve(found.value.size());
    for (std::string& file : found.value) {
        // Cuts off the extension and its point by length: "AB12.PMD" has 8 characters, and 8 - 3 -
        // 1 leaves "AB12". Each found name must end in the extension, or the subtraction could
        // wrap.
        file.resize(file.size() - extension.size() - 1);
        // The limit applies in the order of the search, before any sorting, so in an overfull
        // directory the names kept need not be the first by alphabet. It also lets both callers
        // cast the size to 16 bits without loss.
        if (isListableName(file) && names.size() < MOST_ENTRIES) {
            names.push_back(std::move(file));
        }
    }
    return names;
}

std::int16_t countFiles(platform::Platform& platform, const shell::ProgramState& state,
                        std::string_view extension) {
    return static_cast<std::int16_t>(listedNames(platform, state, extension).size());
}

void buildSpecimenList(platform::Platform& platform, shell::ProgramState& state,
                       std::string_view extension) {
    std::vector<std::string> names = listedNames(platform, state, extension);
    // Set before the early return: with no names the vector keeps its old entries, and this 0 is
    // what keeps readers off them.
    state.specimenCount = static_cast<std::int16_t>(names.size());
    if (names.empty()) {
        return;
    }
    // std::string compares its characters as unsigned bytes, that is by code page 866 codes.
    std::sort(names.begin(), names.end());
    state.specimenList = std::move(names);
}

void showSpecimenList(platform::Platform& platform, const shell::ProgramState& state,
                      std::string_view extension) {
    platform::TextScreen& screen = platform.screen;
    const std::string shownExtension = " (." + std::string(extension) + ") ";
    screen.newLine();
    if (state.specimenCount <= 0) {
        screen.advanceToColumn(8);
        shell::printTwoColour(screen, "ФАЙЛОВ ТИПА"_cp866, shownExtension, DosColour::LightGreen,
                              DosColour::Red);
        screen.setColour(DosColour::LightGreen);
        screen.print("В УКАЗАННОМ ДИРЕКТОРИИ НЕ ОБНАРУЖЕНО"_cp866);
        screen.newLine();
        screen.advanceToColumn(15);
        screen.print("ИЛИ УКАЗАННЫЙ ДИРЕКТОРИЙ ОТСУТСТВУЕТ"_cp866);
        screen.newLine();
        showUnreadableDirectory(platform, state);
        return;
    }
    screen.advanceToColumn(20);
    shell::printTwoColour(screen, "С П И С О К    Ф А Й Л О В  "_cp866, shownExtension,
                          DosColour::LightBlue, DosColour::LightGreen);
    screen.newLine();
    screen.setColour(DosColour::White);
    screen.print(workDirectory(state));
    for (std::int16_t i = 1; i <= state.specimenCount; ++i) {
        screen.setColour(DosColour::Yellow);
        screen.print(shell::formatWithTemplate("###.", {i}));
        screen.setColour(DosColour::LightMagenta);
        screen.print(state.specimenList[static_cast<std::size_t>(i - 1)]);
        if (i < state.specimenCount) {
            screen.nextPrintZone();
        }
    }
    screen.newLine();
    screen.newLine();
}

void refreshSpecimenList(platform::Platform& platform, shell::ProgramState& state) {
    platform.screen.clear();
    buildSpecimenList(platform, state, shell::LIST_EXTENSION);
    showSpecimenList(platform, state, shell::LIST_EXTENSION);
}

}  // namespace specimens
