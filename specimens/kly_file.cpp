/*
 * Composes the three lines of a specimen's KLY file from its header and writes them, turning an
 * error into the outcome shown to the operator.
 */
#include "specimens/kly_file.h"

#include "shell/output_template.h"
#include "specimens/specimen_name.h"

namespace specimens {

std::string klyFileName(const shell::ProgramState& state, std::string_view name) {
    return state.workDrive + state.workPath + std::string(name) + ".kly";
}

std::vector<std::string> klyFileLines(const SpecimenHeader& header, std::string_view name) {
    // A raw string, because the backslashes belong to the template.
    std::string first = shell::formatWithTemplate(
        R"(\        \  \       \##.##)", {name, std::string_view("Volume="), volumeCm3(header.v)});
    first += "   ";
    first += header.remark;
    return {first, " N   Parametr(grad.C)  Sasc(ed.CI)  Range  Comment.",
            "---------------------------------------------------"};
}

FileOutcome writeKlyFile(platform::Platform& platform, const shell::ProgramState& state,
                         std::string_view name) {
    // Made before the name is checked, since the refusal names the file too.
    const std::string path = klyFileName(state, name);
    // A name that is not a plain file name stops here and never reaches the disk.
    if (!isPlainFileName(name)) {
        return writeFailure(path, platform::FileError::BadName);
    }
    auto error = platform.files.replace(path, klyFileLines(state.specimen.header, name));
    return error == platform::FileError::None ? FileOutcome{} : writeFailure(path, error);
}

}  // namespace specimens
