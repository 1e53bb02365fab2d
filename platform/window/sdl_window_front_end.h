// The window front end on SDL, which the desktop module hands out.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics_screen.h"
#include "platform/text_screen.h"
#include "platform/window/window_front_end.h"

namespace platform::window {

// Opens the window for the screens, which must outlive the front end; `title` is UTF-8.
// Nothing, with a message for the operator in `error`, when there is no display to show it.
std::unique_ptr<WindowFrontEnd> openSdlWindow(const TextScreen& text,
                                              const GraphicsScreen& graphics,
                                              const std::string& title, std::string& error,
                                              DisplayNeed need);

}  // namespace platform::window
