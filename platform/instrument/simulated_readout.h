// The simulated read-out: shows what the simulated specimen on the bench gives in the position
// it lies in, with the read-out's three digits, its shared range and a little noise.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/bench.h"
#include "platform/instrument/readout.h"
#include "platform/instrument/sim_geometry.h"

namespace platform::instrument {

class SimulatedReadout : public Readout, public Bench {
  public:
    explicit SimulatedReadout(std::uint64_t seed) : seed_(seed) {}

    // A position outside 1 to 6 leaves the instrument empty.
    void place(std::string_view specimen, const SpecimenOrientation& orientation,
               std::string_view stepLabel, int position) override;
    // Address 0 starts a new measurement of what lies in the instrument; an empty instrument
    // shows nothing.
    void selectAddress(std::uint8_t dataByte) override;
    std::uint8_t status() override { return shown_[address_]; }

  private:
    struct Placement {
        Vec3 moment;  // specimen co-ordinates as it lies, read-out units
        double Vec3::*first;
        double Vec3::*second;
        std::uint64_t key;  // of this placement, for the noise of its measurements
        std::uint64_t measurements = 0;
    };

    std::uint64_t seed_;
    std::optional<Placement> placed_;
    // How often each specimen, step and position was placed, so that a placement made again
    // is a new one.
    std::map<std::string, std::uint64_t> placements_;
    StatusBytes shown_ = BLANK_STATUS;
    std::size_t address_ = 0;
};

}  // namespace platform::instrument
