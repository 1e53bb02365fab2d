/*
 * Plays a parsed script as keyboard input, with next_ as the position. nextKey runs the snaps it
 * meets and stops at a press without using it up; readKey then steps past it. A snap thus waits
 * until the program asks for the key after it.
 */
#include "platform/headless/script_keyboard.h"

#include <algorithm>
#include <utility>

namespace platform::headless {

ScriptKeyboard::ScriptKeyboard(std::vector<ScriptItem> items, std::function<void()> snap)
    : items_(std::move(items)), snap_(std::move(snap)) {}

const Key& ScriptKeyboard::nextKey() {
    while (next_ < items_.size() && items_[next_].kind == ScriptItem::Kind::Snap) {
        // Stepping first keeps a snap from running again if its callback throws.
        ++next_;
        if (snap_) {
            snap_();
        }
    }
    if (next_ == items_.size()) {
        throw KeyScriptEnded{};
    }
    return items_[next_].key;
}

Key ScriptKeyboard::readKey() {
    Key key = nextKey();
    ++next_;
    return key;
}

// A script's keys are all pressed already, so a poll always finds the next one.
std::optional<Key> ScriptKeyboard::pollKey() {
    return readKey();
}

void ScriptKeyboard::waitForKey() {
    // Snaps due before the key run here, and the key stays for the next read.
    nextKey();
}

std::size_t ScriptKeyboard::keysLeft() const {
    return static_cast<std::size_t>(
        std::count_if(items_.begin() + static_cast<std::ptrdiff_t>(next_), items_.end(),
                      [](const ScriptItem& item) { return item.kind == ScriptItem::Kind::Press; }));
}

}  // namespace platform::headless
