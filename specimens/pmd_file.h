// The PMD file of a specimen: read into the current specimen, created with its header, grown
// by one line per measurement, rewritten whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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
// The same for the lines of a file read already (`path` names it in the messages).
SpecimenFileRead specimenOfLines(platform::FileResult<std::vector<std::string>> read,
                                 std::string_view path, std::string_view name, ValueCheck check);
// The same for the bytes of a file read already (platform::readHostText), taken apart in place:
// a long file's lines are never held as strings beside its specimen.
SpecimenFileRead specimenOfText(const platform::FileResult<std::string>& read,
                                std::string_view path, std::string_view name, ValueCheck check);

// Replaces the current specimen, named `name`, with the content of its file, and keeps the
// file's lines to know it again at a rewrite. A file that cannot be read or cannot be a
// specimen's (readSpecimenFile) leaves the current specimen as it was.
FileOutcome readPmdFile(platform::Platform& platform, shell::ProgramState& state,
                        std::string_view name, ValueCheck check = ValueCheck::ReadAsZero);

// Creates the file of a new specimen `name` with lines 1 to 3 from the current header, dated
// now, and empties the current specimen's lines. A file of that name is never touched.
FileOutcome writePmdHeader(platform::Platform& platform, shell::ProgramState& state,
                           std::string_view name);

// Adds the current specimen's last line to the end of the file of `name`, whatever other
// programs added to it meanwhile. A file that has gone (renamed or removed by another program)
// is not made again: the outcome says so, and the line stays in memory.
FileOutcome appendPmdLine(platform::Platform& platform, shell::ProgramState& state,
                          std::string_view name);

// Writes the whole current specimen, dated now, as the file of its name in place of the file
// of `readName` that it was read from: on disk it is the old file or the new one, whole,
// whatever happens. It is written only while that file still holds what this program read or
// last wrote there; when another program changed, renamed or removed it meanwhile, nothing is
// written and the outcome says so. Under a new name the new file is written first and the old
// one removed after it; when the old one cannot be removed, the new one is taken back.
// `found`, when given, gets the lines the file held before.
FileOutcome rewritePmdFile(platform::Platform& platform, shell::ProgramState& state,
                           std::string_view readName, std::vector<std::string>* found = nullptr);
// The same under the specimen's own name.
FileOutcome rewritePmdFile(platform::Platform& platform, shell::ProgramState& state);

}  // namespace specimens
