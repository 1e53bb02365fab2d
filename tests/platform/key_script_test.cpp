/*
 * Checks the path from key script to keyboard: parseKeyScript turns UTF-8 text into a list of key
 * presses and snaps, or an error, and ScriptKeyboard hands the presses out in order, calling a
 * function at each snap it passes.
 */
#include <gtest/gtest.h>

#include <variant>

#include "platform/headless/key_script.h"
#include "platform/headless/script_keyboard.h"

namespace {

using platform::Key;
using platform::ScanCode;
using platform::headless::KeyScriptError;
using platform::headless::parseKeyScript;
using platform::headless::ScriptItem;

std::vector<ScriptItem> itemsOf(std::string_view text) {
    auto parsed = parseKeyScript(text);
    EXPECT_TRUE(std::holds_alternative<std::vector<ScriptItem>>(parsed)) << text;
    return std::holds_alternative<std::vector<ScriptItem>>(parsed)
               ? std::get<std::vector<ScriptItem>>(parsed)
               : std::vector<ScriptItem>{};
}

ScriptItem press(Key key) {
    return {ScriptItem::Kind::Press, key};
}

TEST(KeyScript, CharactersNamesAndLineEnds) {
    const ScriptItem snap{ScriptItem::Kind::Snap, {}};
    // A CR LF in the script types nothing, Я becomes its code page 866 byte 0x9F, and {{} and {}}
    // stand for the braces themselves.
    EXPECT_EQ(
        itemsOf("a\r\nЯ{Enter}{snap}{{}}{PgDn}{F12}"),
        (std::vector<ScriptItem>{press(Key::character('a')), press(Key::character(0x9F)),
                                 press(Key::character(13)), snap, press(Key::character('{')),
                                 press(Key::character('}')), press(Key::extended(ScanCode::PgDn)),
                                 press(Key::extended(ScanCode::F12))}));
}

TEST(KeyScript, RefusesWhatNoKeyboardCanType) {
    // The length 3 keeps the NUL inside the view; built from the bare literal, the view would end
    // after a.
    const std::string_view bad_scripts[] = {"{Enter", "{Foo}", "€", "\xD0",
                                            std::string_view("a\0b", 3)};
    for (std::string_view bad : bad_scripts) {
        EXPECT_TRUE(std::holds_alternative<KeyScriptError>(parseKeyScript(bad))) << bad;
    }
}

TEST(ScriptKeyboard, SnapsWhenTheProgramLooksForTheNextKeyAndEndsWithTheScript) {
    int snaps = 0;
    platform::headless::ScriptKeyboard keyboard(itemsOf("a{Snap}b{Snap}"), [&] { ++snaps; });
    EXPECT_EQ(keyboard.readKey(), Key::character('a'));
    EXPECT_EQ(snaps, 0);
    // Waiting runs the snap that stands before b but leaves b for pollKey; the next readKey runs
    // the last snap before it throws.
    keyboard.waitForKey();
    EXPECT_EQ(snaps, 1);
    EXPECT_EQ(keyboard.pollKey(), Key::character('b'));
    EXPECT_THROW(keyboard.readKey(), platform::headless::KeyScriptEnded);
    EXPECT_EQ(snaps, 2);
}

}  // namespace
