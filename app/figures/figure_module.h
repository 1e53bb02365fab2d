// What the figure module offers: a publication figure drawn with cairo into the bytes of an
// SVG, PDF or PNG file. The module is a shared library that app/ loads at run time only for
// `jr4lab plot`, so that no other start maps cairo and the X libraries it links.
#pragma once

#include <span>
#include <string>

#include "exchange/figure.h"

namespace app::figures {

enum class FigureFormat { Svg, Pdf, Png };

struct FigureModule {
    // The file's bytes; false, with cairo's reason in `error`, when it could not be drawn. A
    // PDF holds a page per figure, an SVG or PNG the first alone.
    bool (*draw)(std::span<const exchange::Figure> pages, FigureFormat format, std::string& bytes,
                 std::string& error);
};

inline constexpr const char* FIGURE_MODULE_FILE = "jr4lab-figures.so";
inline constexpr const char* FIGURE_MODULE_ENTRY = "jr4lab_figure_module";

}  // namespace app::figures
