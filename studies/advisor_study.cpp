// The step advisor on simulated specimens: each series starts with three steps typed (NRM,
// T100, T150 or NRM, M5, M10) and then takes the step the advisor proposes until it stops.
// For each kind of specimen it counts how often the advisor stops with the last component
// "isolated", how often that component lies within 2 degrees of the simulator's
// characteristic direction, and how many steps the series took against the lab's fixed one.
//
//   jr4lab_advisor_study [SPECIMENS]      (default 100 of each kind; prints a Markdown table)
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "analysis/step_advisor.h"
#include "measure/instrument_reader.h"
#include "measure/position_scheme.h"
#include "measure/vector_reduction.h"
#include "platform/instrument/instrument.h"
#include "platform/instrument/specimen_model.h"
#include "shell/program_state.h"

namespace {

namespace sim = platform::instrument;

constexpr int POSITIONS = 4;
constexpr float CUBE_M3 = 8.0e-6f;
constexpr double WITHIN_DEG = 2;
constexpr int LONGEST_SERIES = 40;  // a guard only: every series stops long before

const std::vector<std::string> FIXED_THERMAL = {"NRM",  "T100", "T150", "T200", "T250",
                                                "T300", "T350", "T400", "T450", "T500",
                                                "T550", "T600", "T650", "T680"};
const std::vector<std::string> FIXED_FIELD = {"NRM", "M5",  "M10", "M15", "M20",  "M25",  "M30",
                                              "M40", "M50", "M60", "M80", "M100", "M150", "M200"};

// How the moment after a step is obtained: through the simulated read-out, position by
// position as the program measures (the simulator's specimens as they are), or from a changed
// specimen with noise of our own.
struct Kind {
    std::string name;
    bool thermal;
    bool throughReadout;
    double overprintScale = 1;   // 0: one component
    double noiseShare = 0;       // of the characteristic moment, per axis and step
    double alterationShare = 0;  // grown at T680, from nothing at T400, along the lab's field
};

struct Outcome {
    int steps = 0;
    bool isolated = false;
    std::optional<double> errorDeg;  // of the last component, when there is one
    bool alteration = false, noise = false;
};

platform::SpecimenOrientation orientationOf(int i) {
    return {static_cast<float>((37 * i) % 360), static_cast<float>(-((13 * i) % 70)),
            static_cast<float>((71 * i) % 360), static_cast<float>((7 * i) % 40)};
}

// The characteristic direction in bedding co-ordinates, as the advisor sees it.
analysis::Vec3 truthOf(const sim::SimulatedSpecimen& specimen) {
    const sim::Vec3 c = specimen.magnetite.moment + specimen.hematite.moment;
    return {c.x, c.y, c.z};
}

class Series {
  public:
    Series(const Kind& kind, std::uint64_t seed, int index)
        : kind_(kind),
          seed_(seed),
          name_(std::to_string(index) + "A"),
          orientation_(orientationOf(index)),
          specimen_(sim::specimenFor(seed, name_)),
          noise_(seed * 1000003 + static_cast<std::uint64_t>(index)) {
        specimen_.overprint.moment = kind.overprintScale * specimen_.overprint.moment;
        state_.standardVolume = CUBE_M3;
        state_.specimen.header = {
            name_, "", orientation_.a, orientation_.b, orientation_.s, orientation_.d, CUBE_M3};
    }

    void measure(const std::string& step) {
        specimens::MeasurementLine line;
        if (kind_.throughReadout) {
            line = measuredThroughReadout(step);
        } else {
            const sim::Vec3 m = modelled(step);
            const double toMoment = static_cast<double>(CUBE_M3) * measure::MOMENT_FACTOR;
            line.stepLabel = step;
            line.Xc = static_cast<float>(m.x * toMoment);
            line.Yc = static_cast<float>(m.y * toMoment);
            line.Zc = static_cast<float>(m.z * toMoment);
        }
        state_.specimen.lines.push_back(line);
    }

    const specimens::Specimen& specimen() const { return state_.specimen; }
    const sim::SimulatedSpecimen& simulated() const { return specimen_; }

  private:
    specimens::MeasurementLine measuredThroughReadout(const std::string& step) {
        static sim::Instrument instrument;
        static std::uint64_t instrumentSeed = ~0ULL;
        if (instrumentSeed != seed_) {
            instrument = std::get<sim::Instrument>(sim::openInstrument("sim", seed_));
            instrumentSeed = seed_;
        }
        measure::PositionTable table;
        for (int position = 1; position <= POSITIONS; ++position) {
            instrument.bench->place(name_, orientation_, step, position);
            measure::storeReading(table, position, measure::readInstrument(*instrument.ports));
        }
        const auto result = measure::reducePositions(table, POSITIONS, state_);
        return result ? measure::measurementLine(*result, step) : specimens::MeasurementLine{};
    }

    // The remanence after the step, plus what grew on heating and the noise, in read-out units.
    sim::Vec3 modelled(const std::string& step) {
        const sim::CleaningStep cleaning = sim::cleaningStepOf(step);
        sim::Vec3 m = sim::remanenceAfter(specimen_, orientation_, cleaning);
        const sim::Vec3 c = specimen_.magnetite.moment + specimen_.hematite.moment;
        const double size = std::sqrt(sim::dot(c, c));
        if (kind_.alterationShare > 0 && cleaning.kind == sim::CleaningStep::Kind::Thermal &&
            cleaning.value > 400) {
            // A new magnetization acquired in the oven's residual field, fixed in the
            // specimen's axes (it is placed the same way each time).
            const double grown = kind_.alterationShare * size * (cleaning.value - 400) / 280;
            m = m + grown * sim::unitVector(90, -20);
        }
        std::normal_distribution<double> gauss(0, kind_.noiseShare * size);
        if (kind_.noiseShare > 0) {
            m = m + sim::Vec3{gauss(noise_), gauss(noise_), gauss(noise_)};
        }
        return m;
    }

    Kind kind_;
    std::uint64_t seed_;
    std::string name_;
    platform::SpecimenOrientation orientation_;
    sim::SimulatedSpecimen specimen_;
    std::mt19937_64 noise_;
    shell::ProgramState state_;
};

Outcome followTheAdvisor(const Kind& kind, std::uint64_t seed, int index,
                         const analysis::AdvisorSettings& settings) {
    Series series(kind, seed, index);
    for (const char* step : kind.thermal ? std::vector<const char*>{"NRM", "T100", "T150"}
                                         : std::vector<const char*>{"NRM", "M5", "M10"}) {
        series.measure(step);
    }
    analysis::Advice advice;
    for (int steps = 3; steps < LONGEST_SERIES; ++steps) {
        advice = analysis::adviseSpecimen(series.specimen(),
                                          specimens::CoordinateSystem::Stratigraphic, settings);
        if (!advice.nextStep) {
            break;
        }
        series.measure(analysis::treatmentLabel(*advice.nextStep));
    }
    Outcome outcome;
    outcome.steps = series.specimen().lineCount();
    outcome.isolated = advice.isolated;
    if (!advice.components.empty()) {
        outcome.errorDeg =
            analysis::angleBetween(advice.components.front().fit.axis, truthOf(series.simulated()));
    }
    for (const auto& warning : advice.warnings) {
        outcome.alteration |= warning.rule == analysis::WarningRule::Alteration;
        outcome.noise |= warning.rule == analysis::WarningRule::Noise;
    }
    return outcome;
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return std::nan("");
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string fixedText(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f", value);
    return text.data();
}

double percent(int part, int whole) {
    return whole > 0 ? 100.0 * part / whole : 0;
}

void studyRow(const Kind& kind, int specimens, const analysis::AdvisorSettings& settings) {
    constexpr std::uint64_t SEEDS[] = {1, 2, 3, 4};
    int n = 0, isolated = 0, isolatedWithin = 0, within = 0, altered = 0, noisy = 0;
    long steps = 0;
    std::vector<double> isolatedErrors;
    for (std::uint64_t seed : SEEDS) {
        for (int i = 1; i <= specimens / static_cast<int>(std::size(SEEDS)); ++i) {
            const Outcome outcome = followTheAdvisor(kind, seed, i, settings);
            ++n;
            steps += outcome.steps;
            const bool close = outcome.errorDeg && *outcome.errorDeg <= WITHIN_DEG;
            within += close;
            if (outcome.isolated) {
                ++isolated;
                isolatedWithin += close;
                isolatedErrors.push_back(outcome.errorDeg.value_or(180));
            }
            altered += outcome.alteration;
            noisy += outcome.noise;
        }
    }
    const double fixed = static_cast<double>((kind.thermal ? FIXED_THERMAL : FIXED_FIELD).size());
    const double mean = static_cast<double>(steps) / n;
    const std::string error = isolatedErrors.empty() ? "-" : fixedText(median(isolatedErrors));
    std::printf(
        "| %s | %g | %d | %.0f%% | %.0f%% | %s | %.0f%% | %.1f of %.0f | %.0f%% | "
        "%.0f%% / %.0f%% |\n",
        kind.name.c_str(), settings.madDeg, n, percent(isolated, n),
        percent(isolatedWithin, isolated), error.c_str(), percent(within - isolatedWithin, n), mean,
        fixed, 100 * (1 - mean / fixed), percent(altered, n), percent(noisy, n));
}

}  // namespace

int main(int argc, char** argv) {
    const int specimens = argc > 1 ? std::max(4, std::atoi(argv[1])) : 100;
    const std::vector<Kind> kinds = {
        {"thermal, two components (the simulator's read-out)", true, true},
        {"alternating field, two components (the read-out)", false, true},
        {"thermal, one component", true, false, 0, 0.002},
        {"alternating field, one component", false, false, 0, 0.002},
        {"thermal, two components, noisy (2% per axis)", true, false, 1, 0.02},
        {"alternating field, two components, noisy (2%)", false, false, 1, 0.02},
        {"thermal, altering above T400 (to 50% at T680)", true, false, 1, 0.002, 0.5},
    };
    std::printf(
        "| series | advise-mad | specimens | stopped isolated | of those within 2° | "
        "median error of those | within 2° but not said isolated | steps taken | "
        "saved | warned: alteration / noise |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    for (const double mad : {5.0, 2.0}) {
        analysis::AdvisorSettings settings;
        settings.madDeg = mad;
        for (const Kind& kind : kinds) {
            studyRow(kind, specimens, settings);
        }
    }
    return 0;
}
