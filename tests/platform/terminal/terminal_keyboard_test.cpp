/*
 * Runs the keyboard and the presenter on a real pseudo-terminal: the tests type raw bytes on its
 * master side, read keys and pointer events from the keyboard, and feed what was drawn to an
 * emulated terminal. Reading a key also brings the screen up to date, so some tests never call
 * present() themselves. A change of size takes two steps in a fixed order, first the new size on
 * the pseudo-terminal and then SIGWINCH, before the next present() or read.
 */
#include "platform/terminal/terminal_keyboard.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <csignal>
#include <memory>
#include <string>

#include "platform/cp866_literal.h"
#include "platform/terminal/terminal_presenter.h"
#include "platform/terminal/terminal_session.h"
#include "pseudo_terminal.h"
#include "terminal_expectations.h"
#include "vterm_terminal.h"

namespace {

using platform::DosColour;
using platform::Key;
using platform::ScanCode;
using platform::terminal::ColourMode;
using platform::terminal::PictureMode;
using platform::terminal::TerminalKeyboard;
using platform::terminal::TerminalPresenter;
using platform::terminal::TerminalSession;
using terminal_test::PseudoTerminal;
using terminal_test::VtermTerminal;

// The keyboard and the presenter on a session that holds a pseudo-terminal.
class TerminalOnPty : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(session, nullptr) << error; }

    // The order of these members matters: the session opens on the pseudo-terminal and is given
    // the error string, and the presenter and keyboard are built on the session. They are
    // destroyed in reverse, so the pseudo-terminal outlives the session.
    PseudoTerminal pty;
    std::string error;
    std::unique_ptr<TerminalSession> session = TerminalSession::open(pty.fd(), pty.fd(), error);
    platform::TextScreen screen;
    platform::GraphicsScreen graphics{screen};
    TerminalPresenter presenter{*session, screen, graphics, ColourMode::TrueColour,
                                PictureMode::Symbols};
    TerminalKeyboard keyboard{*session, presenter};
};

TEST_F(TerminalOnPty, ShowsTheScreenBeforeWaitingAndDecodesTheKeys) {
    screen.print("Specimen: ");
    pty.type("\x1b[AЖ5\r");
    // The bytes were typed beforehand, so these reads find their input waiting. The two UTF-8
    // bytes of the Cyrillic letter must come out as one CP866 character.
    EXPECT_EQ(keyboard.readKey(), Key::extended(ScanCode::Up));
    EXPECT_EQ(keyboard.readKey(), Key::character("Ж"_cp866[0]));
    EXPECT_EQ(keyboard.readKey(), Key::character('5'));
    EXPECT_EQ(keyboard.readKey(), Key::character(platform::KEY_ENTER));

    VtermTerminal terminal;
    terminal.feed(pty.output());
    // Nothing here called present(), so this text was drawn by readKey(). rowText() drops the
    // blank after the colon, but the cursor in column 11 shows that ten characters were printed.
    EXPECT_EQ(terminal.rowText(1), "Specimen:");
    EXPECT_EQ(terminal.cursorColumn(), 11);
}

TEST_F(TerminalOnPty, LoneEscArrivesAfterItsTimeout) {
    // ESC also begins sequences like the PgDn one below, so a lone one can be told apart only by
    // nothing following it in time. PgDn is typed after Esc has been read, or the two would arrive
    // together.
    pty.type("\x1b");
    EXPECT_EQ(keyboard.readKey(), Key::character(platform::KEY_ESC));
    pty.type("\x1b[6~");
    EXPECT_EQ(keyboard.readKey(), Key::extended(ScanCode::PgDn));
}

TEST_F(TerminalOnPty, WaitLeavesTheKeyAndPollTakesOnlyWhatIsThere) {
    EXPECT_FALSE(keyboard.pollKey().has_value());
    pty.type("qw");
    // Waiting twice shows that the first wait did not take the key: the q must still come out of
    // pollKey() afterwards.
    keyboard.waitForKey();
    keyboard.waitForKey();
    EXPECT_EQ(keyboard.pollKey(), Key::character('q'));
    EXPECT_EQ(keyboard.readKey(), Key::character('w'));
    EXPECT_FALSE(keyboard.pollKey().has_value());
}

TEST_F(TerminalOnPty, MouseReportsArePointerEventsOnThePictureAndKeysPassOverThem) {
    using platform::PointerEvent;
    graphics.enterGraphicsMode();
    // 80 x 25 symbols: the cell at row 13, column 41 shows the pixels around 324, 240.
    pty.type("\x1b[<0;41;13Ma\x1b[<6;1;1M\x1b[<64;200;200Mb\x1b[<2;41;13M");
    // A report names a cell, and the event carries the cell's centre in pixels: x is 40 * 8 + 4 =
    // 324, and with rows of 480 / 25 = 19.2 pixels y is 12.5 * 19.2 = 240. The reach is half a
    // cell, with 9.6 rounded up to 10.
    EXPECT_EQ(keyboard.readInput(),
              platform::Input(PointerEvent{.x = 324, .y = 240, .reachX = 4, .reachY = 10}));
    EXPECT_EQ(keyboard.readInput(), platform::Input(Key::character('a')));
    // Button code 6 is the right button (2) with Shift (4). The centre of the first row is at 9.6,
    // which is cut to 9.
    EXPECT_EQ(keyboard.readInput(),
              platform::Input(PointerEvent{.button = PointerEvent::Button::Right,
                                           .x = 4,
                                           .y = 9,
                                           .reachX = 4,
                                           .reachY = 10,
                                           .shift = true}));
    // The wheel beside the picture counts, a click there would not.
    EXPECT_EQ(keyboard.readInput(),
              platform::Input(PointerEvent{.button = PointerEvent::Button::WheelUp}));
    EXPECT_EQ(keyboard.readKey(), Key::character('b'));
    // The right click typed after the b is still unread, so readKey() has to pass over it to reach
    // the c.
    pty.type("c");
    EXPECT_EQ(keyboard.readKey(), Key::character('c'));
}

// In symbols the characters take cells of their own, a word's letters side by side, not where
// their pixels would be: wider than 80 columns the step line's later labels lie left of their
// pixels, and in 25 rows its row lies above them. A click on a label's character points at
// its cell of the text, and one just past the last word at no character.
TEST_F(TerminalOnPty, ClicksOnTheTextOfSymbolsPointAtItsCellsOfTheText) {
    using platform::PointerEvent;
    const std::string stepLine = "NRM  100 150 200 250 300 350 400 450 500 530 560 580";
    // find() counts from 0 and text columns from 1, so index 49 becomes column 50.
    const int lastLabel = static_cast<int>(stepLine.find("580")) + 1;  // its text column
    graphics.enterGraphicsMode();
    graphics.text().locate(27, 1);
    graphics.text().print("12A");
    graphics.text().locate(28, 1);
    graphics.text().print(stepLine);
    // Turns pixels back into text cells of 8 x 16, counted from 1. A key gives false, which the
    // check past the last label relies on when that click yields no event.
    const auto onText = [&](const platform::Input& input) {
        const auto* pointer = std::get_if<PointerEvent>(&input);
        return pointer != nullptr &&
               graphics.text().cellAt(pointer->y / 16 + 1, pointer->x / 8 + 1).character != ' ';
    };
    struct Size {
        int columns;
        int rows;
    };
    for (const Size size : {Size{100, 40}, Size{80, 25}}) {
        SCOPED_TRACE(std::to_string(size.columns) + " x " + std::to_string(size.rows));
        pty.resize(size.columns, size.rows);
        // raise() returns after the signal's handler has run, so the present() below already works
        // with the new size.
        std::raise(SIGWINCH);
        presenter.present();
        VtermTerminal terminal(size.rows, size.columns);
        terminal.feed(pty.output());
        int row = 1;
        while (row < size.rows && terminal.rowText(row).find("NRM") != 0) {
            ++row;
        }
        const std::size_t shown = terminal.rowText(row).find("580");
        ASSERT_NE(shown, std::string::npos) << "the step line is shown";
        // One is added to count columns from 1 and one more to step from the 5 to the 8.
        const int column = static_cast<int>(shown) + 2;  // the 8 of 580
        const auto click = [&](int at) {
            return "\x1b[<0;" + std::to_string(at) + ";" + std::to_string(row) + "M";
        };
        // The letter after each click marks where its input ends. The second click falls two cells
        // past the final 0.
        pty.type(click(column) + "a" + click(column + 3) + "b");
        // The 8 stands in text column 51 with 50 columns before it, so x is 50 * 8 + 4 = 404; y is
        // 27 * 16 + 8 = 440. Both sizes must give this same point, wherever the terminal shows the
        // label.
        EXPECT_EQ(keyboard.readInput(),
                  platform::Input(PointerEvent{.x = lastLabel * 8 + 4, .y = 27 * 16 + 8}));
        EXPECT_EQ(keyboard.readInput(), platform::Input(Key::character('a')));
        platform::Input past = keyboard.readInput();
        EXPECT_FALSE(onText(past)) << "past the last label";
        // The click may land on bare picture and give an event, or give none at all. An event is
        // taken out here so that the b comes next in both cases.
        if (std::holds_alternative<PointerEvent>(past)) {
            past = keyboard.readInput();
        }
        EXPECT_EQ(past, platform::Input(Key::character('b')));
    }
}

TEST_F(TerminalOnPty, SmallTerminalIsAskedToGrowAndTheScreenComesBack) {
    screen.setColour(DosColour::Yellow);
    screen.print("Zijderveld");
    presenter.present();
    // Takes away the drawing at full size, so that the next output begins with the request to
    // enlarge.
    pty.output();

    pty.resize(60, 20);
    std::raise(SIGWINCH);
    presenter.present();
    VtermTerminal small(20, 60);
    small.feed(pty.output("enlarge"));
    // words() joins the rows with single blanks, so the message is found even where it wraps.
    EXPECT_NE(small.words().find("this one is 60 x 20. Please enlarge it."), std::string::npos)
        << small.words();

    pty.resize(100, 30);
    std::raise(SIGWINCH);
    presenter.present();
    VtermTerminal terminal(30, 100);  // showing the request until now
    terminal.feed(pty.output());
    // The new emulator started blank, so this holds only if the whole screen was sent again and
    // not just a difference.
    terminal_test::expectShows(terminal, screen, ColourMode::TrueColour);
}

TEST_F(TerminalOnPty, KeysTypedWhileTheScreenCannotBeSeenAreDroppedWithTheBell) {
    pty.resize(60, 20);
    std::raise(SIGWINCH);
    pty.type("1\r");
    // pollKey() does not wait, so without this it could find nothing merely because the bytes had
    // not arrived yet. The poll leaves them unread.
    pollfd typed{pty.fd(), POLLIN, 0};
    ASSERT_EQ(::poll(&typed, 1, 5000), 1);
    EXPECT_FALSE(keyboard.pollKey().has_value());
    EXPECT_NE(pty.output("\a").find('\a'), std::string::npos);

    pty.resize(80, 25);
    std::raise(SIGWINCH);
    // Getting the 2 first shows that the earlier 1 and Enter were dropped and not kept for later.
    pty.type("2");
    EXPECT_EQ(keyboard.readKey(), Key::character('2'));
}

}  // namespace
