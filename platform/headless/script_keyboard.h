#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "platform/headless/key_script.h"
#include "platform/keyboard.h"

namespace platform::headless {

// Thrown when the program waits for a key that the script does not have: the run is over.
struct KeyScriptEnded {};

// The keys of a key script, in order; a {Snap} calls the snapshot action when the program
// reaches it, that is when it next looks for a key.
class ScriptKeyboard : public Keyboard {
  public:
    ScriptKeyboard(std::vector<ScriptItem> items, std::function<void()> snap = {});

    Key readKey() override;
    std::optional<Key> pollKey() override;
    void waitForKey() override;

    std::size_t keysLeft() const;

  private:
    const Key& nextKey();

    std::vector<ScriptItem> items_;
    std::size_t next_ = 0;
    std::function<void()> snap_;
};

}  // namespace platform::headless
