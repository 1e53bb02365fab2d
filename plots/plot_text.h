// The text rows under both plots: the status line with the specimen, the co-ordinate system
// and the largest magnetization, and the step line of the cleaning steps; and the message for
// a specimen without lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "shell/program_state.h"
#include "specimens/specimen.h"

namespace plots {

// "Сист.образца", "Гео." or "Страти.", as the status lines name the co-ordinate system.
std::string_view shownCoordinateSystem(specimens::CoordinateSystem coordinateSystem);

// Row textRows - 3: the name in its colour, the co-ordinate system, the largest
// magnetization in mA/m; the text colour is 15 afterwards.
void printStatusLine(platform::TextScreen& text, const shell::ProgramState& state,
                     platform::DosColour nameColour, float maxMagnetization);

// Where the step line put a line's label: its cells counted along the rows from 0, so that
// row R and column C (from 1) are (R - 1) * 80 + C - 1, the blank after it not included.
struct StepLabelPlace {
    int line = 0;
    int firstCell = 0;
    int lastCell = 0;
};

// Row textRows - 2: line 1's whole label, then every line's label without its first letter
// (the kind of cleaning), each followed by a blank. A line without a label shows "?" in its
// place. The labels that would not fit on the rows up to `lastRow` (0: the last one) are left
// out, so that the picture never scrolls. White, or each line in its own of `colours`. Where
// each label went is added to `placed` when given.
void printStepLine(platform::TextScreen& text, const shell::ProgramState& state, int lastRow = 0,
                   std::span<const platform::DosColour> colours = {},
                   std::vector<StepLabelPlace>* placed = nullptr);

// The labels of the step line from line `first` on, from where the cursor is, as
// printStepLine prints them; the index of the first label left out (the number of lines when
// none was).
std::size_t printStepLabels(platform::TextScreen& text, const shell::ProgramState& state,
                            std::size_t first, int lastRow,
                            std::span<const platform::DosColour> colours = {},
                            std::vector<StepLabelPlace>* placed = nullptr);

// The specimen has no lines: the message on the text screen and an entry whose value is not
// used; menuKey becomes "M".
void showEmptySpecimen(platform::Platform& platform, shell::ProgramState& state);

}  // namespace plots
