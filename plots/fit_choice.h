// The analysis keys that both plots share: the first and the last step of a fit, the steps
// left out, the kind of fit, keeping it and the help page of these keys; and the fit they
// choose.
#pragma once

#include <optional>
#include <vector>

#include "platform/key.h"
#include "platform/platform.h"
#include "platform/pointer.h"
#include "plots/plot_view.h"
#include "shell/program_state.h"
#include "sites/site_mean.h"
#include "sites/specimen_fit.h"

namespace plots {

// Whether the analysis keys were used on the state's specimen as it is now; until then, and
// again for another specimen or changed lines, the plots show no fit.
bool fitChoiceShown(const shell::ProgramState& state);

// The specimen's kept ChRM fit in the working directory's interpretation file, and whether its
// steps are gone; nothing when there is none or the file cannot be read.
std::optional<sites::KeptFit> keptFitOf(const platform::Files& files,
                                        const shell::ProgramState& state);

// Applies an analysis key: , and . (or < and >) move the cursor along the steps, [ and ]
// make the step under it the first or the last of the fit, - leaves it out or takes it back,
// l, a and p choose a free line, a line through the origin and a plane, k keeps the fit, h
// shows the help page; the letters act in capitals too. The first of them but h on a specimen
// first chooses the steps and the
// kind of its kept fit, or all its steps for a free line, the cursor on the first; k then only
// shows that fit. Nothing for other keys.
std::optional<PlotAction> applyFitKey(shell::ProgramState& state, platform::Key key,
                                      const std::optional<sites::KeptFit>& kept = {});

// Applies the mouse as the analysis keys: a click on a step makes it the first of the fit as
// [ with the cursor on it, with Shift the last as ], a right click leaves it out or takes it
// back as -, the cursor then on that step; the wheel moves the cursor as , and . do. `step`
// is the line the pointer is on; a click on none does nothing.
std::optional<PlotAction> applyFitPointer(shell::ProgramState& state,
                                          const platform::PointerEvent& pointer,
                                          std::optional<int> step,
                                          const std::optional<sites::KeptFit>& kept = {});

// The fit of the choice in the state's co-ordinate system: the steps from the first to the
// last in file order without those left out, named as a kept fit names them.
sites::SpecimenFit chosenFit(const shell::ProgramState& state);

// The fit of the choice once the analysis keys were used on the specimen as it is now
// (fitChoiceShown); nothing before.
std::optional<sites::SpecimenFit> shownFit(const shell::ProgramState& state);

// Keeps the fit of the choice as the specimen's interpretation (component ChRM) in the
// working directory's interpretation file, replacing an earlier one; the choice remembers how
// that went. A choice that gives no fit keeps nothing and beeps.
void keepChosenFit(platform::Platform& platform, shell::ProgramState& state);

}  // namespace plots
