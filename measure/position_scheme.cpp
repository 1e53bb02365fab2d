/*
 * Spreads the two values of a reading over the X, Y and Z columns of the measurement's table as a
 * fixed scheme says, and brings the configured position count into the range that scheme covers.
 */
#include "measure/position_scheme.h"

#include <utility>

namespace measure {
namespace {

constexpr int USUAL_POSITIONS = 4;

enum class Component { X, Y, Z };

// The components of the first and the second value in positions 1 to 6.
constexpr std::array<std::pair<Component, Component>, MAX_POSITIONS> SCHEME = {{
    {Component::X, Component::Z},
    {Component::Y, Component::Z},
    {Component::X, Component::Z},
    {Component::Y, Component::Z},
    {Component::X, Component::Y},
    {Component::X, Component::Y},
}};

// The flag tells a measured 0 from a component that was never read. Position 2 sets Y[1] and Z[1]
// with their flags and leaves X[1] and fX[1] alone.
void store(PositionTable& table, std::size_t k, Component component, float value) {
    auto& readings = component == Component::X   ? table.X
                     : component == Component::Y ? table.Y
                                                 : table.Z;
    auto& measured = component == Component::X   ? table.fX
                     : component == Component::Y ? table.fY
                                                 : table.fZ;
    readings[k] = value;
    measured[k] = 1;
}

}  // namespace

void storeReading(PositionTable& table, int position, const InstrumentReading& reading) {
    // Comes before the subtraction and the cast, where position 0 would become a huge index.
    if (position < 1 || position > MAX_POSITIONS) {
        return;
    }
    auto k = static_cast<std::size_t>(position - 1);
    store(table, k, SCHEME[k].first, reading.first);
    store(table, k, SCHEME[k].second, reading.second);
}

int measuredPositionCount(std::int16_t positionCount) {
    if (positionCount < 1) {
        return USUAL_POSITIONS;
    }
    return positionCount > MAX_POSITIONS ? MAX_POSITIONS : positionCount;
}

}  // namespace measure
