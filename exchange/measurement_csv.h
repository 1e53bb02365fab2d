// One spreadsheet row per measurement line: every value of the line and of its specimen's
// header, in columns named with their units.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "specimens/specimen.h"

namespace exchange {

inline constexpr std::string_view MEASUREMENT_CSV_COLUMNS =
    "specimen,remark,a_deg,b_deg,s_deg,d_deg,volume_m3,line,step,x_am2,y_am2,z_am2,mag_a_per_m,"
    "dg_deg,ig_deg,ds_deg,is_deg,a95_deg,comment";

// UTF-8 CSV (RFC 4180: CR LF, fields with a comma, a quote or a line end quoted), the header
// row first.
std::string measurementCsv(std::span<const specimens::Specimen> specimens);

}  // namespace exchange
