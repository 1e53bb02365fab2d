/*
 * Keeps the drive and path of the working directory in the program state and runs the dialogues
 * that set them or create the folder. The drive is stored with its colon and the path with a
 * backslash at both ends, so that joining the two gives a folder name directly, as in "C:" and
 * "\DATA\". An empty drive means that nothing has been chosen yet, and the first-use check relies
 * on that. Typed paths pass through one normalising function before they are stored.
 */
#include "specimens/work_directory.h"

#include "platform/cp866_literal.h"
#include "shell/line_entry.h"
#include "shell/prompts.h"
#include "shell/screen_rows.h"
#include "shell/yes_no_question.h"
#include "specimens/file_outcome.h"

namespace specimens {

using platform::DosColour;

void ensureWorkDirectory(platform::Platform& platform, shell::ProgramState& state) {
    if (state.workDrive.empty()) {
        // Filling in the drive gives the dialogue its default and also marks the directory as
        // defined, so later calls do nothing.
        state.workDrive = "C";
        shell::showDiskNotDefined(platform);
        changeWorkDirectory(platform, state);
    }
}

void changeWorkDirectory(platform::Platform& platform, shell::ProgramState& state) {
    platform::TextScreen& screen = platform.screen;
    screen.newLine();
    screen.setColour(DosColour::LightBlue);
    screen.advanceToColumn(20);
    screen.print("С М Е Н А    Д И Р Е К Т О Р И Я"_cp866);
    screen.newLine();
    shell::printTwoColour(screen, "    Введите диск ["_cp866, "A/B/C/D/E", DosColour::Brown,
                          DosColour::LightGreen);
    screen.setColour(DosColour::Brown);
    screen.print("] ");
    // The stored drive is "C:" but the key choice works with the bare letter; the colon is put
    // back after it.
    std::string drive = state.workDrive.empty() ? "C" : state.workDrive.substr(0, 1);
    shell::chooseKey(platform, "ABCDE", drive);
    state.workDrive = drive + ":";
    // The path must be set before the prompt, which shows it as the default and falls back on it
    // when the field is left empty.
    if (state.workPath.empty()) {
        state.workPath = "\\";
    }
    screen.advanceToColumn(5);
    shell::printTwoColour(screen, "Введите путь на диске ( "_cp866, "По умолчанию - "_cp866,
                          DosColour::Brown, DosColour::LightMagenta);
    shell::printTwoColour(screen, state.workPath, " ) ", DosColour::Yellow, DosColour::Brown);
    state.workPath = workPathFrom(shell::readField<std::string>(platform, false), state.workPath);
}

void offerToCreateWorkDirectory(platform::Platform& platform, const shell::ProgramState& state) {
    const std::string folder = state.workDrive + state.workPath;
    // Other results, success and different errors alike, end here without a question, since
    // creating a folder answers only a missing one.
    if (platform.files.folderStatus(folder) != platform::FileError::NotFound) {
        return;
    }
    static constexpr shell::YesNoLayout CREATE_QUESTION = {
        .keys = "Y/N", .keysColour = DosColour::Yellow, .closing = "] "};
    platform::TextScreen& screen = platform.screen;
    shell::startOwnLine(screen);
    if (!shell::askYesNo(platform, "    Создать директорий? ["_cp866, CREATE_QUESTION,
                         shell::YesNoDefault::No)) {
        return;
    }
    // A failure is shown and ends the call, so the success line below appears only after the
    // folder was created.
    if (platform::FileError error = platform.files.createFolder(folder);
        error != platform::FileError::None) {
        showFileFailure(platform, folderNotCreated(folder, error));
        return;
    }
    screen.setColour(DosColour::LightGreen);
    shell::printOwnLine(screen, 10,
                        std::string("ДИРЕКТОРИЙ "_cp866) + folder + std::string(" СОЗДАН"_cp866));
}

std::string workPathFrom(std::string_view field, std::string_view current) {
    if (field.empty()) {
        return std::string(current);
    }
    std::string path(field);
    // Each end is tested separately on the growing string: "DATA" becomes "\DATA", then "\DATA\".
    // A lone "\" satisfies both tests and stays a single backslash, the root.
    if (!path.starts_with('\\')) {
        path.insert(path.begin(), '\\');
    }
    if (!path.ends_with('\\')) {
        path += '\\';
    }
    return path;
}

}  // namespace specimens
