// The program in one desktop window: the text screen drawn with the 8 x 16 font, the graphics
// screen in graphics mode, a 4:3 picture that keeps its shape and sharp pixels when the window
// is resized, the keys and the text typed on any keyboard layout. Closing the window ends the
// program: the keyboard throws WindowClosed at the next key the program waits for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/graphics_screen.h"
#include "platform/keyboard.h"
#include "platform/sound_sink.h"
#include "platform/text_screen.h"
#include "platform/window/screenshot.h"
#include "platform/window/window_closed.h"

namespace platform::window {

enum class DisplayNeed {
    RealDisplay,     // refuses SDL's offscreen and dummy drivers: nobody would see the window
    AnyVideoDriver,  // for tests under SDL_VIDEODRIVER=dummy or offscreen
};

class WindowFrontEnd {
  public:
    // Opens the window for the screens, which must outlive the front end; `title` is UTF-8.
    // Nothing, with a message for the operator in `error`, when there is no display to show it.
    static std::unique_ptr<WindowFrontEnd> open(const TextScreen& text,
                                                const GraphicsScreen& graphics,
                                                const std::string& title, std::string& error,
                                                DisplayNeed need = DisplayNeed::RealDisplay);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // Presents the screens before every wait for a key; throws WindowClosed once the window
    // was closed.
    Keyboard& keyboard();
    // The sound without an audio device: tunes are silent, the beep flashes the window.
    SoundSink& visualBell();
    // For the sound's wait for a tune to end: keeps the window drawn meanwhile, and is true
    // once the window was closed or a key was pressed (the key is taken: it cut the tune
    // short). Never throws.
    bool stopRequested();
    // Shows what the program drew, for when it works on without reading keys.
    void present();

    // What the window shows now, its whole drawable area.
    Screenshot screenshot();
    // SDL's number of the window, for tests that send it events.
    std::uint32_t windowId() const;

  private:
    struct Parts;
    explicit WindowFrontEnd(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
};

}  // namespace platform::window
