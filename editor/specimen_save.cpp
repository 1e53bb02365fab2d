#include "editor/specimen_save.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "editor/editor_question.h"
#include "platform/cp866_literal.h"
#include "platform/dos_names.h"
#include "specimens/file_outcome.h"
#include "specimens/interpretation_file.h"
#include "specimens/journal.h"
#include "specimens/pmd_file.h"

namespace editor {
namespace {

using platform::FileError;

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) {
        text += part;
    }
    return text;
}

// The kept fits of the old number follow the specimen to its new one.
specimens::FileOutcome carryInterpretations(platform::Platform& platform,
                                            const shell::ProgramState& state,
                                            std::string_view readName) {
    const std::string folder = state.workDrive + state.workPath;
    const specimens::KeepOutcome carried = specimens::renameInterpretations(
        platform.files, folder, readName, state.specimen.header.name);
    if (carried.ok()) {
        return {};
    }
    const std::string path = specimens::interpretationFilePath(folder);
    if (carried.badLine > 0) {
        return specimens::notSpecimenFile(
            path, joined({"ОШИБКА В СТРОКЕ "_cp866, std::to_string(carried.badLine),
                          ", ИНТЕРПРЕТАЦИИ НЕ ПЕРЕНЕСЕНЫ"_cp866}));
    }
    return carried.reading ? specimens::readFailure(path, carried.error)
                           : specimens::writeFailure(path, carried.error);
}

// The whole specimen under its number, and the file of its old number removed. On failure the
// files are as they were before, as far as the disk allows, and the outcome says so.
specimens::FileOutcome writeEditedSpecimen(platform::Platform& platform, shell::ProgramState& state,
                                           std::string_view readName) {
    specimens::FileOutcome written = specimens::rewritePmdFile(platform, state);
    const std::string& name = state.specimen.header.name;
    if (!written.ok || platform::sameIgnoringCase(name, readName)) {
        return written;
    }
    const std::string oldPath = specimens::pmdFileName(state, readName);
    const FileError removed = platform.files.remove(oldPath);
    // An old file that has gone meanwhile leaves the specimen with its one new file.
    if (removed == FileError::None || removed == FileError::NotFound) {
        return carryInterpretations(platform, state, readName);
    }
    // The old file stays, so the new one is taken back: the specimen keeps its one file.
    const std::string newPath = specimens::pmdFileName(state, name);
    if (platform.files.remove(newPath) == FileError::None) {
        return {false, specimens::writeFailure(newPath, removed).message,
                joined({"СТАРЫЙ ФАЙЛ "_cp866, oldPath, " НЕ УДАЛЯЕТСЯ И ОСТАЛСЯ КАК БЫЛ"_cp866})};
    }
    return {false, joined({"ФАЙЛ "_cp866, oldPath, " НЕ УДАЛЕН !!!"_cp866}),
            joined({"ОБРАЗЕЦ ЗАПИСАН В ФАЙЛ "_cp866, newPath, ", СТАРЫЙ ОСТАЛСЯ"_cp866})};
}

// The rewrite in the journal: the lines of the file before and after it.
void journalRewrite(platform::Platform& platform, shell::ProgramState& state,
                    const std::vector<std::string>& before, std::string_view readName) {
    const std::string path = specimens::pmdFileName(state, state.specimen.header.name);
    specimens::JournalRecord record("rewrite", platform.clock.now());
    record.text("specimen", state.specimen.header.name)
        .text("file", path)
        .text("file_before", specimens::pmdFileName(state, readName))
        .texts("before", before)
        .texts("after", platform.files.readLines(path).value)
        .text("version", state.programVersion);
    specimens::writeJournal(platform, state, record);
}

}  // namespace

void saveEditedSpecimen(platform::Platform& platform, shell::ProgramState& state,
                        std::string_view readName) {
    while (shell::askYesNo(platform, "     Записать ["_cp866, EDITOR_QUESTION,
                           shell::YesNoDefault::Yes)) {
        // The file as it was, for the journal: read only where a journal is kept.
        const std::vector<std::string> before =
            state.keepJournal
                ? platform.files.readLines(specimens::pmdFileName(state, readName)).value
                : std::vector<std::string>{};
        specimens::FileOutcome outcome = writeEditedSpecimen(platform, state, readName);
        if (outcome.ok) {
            if (state.keepJournal) {
                journalRewrite(platform, state, before, readName);
            }
            return;
        }
        specimens::showFileFailure(platform, outcome);
    }
}

}  // namespace editor
