// The program in the terminal it was started from: the text screen drawn in UTF-8 with the
// VGA colours (or the 16 terminal colours), the graphics screen as an image where the terminal
// shows images and in block symbols elsewhere, the keys decoded, the bell as the beep. The
// terminal is given back as it was however the process ends.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/graphics_screen.h"
#include "platform/keyboard.h"
#include "platform/sound_sink.h"
#include "platform/terminal/picture_mode.h"
#include "platform/text_screen.h"

namespace platform::terminal {

class TerminalFrontEnd {
  public:
    // Takes the terminal of standard input and output for the screens, which must outlive the
    // front end; it shows the one of the graphics screen's mode, the plots as `pictures` says
    // or, without it, as the terminal can show them. Nothing, with a message for the operator
    // in `error`, when there is no terminal.
    static std::unique_ptr<TerminalFrontEnd> open(const TextScreen& screen,
                                                  const GraphicsScreen& graphics,
                                                  std::optional<PictureMode> pictures,
                                                  std::string& error);
    // Why the terminal cannot show sixel images (the sixel module not installed or not
    // loadable), one line for the operator, to be said before the terminal is taken; where
    // sixels would be shown the front end then shows block symbols. Nothing when it can.
    static std::optional<std::string> sixelsMissing();
    ~TerminalFrontEnd();
    TerminalFrontEnd(const TerminalFrontEnd&) = delete;
    TerminalFrontEnd& operator=(const TerminalFrontEnd&) = delete;

    // Presents the screen before every wait for a key.
    Keyboard& keyboard();
    // Beeps with the terminal's bell; tunes are silent.
    SoundSink& bell();
    // Shows what the program printed, for when it works on without reading keys.
    void present();

  private:
    struct Parts;
    explicit TerminalFrontEnd(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
};

}  // namespace platform::terminal
