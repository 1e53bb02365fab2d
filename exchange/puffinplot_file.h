// PuffinPlot's own file (version 3): one tab-separated row per step, the moment in A/m and
// the orientation as that program stores them. UTF-8, LF.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "exchange/fit_records.h"
#include "specimens/specimen.h"

namespace exchange {

inline constexpr std::string_view PUFFINPLOT_FIRST_LINE = "PuffinPlot file. Version 3";
inline constexpr std::string_view PUFFINPLOT_FIELDS =
    "DISCRETE_ID\tMEAS_TYPE\tTREATMENT\tAF_X\tAF_Y\tAF_Z\tTEMPERATURE\tX_MOMENT\tY_MOMENT\t"
    "Z_MOMENT\tVOLUME\tSAMPLE_AZ\tSAMPLE_DIP\tFORM_AZ\tFORM_DIP\tPP_INPCA\tPP_ANCHOR_PCA\t"
    "PP_ONCIRCLE";

// The whole file; the step table ends with its blank line. The steps of each specimen's fit
// among `fits` are marked as PuffinPlot marks its own: in the PCA (anchored or not) for a
// line, on the great circle for a plane.
std::string puffinPlotFile(std::span<const specimens::Specimen> specimens,
                           std::span<const FitRecord> fits);

}  // namespace exchange
