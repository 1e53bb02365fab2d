/*
 * Answers a program's port traffic from a read-out: a byte written to the base picks an address,
 * and the port above reads back its status. Other writes are dropped, and other reads give 0xFF.
 */
#include "platform/instrument/printer_port.h"

namespace platform::instrument {

std::uint16_t PrinterPort::readMemoryWord(std::uint16_t segment, std::uint16_t offset) {
    return segment == BIOS_DATA_SEGMENT && offset == FIRST_PRINTER_PORT_OFFSET ? PRINTER_PORT_BASE
                                                                               : 0;
}

void PrinterPort::output(std::uint16_t port, std::uint8_t value) {
    if (port == PRINTER_PORT_BASE) {
        readout_->selectAddress(value);
    }
}

std::uint8_t PrinterPort::input(std::uint16_t port) {
    return port == PRINTER_PORT_BASE + 1 ? readout_->status() : 0xFF;
}

}  // namespace platform::instrument
