#include "platform/instrument/simulated_readout.h"

#include <array>
#include <cmath>

#include "platform/instrument/readout_encoding.h"
#include "platform/instrument/sim_random.h"
#include "platform/instrument/specimen_model.h"

namespace platform::instrument {
namespace {

constexpr std::uint8_t ADDRESS_LINES = 0x07;  // data lines D0 to D2

// The holder's positions are each a little off the sensor's axes: positions 1 and 3 are turned
// by this angle about the specimen's y axis, one each way, 2 and 4 about its x axis, 5 and 6
// about its z axis. The turns cancel in the mean of antipodal positions and leave a scatter
// of about this angle, whatever the moment's direction.
constexpr double HOLDER_MISALIGNMENT_DEG = 1.2;
// Each placement sits the specimen a little askew in the holder besides: its moment is turned
// by this angle toward a random side.
constexpr double PLACEMENT_ERROR_DEG = 0.4;
// Noise of each value shown: a share of the moment plus a floor (read-out units).
constexpr double RELATIVE_NOISE = 0.002;
constexpr double NOISE_FLOOR = 2e-11;

// The components that each position shows as the first and the second value, and the axis
// of its holder's misalignment.
struct Position {
    double Vec3::*first;
    double Vec3::*second;
    Vec3 holderAxis;
};
constexpr std::array<Position, 6> POSITIONS = {{
    {&Vec3::x, &Vec3::z, {0, 1, 0}},
    {&Vec3::y, &Vec3::z, {1, 0, 0}},
    {&Vec3::x, &Vec3::z, {0, -1, 0}},
    {&Vec3::y, &Vec3::z, {-1, 0, 0}},
    {&Vec3::x, &Vec3::y, {0, 0, 1}},
    {&Vec3::x, &Vec3::y, {0, 0, -1}},
}};

Vec3 askew(Vec3 moment, RandomStream& random) {
    Vec3 axis = cross(moment, {random.gaussian(), random.gaussian(), random.gaussian()});
    double length = std::sqrt(dot(axis, axis));
    return length > 0 ? rotatedAbout(moment, (1 / length) * axis, PLACEMENT_ERROR_DEG) : moment;
}

}  // namespace

void SimulatedReadout::place(std::string_view specimen, const SpecimenOrientation& orientation,
                             std::string_view stepLabel, int position) {
    if (position < 1 || position > static_cast<int>(POSITIONS.size())) {
        placed_.reset();
        return;
    }
    std::string placement =
        std::string(specimen) + '\n' + std::string(stepLabel) + '\n' + std::to_string(position);
    std::uint64_t key = mixText(mixBits(seed_) + placements_[placement]++, placement);
    RandomStream random(key);
    Vec3 moment =
        remanenceAfter(specimenFor(seed_, specimen), orientation, cleaningStepOf(stepLabel));
    const Position& holder = POSITIONS[static_cast<std::size_t>(position - 1)];
    Vec3 inHolder = rotatedAbout(moment, holder.holderAxis, HOLDER_MISALIGNMENT_DEG);
    placed_ = Placement{askew(inHolder, random), holder.first, holder.second, key};
}

void SimulatedReadout::selectAddress(std::uint8_t dataByte) {
    address_ = dataByte & ADDRESS_LINES;
    if (address_ != 0) {
        return;
    }
    if (!placed_) {
        shown_ = BLANK_STATUS;
        return;
    }
    RandomStream random(placed_->key + ++placed_->measurements);
    double spread = RELATIVE_NOISE * std::sqrt(dot(placed_->moment, placed_->moment)) + NOISE_FLOOR;
    double first = placed_->moment.*placed_->first + spread * random.gaussian();
    double second = placed_->moment.*placed_->second + spread * random.gaussian();
    shown_ = encodeReading(first, second).value_or(BLANK_STATUS);
}

}  // namespace platform::instrument
