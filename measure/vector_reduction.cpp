#include "measure/vector_reduction.h"

#include <algorithm>
#include <cmath>

#include "measure/direction_math.h"

namespace measure {
namespace {

constexpr float GRAND_A95 = 10;

// One component over the positions measured: its mean moment and its sum of squared
// deviations, each step rounded to 32 bits. The moment of each reading is rounded as the mean
// is, so that equal readings deviate by exactly 0.
struct ComponentStatistics {
    float sum = 0;  // of the readings, read-out units
    float mean = 0;
    float squares = 0;
    int count = 0;
};

ComponentStatistics statisticsOf(const std::array<float, MAX_POSITIONS>& readings,
                                 const std::array<std::int16_t, MAX_POSITIONS>& measured,
                                 std::size_t positions, double toMoment) {
    ComponentStatistics result;
    for (std::size_t k = 0; k < positions; ++k) {
        result.sum += readings[k];
        result.count += measured[k];
    }
    result.mean = static_cast<float>(result.sum * toMoment);
    if (result.count != 0) {
        result.mean = static_cast<float>(static_cast<double>(result.mean) / result.count);
    }
    for (std::size_t k = 0; k < positions; ++k) {
        if (measured[k] == 1) {
            auto moment = static_cast<float>(readings[k] * toMoment);
            double deviation = static_cast<double>(moment) - result.mean;
            result.squares = static_cast<float>(result.squares + deviation * deviation);
        }
    }
    return result;
}

double varianceShare(const ComponentStatistics& component) {
    return static_cast<double>(component.squares) / component.count;
}

// The combined scatter: of all three components when each was read, else of the first pair
// read among X and Z, Y and Z, X and Y.
float scatterOf(const ComponentStatistics& x, const ComponentStatistics& y,
                const ComponentStatistics& z) {
    double sum = 0;
    if (x.count != 0 && y.count != 0 && z.count != 0) {
        sum = varianceShare(x) + varianceShare(y) + varianceShare(z);
    } else if (x.count != 0 && z.count != 0) {
        sum = varianceShare(x) + varianceShare(z);
    } else if (y.count != 0 && z.count != 0) {
        sum = varianceShare(y) + varianceShare(z);
    } else if (x.count != 0 && y.count != 0) {
        sum = varianceShare(x) + varianceShare(y);
    }
    return static_cast<float>(std::sqrt(sum));
}

}  // namespace

std::string resultFlag(float MAG, float a95, const specimens::Specimen& specimen) {
    if (a95 > GRAND_A95) {
        return "GRAND a95";
    }
    if (specimen.lineCount() > 1) {
        float previous = specimen.lines.back().MAG;
        if (previous * 1.1f < MAG) {
            return "MAG\x18";
        }
        if (previous / 2 > MAG) {
            return "<50%";
        }
    }
    return "";
}

std::optional<MeasurementResult> reducePositions(const PositionTable& table, int N,
                                                 const shell::ProgramState& state) {
    auto positions = static_cast<std::size_t>(std::clamp(N, 0, MAX_POSITIONS));
    double toMoment = static_cast<double>(state.standardVolume) * MOMENT_FACTOR;
    ComponentStatistics x = statisticsOf(table.X, table.fX, positions, toMoment);
    ComponentStatistics y = statisticsOf(table.Y, table.fY, positions, toMoment);
    ComponentStatistics z = statisticsOf(table.Z, table.fZ, positions, toMoment);
    if (x.sum == 0 && y.sum == 0 && z.sum == 0) {
        return std::nullopt;
    }

    MeasurementResult result;
    result.X = x.mean;
    result.Y = y.mean;
    result.Z = z.mean;
    const specimens::SpecimenHeader& header = state.specimen.header;
    DerivedValues derived = deriveLineValues({x.mean, y.mean, z.mean}, header);
    result.MAG = derived.MAG;
    // atan2 is arctan(sigma / M), and stays defined for a zero-length mean.
    float length = vectorLength({x.mean, y.mean, z.mean});
    result.a95 = static_cast<float>(std::atan2(scatterOf(x, y, z), length) * DEG_PER_RAD);
    result.flag = resultFlag(result.MAG, result.a95, state.specimen);
    result.Dg = derived.geographic.declination;
    result.Ig = derived.geographic.inclination;
    result.Ds = derived.stratigraphic.declination;
    result.Is = derived.stratigraphic.inclination;
    return result;
}

specimens::MeasurementLine measurementLine(const MeasurementResult& result,
                                           std::string_view stepLabel) {
    return {std::string(stepLabel),
            result.X,
            result.Y,
            result.Z,
            result.MAG,
            result.Dg,
            result.Ig,
            result.Ds,
            result.Is,
            result.a95,
            result.flag};
}

}  // namespace measure
