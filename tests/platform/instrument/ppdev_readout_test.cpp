/*
 * Checks what opening an instrument by its kind gives, without needing a real parallel port.
 * openingFails turns the result of openInstrument into its error message, which the tests compare
 * for a missing device, an ordinary file and an unknown kind. The kinds "sim" and "none" must open
 * and bring both of their parts.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <variant>

#include "platform/instrument/instrument.h"
#include "platform/instrument/ppdev_readout.h"
#include "support/temporary_folder.h"

namespace {

std::string openingFails(const std::string& kind) {
    auto opened = platform::instrument::openInstrument(kind, 0);
    if (!std::holds_alternative<platform::instrument::InstrumentError>(opened)) {
        // ADD_FAILURE does not leave the function, and the ASSERT macros cannot be used in one
        // that returns a value, hence the explicit return.
        ADD_FAILURE() << kind << " opened";
        return "";
    }
    return std::get<platform::instrument::InstrumentError>(opened).message;
}

TEST(Ppdev, AMissingDeviceIsNamedWithWhatToDo) {
    EXPECT_EQ(openingFails("ppdev:/dev/jr4lab-no-such-port"),
              "there is no parallel port /dev/jr4lab-no-such-port: load the port drivers (sudo "
              "modprobe parport_pc ppdev) or name the port with --instrument ppdev:DEVICE");
    // A bare "ppdev" means /dev/parport0. On a machine that has this device the opening might
    // succeed, so the message is checked only where it is missing.
    if (!std::filesystem::exists("/dev/parport0")) {
        EXPECT_TRUE(openingFails("ppdev").starts_with("there is no parallel port /dev/parport0:"));
    }
}

TEST(Ppdev, AFileThatIsNotAPortIsRefused) {
    testing_support::TemporaryFolder folder;
    folder.put("parport0", "not a port\n");
    std::filesystem::path file = folder.path() / "parport0";
    // An ordinary file can be opened but refuses the port's ioctl; the words in brackets are the
    // system's text for ENOTTY.
    EXPECT_EQ(openingFails("ppdev:" + file.string()),
              file.string() +
                  " is not a parallel port (Inappropriate ioctl for device): name a "
                  "ppdev device such as /dev/parport0");
}

TEST(Ppdev, ADeviceWithoutPermissionNamesItsGroup) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may open any file";
    }
    testing_support::TemporaryFolder folder;
    folder.put("parport0", "locked\n");
    std::filesystem::path file = folder.path() / "parport0";
    std::filesystem::permissions(file, std::filesystem::perms::none);
    auto opened = platform::instrument::PpdevReadout::open(file.string());
    ASSERT_TRUE(std::holds_alternative<std::string>(opened));
    // The search text ends before the group's name, so the name itself is not checked.
    EXPECT_NE(std::get<std::string>(opened).find("no permission to open the parallel port " +
                                                 file.string() + ": add your user to the group"),
              std::string::npos);
}

TEST(InstrumentFactory, BuildsEveryKindAndRefusesOthers) {
    for (const char* kind : {"sim", "none"}) {
        auto opened = platform::instrument::openInstrument(kind, 7);
        ASSERT_TRUE(std::holds_alternative<platform::instrument::Instrument>(opened)) << kind;
        const auto& instrument = std::get<platform::instrument::Instrument>(opened);
        EXPECT_TRUE(instrument.ports && instrument.bench) << kind;
    }
    // The kind is compared with its letter case, so "SIM" is not "sim".
    EXPECT_EQ(openingFails("SIM"),
              "unknown instrument 'SIM' (sim, none, ppdev, ppdev:DEVICE or replay:FILE)");
}

TEST(InstrumentFactory, WithoutAPrinterPortTheBiosWordIsZero) {
    auto opened = platform::instrument::openInstrument("none", 0);
    // ports refers into opened, which must outlive it. If the opening had failed, std::get would
    // throw and fail the test.
    auto& ports = *std::get<platform::instrument::Instrument>(opened).ports;
    EXPECT_EQ(ports.readMemoryWord(0x0040, 0x0008), 0);
}

}  // namespace
