// Simulated specimens measured as the operator would: the reader and the reduction over the
// simulated read-out give results that look like those of real rocks.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "measure/direction_math.h"
#include "measure/instrument_reader.h"
#include "measure/position_scheme.h"
#include "measure/vector_reduction.h"
#include "platform/instrument/instrument.h"
#include "platform/instrument/specimen_model.h"
#include "shell/program_state.h"

namespace {

// The bedding test also gives this seed to siteFor, so the expected direction belongs to the same
// simulated site as the readings.
constexpr std::uint64_t SEED = 2024;

// The steps must stay in rising order, because the decay test compares each result with the one
// before it.
const std::vector<std::string> THERMAL = {"NRM",  "T100", "T150", "T200", "T250", "T300", "T350",
                                          "T400", "T450", "T500", "T530", "T560", "T580"};
const std::vector<std::string> ALTERNATING = {"NRM", "M5",  "M10", "M15", "M20", "M25",
                                              "M30", "M40", "M50", "M60", "M80", "M100"};

// Specimens of one site, each taken in the field with its own orientation and bedding.
struct FieldSpecimen {
    std::string name;
    // These go in the same order to the specimen header and to the bench, so the reduction
    // corrects for the values the bench was given.
    float a, b, s, d;
};
const std::vector<FieldSpecimen> SITE = {
    {"1A", 0, 0, -90, 0},      {"2A", 45, -30, 10, 15}, {"3A", 100, 20, 200, 30},
    {"4A", 170, -60, 300, 40}, {"5A", 230, 45, 45, 25}, {"6A", 290, -10, 130, 10},
    {"7A", 320, 70, 250, 35},  {"8A", 15, -80, 80, 20},
};

double angleBetween(double d1, double i1, double d2, double i2) {
    platform::instrument::Vec3 p = platform::instrument::unitVector(d1, i1);
    platform::instrument::Vec3 q = platform::instrument::unitVector(d2, i2);
    // Rounding can lift the dot product of two equal directions just above 1, where acos gives
    // NaN, so it is capped first.
    return std::acos(std::fmin(1.0, platform::instrument::dot(p, q))) * 180 / std::numbers::pi;
}

// Resultant length over the number of unit vectors: 1 when they all agree.
double agreement(const std::vector<measure::Direction>& directions) {
    platform::instrument::Vec3 sum;
    for (const measure::Direction& direction : directions) {
        sum = sum + platform::instrument::unitVector(direction.declination, direction.inclination);
    }
    // Two directions at right angles sum to a length of 1.414, which gives 0.707; opposite ones
    // cancel to 0. The list must not be empty, since its size is the divisor.
    return std::sqrt(platform::instrument::dot(sum, sum)) / static_cast<double>(directions.size());
}

class SimulatedSite : public ::testing::Test {
  protected:
    // std::get throws if openInstrument returns anything but an Instrument, so a failed opening
    // ends the test here. Each test gets a new fixture, but the series within one test share the
    // instrument.
    SimulatedSite()
        : instrument(std::get<platform::instrument::Instrument>(
              platform::instrument::openInstrument("sim", SEED))) {
        state.standardVolume = 8.0e-6f;
    }

    // The series of one specimen, each step measured position by position.
    std::vector<measure::MeasurementResult> series(const FieldSpecimen& specimen,
                                                   const std::vector<std::string>& steps, int N) {
        // Drops what an earlier series left in the state. No lines are added between steps, so no
        // step is compared with the one before it.
        state.specimen = {};
        state.specimen.header = {specimen.name, "",         specimen.a, specimen.b,
                                 specimen.s,    specimen.d, 8.0e-6f};
        std::vector<measure::MeasurementResult> results;
        for (const std::string& step : steps) {
            // A new table for each step keeps earlier values and flags out of the mean; with N =
            // 4, the slots of positions 5 and 6 stay unset.
            measure::PositionTable table;
            for (int position = 1; position <= N; ++position) {
                // readInstrument receives only the ports, so the specimen, step and position have
                // to be set on the bench first.
                instrument.bench->place(specimen.name,
                                        {specimen.a, specimen.b, specimen.s, specimen.d}, step,
                                        position);
                measure::storeReading(table, position, measure::readInstrument(*instrument.ports));
            }
            auto result = measure::reducePositions(table, N, state);
            if (!result) {
                // ASSERT macros can't be used in a function that returns a value, so the failure
                // is recorded and the shorter list returned. Callers therefore loop over the
                // number of results, not of steps.
                ADD_FAILURE() << specimen.name << " " << step << ": no result";
                return results;
            }
            results.push_back(*result);
        }
        return results;
    }

    platform::instrument::Instrument instrument;
    shell::ProgramState state;
};

struct Series {
    const char* name;
    const std::vector<std::string>* steps;
    int N;
};
const Series EVERY_SERIES[] = {
    {"thermal, 4 positions", &THERMAL, 4},
    {"thermal, 6 positions", &THERMAL, 6},
    {"alternating field, 4 positions", &ALTERNATING, 4},
    {"alternating field, 6 positions", &ALTERNATING, 6},
};

TEST_F(SimulatedSite, ScatterStaysBetweenAThirdOfADegreeAndFiveDegrees) {
    for (const Series& kind : EVERY_SERIES) {
        for (const FieldSpecimen& specimen : SITE) {
            auto results = series(specimen, *kind.steps, kind.N);
            for (std::size_t k = 0; k < results.size(); ++k) {
                // The lower bound requires the simulated readings to scatter: identical ones would
                // give an a95 of 0.
                EXPECT_GE(results[k].a95, 0.3f)
                    << kind.name << ", " << specimen.name << " " << (*kind.steps)[k];
                EXPECT_LE(results[k].a95, 5.0f)
                    << kind.name << ", " << specimen.name << " " << (*kind.steps)[k];
            }
        }
    }
}

TEST_F(SimulatedSite, IntensitiesDecayAsTheStepsRise) {
    for (const Series& kind : EVERY_SERIES) {
        for (const FieldSpecimen& specimen : SITE) {
            auto results = series(specimen, *kind.steps, kind.N);
            ASSERT_FALSE(results.empty());
            for (std::size_t k = 1; k < results.size(); ++k) {
                EXPECT_LT(results[k].MAG, results[k - 1].MAG)
                    << kind.name << ", " << specimen.name << " " << (*kind.steps)[k];
            }
            EXPECT_LT(results.back().MAG, 0.5f * results.front().MAG)
                << kind.name << ", " << specimen.name;
        }
    }
}

TEST_F(SimulatedSite, BeddingCorrectedDirectionsClusterAroundTheSiteDirection) {
    platform::instrument::Vec3 site = platform::instrument::siteFor(SEED).characteristic;
    measure::Direction siteDirection = measure::directionFromVector(
        {static_cast<float>(site.x), static_cast<float>(site.y), static_cast<float>(site.z)});
    for (const Series& kind : EVERY_SERIES) {
        // The last step has removed the overprint: what is left is the characteristic part.
        std::vector<measure::Direction> stratigraphic, inSpecimen;
        for (const FieldSpecimen& specimen : SITE) {
            auto results = series(specimen, *kind.steps, kind.N);
            ASSERT_FALSE(results.empty());
            const measure::MeasurementResult& last = results.back();
            stratigraphic.push_back({last.Ds, last.Is});
            // The same vector before any orientation is applied. It should differ between
            // specimens, which shows that the clustering comes from the corrections.
            inSpecimen.push_back(measure::directionFromVector({last.X, last.Y, last.Z}));
            EXPECT_LT(angleBetween(last.Ds, last.Is, siteDirection.declination,
                                   siteDirection.inclination),
                      20)
                << kind.name << ", " << specimen.name;
        }
        // With eight specimens, the summed vector must be longer than 7.84 after correction and
        // shorter than 4.8 before it.
        EXPECT_GT(agreement(stratigraphic), 0.98) << kind.name;
        EXPECT_LT(agreement(inSpecimen), 0.6) << kind.name;
    }
}

}  // namespace
