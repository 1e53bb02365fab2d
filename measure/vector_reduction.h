// The readings of one measurement reduced to the mean moment, its magnetization, the scatter
// as a95, the warning text and the geographic and stratigraphic directions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "measure/position_scheme.h"
#include "shell/program_state.h"
#include "specimens/specimen.h"

namespace measure {

// A reading times the standard volume times this is a moment in A·m² (10^7 / 4π).
inline constexpr float MOMENT_FACTOR = 795774.6875f;
inline constexpr float DEG_PER_RAD = 57.29578f;

struct MeasurementResult {
    float X = 0, Y = 0, Z = 0;  // mean moment, specimen co-ordinates, A·m²
    float MAG = 0;              // A/m
    float a95 = 0;              // degrees
    float Dg = 0, Ig = 0;
    float Ds = 0, Is = 0;
    std::string flag;  // "", "<50%", "MAG" and the up arrow 0x18, or "GRAND a95"
};

// The warning for a new result: "GRAND a95" above 10 degrees; else, when the specimen already
// has more than one line, "<50%" for less than half the last line's MAG and "MAG" with the up
// arrow for more than 1.1 times it.
std::string resultFlag(float MAG, float a95, const specimens::Specimen& specimen);

// The result of the positions 1 to N of the table, for the current specimen and the standard
// volume of the state; nothing while every reading sums to zero. Every named intermediate is
// held in 32 bits.
std::optional<MeasurementResult> reducePositions(const PositionTable& table, int N,
                                                 const shell::ProgramState& state);

// The line that a result becomes, its warning as the comment.
specimens::MeasurementLine measurementLine(const MeasurementResult& result,
                                           std::string_view stepLabel);

}  // namespace measure
