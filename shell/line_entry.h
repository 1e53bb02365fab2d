// Reading what the operator types: a whole line, or one field of a kind, with echo at the
// cursor and the usual editing (Backspace takes back a character, Esc the whole line).
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace shell {

// At most this many characters are taken into one line, as on the old console.
inline constexpr std::size_t LINE_LIMIT = 255;

// The line as typed, blanks and commas included; the cursor then goes to the next line.
std::string readLine(platform::Platform& platform);

// One field: a text (std::string), a single-precision number (float) or a 16-bit integer
// (std::int16_t). A field that does not parse is answered with "Redo from start" (and
// "Overflow" before it for a number out of range) and read again.
template <class T>
T readField(platform::Platform& platform, bool stayOnLine);

template <>
std::string readField<std::string>(platform::Platform& platform, bool stayOnLine);
template <>
float readField<float>(platform::Platform& platform, bool stayOnLine);
template <>
std::int16_t readField<std::int16_t>(platform::Platform& platform, bool stayOnLine);

}  // namespace shell
