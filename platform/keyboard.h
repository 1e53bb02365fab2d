#pragma once

#include <optional>

#include "platform/key.h"

namespace platform {

// The operator's keys. Every backend presents the screen before it waits, so the operator
// always sees what the program has printed.
class Keyboard {
  public:
    virtual ~Keyboard() = default;
    // Waits for a key and takes it.
    virtual Key readKey() = 0;
    // Takes a key if one is waiting.
    virtual std::optional<Key> pollKey() = 0;
    // Waits until a key is there and leaves it to be read.
    virtual void waitForKey() = 0;
};

}  // namespace platform
