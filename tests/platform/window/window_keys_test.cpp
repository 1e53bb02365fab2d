/*
 * Feeds hand-made SDL events through SDL's own queue and checks what the front end's keyboard
 * makes of them: DOS keys, pointer events, or an exception once the window is closed. The helpers
 * fill in an event, push() queues it, and the keyboard calls take it out again in order. That
 * queue is the shared state, so whatever one step leaves unread is met by the next. The blocking
 * calls need something queued before them, or the test hangs.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp866_literal.h"
#include "platform/key.h"
#include "platform/window/picture_fit.h"
#include "platform/window/window_front_end.h"
#include "window_test_fixture.h"

namespace {

using platform::Key;
using platform::ScanCode;

SDL_Event keyDown(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    // Looked up from the key code, so both fields of the event name the same key in the current
    // layout.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    event.key.keysym.mod = modifiers;
    return event;
}

SDL_Event typed(const std::string& utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // SDL's text field is a fixed array: longer text is cut to fit and still ends in a zero.
    SDL_strlcpy(event.text.text, utf8.c_str(), sizeof event.text.text);
    return event;
}

// Takes the first byte alone, so the text must not be empty. The cast keeps Cyrillic codes, which
// lie above 127, from turning negative where char is signed.
Key character(std::string_view cp866) {
    return Key::character(static_cast<unsigned char>(cp866[0]));
}

class WindowKeysTest : public testing_support::WindowTest {
  protected:
    void push(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) {
            // SDL copies the event into its queue and returns 1; 0 means an event filter dropped
            // it. A failure here leaves push() only, and the calling test runs on.
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        }
    }
    // Every key the events gave, up to a marker key pushed after them.
    std::vector<Key> keysOf(std::vector<SDL_Event> events) {
        // readKey() blocks on an empty queue, so the marker is what ends the loop below, even for
        // events that give no key. No case may therefore use F9 itself.
        events.push_back(keyDown(SDLK_F9));
        push(std::move(events));
        std::vector<Key> keys;
        // The marker is read but not returned, which leaves the queue empty for the next case on
        // the same front end.
        for (Key key = front->keyboard().readKey(); key != Key::extended(ScanCode::F9);
             key = front->keyboard().readKey()) {
            keys.push_back(key);
        }
        return keys;
    }
};

TEST_F(WindowKeysTest, KeysAndTypedTextBecomeDosKeysEachOnce) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<Key> keys;
    };
    // Keys that also type must count once. Keypad 8 with Num Lock gives nothing as a press and '8'
    // as text; without Num Lock no text follows, and the press itself becomes Up. Enter, Esc,
    // Backspace and Tab come from the press, and the same control codes arriving as text are
    // dropped.
    const Case cases[] = {
        // A letter comes as a key press and as text: only the text counts.
        {"latin letter", {keyDown(SDLK_m), typed("m")}, {Key::character('m')}},
        {"capital", {keyDown(SDLK_m, KMOD_LSHIFT), typed("M")}, {Key::character('M')}},
        // On a Russian layout the key is still reported by its Latin name.
        {"cyrillic letter", {keyDown(SDLK_v), typed("м")}, {character("м"_cp866)}},
        {"space", {keyDown(SDLK_SPACE), typed(" ")}, {Key::character(' ')}},
        {"text of several letters",
         {typed("Ёж1")},
         {character("Ё"_cp866), character("ж"_cp866), Key::character('1')}},
        {"characters outside the code page", {typed("€a✓")}, {Key::character('a')}},
        {"control characters in text", {typed("\t\x7f")}, {}},
        {"enter",
         {keyDown(SDLK_RETURN), keyDown(SDLK_KP_ENTER)},
         {Key::character(platform::KEY_ENTER), Key::character(platform::KEY_ENTER)}},
        {"esc, backspace, tab",
         {keyDown(SDLK_ESCAPE), keyDown(SDLK_BACKSPACE), keyDown(SDLK_TAB)},
         {Key::character(platform::KEY_ESC), Key::character(platform::KEY_BACKSPACE),
          Key::character(platform::KEY_TAB)}},
        {"cursor keys",
         {keyDown(SDLK_UP), keyDown(SDLK_DOWN), keyDown(SDLK_LEFT), keyDown(SDLK_RIGHT)},
         {Key::extended(ScanCode::Up), Key::extended(ScanCode::Down), Key::extended(ScanCode::Left),
          Key::extended(ScanCode::Right)}},
        {"page keys",
         {keyDown(SDLK_PAGEUP), keyDown(SDLK_PAGEDOWN), keyDown(SDLK_HOME), keyDown(SDLK_END),
          keyDown(SDLK_INSERT), keyDown(SDLK_DELETE)},
         {Key::extended(ScanCode::PgUp), Key::extended(ScanCode::PgDn),
          Key::extended(ScanCode::Home), Key::extended(ScanCode::End), Key::extended(ScanCode::Ins),
          Key::extended(ScanCode::Del)}},
        {"function keys",
         {keyDown(SDLK_F1), keyDown(SDLK_F10), keyDown(SDLK_F11), keyDown(SDLK_F12)},
         {Key::extended(ScanCode::F1), Key::extended(ScanCode::F10), Key::extended(ScanCode::F11),
          Key::extended(ScanCode::F12)}},
        {"modifiers do not change a cursor key",
         {keyDown(SDLK_LEFT, KMOD_LCTRL)},
         {Key::extended(ScanCode::Left)}},
        {"keypad without num lock",
         {keyDown(SDLK_KP_8), keyDown(SDLK_KP_3), keyDown(SDLK_KP_PERIOD)},
         {Key::extended(ScanCode::Up), Key::extended(ScanCode::PgDn),
          Key::extended(ScanCode::Del)}},
        {"keypad with num lock", {keyDown(SDLK_KP_8, KMOD_NUM), typed("8")}, {Key::character('8')}},
        {"keys that type nothing", {keyDown(SDLK_LSHIFT), keyDown(SDLK_CAPSLOCK)}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keysOf(c.events), c.keys) << c.what;
    }
}

TEST_F(WindowKeysTest, PollTakesOnlyWaitingKeysAndWaitLeavesTheKeyToBeRead) {
    platform::Keyboard& keyboard = front->keyboard();
    EXPECT_EQ(keyboard.pollKey(), std::nullopt);
    push({typed("q")});
    // The second wait returns only because the first left the key in place; had it been taken,
    // this would block for good.
    keyboard.waitForKey();
    keyboard.waitForKey();
    EXPECT_EQ(keyboard.pollKey(), Key::character('q'));
    EXPECT_EQ(keyboard.pollKey(), std::nullopt);
}

TEST_F(WindowKeysTest, ClosingTheWindowEndsEveryWaitForAKeyEvenWithKeysWaiting) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push({typed("y"), quit});
    // The quit lies behind the "y", yet the first call throws instead of returning that key. One
    // quit event serves all three calls, so the closed state outlasts the event.
    EXPECT_THROW(front->keyboard().pollKey(), platform::window::WindowClosed);
    EXPECT_THROW(front->keyboard().readKey(), platform::window::WindowClosed);
    EXPECT_THROW(front->keyboard().waitForKey(), platform::window::WindowClosed);
}

TEST_F(WindowKeysTest, AKeyOrClosingTheWindowStopsATuneAndTheKeyIsTaken) {
    EXPECT_FALSE(front->stopRequested());
    push({typed("n"), typed("o")});
    // One call takes one key: "n" is used up by stopping, and "o" is still there for readKey().
    EXPECT_TRUE(front->stopRequested());
    EXPECT_EQ(front->keyboard().readKey(), Key::character('o'));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push({quit});
    EXPECT_TRUE(front->stopRequested());
    // Nothing new was pushed since the last call: a closed window keeps asking for a stop, while a
    // key does so once.
    EXPECT_TRUE(front->stopRequested());
}

// The type must be a button press or release, as the button member of the event union is filled
// in. Coordinates are in the window, not in the picture.
SDL_Event mouseEvent(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event wheel(Sint32 y) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = y;
    // With the normal direction a positive y means up; the flipped direction would reverse the
    // sign.
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return event;
}

TEST_F(WindowKeysTest, MouseButtonsAndTheWheelComeAmongTheKeysInTheirOrder) {
    using platform::PointerEvent;
    platform::Keyboard& keyboard = front->keyboard();
    SDL_Window* window = SDL_GetWindowFromID(front->windowId());
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // Fitted to the size the window really has, so the points below hold for whatever size it was
    // opened at.
    const platform::window::PictureRect fitted = platform::window::fitPicture(width, height);
    // The middle of the picture, and a point on the band around it where there is one.
    const int middleX = fitted.x + fitted.width / 2;
    // Half the fitted size maps to pixel 320, 240 at any whole factor: at factor 2 the offset is
    // 640, and 640 / 2 = 320.
    const int middleY = fitted.y + fitted.height / 2;
    const std::vector<SDL_Event> mouse = {
        mouseEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, middleX, middleY),
        mouseEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, middleX, middleY),
        mouseEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, middleX, middleY),
        mouseEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, fitted.x, fitted.y),
        mouseEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, fitted.x - 1, fitted.y - 1),
        wheel(1),
        wheel(-2),
    };

    // In their order among the keys; releases, the middle button and the bands are none.
    std::vector<SDL_Event> events = mouse;
    // Placed straight after the left press, so a reader that kept keys and pointer events in
    // separate queues could get the order wrong.
    events.insert(events.begin() + 1, typed("c"));
    push(events);
    EXPECT_EQ(keyboard.readInput(), platform::Input(PointerEvent{.x = 320, .y = 240}));
    EXPECT_EQ(keyboard.readInput(), platform::Input(Key::character('c')));
    // The right press was at the picture's top left corner, pixel 0, 0, which matches the default
    // x and y.
    EXPECT_EQ(keyboard.readInput(),
              platform::Input(PointerEvent{.button = PointerEvent::Button::Right}));
    EXPECT_EQ(keyboard.readInput(),
              platform::Input(PointerEvent{.button = PointerEvent::Button::WheelUp}));
    // The wheel moved by -2 but gives one event: a second WheelDown would turn up in the next
    // read, where the press with Shift is expected.
    EXPECT_EQ(keyboard.readInput(),
              platform::Input(PointerEvent{.button = PointerEvent::Button::WheelDown}));
    // Shift as it was at the press, whatever SDL's state is by the time it is read.
    SDL_Event shiftUp = keyDown(SDLK_LSHIFT);
    shiftUp.type = SDL_KEYUP;
    // All four events are queued before the first read, so the two presses differ only by the
    // Shift events passing between them.
    push({keyDown(SDLK_LSHIFT, KMOD_LSHIFT),
          mouseEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, fitted.x, fitted.y), shiftUp,
          mouseEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, fitted.x, fitted.y)});
    EXPECT_EQ(keyboard.readInput(), platform::Input(PointerEvent{.shift = true}));
    EXPECT_EQ(keyboard.readInput(), platform::Input(PointerEvent{}));
    // The calls for keys pass over them.
    push(
        {mouseEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, middleX, middleY), typed("d"), wheel(1)});
    // The press ahead of "d" is dropped for good, not kept for a later readInput(). pollKey() then
    // drops the wheel turn too and finds no key.
    EXPECT_EQ(keyboard.readKey(), Key::character('d'));
    EXPECT_EQ(keyboard.pollKey(), std::nullopt);
    push({mouseEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, middleX, middleY), typed("e")});
    // Waiting discards the press in front of "e" but leaves the key, so even readInput(), which
    // does report pointer events, gets "e" next.
    keyboard.waitForKey();
    EXPECT_EQ(keyboard.readInput(), platform::Input(Key::character('e')));
}

}  // namespace
