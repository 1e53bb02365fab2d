// The ticks of a figure's axes: a round step, and for the Zijderveld diagram, whose two axes
// share one scale, a step that gives each axis numbered ticks to read it by.
#pragma once

#include <string>

namespace exchange {

// 1, 2 or 5 times a power of ten, about a fifth of the range.
double roundStep(double range);

// A tick's number: the shortest form of up to six digits ("0.5", "1", "150").
std::string tickNumber(double value);

// An axis from its low end to its high end, in the unit shown, 0 within.
struct AxisRange {
    double low = 0, high = 0;
};

struct SharedTicks {
    double step = 1;  // between ticks, on both axes
    // Every how many ticks (1, 2, 5, 10, ...) a number goes, on each axis: as close as the
    // numbers stand clear of each other.
    int abscissaEvery = 1, ordinateEvery = 1;
};

// The ticks of two axes drawn at one scale in a box `widthPt` by `heightPt`, their numbers
// `numberPt` large. Each axis is numbered at the largest round step, up to that of the longer
// range, that gives it two numbers besides 0 standing clear of each other (on the abscissa a
// number's width apart); an axis that no readable step numbers twice is lengthened, on the
// side it reaches further to, to its second number. Both axes are ticked at the largest round
// step of which both numbered steps are whole multiples.
SharedTicks sharedTicks(AxisRange& abscissa, AxisRange& ordinate, double widthPt, double heightPt,
                        double numberPt);

}  // namespace exchange
