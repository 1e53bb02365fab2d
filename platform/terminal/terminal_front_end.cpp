/*
 * Takes the terminal, settles how plots are shown and ties the session, presenter, keyboard and
 * bell together. open() works in a fixed order: it checks for a terminal, opens the session, asks
 * the terminal what it can show, and only then builds the parts, since the presenter needs the
 * final picture mode and the keyboard the decoder used for the question. The first frame is drawn
 * before the caller gets the front end.
 */
#include "platform/terminal/terminal_front_end.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/terminal/colour_mode.h"
#include "platform/terminal/picture_mode.h"
#include "platform/terminal/picture_query.h"
#include "platform/terminal/sixel_module.h"
#include "platform/terminal/terminal_bell.h"
#include "platform/terminal/terminal_keyboard.h"
#include "platform/terminal/terminal_presenter.h"
#include "platform/terminal/terminal_session.h"

namespace platform::terminal {

struct TerminalFrontEnd::Parts {
    Parts(std::unique_ptr<TerminalSession> taken, const TextScreen& screen,
          const GraphicsScreen& graphics, ColourMode colours, PictureMode pictures,
          KeyDecoder decoder)
        : session(std::move(taken)),
          presenter(*session, screen, graphics, colours, pictures),
          keyboard(*session, presenter, std::move(decoder)),
          bell(*session) {}

    // Stays the first member: the others keep references to the session, so it must be built
    // before them and destroyed after them. The keyboard likewise follows the presenter it refers
    // to.
    std::unique_ptr<TerminalSession> session;
    TerminalPresenter presenter;
    TerminalKeyboard keyboard;
    TerminalBell bell;
};

std::unique_ptr<TerminalFrontEnd> TerminalFrontEnd::open(const TextScreen& screen,
                                                         const GraphicsScreen& graphics,
                                                         std::optional<PictureMode> pictures,
                                                         std::string& error) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        error =
            "the terminal front end needs standard input and output to be a terminal; "
            "start jr4lab in one, or choose --frontend window or --frontend headless";
        return nullptr;
    }
    std::string reason;
    auto session = TerminalSession::open(STDIN_FILENO, STDOUT_FILENO, reason);
    if (!session) {
        error = "cannot take the terminal: " + reason;
        return nullptr;
    }
    ColourMode colours = colourModeFor(std::getenv("COLORTERM"), std::getenv("TERM"));
    // The terminal's own answer first; the environment where it gives none.
    KeyDecoder decoder;
    if (!pictures) {
        // The decoder goes on to the keyboard afterwards, so that keys it took in during the
        // question are still read.
        pictures = askPictureMode(*session, decoder);
    }
    PictureMode shown = pictures.value_or(detectPictureMode());
    // Holds for a mode the caller asked for as well as for a detected one. The module is looked
    // for only when sixels are wanted, so the other modes do not load it here; the reason is
    // dropped, and a caller who wants to report it calls sixelsMissing() itself.
    if (shown == PictureMode::Sixel && sixelsMissing()) {
        shown = PictureMode::Symbols;
    }
    // The constructor is private, which rules out std::make_unique for the front end itself.
    auto front = std::unique_ptr<TerminalFrontEnd>(new TerminalFrontEnd(std::make_unique<Parts>(
        std::move(session), screen, graphics, colours, shown, std::move(decoder))));
    front->present();
    return front;
}

std::optional<std::string> TerminalFrontEnd::sixelsMissing() {
    std::string error;
    if (sixelModule(error) != nullptr) {
        return std::nullopt;
    }
    return error;
}

TerminalFrontEnd::TerminalFrontEnd(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

// Defined here, where Parts is complete, as the unique_ptr needs for deleting it.
TerminalFrontEnd::~TerminalFrontEnd() = default;

Keyboard& TerminalFrontEnd::keyboard() {
    return parts_->keyboard;
}

SoundSink& TerminalFrontEnd::bell() {
    return parts_->bell;
}

void TerminalFrontEnd::present() {
    parts_->presenter.present();
}

}  // namespace platform::terminal
