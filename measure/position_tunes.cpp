/*
 * Looks the tune up in a fixed table indexed by position, with one exception for a measurement of
 * four.
 */
#include "measure/position_tunes.h"

#include <array>

namespace measure {
namespace {

constexpr std::array<std::string_view, 6> TUNES = {
    "MB L8 O2 C", "MB L8 O2 D", "MB L8 O2 E", "MB L8 O2 G", "MB L8 O2 A", CLOSING_TUNE,
};

}  // namespace

std::string_view positionTune(int position, int N) {
    if (position < 1 || position > static_cast<int>(TUNES.size())) {
        return {};
    }
    // With N = 6, position 4 keeps its plain G from the table.
    if (position == 4 && N == 4) {
        return CLOSING_TUNE;
    }
    return TUNES[static_cast<std::size_t>(position - 1)];
}

}  // namespace measure
