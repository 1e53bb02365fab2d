// Paleomagnetism.org's direction file of the kept line fits: one row per specimen with its
// orientation, the header as a comment (that reader has no header detection).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "exchange/fit_records.h"
#include "exchange/magic_tables.h"
#include "specimens/specimen.h"

namespace exchange {

inline constexpr std::string_view PALEOMAG_CSV_HEADER =
    "# name,dec,inc,coreAzimuth,coreDip,beddingStrike,beddingDip,latitude,longitude,level,age,"
    "ageMin,ageMax,coordinates";

// Each line fit whose specimen is among `specimens`; latitude, longitude and age from the
// metadata when given. Planes are not directions and stay out (the caller says so).
std::string paleomagCsv(std::span<const specimens::Specimen> specimens,
                        std::span<const FitRecord> fits, const MagicMetadata& metadata);

}  // namespace exchange
