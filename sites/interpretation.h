// A fit the operator keeps: the specimen's interpretation of one component, with the steps
// it was made on and its result, as the interpretation file of the folder holds it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/fits.h"
#include "platform/clock.h"
#include "specimens/specimen.h"

namespace sites {

inline constexpr std::string_view DEFAULT_COMPONENT = "ChRM";

struct Interpretation {
    std::string specimen;  // the specimen number, code page 866
    std::string component{DEFAULT_COMPONENT};
    analysis::FitKind kind = analysis::FitKind::Line;
    specimens::CoordinateSystem coordinates = specimens::CoordinateSystem::Stratigraphic;
    // Steps as named: a label (its last line when it repeats) or "#N", line N.
    std::string firstStep;
    std::string lastStep;
    std::vector<std::string> excludedSteps;
    double dec = 0, inc = 0;  // a line's direction, or a plane's pole in the lower hemisphere
    double mad = 0;
    std::optional<double> dang;  // lines only
    int n = 0;
    platform::DateTime time;
    // The file's columns that the program does not write of its own (a site filled in a
    // spreadsheet, an analyst's note): name and value in UTF-8, in the file's order, written
    // back as they were read.
    std::vector<std::pair<std::string, std::string>> otherColumns{};
    friend bool operator==(const Interpretation&, const Interpretation&) = default;
};

// "line", "anchored", "plane"; "specimen", "geographic", "bedding": the words of the
// interpretation file and of the commands.
std::string_view fitKindName(analysis::FitKind kind);
std::optional<analysis::FitKind> fitKindNamed(std::string_view name);
std::string_view coordinateSystemName(specimens::CoordinateSystem system);
std::optional<specimens::CoordinateSystem> coordinateSystemNamed(std::string_view name);

}  // namespace sites
