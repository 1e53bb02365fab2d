/*
 * Checks the replay read-out, which plays back measurements written as text, one reading to a
 * line. parseReplay yields either a list of eight-byte status readings or a message; the list
 * feeds a ReplayReadout behind a PrinterPort, and measure::readInstrument turns the port's bytes
 * back into two values. The read-out keeps its place in the list, so the order of passes and
 * address writes decides what a test sees. The last tests take the same route from a file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "measure/instrument_reader.h"
#include "platform/instrument/instrument.h"
#include "platform/instrument/printer_port.h"
#include "platform/instrument/replay_readout.h"
#include "support/temporary_folder.h"

namespace {

using platform::instrument::parseReplay;
using platform::instrument::StatusBytes;

// parseReplay returns a variant in which a string means failure. ADD_FAILURE records it without
// leaving the test, so an empty list is returned and the caller goes on with no readings.
std::vector<StatusBytes> readingsOf(std::string_view text) {
    auto parsed = parseReplay(text);
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        ADD_FAILURE() << *problem;
        return {};
    }
    return std::get<std::vector<StatusBytes>>(parsed);
}

// Every reading of the replay text through the reader, and one pass more.
std::vector<measure::InstrumentReading> passesOver(std::string_view text) {
    auto readings = readingsOf(text);
    // The count is taken before the list is moved into the read-out; afterwards the size of
    // readings can no longer be relied on.
    std::size_t count = readings.size();
    platform::instrument::PrinterPort port(
        std::make_shared<platform::instrument::ReplayReadout>(std::move(readings)));
    std::vector<measure::InstrumentReading> passes;
    for (std::size_t k = 0; k <= count; ++k) {
        passes.push_back(measure::readInstrument(port));
    }
    return passes;
}

// Five lines hold readings and the comment and blank lines give none, so with the extra pass there
// are six. Lines may end in CR LF or LF, and the last one needs no end.
TEST(Replay, ReadsValuesAndRawStatusBytesInOrderThenNothing) {
    auto passes = passesOver(
        "# four positions of specimen 12A after T250\r\n"
        "2.0E-6 1.0E-6\r\n"
        "\r\n"
        "  -3.0e-6\t+1.0E-6\n"
        "   # a comment after blanks\n"
        "raw 0xEF 0xD7 0xE7 0xF7 0xFF 0xFF 0xC7 0xF7\n"  // range 2; 5, 3, 1; 0, 0, 7; signs 1
        "raw 255 255 255 255 255 255 255 255\n"
        "0 0");
    ASSERT_EQ(passes.size(), 6u);
    EXPECT_FLOAT_EQ(passes[0].first, 2.0e-6f);
    EXPECT_FLOAT_EQ(passes[0].second, 1.0e-6f);
    EXPECT_FLOAT_EQ(passes[1].first, -3.0e-6f);
    EXPECT_FLOAT_EQ(passes[1].second, 1.0e-6f);
    // The raw digits come lowest first: 5, 3, 1 is read as 1.35 and 0, 0, 7 as 7.00. Range 2
    // scales both by 1E-7, and sign value 1 makes the first value negative and leaves the second
    // positive.
    EXPECT_FLOAT_EQ(passes[2].first, -1.35e-7f);
    EXPECT_FLOAT_EQ(passes[2].second, 7.0e-7f);
    // Three ways to zero: status bytes of 255, an explicit 0 0, and a pass after the list has run
    // out.
    for (std::size_t k : {3u, 4u, 5u}) {
        EXPECT_EQ(passes[k].first, 0.0f) << k;
        EXPECT_EQ(passes[k].second, 0.0f) << k;
    }
}

TEST(Replay, ShowsNothingAfterTheLastReading) {
    platform::instrument::PrinterPort port(
        std::make_shared<platform::instrument::ReplayReadout>(readingsOf("raw 0 1 2 3 4 5 6 7")));
    measure::readInstrument(port);
    for (std::uint8_t address = 0; address < 8; ++address) {
        port.output(platform::instrument::PRINTER_PORT_BASE, address);
        EXPECT_EQ(port.input(platform::instrument::PRINTER_PORT_BASE + 1), 0xFF) << +address;
    }
}

TEST(Replay, ANewReadingBeginsOnlyAtAddressZero) {
    platform::instrument::PrinterPort port(std::make_shared<platform::instrument::ReplayReadout>(
        readingsOf("raw 10 11 12 13 14 15 16 17\nraw 20 21 22 23 24 25 26 27")));
    constexpr std::uint16_t DATA = platform::instrument::PRINTER_PORT_BASE;
    port.output(DATA, 0);
    port.output(DATA, 3);
    EXPECT_EQ(port.input(DATA + 1), 13);
    // 0x0B is binary 1011; its low three bits are 3, so the selected byte stays 13.
    port.output(DATA, 0x0B);  // data lines D3 and up are not wired to the multiplexer
    EXPECT_EQ(port.input(DATA + 1), 13);
    // A second write of 0 moves on to the second reading, whose byte 0 is 20.
    port.output(DATA, 0);
    EXPECT_EQ(port.input(DATA + 1), 20);
    EXPECT_EQ(port.input(DATA), 0xFF);
}

// Blank and comment lines count toward the line number. A value over 9.99E-6 and a byte outside 0
// to 255 have their own messages, while nan is refused as not a reading.
TEST(Replay, NamesTheFirstLineThatIsNotAReading) {
    struct Case {
        std::string_view text;
        std::string_view message;
    };
    const Case rows[] = {
        {"2.0E-6", "line 1: not a reading (FIRST SECOND, or raw and eight status bytes)"},
        {"# start\n1e-6 1e-6\n1e-6 2e-6 3e-6",
         "line 3: not a reading (FIRST SECOND, or raw and eight status bytes)"},
        {"1e-6 abc", "line 1: not a reading (FIRST SECOND, or raw and eight status bytes)"},
        {"nan 0", "line 1: not a reading (FIRST SECOND, or raw and eight status bytes)"},
        {"1e-6,2e-6", "line 1: not a reading (FIRST SECOND, or raw and eight status bytes)"},
        {"\n2.0E-5 0", "line 2: beyond the read-out, which shows at most 9.99E-6"},
        {"raw 1 2 3", "line 1: raw wants eight status bytes"},
        {"raw 1 2 3 4 5 6 7 256", "line 1: '256' is not a status byte (0 to 255)"},
        {"raw 1 2 3 4 5 6 7 0x", "line 1: '0x' is not a status byte (0 to 255)"},
        {"raw 1 2 3 4 5 6 7 -1", "line 1: '-1' is not a status byte (0 to 255)"},
    };
    for (const Case& row : rows) {
        auto parsed = parseReplay(row.text);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << row.text;
        EXPECT_EQ(std::get<std::string>(parsed), row.message) << row.text;
    }
}

class ReplayFile : public ::testing::Test {
  protected:
    std::string write(const std::string& name, std::string_view text) {
        folder.put(name, text);
        return (folder.path() / name).string();
    }

    testing_support::TemporaryFolder folder;
};

// The file holds one reading, so the first pass shows it and the second shows zero; placing a
// specimen does not use a reading up.
TEST_F(ReplayFile, TheFactoryReplaysAFile) {
    std::string path = write("readings.txt", "2.0E-6 1.0E-6\n");
    auto opened = platform::instrument::openInstrument("replay:" + path, 0);
    ASSERT_TRUE(std::holds_alternative<platform::instrument::Instrument>(opened));
    auto& instrument = std::get<platform::instrument::Instrument>(opened);
    instrument.bench->place("12A", {}, "T250", 1);
    EXPECT_FLOAT_EQ(measure::readInstrument(*instrument.ports).first, 2.0e-6f);
    EXPECT_EQ(measure::readInstrument(*instrument.ports).first, 0.0f);
}

TEST_F(ReplayFile, AnEmptyFileReplaysNothing) {
    auto loaded = platform::instrument::loadReplayFile(write("empty.txt", ""));
    ASSERT_TRUE(std::holds_alternative<std::vector<StatusBytes>>(loaded));
    EXPECT_TRUE(std::get<std::vector<StatusBytes>>(loaded).empty());
}

// A parse message follows the file's name, while a missing file and a directory share the message
// for a file that cannot be read.
TEST_F(ReplayFile, MessagesNameTheFile) {
    std::string bad = write("bad.txt", "# header\n1e-6\n");
    std::string missing = (folder.path() / "missing.txt").string();
    std::string directory = folder.path().string();
    struct Case {
        std::string path;
        std::string message;
    };
    const Case rows[] = {
        {bad, "replay file '" + bad +
                  "', line 2: not a reading (FIRST SECOND, or raw and eight status bytes)"},
        {missing, "cannot read the replay file '" + missing + "'"},
        {directory, "cannot read the replay file '" + directory + "'"},
    };
    for (const Case& row : rows) {
        auto opened = platform::instrument::openInstrument("replay:" + row.path, 0);
        ASSERT_TRUE(std::holds_alternative<platform::instrument::InstrumentError>(opened));
        EXPECT_EQ(std::get<platform::instrument::InstrumentError>(opened).message, row.message);
    }
}

}  // namespace
