#include "analysis/step_advisor.h"

#include <algorithm>
#include <cmath>

#include "analysis/step_vectors.h"

namespace analysis {
namespace {

using Kind = Treatment::Kind;

// The share of the moment below which, and the share of an isolated component's moment below
// which, the series is done.
constexpr double REMAINING_TO_STOP = 0.05;
constexpr double REMAINING_ISOLATED_TO_STOP = 0.15;
// A step that removed less than this share doubles the increment, more than the other halves it.
constexpr double REMOVED_TO_DOUBLE = 0.05;
constexpr double REMOVED_TO_HALVE = 0.30;
// Heating above this, a rise by more than the factor warns of alteration.
constexpr double ALTERATION_FROM_C = 300;
constexpr double ALTERATION_RISE = 1.1;
// Consecutive differences turning by more than this, twice, are noise.
constexpr double NOISE_TURN_DEG = 45;
// An isolated component has at least this many steps.
constexpr int ISOLATED_STEPS = 4;

// The longest run ending at step `last` (at least the free line's three steps) whose MAD is
// within the setting.
std::optional<AdvisedComponent> componentEndingAt(std::span<const Vec3> steps, int last,
                                                  double madDeg) {
    const int shortest = minimumSteps(FitKind::Line);
    for (int first = 0; first + shortest - 1 <= last; ++first) {
        const auto run = steps.subspan(static_cast<std::size_t>(first),
                                       static_cast<std::size_t>(last - first + 1));
        Result<Fit> fit = fitSteps(run, FitKind::Line);
        if (fit.ok() && fit->madDeg <= madDeg) {
            return AdvisedComponent{first, last, *fit};
        }
    }
    return std::nullopt;
}

std::vector<AdvisedComponent> componentsOf(std::span<const Vec3> steps, double madDeg) {
    std::vector<AdvisedComponent> components;
    int last = static_cast<int>(steps.size()) - 1;
    while (auto component = componentEndingAt(steps, last, madDeg)) {
        components.push_back(*component);
        last = component->first - 1;
    }
    return components;
}

bool isIsolated(const std::vector<AdvisedComponent>& components, const AdvisorSettings& settings) {
    if (components.empty()) {
        return false;
    }
    const Fit& fit = components.front().fit;
    return fit.n >= ISOLATED_STEPS && fit.madDeg <= settings.madDeg && fit.dangDeg &&
           *fit.dangDeg <= settings.dangDeg;
}

double kindsEnd(Kind kind, const AdvisorSettings& settings) {
    return kind == Kind::Thermal ? settings.lastThermalC : settings.lastFieldMt;
}

// The step before the last one in treatment: the highest earlier step of its kind below it,
// or the untreated start (0), so that a repeated step does not make the increment nothing.
double treatmentBefore(std::span<const Treatment> treatments) {
    const Treatment& last = treatments.back();
    double before = 0;
    for (const Treatment& earlier : treatments.first(treatments.size() - 1)) {
        if (earlier.kind == last.kind && earlier.value < last.value) {
            before = std::max(before, earlier.value);
        }
    }
    return before;
}

// The stop that applies, or the increment rule and the step it gives.
void proposeNextStep(std::span<const Vec3> steps, std::span<const Treatment> treatments,
                     const AdvisorSettings& settings, Advice& advice) {
    const Treatment& last = treatments.back();
    const double lastIntensity = length(steps.back());
    if (advice.remaining <= REMAINING_TO_STOP) {
        advice.nextRule = NextRule::Remaining;
    } else if (advice.isolated && advice.remaining <= REMAINING_ISOLATED_TO_STOP) {
        advice.nextRule = NextRule::Isolated;
    } else if (lastIntensity < settings.noiseLevelAm2) {
        advice.nextRule = NextRule::NoiseLevel;
    } else if (last.kind == Kind::None) {
        advice.nextRule = NextRule::None;
    } else if (last.value >= kindsEnd(last.kind, settings)) {
        advice.nextRule = NextRule::End;
    }
    if (advice.nextRule != NextRule::None || last.kind == Kind::None) {
        return;
    }
    double removed = 0;
    if (steps.size() >= 2) {
        const double before = length(steps[steps.size() - 2]);
        removed = before > 0 ? std::max(0.0, (before - lastIntensity) / before) : 0;
    }
    double increment = last.value - treatmentBefore(treatments);
    advice.nextRule = NextRule::Same;
    if (removed < REMOVED_TO_DOUBLE) {
        increment *= 2;
        advice.nextRule = NextRule::Doubled;
    } else if (removed > REMOVED_TO_HALVE) {
        increment = std::floor(increment / 2);
        advice.nextRule = NextRule::Halved;
    }
    // Whole degrees or millitesla, one at least beyond the last step, never past the end.
    const double next = std::max(std::floor(last.value + increment), std::floor(last.value) + 1);
    advice.nextStep = Treatment{last.kind, std::min(next, kindsEnd(last.kind, settings))};
}

std::optional<AdvisorWarning> alteration(std::span<const Vec3> steps,
                                         std::span<const Treatment> treatments) {
    for (std::size_t i = 1; i < steps.size(); ++i) {
        if (treatments[i].kind == Kind::Thermal && treatments[i].value > ALTERATION_FROM_C &&
            length(steps[i]) > ALTERATION_RISE * length(steps[i - 1])) {
            return AdvisorWarning{WarningRule::Alteration, static_cast<int>(i)};
        }
    }
    return std::nullopt;
}

// The last three differences from step to step, each turning by more than the limit from the
// one before.
bool isNoisy(std::span<const Vec3> steps) {
    const std::size_t n = steps.size();
    if (n < 4) {
        return false;
    }
    const Vec3 first = steps[n - 3] - steps[n - 4];
    const Vec3 second = steps[n - 2] - steps[n - 3];
    const Vec3 third = steps[n - 1] - steps[n - 2];
    const auto turn1 = angleBetween(first, second);
    const auto turn2 = angleBetween(second, third);
    return turn1 && turn2 && *turn1 > NOISE_TURN_DEG && *turn2 > NOISE_TURN_DEG;
}

}  // namespace

bool stops(NextRule rule) {
    return rule == NextRule::Remaining || rule == NextRule::Isolated ||
           rule == NextRule::NoiseLevel || rule == NextRule::End;
}

std::string_view nextRuleName(NextRule rule) {
    switch (rule) {
        case NextRule::Remaining:
            return "remaining";
        case NextRule::Isolated:
            return "isolated";
        case NextRule::NoiseLevel:
            return "noise-level";
        case NextRule::End:
            return "end";
        case NextRule::Same:
            return "same";
        case NextRule::Doubled:
            return "doubled";
        case NextRule::Halved:
            return "halved";
        case NextRule::None:
            break;
    }
    return "";
}

std::string_view warningRuleName(WarningRule rule) {
    switch (rule) {
        case WarningRule::Alteration:
            return "alteration";
        case WarningRule::Noise:
            return "noise";
        case WarningRule::NoiseLevel:
            return "noise-level";
    }
    return "";
}

std::string treatmentLabel(const Treatment& treatment) {
    const char letter = treatment.kind == Kind::AlternatingField ? 'M' : 'T';
    return letter + std::to_string(static_cast<long long>(treatment.value));
}

Advice adviseSteps(std::span<const Vec3> steps, std::span<const Treatment> treatments,
                   const AdvisorSettings& settings) {
    const std::size_t count = std::min(steps.size(), treatments.size());
    steps = steps.first(count);
    treatments = treatments.first(count);
    Advice advice;
    if (count == 0) {
        return advice;
    }
    double largest = 0;
    for (const Vec3& step : steps) {
        largest = std::max(largest, length(step));
    }
    advice.remaining = largest > 0 ? length(steps.back()) / largest : 0;
    advice.components = componentsOf(steps, settings.madDeg);
    advice.isolated = isIsolated(advice.components, settings);
    proposeNextStep(steps, treatments, settings, advice);
    if (auto altered = alteration(steps, treatments)) {
        advice.warnings.push_back(*altered);
    }
    const int lastLine = static_cast<int>(count) - 1;
    if (isNoisy(steps)) {
        advice.warnings.push_back({WarningRule::Noise, lastLine});
    }
    if (length(steps.back()) < settings.noiseLevelAm2) {
        advice.warnings.push_back({WarningRule::NoiseLevel, lastLine});
    }
    return advice;
}

Advice adviseSpecimen(const specimens::Specimen& specimen, specimens::CoordinateSystem system,
                      const AdvisorSettings& settings) {
    std::vector<Treatment> treatments;
    treatments.reserve(specimen.lines.size());
    for (const specimens::MeasurementLine& line : specimen.lines) {
        treatments.push_back(treatmentOf(line.stepLabel));
    }
    return adviseSteps(stepVectors(specimen, system), treatments, settings);
}

}  // namespace analysis
