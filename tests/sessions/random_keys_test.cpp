// Random keys, weighted toward what the screens take, through the whole program: it must
// neither crash nor leave the screen in a state a front end cannot show.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/headless_session.h"

namespace {

std::string randomScript(std::uint32_t seed, int keys) {
    static const char* const NAMED[] = {"{Enter}", "{Esc}",   "{Backspace}", "{Up}",   "{Down}",
                                        "{Left}",  "{Right}", "{PgUp}",      "{PgDn}", "{F1}",
                                        "{Home}",  "{Del}",   "{Tab}"};
    static const std::string TYPED = "FZSEDC?QMNYfzsedcqmny0123456789.-+eE ,\"\\/*Яжё║";
    std::mt19937 random(seed);
    std::string script;
    for (int i = 0; i < keys; ++i) {
        switch (random() % 4) {
            case 0:
                script += NAMED[random() % std::size(NAMED)];
                break;
            case 1:
                script += static_cast<char>(0x01 + random() % 0x1F);  // control characters
                if (script.back() == '\n' || script.back() == '\r' || script.back() == '{') {
                    script.pop_back();
                }
                break;
            default: {
                // One character of TYPED, which holds multi-byte UTF-8 at its end.
                std::size_t at = random() % TYPED.size();
                while (at > 0 && (static_cast<unsigned char>(TYPED[at]) & 0xC0) == 0x80) {
                    --at;
                }
                std::size_t length = 1;
                while (at + length < TYPED.size() &&
                       (static_cast<unsigned char>(TYPED[at + length]) & 0xC0) == 0x80) {
                    ++length;
                }
                script += TYPED.substr(at, length);
            }
        }
    }
    return script;
}

TEST(RandomKeys, TheProgramTakesAnyKeySequence) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        testing_support::HeadlessSession session(randomScript(seed, 3000));
        session.runProgram();  // ends by quitting or when the keys run out
        EXPECT_GE(session.screen.cursorRow(), 1) << seed;
        EXPECT_LE(session.screen.cursorRow(), 25) << seed;
        EXPECT_GE(session.screen.cursorColumn(), 1) << seed;
        EXPECT_LE(session.screen.cursorColumn(), 80) << seed;
    }
}

}  // namespace
