#include "editor/specimen_save.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "editor/editor_question.h"
#include "platform/cp866_literal.h"
#include "platform/dos_names.h"
#include "sites/interpretation_file.h"
#include "specimens/file_outcome.h"
#include "specimens/journal.h"
#include "specimens/pmd_file.h"

namespace editor {
namespace {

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
    const sites::KeepOutcome carried =
        sites::renameInterpretations(platform.files, folder, readName, state.specimen.header.name);
    if (carried.ok()) {
        return {};
    }
    const std::string path = sites::interpretationFilePath(folder);
    if (carried.badLine > 0) {
        return specimens::notSpecimenFile(
            path, joined({"ОШИБКА В СТРОКЕ "_cp866, std::to_string(carried.badLine),
                          ", ИНТЕРПРЕТАЦИИ НЕ ПЕРЕНЕСЕНЫ"_cp866}));
    }
    return carried.reading ? specimens::readFailure(path, carried.error)
                           : specimens::writeFailure(path, carried.error);
}

// The whole specimen under its number in place of its file (`fileName`, which then follows
// the number), and the kept fits of the number it was read under carried along. On failure
// the files are as they were before, as far as the disk allows, and the outcome says so.
specimens::FileOutcome writeEditedSpecimen(platform::Platform& platform, shell::ProgramState& state,
                                           std::string_view readName, std::string& fileName,
                                           std::vector<std::string>& before) {
    specimens::FileOutcome written =
        specimens::rewritePmdFile(platform, state, fileName, state.keepJournal ? &before : nullptr);
    if (!written.ok) {
        return written;
    }
    fileName = state.specimen.header.name;
    if (platform::sameIgnoringCase(state.specimen.header.name, readName)) {
        return written;
    }
    return carryInterpretations(platform, state, readName);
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
    // After a failure to carry the kept fits the file already has the new number.
    std::string fileName(readName);
    while (shell::askYesNo(platform, "     Записать ["_cp866, EDITOR_QUESTION,
                           shell::YesNoDefault::Yes)) {
        std::vector<std::string> before;  // the file as the rewrite found it, for the journal
        specimens::FileOutcome outcome =
            writeEditedSpecimen(platform, state, readName, fileName, before);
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
