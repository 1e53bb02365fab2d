/*
 * Tests the reading of an instrument through a printer port, with a scripted port in place of the
 * hardware. The reader writes an address from 0 to 7 on the data lines and takes a status byte for
 * it, whose upper five bits hold an inverted code. The eight codes are a range, three digits for
 * each of two values, and the signs. The tests set the status bytes, then check the two values or
 * the logged order of port operations.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "measure/instrument_reader.h"
#include "platform/ports.h"

namespace {

// The status byte that carries a code, with status bits 0 to 2 as given (the reader ignores
// them).
std::uint8_t statusOf(int code, int lowBits = 7) {
    // The inverse of the reader's decoding, code = 31 - (status >> 3). Code 2 gives (29 << 3) | 7
    // = 0xEF, and 0xFF stands for code 0.
    return static_cast<std::uint8_t>(((31 - code) << 3) | lowBits);
}

// A printer port whose status register shows, for each address on the data lines, the byte
// set for it; it logs every port operation.
class ScriptedPort : public platform::Ports {
  public:
    explicit ScriptedPort(std::uint16_t base = 0x3BC) : base_(base) {}

    // The BIOS keeps the address of the first printer port in the word at 0040:0008. A read from
    // elsewhere gets 0x1234, and the ports derived from that would answer nothing useful.
    std::uint16_t readMemoryWord(std::uint16_t segment, std::uint16_t offset) override {
        return segment == 0x0040 && offset == 0x0008 ? base_ : 0x1234;
    }
    // The value is kept as the address whichever port it went to; a wrong port shows in the log.
    void output(std::uint16_t port, std::uint8_t value) override {
        log.push_back("out " + std::to_string(port) + " " + std::to_string(value));
        address_ = value;
    }
    std::uint8_t input(std::uint16_t port) override {
        log.push_back("in " + std::to_string(port));
        // The status register lies one above the base. Other ports and addresses above 7 give
        // 0x00, which decodes as code 31 and so spoils the result visibly.
        return port == base_ + 1 && address_ < status.size() ? status[address_] : 0x00;
    }

    std::array<std::uint8_t, 8> status = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    std::vector<std::string> log;

  private:
    std::uint16_t base_;
    std::size_t address_ = 0;
};

measure::InstrumentReading readCodes(const std::array<int, 8>& codes) {
    ScriptedPort port;
    for (std::size_t k = 0; k < codes.size(); ++k) {
        port.status[k] = statusOf(codes[k]);
    }
    return measure::readInstrument(port);
}

// The tolerance is relative, so values around 1e-10 are checked as closely as those around 1e-5.
// An expected 0 leaves no tolerance and has to be met exactly.
void expectReading(const measure::InstrumentReading& reading, double first, double second,
                   const std::string& what) {
    EXPECT_NEAR(reading.first, first, std::fabs(first) * 1e-6) << what;
    EXPECT_NEAR(reading.second, second, std::fabs(second) * 1e-6) << what;
}

TEST(InstrumentReader, TurnsTheCodesIntoTwoSignedValues) {
    struct Case {
        const char* what;
        std::array<int, 8> codes;  // range; first 1/100, 1/10, 1; second 1/100, 1/10, 1; signs
        double first, second;
    };
    // In the worked example range 2 means a factor of 1e-7, the first value is 0.05 + 0.3 + 1 =
    // 1.35, the second is 7, and signs 1 negates the first. Digit codes above 9 are not cut off:
    // 31, 15 and 10 add up to 0.31 + 1.5 + 10 = 11.81.
    const Case rows[] = {
        {"worked example", {2, 5, 3, 1, 0, 0, 7, 1}, -1.35e-7, 7.00e-7},
        {"every status byte 0xFF", {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
        {"range 1", {1, 9, 9, 9, 1, 0, 0, 0}, 9.99e-6, 0.01e-6},
        {"range 5", {5, 0, 0, 1, 0, 5, 0, 0}, 1.0e-10, 0.5e-10},
        {"range 6 is range 5, not 1.0E-11", {6, 0, 0, 1, 0, 5, 0, 0}, 1.0e-10, 0.5e-10},
        {"signs 2 negate the second", {3, 0, 0, 4, 0, 0, 2, 2}, 4e-8, -2e-8},
        {"signs 3 negate both", {3, 0, 0, 4, 0, 0, 2, 3}, -4e-8, -2e-8},
        {"signs 4 change nothing", {3, 0, 0, 4, 0, 0, 2, 4}, 4e-8, 2e-8},
        {"signs 8 change nothing", {3, 0, 0, 4, 0, 0, 2, 8}, 4e-8, 2e-8},
        {"a units code of 12 adds 12", {1, 0, 0, 12, 0, 0, 0, 0}, 12e-6, 0},
        {"codes above 9 enter with their weight", {2, 31, 15, 10, 10, 0, 0, 0}, 11.81e-7, 0.1e-7},
        {"range 0 gives zeros", {0, 5, 3, 1, 0, 0, 7, 1}, 0, 0},
        {"range 7 gives zeros", {7, 5, 3, 1, 0, 0, 7, 1}, 0, 0},
        {"range 31 gives zeros", {31, 9, 9, 9, 9, 9, 9, 3}, 0, 0},
    };
    for (const Case& row : rows) {
        expectReading(readCodes(row.codes), row.first, row.second, row.what);
    }
    // No code from 7 up to the highest, 31, has a range, so the digits are ignored.
    for (int range = 7; range <= 31; ++range) {
        expectReading(readCodes({range, 1, 2, 3, 4, 5, 6, 0}), 0, 0,
                      "range " + std::to_string(range));
    }
}

TEST(InstrumentReader, IgnoresStatusBitsZeroToTwo) {
    for (int lowBits = 0; lowBits <= 7; ++lowBits) {
        ScriptedPort port;
        port.status = {statusOf(2, lowBits), statusOf(5, lowBits), statusOf(3, lowBits),
                       statusOf(1, lowBits), statusOf(0, lowBits), statusOf(0, lowBits),
                       statusOf(7, lowBits), statusOf(1, lowBits)};
        expectReading(measure::readInstrument(port), -1.35e-7, 7.00e-7,
                      "low bits " + std::to_string(lowBits));
    }
}

TEST(InstrumentReader, StatusBytesBelowSixteenGiveCodesThirtyAndThirtyOne) {
    ScriptedPort port;
    // Range 1; first value: 0x0F gives 30 hundredths, 0x00 and 0x07 give 31 each.
    port.status = {statusOf(1), 0x0F, 0x00, 0x07, 0xFF, 0xFF, 0xFF, 0xFF};
    expectReading(measure::readInstrument(port), (0.30 + 3.1 + 31) * 1e-6, 0, "codes 30, 31, 31");
}

// Base 0x278 is 632 in decimal and its status register 633. Each read has to follow its own write,
// because the status depends on the address last set; writing all eight first would return address
// 7 eight times.
TEST(InstrumentReader, WritesEachAddressAndReadsTheStatusAtOnce) {
    ScriptedPort port(0x278);
    measure::readInstrument(port);
    std::vector<std::string> expected;
    for (int address = 0; address <= 7; ++address) {
        expected.push_back("out 632 " + std::to_string(address));
        expected.push_back("in 633");
    }
    EXPECT_EQ(port.log, expected);
}

TEST(InstrumentReader, WithoutAPrinterPortTouchesNoPortAndGivesZeros) {
    ScriptedPort port(0);
    // With these codes a read would give values of 1.11e-6 in size, so zeros prove that the status
    // was not used.
    port.status.fill(statusOf(1));
    measure::InstrumentReading reading = measure::readInstrument(port);
    EXPECT_TRUE(port.log.empty());
    EXPECT_EQ(reading.first, 0.0f);
    EXPECT_EQ(reading.second, 0.0f);
}

TEST(InstrumentReader, RangeFactorsOfEveryCode) {
    const float expected[] = {0, 1.0e-6f, 1.0e-7f, 1.0e-8f, 1.0e-9f, 1.0e-10f, 1.0e-10f};
    for (int code = 0; code <= 31; ++code) {
        // The table ends at code 6, so the test on code also keeps the index inside it.
        EXPECT_EQ(measure::rangeFactor(code), code < 7 ? expected[code] : 0.0f) << "code " << code;
    }
}

}  // namespace
