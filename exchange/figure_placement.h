// Where a figure's words go so that they cover nothing drawn: the boxes texts, marks and
// strokes take, and a label set at the first place around its point that is free.
#pragma once

#include <span>
#include <string>

#include "exchange/figure.h"

namespace exchange {

struct FigureBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// A text's box as the figures' font sets it (figure_font.h): its advance, and the font's
// ascender and descender about the baseline, the box a PDF reader gives the word.
FigureBox textBox(const FigureText& text);

// The box of a number's ink, as high as its digits: a tick's number may go where another
// word's ascender or descender leaves room unused.
FigureBox numberBox(const FigureText& number);

// Whether two boxes share any part.
bool overlaps(const FigureBox& a, const FigureBox& b);

// Whether the box lies inside the figure's page.
bool onPage(const Figure& figure, const FigureBox& box);

// Whether the box meets a mark, a text or a stroke of `paths` (as wide as drawn) drawn so far;
// beside a text it must leave a small gap.
bool overlapsDrawn(const Figure& figure, const FigureBox& box, std::span<const FigurePath> paths);

// Whether a label goes in when no place is free: covering something, or not at all.
enum class LabelNeed { Always, WhereFree };

// Whether the label names the marker at its point: then it goes only where it stands nearer to
// that marker than to any other, so that no reader takes it for another's.
enum class LabelOf { Place, Marker };

// The label beside `near`, `clearance` points off it: right, above, left, below and the
// corners between, then the same twice and three times as far, the first place on the page
// that meets nothing drawn and keeps off strokes; when none is free and it must go in, the
// place of them that covers fewest things. Whether the place was free.
bool placeLabel(Figure& figure, FigurePoint near, double clearance, std::string text, double sizePt,
                LabelNeed need = LabelNeed::Always, LabelOf of = LabelOf::Place);

}  // namespace exchange
