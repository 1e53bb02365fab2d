/*
 * Drives a parallel port through the ppdev driver: open claims it, selectAddress puts a byte on
 * the data lines, and status reads the status lines once the settling time has passed. A failed
 * transfer is kept as a fault, and until takeFault collects it no further transfer is tried and
 * status gives 0xFF. The PortCalls given at opening must live until the destructor has released
 * and closed the port.
 */
#include "platform/instrument/ppdev_readout.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform::instrument {
namespace {

std::string reason(int error) {
    return std::strerror(error);
}

// The group that may open the device, "lp" on most systems.
std::string groupOf(const std::string& device) {
    // The group is read from the device node, as it differs between systems. Without a node "lp"
    // is the fallback, and a group with no name is shown by its number.
    struct stat node {};
    if (::stat(device.c_str(), &node) != 0) {
        return "lp";
    }
    const group* owner = ::getgrgid(node.st_gid);
    return owner != nullptr ? owner->gr_name : std::to_string(node.st_gid);
}

std::string openFailure(const std::string& device, int error) {
    switch (error) {
        case ENOENT:
            return "there is no parallel port " + device +
                   ": load the port drivers (sudo modprobe parport_pc ppdev) or name the port "
                   "with --instrument ppdev:DEVICE";
        case EACCES:
        case EPERM:
            return "no permission to open the parallel port " + device +
                   ": add your user to the group " + groupOf(device) + " (sudo usermod -aG " +
                   groupOf(device) + " $USER) and log in again";
        case ENXIO:
        case ENODEV:
            return "the parallel port " + device + " has no driver behind it (" + reason(error) +
                   "): load it (sudo modprobe parport_pc) or name another port";
        default:
            return "cannot open the parallel port " + device + ": " + reason(error);
    }
}

std::string claimFailure(const std::string& device, int error) {
    // These errors mean that the device does not know the request, so the name is wrong and not
    // the port busy.
    if (error == ENOTTY || error == EINVAL) {
        return device + " is not a parallel port (" + reason(error) +
               "): name a ppdev device such as /dev/parport0";
    }
    return "the parallel port " + device + " is in use by another program or driver (" +
           reason(error) +
           "): end that program, or unload the printer driver (sudo rmmod lp), "
           "and start again";
}

// Lists the capability bits that have a name here: the SPP and EPP bits together give "SPP, EPP".
// Other bits are left out.
std::string modeNames(unsigned int modes) {
    constexpr std::pair<unsigned int, const char*> NAMES[] = {
        {PARPORT_MODE_PCSPP, "SPP"},
        {PARPORT_MODE_TRISTATE, "PS/2"},
        {PARPORT_MODE_EPP, "EPP"},
        {PARPORT_MODE_ECP, "ECP"},
        {PARPORT_MODE_COMPAT, "compatibility"},
        {PARPORT_MODE_DMA, "DMA"},
    };
    std::string names;
    for (const auto& [bit, name] : NAMES) {
        if ((modes & bit) != 0) {
            names += (names.empty() ? "" : ", ") + std::string(name);
        }
    }
    return names.empty() ? "none" : names;
}

std::string ieee1284Name(int mode) {
    switch (mode) {
        case IEEE1284_MODE_COMPAT:
            return "compatibility";
        case IEEE1284_MODE_NIBBLE:
            return "nibble";
        case IEEE1284_MODE_BYTE:
            return "byte";
        case IEEE1284_MODE_EPP:
            return "EPP";
        case IEEE1284_MODE_ECP:
            return "ECP";
        default:
            return "number " + std::to_string(mode);
    }
}

}  // namespace

// The order of the two requests counts: PPEXCL only marks the wish for sole use, and PPCLAIM then
// acts on it.
std::variant<std::unique_ptr<PpdevReadout>, std::string> PpdevReadout::open(
    const std::string& device, PortCalls& calls, std::chrono::microseconds settling) {
    int descriptor = calls.open(device.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0) {
        return openFailure(device, errno);
    }
    // Exclusive: nothing else may drive the data lines while the read-out is addressed. A
    // claimed port starts with its data lines as outputs.
    if (calls.ioctl(descriptor, PPEXCL, nullptr) != 0 ||
        calls.ioctl(descriptor, PPCLAIM, nullptr) != 0) {
        // Saved first, because the close may change errno.
        int error = errno;
        calls.close(descriptor);
        return claimFailure(device, error);
    }
    // From here on the object owns the descriptor, and its destructor closes it.
    return std::unique_ptr<PpdevReadout>(new PpdevReadout(device, calls, descriptor, settling));
}

// Should the process end any other way, closing the descriptor releases the port as well.
PpdevReadout::~PpdevReadout() {
    calls_.ioctl(descriptor_, PPRELEASE, nullptr);
    calls_.close(descriptor_);
}

// ENODEV and ENXIO are marked apart, as they say that the device itself is gone. Both callers try
// a transfer only while there is no fault, so the first one is not overwritten.
void PpdevReadout::noteFailure(int error) {
    fault_ = PortFault{device_, error == ENODEV || error == ENXIO};
}

void PpdevReadout::selectAddress(std::uint8_t dataByte) {
    unsigned char data = dataByte;
    if (!fault_ && calls_.ioctl(descriptor_, PPWDATA, &data) != 0) {
        noteFailure(errno);
    }
    // The clock starts after the byte is out, so the full settling time is counted from the new
    // address.
    if (settling_.count() > 0) {
        addressed_ = std::chrono::steady_clock::now();
    }
}

std::uint8_t PpdevReadout::status() {
    unsigned char lines = 0xFF;
    // A wait of microseconds: sleeping would take the scheduler's tens of them at least.
    if (settling_.count() > 0) {
        // Only what is left of the time is waited: with a settling of 20 microseconds and 5
        // already gone, this spins for 15.
        while (std::chrono::steady_clock::now() - addressed_ < settling_) {
        }
    }
    if (!fault_ && calls_.ioctl(descriptor_, PPRSTATUS, &lines) != 0) {
        noteFailure(errno);
    }
    // With a fault the answer is 0xFF whatever the call left in `lines`; takeFault tells it from a
    // real reading of the same value.
    return fault_ ? 0xFF : lines;
}

// A mode that the driver does not tell is shown as unknown with the reason. It is not kept as a
// fault, so the port can still be read.
PortReport PpdevReadout::report() {
    PortReport report{device_, {}, {}, settling_};
    unsigned int modes = 0;
    int mode = 0;
    report.modes = calls_.ioctl(descriptor_, PPGETMODES, &modes) == 0
                       ? modeNames(modes)
                       : "unknown (" + reason(errno) + ")";
    report.mode = calls_.ioctl(descriptor_, PPGETMODE, &mode) == 0
                      ? ieee1284Name(mode)
                      : "unknown (" + reason(errno) + ")";
    return report;
}

std::optional<PortFault> PpdevReadout::takeFault() {
    // Hands the fault over and clears it, so that the next selectAddress or status tries the port
    // again.
    return std::exchange(fault_, std::nullopt);
}

}  // namespace platform::instrument
