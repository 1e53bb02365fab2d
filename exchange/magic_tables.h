// The MagIC 3.0 tables of a set of specimens: measurements, specimens, samples, sites and
// locations, linked specimen -> sample -> site -> location, in the archive's units and method
// codes. What the PMD files do not hold comes from the operator.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "exchange/fit_records.h"
#include "specimens/specimen.h"

namespace exchange {

struct MagicMetadata {
    std::string location;
    std::string locationType;   // MagIC vocabulary: "Outcrop", "Stratigraphic Section", ...
    std::string site;           // code page 866; empty: each specimen's number without its letters
    std::string lithology;      // vocabulary: "Sandstone"; several joined by ":"
    std::string geologicClass;  // vocabulary: "Sedimentary"
    std::string geologicType;   // vocabulary: "Sediment Layer"
    std::optional<double> latDeg, lonDeg, age;
    std::string ageUnit;  // vocabulary: "Ma", "ka", "Years BP", ...
    std::string citation = "This study";
};

// The files of the tables, in the order they are made.
inline constexpr std::array<std::string_view, 5> MAGIC_TABLE_FILES = {
    "measurements.txt", "specimens.txt", "samples.txt", "sites.txt", "locations.txt"};

struct MagicTable {
    std::string fileName;  // "measurements.txt"
    std::string text;      // UTF-8, tab-separated, LF line ends
};

struct MagicTables {
    std::vector<MagicTable> tables;
    std::string refusal;  // what is missing or not allowed; empty when the tables were made
    bool ok() const { return refusal.empty(); }
};

// The kept fits go to the specimens table (one row each, beside the specimen's own row), the
// means of each site's fits to the sites table. Refuses, naming every missing option or the
// value outside its vocabulary, rather than make a table that the archive's check would
// refuse; also a step label that names no treatment.
MagicTables magicTables(std::span<const specimens::Specimen> specimens,
                        std::span<const FitRecord> fits, const MagicMetadata& metadata);

}  // namespace exchange
