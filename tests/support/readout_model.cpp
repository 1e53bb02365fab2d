/*
 * Answers the open, ioctl and close calls of a port's user from a list of displays, with a pipe's
 * write end serving as the port's descriptor. After opening and claiming, the caller alternates
 * PPWDATA, which latches an address and counts passes, with PPRSTATUS, which encodes the addressed
 * code of the current pass's display. The counters live in shared memory, whereas the latch, the
 * settings and the descriptor numbers are separate in each process after a fork.
 */
#include "support/readout_model.h"

#include <fcntl.h>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

namespace testing_support {
namespace {

constexpr unsigned char FLOATING = 0xFF;
constexpr unsigned char LOW_BITS = 0x03;  // bits 0 and 1 high, the interrupt line low

int fail(int error) {
    errno = error;
    return -1;
}

// Digits are stored units first but addressed hundredths first, hence the reversed index: for {1,
// 3, 5} address 1 gives first[2], which is 5, and address 3 gives first[0], which is 1. Address 7
// lands in the default case, where two negative signs give 3.
int codeAt(const ReadoutDisplay& display, int address) {
    switch (address) {
        case 0:
            return display.range;
        case 1:
        case 2:
        case 3:
            return display.first[static_cast<std::size_t>(3 - address)];
        case 4:
        case 5:
        case 6:
            return display.second[static_cast<std::size_t>(6 - address)];
        default:
            return (display.firstNegative ? 1 : 0) | (display.secondNegative ? 2 : 0);
    }
}

}  // namespace

ReadoutModel::ReadoutModel(std::vector<ReadoutDisplay> displays) : displays_(std::move(displays)) {
    void* shared = ::mmap(nullptr, sizeof(PortRecord), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        throw std::runtime_error(std::string("mmap: ") + std::strerror(errno));
    }
    record_ = new (shared) PortRecord{};
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    hangUpEnd_ = ends[0];
    descriptorEnd_ = ends[1];
}

ReadoutModel::~ReadoutModel() {
    ::close(hangUpEnd_);
    if (descriptorEnd_ >= 0) {
        ::close(descriptorEnd_);
    }
    ::munmap(record_, sizeof(PortRecord));
}

void ReadoutModel::failFrom(int pass, int error, int lastPass) {
    failFromPass_ = pass;
    failUntilPass_ = lastPass;
    failError_ = error;
}

void ReadoutModel::stopAt(int pass, int notify) {
    stopPass_ = pass;
    notify_ = notify;
}

void ReadoutModel::leaveDescriptorToChild() {
    ::close(descriptorEnd_);
    descriptorEnd_ = -1;
}

// The model writes nothing to the pipe, so its read end becomes ready by the hang-up once the last
// copy of the write end is closed. A copy still held by the test would hide the child's closing.
bool ReadoutModel::descriptorClosed() const {
    pollfd hangUp{hangUpEnd_, POLLIN, 0};
    return ::poll(&hangUp, 1, 0) == 1 && (hangUp.revents & (POLLHUP | POLLIN)) != 0;
}

int ReadoutModel::open(const char* path, int flags) {
    if (std::strcmp(path, DEVICE) != 0) {
        return fail(ENOENT);
    }
    // Opening hands out the one descriptor itself, not a copy, so after close() has set it to -1 a
    // second open is refused with EACCES.
    if ((flags & O_ACCMODE) != O_RDWR || descriptorEnd_ < 0) {
        return fail(EACCES);
    }
    ++record_->opens;
    return descriptorEnd_;
}

// Passes count from 1, so a first pass of 0 switches the failure off. With failFrom(2, EIO, 3) the
// first three writes of pass 2 work, the fourth fails, all of pass 3 fails and pass 4 works again.
bool ReadoutModel::failing() const {
    const int pass = record_->passes;
    return failFromPass_ > 0 &&
           (pass > failFromPass_ || (pass == failFromPass_ && addressesInPass_ > 3)) &&
           (failUntilPass_ == 0 || pass <= failUntilPass_);
}

unsigned char ReadoutModel::statusNow() const {
    const auto shown = static_cast<std::size_t>(record_->passes);
    if (shown == 0 || shown > displays_.size()) {
        return FLOATING;
    }
    const int code = codeAt(displays_[shown - 1], data_ & 0x07);
    // Code 5 shifted to bits 3 to 7 is 0x28; inverted and masked it is 0xD0, and with the low bits
    // 0xD3.
    return static_cast<unsigned char>((~(code << 3) & 0xF8) | LOW_BITS);
}

int ReadoutModel::ioctl(int descriptor, unsigned long request, void* argument) {
    if (descriptor < 0 || descriptor != descriptorEnd_) {
        return fail(EBADF);
    }
    PortRecord& record = *record_;
    switch (request) {
        case PPEXCL:
            if (record.claimed) {
                return fail(EINVAL);  // too late once the port is claimed
            }
            ++record.exclusiveRequests;
            return 0;
        case PPCLAIM:
            if (record.claimed) {
                return fail(EINVAL);
            }
            if (heldElsewhere_) {
                return fail(ENXIO);  // an exclusive claim of a port that has other users
            }
            ++record.claims;
            record.claimed = true;
            return 0;
        case PPGETMODES:
            *static_cast<unsigned int*>(argument) = PARPORT_MODE_PCSPP | PARPORT_MODE_TRISTATE |
                                                    PARPORT_MODE_EPP | PARPORT_MODE_ECP |
                                                    PARPORT_MODE_COMPAT;
            return 0;
        case PPGETMODE:
            *static_cast<int*>(argument) = IEEE1284_MODE_COMPAT;
            return 0;
        default:
            break;
    }
    if (!record.claimed) {
        return fail(EINVAL);  // every other request needs the port claimed
    }
    switch (request) {
        case PPRELEASE:
            ++record.releases;
            record.claimed = false;
            return 0;
        case PPWDATA: {
            const unsigned char data = *static_cast<unsigned char*>(argument);
            // Just the three address bits count, so 0x08 begins a pass as well. Counting comes
            // before the failure check, so that refused writes still move the passes on and a
            // limited failure can end.
            if ((data & 0x07) == 0) {
                ++record.passes;
                addressesInPass_ = 0;
            }
            ++addressesInPass_;
            if (failing()) {
                return fail(failError_);
            }
            ++record.dataWrites;
            data_ = data;
            written_ = std::chrono::steady_clock::now();
            return 0;
        }
        case PPRSTATUS:
            if (failing()) {
                return fail(failError_);
            }
            // Stopping before the read is counted leaves a record with the address written, no
            // answer to it and the port still claimed.
            if (record.passes == stopPass_ && addressesInPass_ == 1) {
                const char stopped = 's';
                [[maybe_unused]] auto written = ::write(notify_, &stopped, 1);
                for (;;) {
                    ::pause();
                }
            }
            ++record.statusReads;
            record.shortestSettle =
                std::min(record.shortestSettle, std::chrono::steady_clock::now() - written_);
            *static_cast<unsigned char*>(argument) = statusNow();
            return 0;
        default:
            return fail(ENOTTY);
    }
}

int ReadoutModel::close(int descriptor) {
    if (descriptor < 0 || descriptor != descriptorEnd_) {
        return fail(EBADF);
    }
    ++record_->closes;
    if (record_->claimed) {
        record_->claimed = false;
        record_->releasedByClose = true;
    }
    ::close(descriptorEnd_);
    descriptorEnd_ = -1;
    return 0;
}

}  // namespace testing_support
