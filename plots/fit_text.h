// The rows under the plots that the analysis keys add: the steps of the fit picked out on the
// step line, the fit's result on the last row, and the MDF beside the decay curve.
#pragma once

#include <vector>

#include "platform/dos_colour.h"
#include "platform/text_screen.h"
#include "plots/fit_choice.h"
#include "shell/program_state.h"

namespace plots {

// The step line of a fit leaves the last row to the fit's result.
int fitStepLineLastRow(const shell::ProgramState& state);

// Per line of the step line: the cursor light cyan, steps of the fit yellow, steps left out
// red, the others white.
std::vector<platform::DosColour> fitStepColours(const shell::ProgramState& state);

// Row textRows: the kind, the steps and n, dec, inc and MAD (DANG for lines), or why the
// steps give no fit.
void printFitRow(platform::TextScreen& text, const shell::ProgramState& state,
                 const specimens::SpecimenFit& fit);

// Row textRows - 1, once k was pressed: where the fit shown was kept, or why it was not.
void printKeepRow(platform::TextScreen& text, const shell::ProgramState& state);

// "MDF=" with the field or temperature at which the specimen lost half its first intensity,
// at the row and column 1; "MDF -" when it never did.
void printMedianDestructiveField(platform::TextScreen& text, const specimens::Specimen& specimen,
                                 int row);

}  // namespace plots
