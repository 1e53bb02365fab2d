/*
 * Moves a specimen between its PMD file and `state.specimen`. Reading loads the lines, rejects
 * what cannot be a specimen, converts the rest to the program's text and only then cuts it into
 * values. Writing formats lines from the current specimen and creates, extends or replaces the
 * file. Each operation reports through a `FileOutcome`, and the current specimen changes only
 * after the file step has succeeded.
 */
#include "specimens/pmd_file.h"

#include <algorithm>

#include "platform/cp866_literal.h"
#include "specimens/pmd_layout.h"
#include "specimens/pmd_text.h"
#include "specimens/specimen_name.h"

namespace specimens {
namespace {

constexpr std::size_t HEADER_LINES = 3;

bool holdsZeroByte(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find('\0') != std::string::npos;
    });
}

FileOutcome written(std::string_view path, platform::FileError error) {
    return error == platform::FileError::None ? FileOutcome{} : writeFailure(path, error);
}

}  // namespace

std::string pmdFileName(const shell::ProgramState& state, std::string_view name) {
    // Nothing is inserted between the parts, so `workPath` must bring its own backslashes: "C:" +
    // "\DATA\" + "12A" + ".pmd".
    return state.workDrive + state.workPath + std::string(name) + ".pmd";
}

SpecimenFileRead readSpecimenFile(const platform::Files& files, std::string_view path,
                                  std::string_view name, ValueCheck check) {
    using Problem = SpecimenFileRead::Problem;
    SpecimenFileRead result;
    auto read = files.readLines(path);
    if (!read.ok()) {
        result.problem = Problem::FileService;
        result.error = read.error;
        result.outcome = readFailure(path, read.error);
        return result;
    }
    std::vector<std::string>& lines = read.value;
    if (lines.size() < HEADER_LINES) {
        result.problem = Problem::TooFewLines;
        result.outcome = notSpecimenFile(path, "МЕНЬШЕ ТРЕХ СТРОК - ЭТО НЕ ФАЙЛ ОБРАЗЦА"_cp866);
        return result;
    }
    // Tested before the text conversion, so that binary content is reported as such and not as a
    // bad character or field.
    if (holdsZeroByte(lines)) {
        result.problem = Problem::BinaryData;
        result.outcome = notSpecimenFile(path, "ДВОИЧНЫЕ ДАННЫЕ - ЭТО НЕ ФАЙЛ ОБРАЗЦА"_cp866);
        return result;
    }
    // Changes `lines` in place and must come before any value is read: fields are cut by byte
    // position, and a Cyrillic letter takes two bytes in UTF-8 but one in code page 866.
    std::optional<PmdProblem> problem = toProgramText(lines);
    if (!problem && check == ValueCheck::Refuse) {
        problem = firstUnreadableValue(lines);
    }
    if (problem) {
        result.problem = Problem::Text;
        result.lineNumber = problem->lineNumber;
        result.lineDetail = problem->detail;
        result.outcome = notSpecimenFile(path, problem->reason);
        return result;
    }
    Specimen& specimen = result.specimen;
    specimen.header.name = std::string(name);
    specimen.header.remark = lines[0];
    readPmdHeaderLine(lines[1], specimen.header);
    specimen.lines.reserve(lines.size() - HEADER_LINES);
    // A file of exactly three lines gives a specimen without measurements; an empty line further
    // down becomes a measurement of zeros.
    for (std::size_t i = HEADER_LINES; i < lines.size(); ++i) {
        specimen.lines.push_back(readPmdDataLine(lines[i]));
    }
    return result;
}

FileOutcome readPmdFile(platform::Platform& platform, shell::ProgramState& state,
                        std::string_view name, ValueCheck check) {
    SpecimenFileRead read = readSpecimenFile(platform.files, pmdFileName(state, name), name, check);
    if (read.ok()) {
        state.specimen = std::move(read.specimen);
    }
    return read.outcome;
}

FileOutcome writePmdHeader(platform::Platform& platform, shell::ProgramState& state,
                           std::string_view name) {
    const std::string path = pmdFileName(state, name);
    if (!isPlainFileName(name)) {
        return writeFailure(path, platform::FileError::BadName);
    }
    // A copy takes the new name, so the current header keeps its own.
    Specimen created;
    created.header = state.specimen.header;
    created.header.name = std::string(name);
    auto error = platform.files.createNew(path, pmdFileLines(created, platform.clock.now(), false));
    // After a failed creation the measurements stay in memory.
    if (error == platform::FileError::None) {
        state.specimen.lines.clear();
    }
    return written(path, error);
}

FileOutcome appendPmdLine(platform::Platform& platform, shell::ProgramState& state,
                          std::string_view name) {
    const std::string path = pmdFileName(state, name);
    // `back()` on an empty vector is undefined, so this check must come first.
    if (state.specimen.lines.empty()) {
        return {};
    }
    const std::string line = pmdDataLine(state.specimen.lines.back());
    auto error = platform.files.append(path, std::span(&line, 1));
    // The rewrite already includes the last line, so nothing is appended after it.
    if (error == platform::FileError::NotFound) {
        error =
            platform.files.replace(path, pmdFileLines(state.specimen, platform.clock.now(), true));
    }
    return written(path, error);
}

FileOutcome rewritePmdFile(platform::Platform& platform, shell::ProgramState& state) {
    const std::string path = pmdFileName(state, state.specimen.header.name);
    return written(path, platform.files.replace(
                             path, pmdFileLines(state.specimen, platform.clock.now(), true)));
}

}  // namespace specimens
