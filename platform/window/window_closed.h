// What the keyboard of the window throws once the operator closed it.
#pragma once

namespace platform::window {

// Not a std::exception: it is no failure. The program ends where it waited for a key, and the
// stack unwinds so that whatever it holds is closed on the way.
struct WindowClosed {};

}  // namespace platform::window
