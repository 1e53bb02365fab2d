// The help screens of the two plots: their keys on the graphics screen's text grid, until a
// key is pressed. The key stays to be read, so the plot takes it as its next command.
#pragma once

#include "platform/platform.h"

namespace plots {

void showDiagramHelp(platform::Platform& platform);
void showStereogramHelp(platform::Platform& platform);
// The analysis keys of both plots (key h).
void showFitHelp(platform::Platform& platform);

}  // namespace plots
