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

// The keys and pointer events of a key script, in order; a {Snap} calls the snapshot action
// when the program reaches it, that is when it next looks for a key. The calls for keys pass
// over the pointer events, as a screen without the mouse would.
class ScriptKeyboard : public Keyboard {
  public:
    ScriptKeyboard(std::vector<ScriptItem> items, std::function<void()> snap = {});

    Key readKey() override;
    std::optional<Key> pollKey() override;
    void waitForKey() override;
    Input readInput() override;

    std::size_t keysLeft() const;

  private:
    // The next item that is a key, or also a pointer event; snaps on the way are made.
    const ScriptItem& nextItem(bool keysOnly);

    std::vector<ScriptItem> items_;
    std::size_t next_ = 0;
    std::function<void()> snap_;
};

}  // namespace platform::headless
