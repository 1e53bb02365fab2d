/*
 * Reads, creates, extends and rewrites specimen files, keeping the current specimen and its file
 * in step. Reading refuses unusable files first, turns the lines into the program's text, then
 * parses the header and each data line. The state also holds the file's lines exactly as last read
 * or written; successful writes update them, and a rewrite compares them with the disk to notice
 * another program's change. Each failure comes back as an outcome with the operator's message, and
 * a failed read leaves the state alone.
 */
#include "specimens/pmd_file.h"

#include <algorithm>

#include "platform/cp866_literal.h"
#include "platform/dos_names.h"
#include "platform/host_text.h"
#include "specimens/pmd_layout.h"
#include "specimens/pmd_text.h"
#include "specimens/specimen_name.h"

namespace specimens {
namespace {

constexpr std::size_t HEADER_LINES = 3;

bool holdsZeroByte(const std::vector<std::string_view>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](std::string_view line) {
        return line.find('\0') != std::string_view::npos;
    });
}

FileOutcome written(std::string_view path, platform::FileError error) {
    return error == platform::FileError::None ? FileOutcome{} : writeFailure(path, error);
}

// The whole specimen as its file holds it, in the encoding it is read back in (pmd_text.h).
std::vector<std::string> encodedFileLines(const Specimen& specimen,
                                          const platform::DateTime& written, bool withData) {
    return encodedForFile(pmdFileLines(specimen, written, withData));
}

// A line beyond ASCII can change how the whole file is taken (pmd_text.h): it is added in the
// file's own encoding, and when a file of code page 866 would then be taken for UTF-8, the
// file is written again whole, with the line, in the encoding that reads it back as it is.
// `known`, the file's lines as this program knows them, gets what was written.
platform::FileError appendInFileEncoding(platform::Files& files, std::string_view path,
                                         const std::string& line, std::vector<std::string>& known) {
    // `known` grows only after the append succeeded, and by the very bytes that went to the disk,
    // since a later rewrite compares it with the file exactly.
    auto appended = [&](const std::string& bytes) {
        const auto error = files.append(path, std::span(&bytes, 1));
        if (error == platform::FileError::None) {
            known.push_back(bytes);
        }
        return error;
    };
    // ASCII has the same bytes in both encodings, so such a line is added without reading the file
    // first.
    if (!beyondAscii(line)) {
        return appended(line);
    }
    auto file = files.readLines(path);
    if (!file.ok()) {
        return file.error;
    }
    if (fileEncoding(file.value) == FileEncoding::Utf8) {
        return appended(utf8Line(line));
    }
    // Tried on this local copy only: the question is how the file would be taken once the line is
    // in it.
    file.value.push_back(line);
    if (fileEncoding(file.value) == FileEncoding::Cp866) {
        return appended(line);
    }
    // Under the file's lock, with the lines it holds then, so that no other program's are lost.
    platform::FileError readError = platform::FileError::None;
    std::vector<std::string> lines;
    const auto error =
        files.change(path, platform::WhenAbsent::Leave,
                     [&](const platform::FileResult<std::vector<std::string>>& now) {
                         if (!now.ok()) {
                             // Kept outside the callback, because the empty change returned here
                             // does not carry the reason out; it is looked at before the result of
                             // the change itself.
                             readError = now.error;
                             return platform::FileChange{};
                         }
                         // Built from what the file holds now, not from the earlier read, which
                         // may be out of date by the time the lock is held.
                         lines = now.value;
                         lines.push_back(line);
                         lines = encodedForFile(std::move(lines));
                         return platform::FileChange{platform::FileChange::Action::Write, lines};
                     });
    if (readError != platform::FileError::None) {
        return readError;
    }
    if (error == platform::FileError::None) {
        // The whole file was re-encoded, so all the known lines are replaced, not just the last
        // one added.
        known = std::move(lines);
    }
    return error;
}

SpecimenFileRead unreadFile(std::string_view path, platform::FileError error) {
    SpecimenFileRead result;
    result.problem = SpecimenFileRead::Problem::FileService;
    result.error = error;
    result.outcome = readFailure(path, error);
    return result;
}

SpecimenFileRead refusedText(std::string_view path, const PmdProblem& why) {
    SpecimenFileRead refusal;
    refusal.problem = SpecimenFileRead::Problem::Text;
    refusal.lineNumber = why.lineNumber;
    refusal.lineDetail = why.detail;
    refusal.outcome = notSpecimenFile(path, why.reason);
    return refusal;
}

// One pass without a branch, which the compiler makes a vector loop: a long file is plain.
bool holdsTabOrBeyondAscii(std::string_view bytes) {
    unsigned found = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // A tab sets the first term; a byte from 0x80 up has its top bit shifted down to 1, while
        // "A" (0x41) gives 0.
        found |= static_cast<unsigned>(byte == '\t') | (byte >> 7U);
    }
    return found != 0;
}

// A file that cannot be a specimen's whatever its text: too short, or binary.
std::optional<SpecimenFileRead> refusedAsFile(const std::vector<std::string_view>& lines,
                                              std::string_view path) {
    using Problem = SpecimenFileRead::Problem;
    SpecimenFileRead result;
    // Must come before any parsing: the parser takes the first two lines by index and subtracts
    // the header's count from the size, which would wrap round for a shorter file.
    if (lines.size() < HEADER_LINES) {
        result.problem = Problem::TooFewLines;
        result.outcome = notSpecimenFile(path, "МЕНЬШЕ ТРЕХ СТРОК - ЭТО НЕ ФАЙЛ ОБРАЗЦА"_cp866);
        return result;
    }
    if (holdsZeroByte(lines)) {
        result.problem = Problem::BinaryData;
        result.outcome = notSpecimenFile(path, "ДВОИЧНЫЕ ДАННЫЕ - ЭТО НЕ ФАЙЛ ОБРАЗЦА"_cp866);
        return result;
    }
    return std::nullopt;
}

// The specimen of lines that are the program's text (toProgramText).
SpecimenFileRead specimenOfProgramText(const std::vector<std::string_view>& lines,
                                       std::string_view path, std::string_view name,
                                       ValueCheck check) {
    // Under the refusing check the header is tested before it is read, and the first data line
    // that fails ends the reading; nothing of a partly read specimen is returned. With ReadAsZero
    // neither test is made.
    if (check == ValueCheck::Refuse) {
        if (const auto problem = unreadableHeader(lines[1])) {
            return refusedText(path, *problem);
        }
    }
    SpecimenFileRead result;
    Specimen& specimen = result.specimen;
    // The name comes from the caller, not from the file's text.
    specimen.header.name = std::string(name);
    specimen.header.remark = lines[0];
    readPmdHeaderLine(lines[1], specimen.header);
    specimen.lines.reserve(lines.size() - HEADER_LINES);
    for (std::size_t i = HEADER_LINES; i < lines.size(); ++i) {
        if (check == ValueCheck::ReadAsZero) {
            specimen.lines.push_back(readPmdDataLine(lines[i]));
            continue;
        }
        auto checked = readCheckedPmdDataLine(lines[i]);
        if (const auto* unreadable = std::get_if<UnreadableValue>(&checked)) {
            // The operator counts lines from 1 over the whole file, header included: the first
            // data line, index 3, is reported as 4.
            return refusedText(path, unreadableValueAt(i + 1, *unreadable));
        }
        if (std::holds_alternative<ValuesOutOfColumns>(checked)) {
            return refusedText(path, outOfColumnsAt(i + 1));
        }
        if (std::holds_alternative<LineCutShort>(checked)) {
            return refusedText(path, notWholeLineAt(i + 1));
        }
        specimen.lines.push_back(std::move(std::get<MeasurementLine>(checked)));
    }
    return result;
}

}  // namespace

std::string pmdFileName(const shell::ProgramState& state, std::string_view name) {
    // The parts are joined as they are, so the path must bring its own separators: "C:", "\DATA\"
    // and "A1" give "C:\DATA\A1.pmd".
    return state.workDrive + state.workPath + std::string(name) + ".pmd";
}

SpecimenFileRead readSpecimenFile(const platform::Files& files, std::string_view path,
                                  std::string_view name, ValueCheck check) {
    return specimenOfLines(files.readLines(path), path, name, check);
}

SpecimenFileRead specimenOfLines(platform::FileResult<std::vector<std::string>> read,
                                 std::string_view path, std::string_view name, ValueCheck check) {
    if (!read.ok()) {
        return unreadFile(path, read.error);
    }
    // The lines are converted in place, which is why the argument is taken by value. The views are
    // made once for the checks and again after the conversion, since the earlier ones could point
    // at replaced text.
    std::vector<std::string>& lines = read.value;
    if (auto refused = refusedAsFile({lines.begin(), lines.end()}, path)) {
        return std::move(*refused);
    }
    if (const std::optional<PmdProblem> problem = toProgramText(lines)) {
        return refusedText(path, *problem);
    }
    return specimenOfProgramText({lines.begin(), lines.end()}, path, name, check);
}

SpecimenFileRead specimenOfText(const platform::FileResult<std::string>& read,
                                std::string_view path, std::string_view name, ValueCheck check) {
    if (!read.ok()) {
        return unreadFile(path, read.error);
    }
    // The views point into the text of `read`, which must stay alive until the specimen has been
    // built.
    const std::vector<std::string_view> lines = platform::textLineViews(read.value);
    // Conversion needs strings it can change, so only a file with a tab or a byte beyond ASCII
    // pays for copying its lines.
    if (holdsTabOrBeyondAscii(read.value)) {
        return specimenOfLines({{lines.begin(), lines.end()}}, path, name, check);
    }
    // Plain ASCII without tabs is the program's text as it is.
    if (auto refused = refusedAsFile(lines, path)) {
        return std::move(*refused);
    }
    return specimenOfProgramText(lines, path, name, check);
}

FileOutcome readPmdFile(platform::Platform& platform, shell::ProgramState& state,
                        std::string_view name, ValueCheck check) {
    const std::string path = pmdFileName(state, name);
    auto lines = platform.files.readLines(path);
    // The lines as the file service gave them, before they are made the program's text: a
    // rewrite checks against them that the file is still the one read.
    std::vector<std::string> asRead = lines.value;
    SpecimenFileRead read = specimenOfLines(std::move(lines), path, name, check);
    // The specimen and its file's lines are replaced together or not at all; one without the other
    // would make the next rewrite compare against the wrong file.
    if (read.ok()) {
        state.specimen = std::move(read.specimen);
        state.specimenFileLines = std::move(asRead);
    }
    return read.outcome;
}

FileOutcome writePmdHeader(platform::Platform& platform, shell::ProgramState& state,
                           std::string_view name) {
    const std::string path = pmdFileName(state, name);
    // Checked before the disk is touched, so that a name which is more than a plain file name is
    // not joined to the working folder.
    if (!isPlainFileName(name)) {
        return writeFailure(path, platform::FileError::BadName);
    }
    Specimen created;
    // A separate specimen is written, with the current header under the new name and no data
    // lines; the current header keeps its own name.
    created.header = state.specimen.header;
    created.header.name = std::string(name);
    std::vector<std::string> lines = encodedFileLines(created, platform.clock.now(), false);
    // Creates only: a file already there is reported as an error rather than overwritten.
    auto error = platform.files.createNew(path, lines);
    if (error == platform::FileError::None) {
        // The measurements are dropped only once the file exists, so a failed creation costs the
        // operator nothing in memory.
        state.specimen.lines.clear();
        state.specimenFileLines = std::move(lines);
    }
    return written(path, error);
}

FileOutcome appendPmdLine(platform::Platform& platform, shell::ProgramState& state,
                          std::string_view name) {
    const std::string path = pmdFileName(state, name);
    // The caller adds the measurement to the specimen first; its last line is what gets written.
    // With no line there is nothing to do, and that counts as success.
    if (state.specimen.lines.empty()) {
        return {};
    }
    const std::string line = pmdDataLine(state.specimen.lines.back());
    const auto error = appendInFileEncoding(platform.files, path, line, state.specimenFileLines);
    // The usual reason for a write that finds nothing speaks of a missing folder; here it is the
    // file itself that has gone, so the reason is given separately.
    if (error == platform::FileError::NotFound) {
        return {false, writeFailure(path, error).message,
                std::string("ФАЙЛ ПЕРЕИМЕНОВАН ИЛИ УДАЛЕН ДРУГОЙ ПРОГРАММОЙ"_cp866)};
    }
    return written(path, error);
}

FileOutcome rewritePmdFile(platform::Platform& platform, shell::ProgramState& state,
                           std::string_view readName, std::vector<std::string>* found) {
    using platform::FileChange;
    using platform::FileError;
    const std::string oldPath = pmdFileName(state, readName);
    const std::string newPath = pmdFileName(state, state.specimen.header.name);
    // Names that differ only in letter case mean the same file: "a12" to "A12" is an ordinary
    // rewrite. Taken for a rename, it would write the file and then remove it as the old one.
    const bool renamed = !platform::sameIgnoringCase(state.specimen.header.name, readName);
    std::vector<std::string> lines = encodedFileLines(state.specimen, platform.clock.now(), true);
    // Starts as a success; the callback fills it in when it declines to write, and it is examined
    // before the error code.
    FileOutcome refused;
    bool newWritten = false;
    const FileError error = platform.files.change(
        oldPath, platform::WhenAbsent::Leave,
        [&](const platform::FileResult<std::vector<std::string>>& now) {
            // A missing old file is not a read failure yet: it is refused below if its lines were
            // known, and otherwise the specimen is simply written.
            const bool absent = now.error == FileError::NotFound;
            if (!now.ok() && !absent) {
                refused = readFailure(oldPath, now.error);
                return FileChange{};
            }
            // The file holds the lines this program read or last wrote there, unless another
            // program changed, renamed or removed it meanwhile. A specimen that was never read
            // from its file has nothing to compare with.
            const std::vector<std::string>& known = state.specimenFileLines;
            // The comparison is exact, line by line and in the file's own encoding, and runs
            // inside the change so that it judges the content about to be replaced.
            if (!known.empty() && (absent || now.value != known)) {
                refused = {false,
                           std::string("ФАЙЛ "_cp866) + oldPath +
                               std::string(" ИЗМЕНЕН ДРУГОЙ ПРОГРАММОЙ: НЕ ЗАПИСАН !!!"_cp866),
                           std::string("ПРАВКА ОСТАЛАСЬ В ПАМЯТИ; ВЫБЕРИТЕ ОБРАЗЕЦ ЗАНОВО"_cp866)};
                return FileChange{};
            }
            if (found != nullptr) {
                *found = now.value;
            }
            if (!renamed) {
                return FileChange{FileChange::Action::Write, lines};
            }
            // The new file is written before the old one is given up, so a failure here leaves the
            // old file as it was.
            if (FileError written = platform.files.replace(newPath, lines);
                written != FileError::None) {
                refused = writeFailure(newPath, written);
                return FileChange{};
            }
            // Tells the code after the change whether a second file now exists that may have to be
            // taken back.
            newWritten = true;
            // With no old file there is nothing to remove.
            return FileChange{absent ? FileChange::Action::Keep : FileChange::Action::Remove, {}};
        });
    if (!refused.ok) {
        return refused;
    }
    if (error == FileError::None) {
        state.specimenFileLines = std::move(lines);
        return {};
    }
    // No new file was made, so the failure concerns the old path alone.
    if (!newWritten) {
        return writeFailure(oldPath, error);
    }
    // The old file stays, so the new one is taken back: the specimen keeps its one file.
    if (platform.files.remove(newPath) == FileError::None) {
        // The known lines are left unchanged, because the old file still stands with its former
        // content.
        return {false, writeFailure(newPath, error).message,
                std::string("СТАРЫЙ ФАЙЛ "_cp866) + oldPath +
                    std::string(" НЕ УДАЛЯЕТСЯ И ОСТАЛСЯ КАК БЫЛ"_cp866)};
    }
    // Neither file could be removed, so both remain. The new one holds the specimen, and its lines
    // become the known ones, although the outcome is still a failure.
    state.specimenFileLines = std::move(lines);
    return {false, std::string("ФАЙЛ "_cp866) + oldPath + std::string(" НЕ УДАЛЕН !!!"_cp866),
            std::string("ОБРАЗЕЦ ЗАПИСАН В ФАЙЛ "_cp866) + newPath +
                std::string(", СТАРЫЙ ОСТАЛСЯ"_cp866)};
}

FileOutcome rewritePmdFile(platform::Platform& platform, shell::ProgramState& state) {
    // The file is looked for under the specimen's present name, so this form never renames; after
    // a change of name, use the other form with the name the file was read under.
    return rewritePmdFile(platform, state, state.specimen.header.name);
}

}  // namespace specimens
