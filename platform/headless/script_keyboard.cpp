/*
 * Plays a prepared list of items as input through one position that only moves forward: a shared
 * search stops on the next fitting item without consuming it, and the reading calls then step past
 * it.
 */
#include "platform/headless/script_keyboard.h"

#include <algorithm>
#include <utility>

namespace platform::headless {

ScriptKeyboard::ScriptKeyboard(std::vector<ScriptItem> items, std::function<void()> snap)
    : items_(std::move(items)), snap_(std::move(snap)) {}

const ScriptItem& ScriptKeyboard::nextItem(bool keysOnly) {
    while (next_ < items_.size()) {
        const ScriptItem& item = items_[next_];
        if (item.kind == ScriptItem::Kind::Snap) {
            // Stepped past before the call, so a snapshot that throws is not run again by the next
            // search.
            ++next_;
            if (snap_) {
                snap_();
            }
        } else if (item.kind == ScriptItem::Kind::Press || !keysOnly) {
            return item;
        } else {
            ++next_;  // a pointer event, which the keys pass over
        }
    }
    throw KeyScriptEnded{};
}

Key ScriptKeyboard::readKey() {
    Key key = nextItem(true).key;
    ++next_;
    return key;
}

Input ScriptKeyboard::readInput() {
    const ScriptItem& item = nextItem(false);
    ++next_;
    if (item.kind == ScriptItem::Kind::Pointer) {
        return item.pointer;
    }
    return item.key;
}

// A script's keys are all pressed already, so a poll always finds the next one.
std::optional<Key> ScriptKeyboard::pollKey() {
    // At the script's end this throws, as readKey does, rather than returning an empty result.
    return readKey();
}

void ScriptKeyboard::waitForKey() {
    // The key found stays for the next read, but snaps and pointer events before it are used up.
    nextItem(true);
}

std::size_t ScriptKeyboard::keysLeft() const {
    return static_cast<std::size_t>(
        std::count_if(items_.begin() + static_cast<std::ptrdiff_t>(next_), items_.end(),
                      [](const ScriptItem& item) { return item.kind == ScriptItem::Kind::Press; }));
}

}  // namespace platform::headless
