// The rows under the plots that the analysis keys add: the steps of the fit picked out on the
// step line, the fit's result on the last row, and the MDF beside the decay curve.
#pragma once

#include <optional>
#include <vector>

#include "platform/dos_colour.h"
#include "platform/pointer.h"
#include "platform/text_screen.h"
#include "plots/fit_choice.h"
#include "plots/plot_screen.h"
#include "plots/plot_text.h"
#include "shell/program_state.h"

namespace plots {

// Rows textRows - 2 and textRows - 1, or the first only when the row above the fit has
// something to say: the step line with the fit's steps in colour (the cursor light cyan, steps
// of the fit yellow, steps left out red). A series too long for its rows shows the labels
// around the cursor, after "... " when earlier steps are not shown.
void printFitStepLine(platform::TextScreen& text, const shell::ProgramState& state,
                      std::vector<StepLabelPlace>* placed = nullptr);

// Row textRows: the kind, the steps and n, dec, inc and MAD (DANG for lines), or why the
// steps give no fit.
void printFitRow(platform::TextScreen& text, const shell::ProgramState& state,
                 const sites::SpecimenFit& fit);

// Row textRows - 1, once k was pressed: where the fit shown was kept, or why it was not; or
// that the specimen's kept fit is stale.
void printKeepRow(platform::TextScreen& text, const shell::ProgramState& state);

// The step line of printStepLine while no fit is shown; with one, the step line of
// printFitStepLine, the fit's row and the keep row.
void printStepAndFitRows(platform::TextScreen& text, const shell::ProgramState& state,
                         const std::optional<sites::SpecimenFit>& fit);

// The line whose label the step line of printStepAndFitRows shows under the pointer; nothing
// where it shows none.
std::optional<int> stepLabelAt(const shell::ProgramState& state,
                               const platform::PointerEvent& pointer);

// "MDF=" with the field or temperature at which the specimen lost half its first intensity,
// at the cell; "MDF -" when it never did.
void printMedianDestructiveField(platform::TextScreen& text, const specimens::Specimen& specimen,
                                 TextCell at);

}  // namespace plots
