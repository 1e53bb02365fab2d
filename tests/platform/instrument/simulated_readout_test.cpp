/*
 * Checks the simulated instrument, from the numbers it shows down to the specimen model behind
 * them. A SimulatedBench opens the instrument with a seed, places a specimen by name, cleaning
 * step and position, and reads it through measure::readInstrument. Seed and sequence of calls
 * together fix the readings, so tests compare whole sessions, or passes within one bench. The last
 * tests call the model's cleaningStepOf and remainingShare directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "measure/instrument_reader.h"
#include "platform/instrument/instrument.h"
#include "platform/instrument/specimen_model.h"

namespace {

using platform::SpecimenOrientation;
using platform::instrument::CleaningStep;

struct Placement {
    std::string specimen;
    std::string step;
    int position;
};

class SimulatedBench {
  public:
    // std::get throws if openInstrument returns an error instead of an instrument, so a bench that
    // exists holds an opened instrument.
    explicit SimulatedBench(std::uint64_t seed)
        : instrument_(std::get<platform::instrument::Instrument>(
              platform::instrument::openInstrument("sim", seed))) {}

    measure::InstrumentReading measure(const Placement& placement,
                                       const SpecimenOrientation& orientation = {}) {
        instrument_.bench->place(placement.specimen, orientation, placement.step,
                                 placement.position);
        return measure::readInstrument(*instrument_.ports);
    }
    // Reads without placing again, so the specimen stays as the last measure call left it.
    measure::InstrumentReading readAgain() { return measure::readInstrument(*instrument_.ports); }

  private:
    platform::instrument::Instrument instrument_;
};

// The last placement repeats the first, with another specimen and other steps between them.
const std::vector<Placement> SESSION = {
    {"12A", "NRM", 1}, {"12A", "NRM", 2}, {"7", "T250", 5}, {"12A", "M20", 6}, {"12A", "NRM", 1},
};

std::vector<float> valuesOf(SimulatedBench& bench) {
    std::vector<float> values;
    for (const Placement& placement : SESSION) {
        measure::InstrumentReading reading = bench.measure(placement);
        values.push_back(reading.first);
        values.push_back(reading.second);
    }
    return values;
}

TEST(SimulatedReadout, TheSameSeedGivesTheSameReadings) {
    SimulatedBench first(42), second(42), other(43);
    std::vector<float> values = valuesOf(first);
    EXPECT_EQ(values, valuesOf(second));
    EXPECT_NE(values, valuesOf(other));
    for (float value : values) {
        // Zero is what the instrument shows when empty, so a zero here would mean that a placement
        // had not been measured.
        EXPECT_NE(value, 0.0f);
    }
}

TEST(SimulatedReadout, EachPlacementAndEachPassIsANewMeasurement) {
    SimulatedBench bench(1);
    measure::InstrumentReading once = bench.measure({"12A", "NRM", 1});
    measure::InstrumentReading again = bench.readAgain();
    measure::InstrumentReading placedAgain = bench.measure({"12A", "NRM", 1});
    // Noise separates two passes over one placement, and a new placement adds its own small
    // change. The seed is fixed, so these inequalities repeat from run to run.
    EXPECT_NE(once.first, again.first);
    EXPECT_NE(once.first, placedAgain.first);
    // ... of the same specimen: within a few per cent.
    EXPECT_NEAR(again.first, once.first, std::fabs(once.first) * 0.05);
    EXPECT_NEAR(placedAgain.first, once.first, std::fabs(once.first) * 0.05);
}

TEST(SimulatedReadout, PositionsShowTheirComponents) {
    const SpecimenOrientation orientation{40, -30, 110, 25};
    // The expected moment is built straight from the model and must use the same seed 5, specimen,
    // step and orientation as the bench below.
    platform::instrument::Vec3 moment = platform::instrument::remanenceAfter(
        platform::instrument::specimenFor(5, "3B"), orientation,
        platform::instrument::cleaningStepOf("T300"));
    double length = std::sqrt(platform::instrument::dot(moment, moment));
    struct Case {
        int position;
        double first, second;
    };
    const Case rows[] = {
        {1, moment.x, moment.z}, {2, moment.y, moment.z}, {3, moment.x, moment.z},
        {4, moment.y, moment.z}, {5, moment.x, moment.y}, {6, moment.x, moment.y},
    };
    SimulatedBench bench(5);
    for (const Case& row : rows) {
        measure::InstrumentReading reading =
            bench.measure({"3B", "T300", row.position}, orientation);
        // A placement a degree askew and the noise move a component by a few hundredths of
        // the moment.
        EXPECT_NEAR(reading.first, row.first, 0.06 * length) << row.position;
        EXPECT_NEAR(reading.second, row.second, 0.06 * length) << row.position;
    }
}

TEST(SimulatedReadout, AnEmptyInstrumentShowsNothing) {
    SimulatedBench bench(0);
    EXPECT_EQ(bench.readAgain().first, 0.0f);
    // Positions run from 1 to 6; those on either side are accepted by place but read as empty.
    for (int position : {0, 7, -1}) {
        measure::InstrumentReading reading = bench.measure({"12A", "NRM", position});
        EXPECT_EQ(reading.first, 0.0f) << position;
        EXPECT_EQ(reading.second, 0.0f) << position;
    }
}

TEST(SimulatedReadout, NothingIsLeftAboveTheHighestBlockingTemperature) {
    SimulatedBench bench(0);
    measure::InstrumentReading nrm = bench.measure({"12A", "NRM", 1});
    measure::InstrumentReading heated = bench.measure({"12A", "T680", 1});
    EXPECT_GT(std::fabs(nrm.first) + std::fabs(nrm.second), 1e-8);
    // The bound is small but not zero, which leaves room for noise: 2e-10 is a fiftieth of the
    // 1e-8 that the untreated specimen must exceed.
    EXPECT_LT(std::fabs(heated.first) + std::fabs(heated.second), 2e-10);
}

TEST(CleaningStepOf, ReadsThermalAndFieldSteps) {
    using Kind = CleaningStep::Kind;
    struct Case {
        std::string_view label;
        Kind kind;
        double value;
    };
    // A step needs its letter, a number and nothing after it; T, T5X and X100 fall back to None
    // with value 0, and so does T1000, although T580 is accepted.
    const Case rows[] = {
        {"NRM", Kind::None, 0},
        {"ARN", Kind::None, 0},
        {"T580", Kind::Thermal, 580},
        {"T20", Kind::Thermal, 20},
        {"M5", Kind::AlternatingField, 5},
        {"M200", Kind::AlternatingField, 200},
        {"T", Kind::None, 0},
        {"T5X", Kind::None, 0},
        {"T1000", Kind::None, 0},
        {"X100", Kind::None, 0},
        {"", Kind::None, 0},
    };
    for (const Case& row : rows) {
        CleaningStep step = platform::instrument::cleaningStepOf(row.label);
        EXPECT_EQ(step.kind, row.kind) << row.label;
        EXPECT_EQ(step.value, row.value) << row.label;
    }
}

TEST(RemainingShare, FallsFromOneToZeroAlongEachSpectrum) {
    platform::instrument::SimulatedSpecimen specimen = platform::instrument::specimenFor(0, "1");
    for (const auto* component : {&specimen.magnetite, &specimen.hematite, &specimen.overprint}) {
        const auto& spectrum = component->spectrum;
        using Kind = CleaningStep::Kind;
        EXPECT_EQ(platform::instrument::remainingShare(spectrum, {Kind::None, 0}), 1.0);
        EXPECT_EQ(platform::instrument::remainingShare(spectrum, {Kind::Thermal, 20}), 1.0);
        EXPECT_EQ(platform::instrument::remainingShare(spectrum, {Kind::Thermal, 680}), 0.0);
        double before = 1;
        // The check is strict and two equal shares would fail it, so the loop ends below
        // highestTemperature; 680 degrees, tested above, leaves exactly 0.
        for (double t = 50; t < spectrum.highestTemperature; t += 25) {
            double share = platform::instrument::remainingShare(spectrum, {Kind::Thermal, t});
            EXPECT_LT(share, before) << t;
            before = share;
        }
        // Back to the full share: left at the last thermal value, before would compare the first
        // field step with the wrong spectrum.
        before = 1;
        for (double field = 5; field <= 200; field += 5) {
            double share =
                platform::instrument::remainingShare(spectrum, {Kind::AlternatingField, field});
            EXPECT_LT(share, before) << field;
            before = share;
        }
    }
}

}  // namespace
