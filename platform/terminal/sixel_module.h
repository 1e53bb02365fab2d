// What the sixel module offers the terminal front end: libchafa's database of terminals and its
// sixel encoder. The module is a shared library loaded at run time, only by the terminal front
// end, so that no other start of the program maps libchafa, GLib and PCRE (every command is a
// whole process); kitty images and block symbols are the program's own.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/terminal/picture_layout.h"
#include "platform/terminal/picture_mode.h"

namespace platform::terminal {

// Turns images of one layout's size into sixel bytes.
class SixelEncoder {
  public:
    virtual ~SixelEncoder() = default;
    // Appends the bytes that show the layout's image (RGBA, four bytes a pixel) at the
    // terminal's cursor.
    virtual void appendImage(std::span<const std::uint8_t> rgba, std::string& out) = 0;
};

struct SixelModule {
    // The pictures the terminal that this environment ("NAME=value" each) names shows, as
    // libchafa's database of terminals knows it.
    PictureMode (*knownPictureMode)(const std::vector<std::string>& environment);
    // An encoder of images of the layout's size.
    std::unique_ptr<SixelEncoder> (*openEncoder)(const PictureLayout& layout);
};

// The file name of the module, and the name of the function in it that returns its
// SixelModule (a `const SixelModule* ()`).
inline constexpr const char* SIXEL_MODULE_FILE = "jr4lab-sixel.so";
inline constexpr const char* SIXEL_MODULE_ENTRY = "jr4lab_sixel_module";

// The module beside the running binary (or in ../lib/jr4lab/), loaded at the first call and
// kept. Nothing, with one line for the operator in `error`, when it cannot be loaded.
const SixelModule* sixelModule(std::string& error);

}  // namespace platform::terminal
