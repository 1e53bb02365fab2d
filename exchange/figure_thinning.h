// A series of very many steps drawn as what can be seen of it: where points fall on one dot
// of the finest rendering (FINEST_DOTS_PER_POINT), one of them is drawn, so that a figure of
// a million steps is as large and as quick to draw as the few thousand dots it covers.
#pragma once

#include <vector>

#include "exchange/figure.h"

namespace exchange {

// Series of up to this many points are drawn whole, as they always were.
inline constexpr std::size_t THINNED_ABOVE_POINTS = 2000;

// A path as the runs of it that draw something: without each point that lies on the dot of
// the point before it, and broken where it would only go again along a stroke between two
// dots that it has drawn already.
std::vector<std::vector<FigurePoint>> thinnedPath(const std::vector<FigurePoint>& points);

// The marks without each one that lies on the dot of a later mark of the same shape and
// size, which is drawn over it.
std::vector<FigureMark> thinnedMarks(const std::vector<FigureMark>& marks);

}  // namespace exchange
