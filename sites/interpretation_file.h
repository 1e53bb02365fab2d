// The interpretation file of a folder: every kept fit of its specimens, one UTF-8 CSV file
// beside their PMD files, a header row naming the columns, rewritten whole and atomically.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "sites/interpretation.h"

namespace sites {

inline constexpr std::string_view INTERPRETATION_FILE_NAME = "interpretations.csv";

// The header row, the columns in the order they are written.
inline constexpr std::string_view INTERPRETATION_COLUMNS =
    "specimen,component,kind,coordinates,first_step,last_step,excluded_steps,dec,inc,mad,dang,"
    "n,time";

// The file of a folder given as a DOS path ending with "\": "C:\DATA\interpretations.csv".
std::string interpretationFilePath(std::string_view folder);

struct InterpretationsRead {
    std::vector<Interpretation> records;
    platform::FileError error = platform::FileError::None;
    int badLine = 0;  // from 1: a row that cannot be read; the records are then empty
    bool ok() const { return error == platform::FileError::None && badLine == 0; }
};

// A folder without the file has no interpretations (and no error).
InterpretationsRead readInterpretations(const platform::Files& files, std::string_view folder);
platform::FileError writeInterpretations(platform::Files& files, std::string_view folder,
                                         std::span<const Interpretation> records);

// The rows of the file and their reading back, for the file and its tests. The program's
// columns come first, then every other column of the records (`otherColumns`), so that what
// a spreadsheet added stays.
std::vector<std::string> interpretationRows(std::span<const Interpretation> records);
InterpretationsRead interpretationsFromRows(std::span<const std::string> rows);

// Replaces the record of the same specimen (letter case ignored) and component, or adds it;
// further rows of that specimen and component (a spreadsheet's copies) go with the old one.
// The new record takes the other columns of those it replaces (a site, a note) where it has
// none of its own.
void replaceInterpretation(std::vector<Interpretation>& records, Interpretation record);

// One fit per specimen and component. A file edited in a spreadsheet may hold two rows of one:
// the later row is the fit (every reader of the file takes the same one), the earlier rows
// are `repeated`, for the readers to name.
struct DistinctInterpretations {
    std::vector<Interpretation> records;
    std::vector<Interpretation> repeated;
};
DistinctInterpretations distinctInterpretations(std::vector<Interpretation> records);

// Reads the folder's file, replaces or adds the record and writes the file again, all under
// the file's lock, so that fits other programs keep at the same time stay. A file that cannot
// be read is left as it is.
struct KeepOutcome {
    platform::FileError error = platform::FileError::None;
    int badLine = 0;
    bool reading = false;  // whether the error came from reading the file
    // The fit the kept one replaced, when that was another (other steps, kind or co-ordinates).
    std::optional<Interpretation> replaced{};
    bool ok() const { return error == platform::FileError::None && badLine == 0; }
};
KeepOutcome keepInterpretation(platform::Files& files, std::string_view folder,
                               const Interpretation& record);

// The records of specimen `oldName` become records of `newName`, replacing those of the same
// component there. Without records of the old name the file is not touched.
KeepOutcome renameInterpretations(platform::Files& files, std::string_view folder,
                                  std::string_view oldName, std::string_view newName);

}  // namespace sites
