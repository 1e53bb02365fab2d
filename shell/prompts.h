// The questions of the program: a key choice, a text, a number (plain and bounded), a
// whole number. Each shows its default as "По умолчанию", and Enter alone keeps it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace shell {

// Colour 1, text 1, colour 2, text 2; colour 2 stays the current colour.
void printTwoColour(platform::TextScreen& screen, std::string_view text1, std::string_view text2,
                    platform::DosColour colour1, platform::DosColour colour2);

// Waits for one of the allowed keys (letters upper-cased); Enter keeps the default. The
// chosen key is left in `defaultKey` and returned.
std::string chooseKey(platform::Platform& platform, std::string_view allowed,
                      std::string& defaultKey);

void enterText(platform::Platform& platform, std::string_view question, std::string& value,
               int indent);
void enterNumber(platform::Platform& platform, std::string_view question, float& value);
void enterBoundedNumber(platform::Platform& platform, float& value, std::string_view question,
                        float lowest, float highest, std::int16_t& changed);
void enterInteger(platform::Platform& platform, std::string_view question, std::int16_t& value);

// The beep and "Д И С К   Н Е   О П Р Е Д Е Л Е Н !!!".
void showDiskNotDefined(platform::Platform& platform);

}  // namespace shell
