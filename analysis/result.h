// A result that may be refused: the value, or the reason it cannot be computed. Analysis
// never answers NaN; the caller decides what a refusal shows.
#pragma once

#include <optional>
#include <string_view>

namespace analysis {

enum class Refusal {
    None,
    TooFewSteps,  // fewer than the method's minimum
    ZeroVector,   // a vector without a direction where the method needs one
    NoDirection,  // the data define no direction: no spread, a cancelling sum, one axis only
    NotReached,   // a decay that never falls to half its first intensity
    MixedSteps,   // thermal and alternating-field steps where one kind is needed
    OneBedding,   // a fold test of directions that all share one bedding
    OnePolarity,  // a reversal test with fewer than two directions of a polarity
    NoSpread,     // identical directions where a test needs their scatter (k infinite)
};

// A short English phrase for messages of the commands: "fewer steps than the fit needs".
std::string_view refusalText(Refusal refusal);

template <class T>
struct Result {
    std::optional<T> value;
    Refusal refusal = Refusal::None;

    Result(T computed) : value(std::move(computed)) {}
    Result(Refusal why) : refusal(why) {}

    bool ok() const { return value.has_value(); }
    const T& operator*() const { return *value; }
    const T* operator->() const { return &*value; }
};

}  // namespace analysis
