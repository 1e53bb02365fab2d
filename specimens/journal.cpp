/*
 * Builds a journal record as text and appends it to the journal in the working folder. The
 * constructor writes the first two fields, the adding methods each append one more and return the
 * record so that calls can be chained, and line() puts the braces round them. Keys and texts pass
 * through jsonString, which converts and escapes them.
 */
#include "specimens/journal.h"

#include <charconv>
#include <cstdio>

#include "platform/cp866.h"
#include "specimens/file_outcome.h"

namespace specimens {

JournalRecord::JournalRecord(std::string_view kind, const platform::DateTime& time) {
    char moment[32];
    std::snprintf(moment, sizeof moment, "%04d-%02d-%02dT%02d:%02d", time.year, time.month,
                  time.day, time.hour, time.minute);
    // The braces are left to line(). As two fields are already here, json() can put a comma before
    // each new one without a test.
    fields_ = "\"record\":" + jsonString(kind) + ",\"time\":" + jsonString(moment);
}

JournalRecord& JournalRecord::text(std::string_view key, std::string_view cp866) {
    return json(key, jsonString(cp866));
}

JournalRecord& JournalRecord::number(std::string_view key, float value) {
    return json(key, jsonNumber(value));
}

JournalRecord& JournalRecord::texts(std::string_view key, std::span<const std::string> cp866) {
    std::string list = "[";
    for (const std::string& text : cp866) {
        // A size above 1 means that something follows the "[", so a comma is due.
        list += (list.size() > 1 ? "," : "") + jsonString(text);
    }
    return json(key, list + "]");
}

JournalRecord& JournalRecord::json(std::string_view key, std::string_view value) {
    // The key is escaped but the value goes in as given, so it must already be valid JSON.
    fields_ += "," + jsonString(key) + ":" + std::string(value);
    return *this;
}

std::string JournalRecord::line() const {
    return "{" + fields_ + "}\n";
}

std::string jsonString(std::string_view cp866) {
    std::string out = "\"";
    for (char c : platform::cp866ToUtf8(cp866)) {
        // As a signed char, the UTF-8 bytes from 0x80 up would be negative and be escaped as
        // control characters.
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string jsonNumber(float value) {
    char digits[32];
    // to_chars writes no terminator, so the string is made from the two ends.
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

void writeJournal(platform::Platform& platform, shell::ProgramState& state,
                  const JournalRecord& record) {
    if (!state.keepJournal) {
        return;
    }
    const std::string path = state.workDrive + state.workPath + std::string(JOURNAL_NAME);
    const platform::FileError error = platform.files.appendRecord(path, record.line());
    // Only the message is held back after the first failure; later records are still tried.
    if (error != platform::FileError::None && !state.journalFailureShown) {
        state.journalFailureShown = true;
        showFileFailure(platform, writeFailure(path, error));
    }
}

}  // namespace specimens
