/*
 * Reads step labels into treatments and reduces a specimen's vectors to two measures of decay.
 * medianDestructiveField pairs steps[i] with treatments[i] by index, while vectorDifferenceSums
 * needs the vectors alone. Nothing is kept between calls.
 */
#include "analysis/decay.h"

#include <algorithm>
#include <cmath>

namespace analysis {

Treatment treatmentOf(std::string_view stepLabel) {
    const auto first = stepLabel.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    std::string_view label = stepLabel.substr(first);
    label = label.substr(0, label.find_last_not_of(' ') + 1);
    if (label.size() < 2 || (label[0] != 'T' && label[0] != 'M')) {
        return {};
    }
    double value = 0;
    // One character other than a digit makes the whole label untreated, so "T3X0" and "M2.5" are
    // not cut short to a number.
    for (char c : label.substr(1)) {
        if (c < '0' || c > '9') {
            return {};
        }
        value = value * 10 + (c - '0');
    }
    return {label[0] == 'T' ? Treatment::Kind::Thermal : Treatment::Kind::AlternatingField, value};
}

std::string_view treatmentUnit(Treatment::Kind kind) {
    switch (kind) {
        case Treatment::Kind::Thermal:
            return "°C";
        case Treatment::Kind::AlternatingField:
            return "mT";
        case Treatment::Kind::None:
            break;
    }
    return "";
}

std::string_view mdfName(Treatment::Kind kind) {
    return kind == Treatment::Kind::Thermal ? "MDT" : "MDF";
}

Result<Mdf> medianDestructiveField(std::span<const Vec3> steps,
                                   std::span<const Treatment> treatments) {
    const std::size_t count = std::min(steps.size(), treatments.size());
    if (count < 2) {
        return Refusal::TooFewSteps;
    }
    const double first = length(steps[0]);
    // Negated so that a NaN length is refused as well.
    if (!(first > 0)) {
        return Refusal::ZeroVector;
    }
    const double half = first / 2;
    for (std::size_t j = 1; j < count; ++j) {
        const double intensity = length(steps[j]);
        if (!(intensity <= half)) {
            continue;
        }
        const Treatment& before = treatments[j - 1];
        const Treatment& at = treatments[j];
        // An untreated step before counts as 0 of the later step's kind, so NRM followed by T100
        // is not mixed.
        if (at.kind == Treatment::Kind::None ||
            (before.kind != Treatment::Kind::None && before.kind != at.kind)) {
            return Refusal::MixedSteps;
        }
        const double previous = length(steps[j - 1]);
        // The step before is still above half, so the divisor is positive. Intensities 10, 8, 4 at
        // 0, 100, 200 give half 5, share (8 - 5) / (8 - 4) = 0.75 and value 175.
        const double share = (previous - half) / (previous - intensity);
        const double value = before.value + share * (at.value - before.value);
        // A NaN step before this one was skipped by the loop and shows up here.
        if (!std::isfinite(value)) {
            return Refusal::NoDirection;
        }
        return Mdf{value, at.kind};
    }
    return Refusal::NotReached;
}

std::vector<double> vectorDifferenceSums(std::span<const Vec3> steps) {
    std::vector<double> sums(steps.size());
    if (steps.empty()) {
        return sums;
    }
    double sum = length(steps.back());
    sums.back() = sum;
    // The test precedes the decrement, so the unsigned index ends after 0, and a single step skips
    // the loop.
    for (std::size_t i = steps.size() - 1; i-- > 0;) {
        sum += length(steps[i] - steps[i + 1]);
        sums[i] = sum;
    }
    return sums;
}

}  // namespace analysis
