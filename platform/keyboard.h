#pragma once

#include <optional>
#include <variant>

#include "platform/key.h"
#include "platform/pointer.h"

namespace platform {

// A key or a pointer event, as the operator gave them.
using Input = std::variant<Key, PointerEvent>;

// The operator's keys, and the mouse where a screen asks for it. Every backend presents the
// screen before it waits, so the operator always sees what the program has printed. Keys and
// pointer events come in one stream, in the order the operator gave them; the calls for keys
// pass over the pointer events, so that a screen that reads keys ignores the mouse.
class Keyboard {
  public:
    virtual ~Keyboard() = default;
    // Waits for a key and takes it.
    virtual Key readKey() = 0;
    // Takes a key if one is waiting.
    virtual std::optional<Key> pollKey() = 0;
    // Waits until a key is there and leaves it to be read.
    virtual void waitForKey() = 0;
    // Waits for a key or a pointer event and takes it; a keyboard without a pointer gives keys.
    virtual Input readInput() { return readKey(); }
    // Tells that a screen takes pointer events from now on, or no more: a terminal reports its
    // mouse only then, and leaves the mouse to its own selection otherwise.
    virtual void reportPointer(bool /*on*/) {}
};

// Pointer events for as long as it lives, however the screen that holds it is left.
class PointerReporting {
  public:
    explicit PointerReporting(Keyboard& keyboard) : keyboard_(keyboard) {
        keyboard_.reportPointer(true);
    }
    ~PointerReporting() { keyboard_.reportPointer(false); }
    PointerReporting(const PointerReporting&) = delete;
    PointerReporting& operator=(const PointerReporting&) = delete;

  private:
    Keyboard& keyboard_;
};

}  // namespace platform
