/*
 * Translates fit kinds and co-ordinate systems to words and back, with one table for each enum, so
 * that both directions stay in step. The public functions only pick the table; two templates
 * search it from the top.
 */
#include "sites/interpretation.h"

#include <array>
#include <utility>

namespace sites {
namespace {

// A kind without a row here would be written as an empty word, which fitKindNamed does not read
// back.
constexpr std::array<std::pair<analysis::FitKind, std::string_view>, 3> KIND_NAMES = {{
    {analysis::FitKind::Line, "line"},
    {analysis::FitKind::AnchoredLine, "anchored"},
    {analysis::FitKind::Plane, "plane"},
}};

// Stratigraphic goes by "bedding", so the word "stratigraphic" finds nothing.
constexpr std::array<std::pair<specimens::CoordinateSystem, std::string_view>, 3> SYSTEM_NAMES = {{
    {specimens::CoordinateSystem::Specimen, "specimen"},
    {specimens::CoordinateSystem::Geographic, "geographic"},
    {specimens::CoordinateSystem::Stratigraphic, "bedding"},
}};

template <class Enum, std::size_t N>
std::string_view nameOf(const std::array<std::pair<Enum, std::string_view>, N>& names, Enum value) {
    for (const auto& [each, name] : names) {
        if (each == value) {
            return name;
        }
    }
    return "";
}

template <class Enum, std::size_t N>
std::optional<Enum> valueNamed(const std::array<std::pair<Enum, std::string_view>, N>& names,
                               std::string_view wanted) {
    for (const auto& [each, name] : names) {
        // The match is exact, case and blanks included: "Line" gives nothing.
        if (name == wanted) {
            return each;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view fitKindName(analysis::FitKind kind) {
    return nameOf(KIND_NAMES, kind);
}

std::optional<analysis::FitKind> fitKindNamed(std::string_view name) {
    return valueNamed(KIND_NAMES, name);
}

std::string_view coordinateSystemName(specimens::CoordinateSystem system) {
    return nameOf(SYSTEM_NAMES, system);
}

std::optional<specimens::CoordinateSystem> coordinateSystemNamed(std::string_view name) {
    return valueNamed(SYSTEM_NAMES, name);
}

}  // namespace sites
