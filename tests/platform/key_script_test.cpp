/*
 * Checks the path from script text to typed input. The parser turns the text into a list of items,
 * or into an error for the whole script, and the script keyboard then hands those items out one by
 * one. Snapshots are run along the way through a callback, and the end of the script shows up as
 * an exception. How pointer events come out depends on whether the caller asks for keys or for any
 * input.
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

// A script that does not parse fails the test but yields an empty list, so the comparison that
// follows still runs instead of std::get throwing.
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
    // The bare line end gives no key, only {Enter} gives 13. Я arrives as UTF-8 and becomes its
    // CP866 code 0x9F, and a brace is typed by putting it in braces.
    EXPECT_EQ(
        itemsOf("a\r\nЯ{Enter}{snap}{{}}{PgDn}{F12}"),
        (std::vector<ScriptItem>{press(Key::character('a')), press(Key::character(0x9F)),
                                 press(Key::character(13)), snap, press(Key::character('{')),
                                 press(Key::character('}')), press(Key::extended(ScanCode::PgDn)),
                                 press(Key::extended(ScanCode::F12))}));
}

TEST(KeyScript, RefusesWhatNoKeyboardCanType) {
    // In order: an unclosed brace, an unknown name, a character CP866 lacks, half of a two-byte
    // UTF-8 character, and a NUL, which needs the explicit length because the literal would
    // otherwise end there.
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
    // Waiting runs the snapshot that stands before the next key but leaves that key, b, to be
    // polled.
    keyboard.waitForKey();
    EXPECT_EQ(snaps, 1);
    EXPECT_EQ(keyboard.pollKey(), Key::character('b'));
    // The snapshot at the end still runs before the exception, so the count reaches 2.
    EXPECT_THROW(keyboard.readKey(), platform::headless::KeyScriptEnded);
    EXPECT_EQ(snaps, 2);
}

TEST(KeyScript, MouseNamesArePointerEventsAtPixelsOfTheGraphicsScreen) {
    using Button = platform::PointerEvent::Button;
    const auto pointer = [](Button button, int x, int y, bool shift = false) {
        return ScriptItem{
            ScriptItem::Kind::Pointer, {}, {.button = button, .x = x, .y = y, .shift = shift}};
    };
    // Names are matched without regard to case, and 639 479 is the last pixel of the 640 by 480
    // screen. Wheel events carry no position and stay at 0 0.
    EXPECT_EQ(itemsOf("{Click 10 20}{shiftclick 639 479}{RightClick 0 0}{WheelUp}{WheelDown}x"),
              (std::vector<ScriptItem>{
                  pointer(Button::Left, 10, 20), pointer(Button::Left, 639, 479, true),
                  pointer(Button::Right, 0, 0), pointer(Button::WheelUp, 0, 0),
                  pointer(Button::WheelDown, 0, 0), press(Key::character('x'))}));
    // Too few or too many numbers, a pixel one past the right or bottom edge, a negative one, a
    // letter after a digit, a position for the wheel and an unknown button are each refused.
    const std::string_view bad_scripts[] = {"{Click}",       "{Click 640 0}",    "{Click 0 480}",
                                            "{Click -1 5}",  "{Click 1 2 3}",    "{Click 1x 2}",
                                            "{WheelUp 5 5}", "{MiddleClick 1 1}"};
    for (std::string_view bad : bad_scripts) {
        EXPECT_TRUE(std::holds_alternative<KeyScriptError>(parseKeyScript(bad))) << bad;
    }
}

TEST(ScriptKeyboard, KeysPassOverThePointerEventsThatReadingInputGivesInOrder) {
    // Asking for keys drops the click before a. The wheel event after it is dropped too, so the
    // second call finds the script at its end.
    platform::headless::ScriptKeyboard keys(itemsOf("{Click 1 2}a{WheelUp}"));
    EXPECT_EQ(keys.readKey(), Key::character('a'));
    EXPECT_THROW(keys.readKey(), platform::headless::KeyScriptEnded);

    // A second keyboard, because the first has used up its items.
    platform::headless::ScriptKeyboard inputs(itemsOf("{Click 1 2}a{WheelUp}"));
    // The button is left at its default, which has to equal the left button that {Click} stands
    // for.
    EXPECT_EQ(inputs.readInput(), platform::Input(platform::PointerEvent{.x = 1, .y = 2}));
    EXPECT_EQ(inputs.readInput(), platform::Input(Key::character('a')));
    EXPECT_EQ(
        inputs.readInput(),
        platform::Input(platform::PointerEvent{.button = platform::PointerEvent::Button::WheelUp}));
    EXPECT_THROW(inputs.readInput(), platform::headless::KeyScriptEnded);
}

}  // namespace
