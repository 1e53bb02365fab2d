/*
 * Reads two signed numbers and their common range factor from a read-out on the first printer
 * port. Each address is put on the data register and its code is then read from the status
 * register. The loop gathers the range, the digits of both numbers and last the signs, and the
 * factor is applied at the end. The checked variant adds the fault reported by the ports.
 */
#include "measure/instrument_reader.h"

#include <array>
#include <cstdint>

namespace measure {
namespace {

// The multiplexer addresses of the read-out.
enum Address : std::uint8_t {
    RANGE = 0,
    FIRST_HUNDREDTHS = 1,
    FIRST_TENTHS = 2,
    FIRST_UNITS = 3,
    SECOND_HUNDREDTHS = 4,
    SECOND_TENTHS = 5,
    SECOND_UNITS = 6,
    SIGNS = 7,
};

constexpr int FIRST_NEGATIVE = 1;   // bit 0 of the sign code
constexpr int SECOND_NEGATIVE = 2;  // bit 1 of the sign code

}  // namespace

int readoutCode(std::uint8_t status) {
    // Inverts the byte and keeps its upper five bits, so codes run from 0 to 31: 255 gives 0, 247
    // gives 1, and 240 also gives 1.
    return (255 - status) / 8;
}

float rangeFactor(int code) {
    constexpr std::array<float, 7> FACTORS = {0,       1.0e-6f,  1.0e-7f, 1.0e-8f,
                                              1.0e-9f, 1.0e-10f, 1.0e-10f};
    // A code outside the table gives 0, as code 0 does, and that makes both readings 0.
    return code >= 0 && code < static_cast<int>(FACTORS.size())
               ? FACTORS[static_cast<std::size_t>(code)]
               : 0.0f;
}

InstrumentReading readInstrument(platform::Ports& ports) {
    float factor = 0;
    InstrumentReading reading;
    std::uint16_t data =
        ports.readMemoryWord(platform::BIOS_DATA_SEGMENT, platform::FIRST_PRINTER_PORT_OFFSET);
    // The BIOS stores 0 when it has no such port, so nothing is sent and the default reading is
    // returned.
    if (data == 0) {
        return reading;
    }
    auto status = static_cast<std::uint16_t>(data + 1);
    // The ascending order matters: hundredths assign, tenths and units add to them, and the signs
    // need the finished sums. With range code 2, the digit codes 5, 2, 1 make 1.25, then 1.25e-7.
    for (std::uint8_t address = RANGE; address <= SIGNS; ++address) {
        ports.output(data, address);
        int code = readoutCode(ports.input(status));
        auto weight = static_cast<float>(code);
        switch (address) {
            case RANGE:
                factor = rangeFactor(code);
                break;
            case FIRST_HUNDREDTHS:
                reading.first = weight / 100;
                break;
            case FIRST_TENTHS:
                reading.first += weight / 10;
                break;
            case FIRST_UNITS:
                reading.first += weight;
                break;
            case SECOND_HUNDREDTHS:
                reading.second = weight / 100;
                break;
            case SECOND_TENTHS:
                reading.second += weight / 10;
                break;
            case SECOND_UNITS:
                reading.second += weight;
                break;
            case SIGNS:
                if (code & FIRST_NEGATIVE) {
                    reading.first = -reading.first;
                }
                if (code & SECOND_NEGATIVE) {
                    reading.second = -reading.second;
                }
                break;
        }
    }
    reading.first *= factor;
    reading.second *= factor;
    return reading;
}

CheckedReading readInstrumentChecked(platform::Ports& ports) {
    // Braces evaluate from left to right, so the fault is fetched after the reading that may have
    // caused it.
    CheckedReading checked{readInstrument(ports), ports.takeFault()};
    if (checked.fault) {
        // A faulty reading is reset so that no partial digits reach the caller; the fault itself
        // is still returned.
        checked.reading = {};
    }
    return checked;
}

}  // namespace measure
