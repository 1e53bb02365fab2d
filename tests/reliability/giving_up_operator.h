// An operator for fault tests: types the keys of a script until the file service has met its
// fault (or the script ends), then gives up whatever was asked and goes back to the menu to
// quit. Meanwhile it notes whether the screen ever told of a file not written, read or removed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/script_keyboard.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "support/faulty_files.h"

namespace reliability_tests {

class GivingUpOperator : public platform::Keyboard {
  public:
    // After this many keys of giving up the program is taken to be stuck.
    static constexpr int GIVING_UP_KEYS = 60;

    // `watch` sees the screen whenever a key is asked for.
    GivingUpOperator(std::string_view script, const platform::TextScreen& screen,
                     const testing_support::FaultyFiles& files, int failingStep,
                     std::function<void(const platform::TextScreen&)> watch = {});

    platform::Key readKey() override;
    std::optional<platform::Key> pollKey() override;
    void waitForKey() override;

    bool sawFileMessage() const { return sawFileMessage_; }

  private:
    bool givingUp() const;
    void lookAtScreen();

    platform::headless::ScriptKeyboard script_;
    const platform::TextScreen& screen_;
    const testing_support::FaultyFiles& files_;
    int failingStep_;
    std::function<void(const platform::TextScreen&)> watch_;
    int givingUpKeys_ = 0;
    std::string lastPrompt_;
    int repeats_ = 0;
    std::vector<platform::Key> pending_;
    bool sawFileMessage_ = false;
};

}  // namespace reliability_tests
