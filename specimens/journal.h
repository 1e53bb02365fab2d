// The journal of the working folder: one JSON object a line (UTF-8) for every accepted
// measurement and every rewrite of a specimen file, added at the end and flushed record by
// record, so that the readings behind each stored line stay for re-reduction and audit. The
// program never reads it back.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "shell/program_state.h"

namespace specimens {

// The journal's name in every working folder.
inline constexpr std::string_view JOURNAL_NAME = "jr4lab-journal.jsonl";

// One record: "record" (its kind) and "time" first, then the fields in the order added.
class JournalRecord {
  public:
    JournalRecord(std::string_view kind, const platform::DateTime& time);
    // A code page 866 text, written as a JSON string in UTF-8.
    JournalRecord& text(std::string_view key, std::string_view cp866);
    // A number in the shortest form that reads back as the same single-precision value.
    JournalRecord& number(std::string_view key, float value);
    // A list of code page 866 texts.
    JournalRecord& texts(std::string_view key, std::span<const std::string> cp866);
    // A value the caller wrote as JSON itself (an array of objects, say).
    JournalRecord& json(std::string_view key, std::string_view value);
    // The whole record with its line end.
    std::string line() const;

  private:
    std::string fields_;
};

// A code page 866 text as a JSON string.
std::string jsonString(std::string_view cp866);
std::string jsonNumber(float value);

// Adds the record to the journal of the working folder, when the state keeps one. A failure
// beeps and is shown once a run, in the words of any file that cannot be written; the caller
// goes on either way.
void writeJournal(platform::Platform& platform, shell::ProgramState& state,
                  const JournalRecord& record);

}  // namespace specimens
