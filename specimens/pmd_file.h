// The PMD file of a specimen: read into the current specimen, created with its header, grown
// by one line per measurement, rewritten whole.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "shell/program_state.h"
#include "specimens/file_outcome.h"

namespace specimens {

// Drive, path, name and ".pmd": C:\DATA\12A.pmd.
std::string pmdFileName(const shell::ProgramState& state, std::string_view name);

// What a field that holds no number is taken for.
enum class ValueCheck {
    ReadAsZero,  // 0, as the old program took it
    Refuse,      // the file is refused, naming the line and the field
};

// How reading a specimen's file ended, with the specimen when it could be read.
struct SpecimenFileRead {
    enum class Problem { None, FileService, TooFewLines, BinaryData, Text };
    Specimen specimen;
    Problem problem = Problem::None;
    platform::FileError error = platform::FileError::None;  // for Problem::FileService
    std::size_t lineNumber = 0;                             // for Problem::Text, from 1
    std::string lineDetail;  // for Problem::Text: what is wrong on that line
    FileOutcome outcome;     // the operator's message
    bool ok() const { return problem == Problem::None; }
};

// The specimen `name` in the file at `path` (a DOS path of the file service), made the
// program's text first (UTF-8 and tabs, pmd_text.h). Problem::Text is a character code page
// 866 lacks, or a field that is not a number when those are refused.
SpecimenFileRead readSpecimenFile(const platform::Files& files, std::string_view path,
                                  std::string_view name, ValueCheck check);

// Replaces the current specimen, named `name`, with the content of its file. A file that
// cannot be read or cannot be a specimen's (readSpecimenFile) leaves the current specimen as
// it was.
FileOutcome readPmdFile(platform::Platform& platform, shell::ProgramState& state,
                        std::string_view name, ValueCheck check = ValueCheck::ReadAsZero);

// Creates the file of a new specimen `name` with lines 1 to 3 from the current header, dated
// now, and empties the current specimen's lines. A file of that name is never touched.
FileOutcome writePmdHeader(platform::Platform& platform, shell::ProgramState& state,
                           std::string_view name);

// Adds the current specimen's last line to the end of the file of `name`. When that file has
// gone, the whole specimen is written again so that the measurement is not lost.
FileOutcome appendPmdLine(platform::Platform& platform, shell::ProgramState& state,
                          std::string_view name);

// Writes the whole current specimen, dated now, over the file of its name: on disk it is the
// old file or the new one, whole, whatever happens.
FileOutcome rewritePmdFile(platform::Platform& platform, shell::ProgramState& state);

}  // namespace specimens
