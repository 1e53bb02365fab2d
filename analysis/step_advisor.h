// The step advisor: after each cleaning step, what an experienced operator reads off the plots.
// How much of the moment remains, which components the steps show (from the last step
// backwards, in the manner of Kent, Briden and Mardia's line finding), whether the last one is
// isolated, the next step to take and what looks wrong; each answer names the rule behind it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/decay.h"
#include "analysis/fits.h"
#include "analysis/vector3.h"
#include "shell/advisor_settings.h"
#include "specimens/specimen.h"

namespace analysis {

using AdvisorSettings = shell::AdvisorSettings;

// Steps from..to (line indexes from 0, both included) and their free-line fit.
struct AdvisedComponent {
    int first = 0;
    int last = 0;
    Fit fit;
};

// Which rule chose the next step: the stops first, then the increment rules. `None`: the last
// step is no thermal or alternating-field step, so there is no step of its kind to propose.
enum class NextRule { None, Remaining, Isolated, NoiseLevel, End, Same, Doubled, Halved };

enum class WarningRule { Alteration, Noise, NoiseLevel };

struct AdvisorWarning {
    WarningRule rule = WarningRule::Noise;
    int line = 0;  // the step it concerns, from 0: the rise on heating, or the last step
};

struct Advice {
    double remaining = 0;  // the last step's intensity over the largest of the series
    std::vector<AdvisedComponent> components;  // the last component first
    bool isolated = false;
    NextRule nextRule = NextRule::None;
    std::optional<Treatment> nextStep;  // nothing when the rule stops, or with `None`
    std::vector<AdvisorWarning> warnings;
};

bool stops(NextRule rule);
// The rule names of the JSON: "remaining", ..., "halved"; empty for `None`.
std::string_view nextRuleName(NextRule rule);
std::string_view warningRuleName(WarningRule rule);

// A treatment as the files label it: "T550", "M14".
std::string treatmentLabel(const Treatment& treatment);

// Moments and treatments of the steps in file order (as many of each); no steps, no advice.
Advice adviseSteps(std::span<const Vec3> steps, std::span<const Treatment> treatments,
                   const AdvisorSettings& settings);

// The specimen's lines with their labels, the directions in `system`.
Advice adviseSpecimen(const specimens::Specimen& specimen, specimens::CoordinateSystem system,
                      const AdvisorSettings& settings);

}  // namespace analysis
