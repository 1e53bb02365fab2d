// Readings replayed from a file, one a line: "FIRST SECOND" in read-out units (2.0E-6 1.0E-6),
// encoded as the read-out would show them, or "raw S0 S1 S2 S3 S4 S5 S6 S7" with the eight
// status bytes themselves (decimal, or hexadecimal after 0x). Lines starting with # and blank
// lines are skipped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/instrument/readout.h"

namespace platform::instrument {

// The readings of a replay text, or a message naming the first line that is not one.
std::variant<std::vector<StatusBytes>, std::string> parseReplay(std::string_view text);
// A session's readings take a few hundred kilobytes; a file beyond this is no replay file.
constexpr std::size_t REPLAY_FILE_LIMIT = 16 * 1024 * 1024;

// The same for a file (a regular file within the bound); the message names the file.
std::variant<std::vector<StatusBytes>, std::string> loadReplayFile(const std::string& path);

// Each time the address goes back to 0, where every pass of the reader begins, the read-out
// shows the next reading; after the last one it shows nothing.
class ReplayReadout : public Readout {
  public:
    explicit ReplayReadout(std::vector<StatusBytes> readings) : readings_(std::move(readings)) {}
    void selectAddress(std::uint8_t dataByte) override;
    std::uint8_t status() override { return (*shown_)[address_]; }

  private:
    std::vector<StatusBytes> readings_;
    std::size_t next_ = 0;
    const StatusBytes* shown_ = &BLANK_STATUS;
    std::size_t address_ = 0;
};

}  // namespace platform::instrument
