// Which pictures the terminal answers that it shows, asked over a pseudo-terminal, with the
// keys typed meanwhile kept.
#include "platform/terminal/picture_query.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pseudo_terminal.h"

namespace {

using platform::terminal::KeyDecoder;
using platform::terminal::PictureMode;
using platform::terminal::TerminalAnswers;

// An empty result means that nothing was answered, which differs from Symbols, where the terminal
// did answer but offered no images.
TEST(PictureQuery, TheAnswersChooseTheMode) {
    struct Case {
        const char* what;
        TerminalAnswers answers;
        std::optional<PictureMode> mode;
    };
    // The first attribute is the terminal's class, so a 4 means sixel only in a later place. An OK
    // to the kitty query decides before the attributes are looked at.
    const Case cases[] = {
        {"no answer", {}, std::nullopt},
        {"kitty", {{{62, 22}}, "i=31;OK"}, PictureMode::Kitty},
        {"kitty refused, sixel", {{{62, 4}}, "i=31;EINVAL:bad"}, PictureMode::Sixel},
        {"xterm -ti vt340", {{{63, 1, 2, 4, 6, 9, 15, 22}}, {}}, PictureMode::Sixel},
        {"attributes without sixel", {{{62, 22}}, {}}, PictureMode::Symbols},
        {"class 4 is no sixel", {{{4, 6}}, {}}, PictureMode::Symbols},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::terminal::pictureModeFromAnswers(c.answers), c.mode) << c.what;
    }
}

class PictureQueryOnPty : public ::testing::Test {
  protected:
    // Checked here because a fatal assertion cannot be used in a constructor.
    void SetUp() override { ASSERT_NE(session, nullptr) << error; }

    terminal_test::PseudoTerminal pty;
    std::string error;
    // Must stay below `pty` and `error`, which its initialiser uses; it is also destroyed before
    // the pseudo-terminal closes.
    std::unique_ptr<platform::terminal::TerminalSession> session =
        platform::terminal::TerminalSession::open(pty.fd(), pty.fd(), error);
    KeyDecoder decoder;
};

TEST_F(PictureQueryOnPty, TheAnswerEndsTheWaitAndKeysTypedMeanwhileStay) {
    // Takes away what opening the session wrote.
    pty.output();
    // The reply is typed ahead, between two keys, so it is already waiting when the question is
    // asked. Its final 'c' belongs to the reply, and 'y' is the next key.
    pty.type("5\x1b[?63;1;4cy");
    EXPECT_EQ(platform::terminal::askPictureMode(*session, decoder), PictureMode::Sixel);
    EXPECT_NE(pty.output().find(platform::terminal::PICTURE_QUERY), std::string::npos);
    EXPECT_EQ(decoder.take(), platform::Key::character('5'));
    EXPECT_EQ(decoder.take(), platform::Key::character('y'));
    EXPECT_FALSE(decoder.take().has_value());
}

TEST_F(PictureQueryOnPty, ATerminalThatDoesNotAnswerLeavesTheChoiceToTheEnvironment) {
    // Nothing is typed, so the call has to give up waiting by itself.
    EXPECT_EQ(platform::terminal::askPictureMode(*session, decoder), std::nullopt);
    EXPECT_FALSE(decoder.take().has_value());
}

}  // namespace
