// Asking the terminal which pictures it shows: the kitty graphics query, then the primary
// device attributes (attribute 4 is sixel), which every terminal answers, so that this answer
// ends the wait.
#pragma once

#include <optional>
#include <string_view>

#include "platform/terminal/key_decoder.h"
#include "platform/terminal/picture_mode.h"
#include "platform/terminal/terminal_session.h"

namespace platform::terminal {

inline constexpr std::string_view PICTURE_QUERY =
    "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[c";
inline constexpr int PICTURE_QUERY_TIMEOUT_MS = 100;

// Kitty when the graphics query was answered OK, sixel when the device attributes hold 4,
// symbols when the terminal answered with neither; nothing without an answer.
std::optional<PictureMode> pictureModeFromAnswers(const TerminalAnswers& answers);

// Asks and waits for the device attributes, `timeoutMs` at most. The bytes that arrive go to
// the decoder, so that keys typed meanwhile stay there to be read.
std::optional<PictureMode> askPictureMode(TerminalSession& session, KeyDecoder& decoder,
                                          int timeoutMs = PICTURE_QUERY_TIMEOUT_MS);

}  // namespace platform::terminal
