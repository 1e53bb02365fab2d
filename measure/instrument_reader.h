// One pass over the JR-4 read-out on the first printer port: the range and the two signed
// three-digit values it shows.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/ports.h"

namespace measure {

// The two values of the read-out, each multiplied by the range factor and signed.
struct InstrumentReading {
    float first = 0;
    float second = 0;
};

// The decade of a range code: 1.0E-6 for code 1 down to 1.0E-10 for codes 5 and 6; codes 0
// and 7 to 31 select nothing and give 0.
float rangeFactor(int code);

// The 5-bit code of a status byte. The read-out drives status bits 3 to 7 (error, select,
// paper-end, acknowledge, busy) active-low; busy is inverted once by the port itself and so
// arrives inverted again. Complementing the byte and dropping bits 0 to 2 gives the code.
int readoutCode(std::uint8_t status);

// Writes the addresses 0 to 7 to the data register and reads each code back from the status
// register at once, eight writes and eight reads; validates nothing. A machine without a
// printer port (base 0) gives two zeros without touching any port.
InstrumentReading readInstrument(platform::Ports& ports);

// A pass of readInstrument and the fault of a port that failed during it; such a pass read
// nothing of the read-out and gives two zeros.
struct CheckedReading {
    InstrumentReading reading;
    std::optional<platform::PortFault> fault;
};
CheckedReading readInstrumentChecked(platform::Ports& ports);

}  // namespace measure
