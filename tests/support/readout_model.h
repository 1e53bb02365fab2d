// The ppdev driver, a parallel port and a JR-4 read-out behind it, at the level of the system
// calls and the port's registers: the tests' stand-in for the machine under the ppdev backend.
//
// The read-out is a multiplexer on data lines D0 to D2: address 0 selects the range code, 1 to
// 3 the hundredths, tenths and units digit of the first value, 4 to 6 those of the second, 7
// the sign bits. It drives the addressed 5-bit code onto status lines 3 to 7 active-low (the
// port inverts BUSY, bit 7, and the read-out drives that pin the other way, so the register
// shows every code bit inverted); status bits 0 and 1 read high, bit 2 (the interrupt line)
// low. Each write of address 0 shows the next display; after the last one the read-out is
// dark and every line floats high.
//
// What happened to the port is kept in memory shared with forked children, so that a test can
// end a program with a signal and still see what it did.
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "platform/instrument/port_calls.h"

namespace testing_support {

// What the read-out's front panel shows: the range code and each value's units, tenths and
// hundredths digit ({1, 3, 5} is 1.35).
struct ReadoutDisplay {
    int range = 0;
    std::array<int, 3> first{};
    std::array<int, 3> second{};
    bool firstNegative = false;
    bool secondNegative = false;
};

// What the port went through.
struct PortRecord {
    int opens = 0;
    int exclusiveRequests = 0;
    int claims = 0;
    int releases = 0;
    int closes = 0;
    int passes = 0;  // passes begun: writes of address 0, answered or not
    int dataWrites = 0;
    int statusReads = 0;
    bool claimed = false;
    bool releasedByClose = false;  // the driver released it when the descriptor was closed
    // The shortest time from a data write to the status read after it.
    std::chrono::steady_clock::duration shortestSettle = std::chrono::hours(1);
};

class ReadoutModel final : public platform::instrument::PortCalls {
  public:
    static constexpr const char* DEVICE = "/dev/parport-model";

    explicit ReadoutModel(std::vector<ReadoutDisplay> displays = {});
    ~ReadoutModel() override;
    ReadoutModel(const ReadoutModel&) = delete;
    ReadoutModel& operator=(const ReadoutModel&) = delete;

    // Another program or driver holds the port: an exclusive claim is refused, as ppdev
    // refuses it (ENXIO).
    void holdElsewhere() { heldElsewhere_ = true; }
    // From the fourth address of pass `pass` (counted from 1) on, every access of the port
    // fails with `error`: until pass `lastPass` ends, or for good when it is 0.
    void failFrom(int pass, int error, int lastPass = 0);
    // At the first status read of pass `pass` the model writes one byte to `notify` and waits
    // for ever, so that a test can end the program there.
    void stopAt(int pass, int notify);

    // In the test after fork(): the port's descriptor belongs to the child alone, so that its
    // end closes it.
    void leaveDescriptorToChild();

    const PortRecord& record() const { return *record_; }
    // Whether no descriptor of the port is open any more, whoever closed it (the program or,
    // at its end, the kernel).
    bool descriptorClosed() const;

    int open(const char* path, int flags) override;
    int ioctl(int descriptor, unsigned long request, void* argument) override;
    int close(int descriptor) override;

  private:
    unsigned char statusNow() const;
    bool failing() const;

    std::vector<ReadoutDisplay> displays_;
    PortRecord* record_;
    int hangUpEnd_ = -1;  // stays with the test; reads end of file once the descriptor closed
    int descriptorEnd_ = -1;
    bool heldElsewhere_ = false;
    unsigned char data_ = 0;
    std::chrono::steady_clock::time_point written_;
    int addressesInPass_ = 0;
    int failFromPass_ = 0;
    int failUntilPass_ = 0;
    int failError_ = 0;
    int stopPass_ = 0;
    int notify_ = -1;
};

}  // namespace testing_support
