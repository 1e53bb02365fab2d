// The font the figures are set in, as the renderer asks fontconfig for it by name, and its
// measures: where a word goes (figure_placement.h) is found from the widths the renderer
// will give it.
#pragma once

#include <string_view>

namespace exchange {

inline constexpr const char* FIGURE_FONT = "DejaVu Sans";

// Its ascender and descender (hhea), as a PDF reader sets a word's box, in ems.
inline constexpr double FIGURE_FONT_ASCENT_EM = 1901.0 / 2048;
inline constexpr double FIGURE_FONT_DESCENT_EM = 483.0 / 2048;

// How high its digits rise over the baseline and how far the round ones sink under it, in
// ems (glyf): a number's ink, short of the ascender and the descender.
inline constexpr double FIGURE_FONT_DIGIT_TOP_EM = 1520.0 / 2048;
inline constexpr double FIGURE_FONT_DIGIT_BOTTOM_EM = 29.0 / 2048;

// How far a UTF-8 text advances, in ems: its characters' advances, without kerning, as the
// renderer sets them. A character the table lacks counts one em, so that its box is too wide
// rather than too narrow.
double advanceEm(std::string_view utf8);

}  // namespace exchange
