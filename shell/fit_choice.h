// The steps and the kind of fit that the operator chooses with the analysis keys of the plots.
// Kept in the program state, so that both plots of a specimen show one fit and switching
// between them keeps it.
#pragma once

#include <string>
#include <vector>

#include "specimens/specimen.h"

namespace shell {

struct FitChoice {
    // Whose steps the indexes count: the name and the labels of the specimen when the first
    // analysis key was pressed. Empty until then, and the plots look as they always did.
    std::string specimenName;
    std::vector<std::string> stepLabels;
    // Line indexes from 0: the step the cursor is on, the first and the last step of the fit.
    int cursor = 0;
    int first = 0;
    int last = 0;
    std::vector<bool> excluded;  // per line: left out of the fit
    specimens::FitKind kind = specimens::FitKind::Line;
    // The fit shown is the specimen's kept interpretation (in any co-ordinates: a kept fit is its
    // steps and its kind), and keeping it replaced another; and what the row above the fit warns
    // of (code page 866): a kept fit whose steps are gone, or why keeping failed. Any change of
    // the fit clears them.
    bool kept = false;
    bool replacedAnother = false;
    std::string warning;
};

}  // namespace shell
