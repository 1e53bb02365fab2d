// How the terminal shows the graphics screen: as pixels in one of the two image protocols, or
// as block symbols, which every terminal with the block characters shows.
#pragma once

#include <string>
#include <vector>

namespace platform::terminal {

enum class PictureMode { Symbols, Sixel, Kitty };

// The mode a terminal with this environment ("NAME=value" each) shows best, as TERM and the
// variables the terminals set tell it (libchafa's database of terminals, in the sixel module;
// symbols without it). Inside tmux or screen images do not get through to the outer terminal:
// symbols.
PictureMode pictureModeFor(const std::vector<std::string>& environment);
// The mode for the terminal this process runs in.
PictureMode detectPictureMode();

}  // namespace platform::terminal
