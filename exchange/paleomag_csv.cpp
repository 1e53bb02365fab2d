/*
 * Walks the fits, finds the specimen of each by name, and joins the fit's direction, the
 * specimen's orientation and the operator's metadata into one row. Rows follow the order of the
 * fits: a specimen with two line fits gives two rows, one without fits none.
 */
#include "exchange/paleomag_csv.h"

#include <algorithm>

#include "exchange/exchange_text.h"

namespace exchange {
namespace {

std::string_view coordinatesWord(specimens::CoordinateSystem system) {
    switch (system) {
        case specimens::CoordinateSystem::Specimen:
            return "specimen";
        case specimens::CoordinateSystem::Geographic:
            return "geographic";
        case specimens::CoordinateSystem::Stratigraphic:
            break;
    }
    return "tectonic";
}

// A missing value becomes an empty field, so that the columns after it keep their places.
std::string optionalNumber(const std::optional<double>& value) {
    return value ? exactNumber(*value) : std::string();
}

}  // namespace

std::string paleomagCsv(std::span<const specimens::Specimen> specimens,
                        std::span<const FitRecord> fits, const MagicMetadata& metadata) {
    std::string out = std::string(PALEOMAG_CSV_HEADER) + "\n";
    for (const FitRecord& fit : fits) {
        const auto specimen = std::find_if(
            specimens.begin(), specimens.end(),
            [&](const specimens::Specimen& s) { return s.header.name == fit.specimen; });
        if (fit.kind == analysis::FitKind::Plane || specimen == specimens.end()) {
            continue;
        }
        const specimens::SpecimenHeader& h = specimen->header;
        const std::string age = optionalNumber(metadata.age);
        // coreDip is the complement of b: 30 is written as 60. The empty field after the longitude
        // is the level; the one age fills age, ageMin and ageMax.
        out += csvField(utf8Text(h.name)) + "," + derivedNumber(fit.direction.declination) + "," +
               derivedNumber(fit.direction.inclination) + "," + exactNumber(h.a) + "," +
               derivedNumber(90 - storedValue(h.b)) + "," + exactNumber(h.s) + "," +
               exactNumber(h.d) + "," + optionalNumber(metadata.latDeg) + "," +
               optionalNumber(metadata.lonDeg) + ",," + age + "," + age + "," + age + "," +
               std::string(coordinatesWord(fit.coordinates)) + "\n";
    }
    return out;
}

}  // namespace exchange
