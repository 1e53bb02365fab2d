/*
 * Checks that the terminal gets its modes and screen back however the program that took it ends,
 * and while it is stopped. Each case forks a child that opens a session on a pseudo-terminal,
 * writes a marker and then ends or stops; the parent waits for that and inspects the modes and the
 * bytes left behind. The parent keeps both sides of the pseudo-terminal open, so they can still be
 * read once the child is gone. It reads nothing while it waits, so a child must write little
 * enough for the terminal's buffer or it would block.
 */
#include "platform/terminal/terminal_restore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/terminal/terminal_session.h"
#include "pseudo_terminal.h"

namespace {

using platform::terminal::GIVE_BACK_SCREEN;
using platform::terminal::TAKE_SCREEN;
using platform::terminal::TerminalSession;
using terminal_test::PseudoTerminal;

// Local modes of an ordinary shell terminal. Tests mask with these bits because others may be set
// as well.
constexpr unsigned COOKED = ECHO | ICANON | ISIG;

enum class Ending { Return, Exit, Signal };

// In a child process: takes the terminal, draws (with the mouse reported when `mouse`), and
// ends as told.
pid_t runChild(const PseudoTerminal& pty, Ending ending, int signalNumber, bool mouse = false) {
    // The parent returns at once with the child's pid. The child never returns from this function,
    // or it would go on to run the rest of the tests a second time.
    pid_t child = fork();
    if (child != 0) {
        return child;
    }
    rlimit noCoreFiles{0, 0};
    // Several of the signals tested, SIGSEGV and SIGQUIT among them, dump core by default.
    setrlimit(RLIMIT_CORE, &noCoreFiles);
    // This has to come before open(), which leaves ignored signals ignored. With such a signal the
    // child would live on in the loop below and the parent's waitpid() would not return.
    if (ending == Ending::Signal) {
        std::signal(signalNumber, SIG_DFL);  // whatever the test runner was started with
    }
    std::string error;
    auto session = TerminalSession::open(pty.fd(), pty.fd(), error);
    if (!session) {
        _exit(100);
    }
    session->write("drawn");
    // Comes after the marker, so that afterDrawing() keeps the mouse sequence.
    if (mouse) {
        platform::terminal::reportMouse(true);
    }
    switch (ending) {
        case Ending::Return:
            // _exit() runs no destructors, so the session is ended by hand to stand for a normal
            // return.
            session.reset();
            _exit(0);
        case Ending::Exit:
            // std::exit() does not destroy local objects such as the session, so here the terminal
            // has to be given back by something that runs at exit.
            std::exit(0);
        case Ending::Signal:
            std::raise(signalNumber);
            for (;;) {
                // pause() returns after any signal that was handled, so it needs the loop to keep
                // the child alive.
                pause();  // Ctrl-Z comes back here and waits to be ended
            }
    }
    _exit(101);
}

// Cuts off what was sent before the marker. Without a marker the result is empty, so a search for
// a sequence in it fails too.
std::string afterDrawing(const std::string& output) {
    std::size_t drawn = output.find("drawn");
    return drawn == std::string::npos ? "" : output.substr(drawn);
}

TEST(TerminalRestore, EveryWayOutGivesTheTerminalBack) {
    struct Case {
        const char* what;
        Ending ending;
        int signal;
    };
    const Case cases[] = {
        {"return", Ending::Return, 0},        {"std::exit", Ending::Exit, 0},
        {"Ctrl-C", Ending::Signal, SIGINT},   {"SIGTERM", Ending::Signal, SIGTERM},
        {"SIGHUP", Ending::Signal, SIGHUP},   {"SIGQUIT", Ending::Signal, SIGQUIT},
        {"SIGSEGV", Ending::Signal, SIGSEGV}, {"SIGABRT", Ending::Signal, SIGABRT},
        {"SIGBUS", Ending::Signal, SIGBUS},   {"SIGFPE", Ending::Signal, SIGFPE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new terminal for each case, so that modes left wrong by one child cannot affect the
        // next.
        PseudoTerminal pty;
        ASSERT_EQ(pty.localModes() & COOKED, COOKED);
        pid_t child = runChild(pty, c.ending, c.signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        if (c.ending == Ending::Signal) {
            // Ended by the signal itself, as the shell expects.
            ASSERT_TRUE(WIFSIGNALED(status)) << status;
            EXPECT_EQ(WTERMSIG(status), c.signal);
        } else {
            ASSERT_TRUE(WIFEXITED(status)) << status;
        }
        EXPECT_EQ(pty.localModes() & COOKED, COOKED);
        std::string output = pty.output(GIVE_BACK_SCREEN);
        EXPECT_NE(output.find(TAKE_SCREEN), std::string::npos);
        EXPECT_NE(afterDrawing(output).find(GIVE_BACK_SCREEN), std::string::npos);
    }
}

TEST(TerminalRestore, CtrlZGivesTheTerminalBackUntilTheProgramContinues) {
    PseudoTerminal pty;
    pid_t child = runChild(pty, Ending::Signal, SIGTSTP);
    int status = 0;
    // WUNTRACED makes waitpid() return when the child stops; without it the call would wait for an
    // end that does not come.
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status)) << status;
    EXPECT_EQ(pty.localModes() & COOKED, COOKED);
    EXPECT_NE(afterDrawing(pty.output(GIVE_BACK_SCREEN)).find(GIVE_BACK_SCREEN), std::string::npos);

    kill(child, SIGCONT);
    // The child resumes in its own time, so its modes are looked at only after TAKE_SCREEN has
    // been seen.
    EXPECT_NE(pty.output(TAKE_SCREEN).find(TAKE_SCREEN), std::string::npos);
    EXPECT_EQ(pty.localModes() & (ECHO | ICANON), 0u);
    // ISIG stays on so that Ctrl-C and Ctrl-Z typed at the terminal still become signals.
    EXPECT_NE(pty.localModes() & ISIG, 0u);

    kill(child, SIGTERM);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(pty.localModes() & COOKED, COOKED);
}

TEST(TerminalRestore, TheMouseReportsStopOnEveryWayOutAndComeBackAfterCtrlZ) {
    using platform::terminal::REPORT_MOUSE;
    using platform::terminal::STOP_MOUSE;
    struct Case {
        const char* what;
        Ending ending;
        int signal;
    };
    const Case cases[] = {
        {"return", Ending::Return, 0},
        {"std::exit", Ending::Exit, 0},
        {"Ctrl-C", Ending::Signal, SIGINT},
        {"SIGSEGV", Ending::Signal, SIGSEGV},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PseudoTerminal pty;
        pid_t child = runChild(pty, c.ending, c.signal, true);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::string output = afterDrawing(pty.output(GIVE_BACK_SCREEN));
        const std::size_t reported = output.find(REPORT_MOUSE);
        const std::size_t stopped = output.find(STOP_MOUSE);
        ASSERT_NE(reported, std::string::npos);
        ASSERT_NE(stopped, std::string::npos);
        // The reports must stop after they were started and before the screen is given back, or
        // mouse movements would reach the shell as typed text.
        EXPECT_LT(reported, stopped);
        EXPECT_LT(stopped, output.find(GIVE_BACK_SCREEN));
    }

    PseudoTerminal pty;
    pid_t child = runChild(pty, Ending::Signal, SIGTSTP, true);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    // This read also uses up the first REPORT_MOUSE, so the one awaited after SIGCONT must have
    // been sent anew.
    EXPECT_NE(afterDrawing(pty.output(GIVE_BACK_SCREEN)).find(STOP_MOUSE), std::string::npos);
    kill(child, SIGCONT);
    const std::string taken = pty.output(REPORT_MOUSE);
    EXPECT_LT(taken.find(TAKE_SCREEN), taken.find(REPORT_MOUSE));
    kill(child, SIGTERM);
    ASSERT_EQ(waitpid(child, &status, 0), child);
}

TEST(TerminalRestore, SignalsIgnoredAtTheStartStayIgnored) {
    PseudoTerminal pty;
    // Forks by itself because runChild() sets the signal back to its default action, which would
    // undo the SIG_IGN this test is about.
    pid_t child = fork();
    if (child == 0) {
        std::signal(SIGINT, SIG_IGN);  // as nohup and background jobs start
        std::string error;
        auto session = TerminalSession::open(pty.fd(), pty.fd(), error);
        std::raise(SIGINT);
        // Reached only if SIGINT did not end the child. 7 says that it survived with a session,
        // 100 that no session could be opened.
        _exit(session ? 7 : 100);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 7);
}

}  // namespace
