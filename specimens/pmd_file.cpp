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
    return state.workDrive + state.workPath + std::string(name) + ".pmd";
}

FileOutcome readPmdFile(platform::Platform& platform, shell::ProgramState& state,
                        std::string_view name, ValueCheck check) {
    const std::string path = pmdFileName(state, name);
    auto read = platform.files.readLines(path);
    if (!read.ok()) {
        return readFailure(path, read.error);
    }
    std::vector<std::string>& lines = read.value;
    if (lines.size() < HEADER_LINES) {
        return notSpecimenFile(path, "МЕНЬШЕ ТРЕХ СТРОК - ЭТО НЕ ФАЙЛ ОБРАЗЦА"_cp866);
    }
    if (holdsZeroByte(lines)) {
        return notSpecimenFile(path, "ДВОИЧНЫЕ ДАННЫЕ - ЭТО НЕ ФАЙЛ ОБРАЗЦА"_cp866);
    }
    std::optional<PmdProblem> problem = toProgramText(lines);
    if (!problem && check == ValueCheck::Refuse) {
        problem = firstUnreadableValue(lines);
    }
    if (problem) {
        return notSpecimenFile(path, problem->reason);
    }
    Specimen specimen;
    specimen.header.name = std::string(name);
    specimen.header.remark = lines[0];
    readPmdHeaderLine(lines[1], specimen.header);
    specimen.lines.reserve(lines.size() - HEADER_LINES);
    for (std::size_t i = HEADER_LINES; i < lines.size(); ++i) {
        specimen.lines.push_back(readPmdDataLine(lines[i]));
    }
    state.specimen = std::move(specimen);
    return {};
}

FileOutcome writePmdHeader(platform::Platform& platform, shell::ProgramState& state,
                           std::string_view name) {
    const std::string path = pmdFileName(state, name);
    if (!isPlainFileName(name)) {
        return writeFailure(path, platform::FileError::BadName);
    }
    Specimen created;
    created.header = state.specimen.header;
    created.header.name = std::string(name);
    auto error = platform.files.createNew(path, pmdFileLines(created, platform.clock.now(), false));
    if (error == platform::FileError::None) {
        state.specimen.lines.clear();
    }
    return written(path, error);
}

FileOutcome appendPmdLine(platform::Platform& platform, shell::ProgramState& state,
                          std::string_view name) {
    const std::string path = pmdFileName(state, name);
    if (state.specimen.lines.empty()) {
        return {};
    }
    const std::string line = pmdDataLine(state.specimen.lines.back());
    auto error = platform.files.append(path, std::span(&line, 1));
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
