// A publication figure as vector shapes in points (1/72 inch), y downward: what a renderer
// (SVG, PDF, PNG) draws, in black on white, without knowing which plot it is.
#pragma once

#include <string>
#include <vector>

namespace exchange {

struct FigurePoint {
    double x = 0, y = 0;
};

struct FigurePath {
    std::vector<FigurePoint> points;
    double widthPt = 0.5;
    bool dashed = false;
    bool closed = false;
};

// A ring is a circle's outline alone, around a mark it does not cover.
enum class MarkShape { FilledCircle, OpenCircle, FilledSquare, OpenSquare, Star, OpenStar, Ring };

struct FigureMark {
    FigurePoint at;
    MarkShape shape = MarkShape::FilledCircle;
    double sizePt = 3;  // diameter or side
};

enum class TextAnchor { Left, Centre, Right };

struct FigureText {
    FigurePoint at;    // the baseline's start, middle or end
    std::string text;  // UTF-8
    double sizePt = 7;
    TextAnchor anchor = TextAnchor::Left;
};

struct Figure {
    double widthPt = 0, heightPt = 0;
    std::vector<FigurePath> paths;
    std::vector<FigureMark> marks;
    std::vector<FigureText> texts;
};

// The finest a figure is drawn: a PNG at 300 dots an inch. Points closer than a dot are one
// point there, whatever the format.
inline constexpr double FINEST_DOTS_PER_POINT = 300.0 / 72;

// One journal column: 85 mm.
inline constexpr double COLUMN_WIDTH_PT = 85 / 25.4 * 72;

}  // namespace exchange
