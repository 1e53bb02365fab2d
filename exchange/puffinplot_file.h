// PuffinPlot's own file (version 3): one tab-separated row per step, the moment in A/m and
// the orientation as that program stores them. UTF-8, LF.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "specimens/specimen.h"

namespace exchange {

inline constexpr std::string_view PUFFINPLOT_FIRST_LINE = "PuffinPlot file. Version 3";
inline constexpr std::string_view PUFFINPLOT_FIELDS =
    "DISCRETE_ID\tMEAS_TYPE\tTREATMENT\tAF_X\tAF_Y\tAF_Z\tTEMPERATURE\tX_MOMENT\tY_MOMENT\t"
    "Z_MOMENT\tVOLUME\tSAMPLE_AZ\tSAMPLE_DIP\tFORM_AZ\tFORM_DIP";

// The whole file; the step table ends with its blank line.
std::string puffinPlotFile(std::span<const specimens::Specimen> specimens);

}  // namespace exchange
