// The intensity-decay curve at the lower left of the stereogram: magnetization relative to
// its largest value against the cleaning parameter, in its frame with ticks and reference
// lines.
#pragma once

#include <vector>

#include "platform/graphics_screen.h"
#include "shell/program_state.h"
#include "specimens/specimen.h"

namespace plots {

struct DecayScale {
    float maxMagnetization = 0;  // the largest MAG, at least 0
    float maxParameter = 0.4f;   // the largest cleaning parameter, at least 0.4
};

DecayScale findDecayScale(const specimens::Specimen& specimen);

// Per line, where the curve has its point.
std::vector<platform::WindowPoint> decayPoints(const specimens::Specimen& specimen,
                                               const DecayScale& scale);

// The frame, a small ring at each step joined in step order, the ticks under the parameter
// axis and the dashed lines at a quarter, a half, three quarters and all of the largest
// magnetization. When no MAG is above 0 the points lie on the parameter axis.
void drawDecayCurve(platform::GraphicsScreen& graphics, const specimens::Specimen& specimen,
                    const DecayScale& scale);

// "0 ... Parameter ... 650" under the parameter axis, in the current colour, and a new line.
void printParameterAxis(platform::TextScreen& text, const shell::ProgramState& state,
                        const DecayScale& scale);

}  // namespace plots
