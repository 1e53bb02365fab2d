/*
 * Gives each refusal its fixed phrase for messages. The switch has no default, so compilers that
 * warn about unhandled enumerators can point out a new one, and a value outside the enumeration
 * reaches the final return.
 */
#include "analysis/result.h"

namespace analysis {

// The views point at string literals, so callers may keep them without copying.
std::string_view refusalText(Refusal refusal) {
    switch (refusal) {
        case Refusal::None:
            return "computed";
        case Refusal::TooFewSteps:
            return "fewer values than the method needs";
        case Refusal::ZeroVector:
            return "a zero vector has no direction";
        case Refusal::NoDirection:
            return "the values define no direction";
        case Refusal::NotReached:
            return "the intensity never falls to half of the first step's";
        case Refusal::MixedSteps:
            return "thermal and alternating-field steps are mixed";
        case Refusal::OneBedding:
            return "every direction has the same bedding, so untilting cannot change their "
                   "grouping";
        case Refusal::OnePolarity:
            return "each polarity needs two directions at least";
        case Refusal::NoSpread:
            return "the directions of a polarity are identical (k infinite)";
    }
    return "refused";
}

}  // namespace analysis
