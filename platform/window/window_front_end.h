// The program in one desktop window: the text screen drawn with the 8 x 16 font, the graphics
// screen in graphics mode, a 4:3 picture that keeps its shape and sharp pixels when the window
// is resized, the keys and the text typed on any keyboard layout. Closing the window ends the
// program: the keyboard throws WindowClosed at the next key the program waits for. The window
// is opened by the desktop module (platform/desktop/), so that this header needs no SDL.
#pragma once

#include <cstdint>

#include "platform/keyboard.h"
#include "platform/sound_sink.h"
#include "platform/window/screenshot.h"
#include "platform/window/window_closed.h"

namespace platform::window {

enum class DisplayNeed {
    RealDisplay,     // refuses SDL's offscreen and dummy drivers: nobody would see the window
    AnyVideoDriver,  // for tests under SDL_VIDEODRIVER=dummy or offscreen
};

class WindowFrontEnd {
  public:
    virtual ~WindowFrontEnd() = default;

    // Presents the screens before every wait for a key; throws WindowClosed once the window
    // was closed.
    virtual Keyboard& keyboard() = 0;
    // The sound without an audio device: tunes are silent, the beep flashes the window.
    virtual SoundSink& visualBell() = 0;
    // For the sound's wait for a tune to end: keeps the window drawn meanwhile, and is true
    // once the window was closed or a key was pressed (the key is taken: it cut the tune
    // short). Never throws.
    virtual bool stopRequested() = 0;
    // Shows what the program drew, for when it works on without reading keys.
    virtual void present() = 0;

    // What the window shows now, its whole drawable area.
    virtual Screenshot screenshot() = 0;
    // SDL's number of the window, for tests that send it events.
    virtual std::uint32_t windowId() const = 0;
};

}  // namespace platform::window
