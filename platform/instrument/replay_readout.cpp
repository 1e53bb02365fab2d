/*
 * Turns a replay text into status bytes and plays them back as a read-out. Loading reads the file
 * within its size bound and hands the text to the parser, which splits each line into words and
 * makes eight status bytes of them, either given raw or encoded from two values. The first bad
 * line ends the parse with a message, so no partial list comes back. During playback, selecting
 * address 0 moves on to the next reading.
 */
#include "platform/instrument/replay_readout.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/host_file_read.h"
#include "platform/instrument/readout_encoding.h"

namespace platform::instrument {
namespace {

constexpr std::uint8_t ADDRESS_LINES = 0x07;  // data lines D0 to D2

std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string_view::npos) {
            return words;
        }
        std::size_t end = line.find_first_of(" \t", at);
        words.push_back(line.substr(at, end == std::string_view::npos ? end : end - at));
        // At the end of the line this is npos, from which the next search finds nothing, so the
        // loop ends.
        at = end;
    }
}

// The whole word must be a number: "2.0E-6x" is refused. from_chars takes no leading plus, so it
// is dropped first; it does take "inf" and "nan", which the finite check turns away.
std::optional<double> valueOf(std::string_view word) {
    if (word.starts_with('+')) {
        word.remove_prefix(1);
    }
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// from_chars knows no 0x prefix, so it is cut off here and sets the base: "0x1F" gives 31, while
// "1F" stops at the F and is refused.
std::optional<std::uint8_t> statusByteOf(std::string_view word) {
    int base = 10;
    if (word.starts_with("0x") || word.starts_with("0X")) {
        word.remove_prefix(2);
        base = 16;
    }
    unsigned byte = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), byte, base);
    if (word.empty() || error != std::errc{} || end != word.data() + word.size() || byte > 0xFF) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(byte);
}

// The reading of one line, or what is wrong with it.
std::variant<StatusBytes, std::string> readingOf(const std::vector<std::string_view>& words) {
    // The caller has skipped blank lines, so there is a first word.
    if (words.front() == "raw") {
        if (words.size() != 9) {
            return std::string("raw wants eight status bytes");
        }
        StatusBytes status{};
        for (std::size_t i = 0; i < status.size(); ++i) {
            auto byte = statusByteOf(words[i + 1]);
            if (!byte) {
                return "'" + std::string(words[i + 1]) + "' is not a status byte (0 to 255)";
            }
            status[i] = *byte;
        }
        return status;
    }
    // The count is checked before the words are indexed; any count but two ends in the message
    // below.
    std::optional<double> first = words.size() == 2 ? valueOf(words[0]) : std::nullopt;
    std::optional<double> second = words.size() == 2 ? valueOf(words[1]) : std::nullopt;
    if (!first || !second) {
        return std::string("not a reading (FIRST SECOND, or raw and eight status bytes)");
    }
    auto status = encodeReading(*first, *second);
    if (!status) {
        return std::string("beyond the read-out, which shows at most 9.99E-6");
    }
    return *status;
}

}  // namespace

std::variant<std::vector<StatusBytes>, std::string> parseReplay(std::string_view text) {
    std::vector<StatusBytes> readings;
    int lineNumber = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before comments and blank lines are skipped, so that the message gives the
        // line's place in the file.
        ++lineNumber;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        auto words = wordsOf(line);
        if (words.empty() || words.front().starts_with('#')) {
            continue;
        }
        auto reading = readingOf(words);
        if (auto* problem = std::get_if<std::string>(&reading)) {
            return "line " + std::to_string(lineNumber) + ": " + *problem;
        }
        readings.push_back(std::get<StatusBytes>(reading));
    }
    return readings;
}

std::variant<std::vector<StatusBytes>, std::string> loadReplayFile(const std::string& path) {
    const HostFileRead read = readHostFile(path, REPLAY_FILE_LIMIT);
    if (!read.ok()) {
        // That a file is missing or unreadable its name says; what else is wrong, the reason.
        const bool namedEnough =
            read.error == FileError::NotFound || read.error == FileError::Unreadable;
        return "cannot read the replay file '" + path + "'" +
               (namedEnough ? "" : ": " + read.reason);
    }
    auto parsed = parseReplay(read.bytes);
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        return "replay file '" + path + "', " + *problem;
    }
    return parsed;
}

void ReplayReadout::selectAddress(std::uint8_t dataByte) {
    // The mask keeps the index within the eight status bytes: 0x08 selects address 0 and so also
    // starts a reading.
    address_ = dataByte & ADDRESS_LINES;
    if (address_ == 0) {
        // Every write of address 0 uses up a reading, even two in a row. The pointer stays good
        // because the list is not changed during playback.
        shown_ = next_ < readings_.size() ? &readings_[next_++] : &BLANK_STATUS;
    }
}

}  // namespace platform::instrument
