/*
 * Feeds bytes with made-up arrival times to a KeyDecoder and compares what comes out, spelled as a
 * line of names, with the text a table row expects. Most rows go through expectKeys(), decode()
 * and feed(): add every byte, step past the timeouts, then drain the queue. The later tests drain
 * by hand to check the terminal's answers, or use takeInput() to see mouse reports in their place
 * between keys. Time is just a number handed to add() and timeout(), so no test sleeps.
 */
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using platform::Key;
using platform::ScanCode;
using platform::terminal::KeyDecoder;

// Keys as a line of names, so that a failing row reads like the keys the operator pressed.
std::string describe(Key key) {
    // An extended key is told apart by its scan code and any other by its character code, so this
    // test has to come before either is read.
    if (key.isExtended()) {
        switch (static_cast<ScanCode>(key.scan)) {
            case ScanCode::F1:
                return "F1";
            case ScanCode::F2:
                return "F2";
            case ScanCode::F3:
                return "F3";
            case ScanCode::F4:
                return "F4";
            case ScanCode::F5:
                return "F5";
            case ScanCode::F6:
                return "F6";
            case ScanCode::F7:
                return "F7";
            case ScanCode::F8:
                return "F8";
            case ScanCode::F9:
                return "F9";
            case ScanCode::F10:
                return "F10";
            case ScanCode::F11:
                return "F11";
            case ScanCode::F12:
                return "F12";
            case ScanCode::Home:
                return "Home";
            case ScanCode::Up:
                return "Up";
            case ScanCode::PgUp:
                return "PgUp";
            case ScanCode::Left:
                return "Left";
            case ScanCode::Right:
                return "Right";
            case ScanCode::End:
                return "End";
            case ScanCode::Down:
                return "Down";
            case ScanCode::PgDn:
                return "PgDn";
            case ScanCode::Ins:
                return "Ins";
            case ScanCode::Del:
                return "Del";
        }
        // The switch has no default, so a scan code it does not list ends up here and is still
        // readable in a failing row: 15 would print as scan15.
        return "scan" + std::to_string(key.scan);
    }
    switch (key.code) {
        case platform::KEY_BACKSPACE:
            return "Backspace";
        case platform::KEY_TAB:
            return "Tab";
        case platform::KEY_ENTER:
            return "Enter";
        case platform::KEY_ESC:
            return "Esc";
        default:
            break;
    }
    // Space lies outside the range on purpose of the output: names are joined by spaces, so it
    // prints as x20 and "a Z" reads "a x20 Z".
    if (key.code > 0x20 && key.code < 0x7F) {
        return std::string(1, static_cast<char>(key.code));
    }
    // Control codes without a name and codes from 0x7F up appear as two upper-case hex digits, so
    // 0x1A reads x1A and 0x84 reads x84.
    char hex[8];
    std::snprintf(hex, sizeof hex, "x%02X", key.code);
    return hex;
}

// Bytes that arrive together at one moment. A std::string can hold a NUL, but only when it is
// built with an explicit length, as the NUL row does.
struct Chunk {
    std::string bytes;
    std::int64_t atMs;
};

// Feeds the chunks at their times, then lets every timeout pass.
void feed(KeyDecoder& decoder, const std::vector<Chunk>& chunks) {
    // No timeout() is called between chunks, so the decoder learns of a gap only from the time
    // given to the next add(). The row with Esc at 0 and "[A" at 40 depends on this.
    std::int64_t lastMs = 0;
    for (const Chunk& chunk : chunks) {
        for (char byte : chunk.bytes) {
            // Plain char may be signed; without the cast 0xD0 could arrive as a negative number
            // instead of 208.
            decoder.add(static_cast<unsigned char>(byte), chunk.atMs);
        }
        lastMs = chunk.atMs;
    }
    // A second past the last chunk settles whatever still waits, such as a lone Esc at the end of
    // the input, which would otherwise be missing from the names.
    decoder.timeout(lastMs + 1000);
}

// Each row gets a decoder of its own, so a sequence left unfinished by one row cannot change the
// next.
std::string decode(const std::vector<Chunk>& chunks) {
    KeyDecoder decoder;
    feed(decoder, chunks);
    std::string names;
    // The loop tests whether take() gave a key at all, not the key's value, and ends at the first
    // empty result.
    while (auto key = decoder.take()) {
        if (!names.empty()) {
            names += ' ';
        }
        names += describe(*key);
    }
    return names;
}

// One table row: a label printed on failure, the input, and the names expected, separated by
// single spaces. An empty string means that no key may come out.
struct Case {
    const char* what;
    std::vector<Chunk> chunks;
    const char* keys;
};

// EXPECT_EQ lets the remaining rows run after a failure, and the label tells which row it was.
void expectKeys(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(decode(c.chunks), c.keys) << c.what;
    }
}

// The same key arrives as ESC [ with a letter, ESC O with a letter, or ESC [ with a number and a
// tilde, depending on the terminal and its mode. A second parameter carries the modifiers and is
// ignored: ESC [1;5A is plain Up.
TEST(KeyDecoder, CursorAndEditingKeysInEveryForm) {
    expectKeys({
        {"arrows", {{"\x1b[A\x1b[B\x1b[C\x1b[D", 0}}, "Up Down Right Left"},
        {"arrows in application mode", {{"\x1bOA\x1bOB\x1bOC\x1bOD", 0}}, "Up Down Right Left"},
        {"home", {{"\x1b[1~\x1b[H\x1bOH\x1b[7~", 0}}, "Home Home Home Home"},
        {"end", {{"\x1b[4~\x1b[F\x1bOF\x1b[8~", 0}}, "End End End End"},
        {"pages, insert, delete", {{"\x1b[5~\x1b[6~\x1b[2~\x1b[3~", 0}}, "PgUp PgDn Ins Del"},
        {"with modifiers", {{"\x1b[1;5A\x1b[1;2H\x1b[5;5~\x1b[3;3~", 0}}, "Up Home PgUp Del"},
    });
}

// The numbers before the tilde have gaps: 15 is F5 but 17 is F6, and 21 is F10 but 23 is F11. The
// Linux console puts a second bracket before its letter, so ESC [[A is F1 where ESC [A is Up.
TEST(KeyDecoder, FunctionKeys) {
    expectKeys({
        {"F1-F4 as SS3", {{"\x1bOP\x1bOQ\x1bOR\x1bOS", 0}}, "F1 F2 F3 F4"},
        {"F1-F5 with numbers", {{"\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", 0}}, "F1 F2 F3 F4 F5"},
        {"F6-F12 skip 16 and 22",
         {{"\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~", 0}},
         "F6 F7 F8 F9 F10 F11 F12"},
        {"Linux console", {{"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", 0}}, "F1 F2 F3 F4 F5"},
        {"with modifiers", {{"\x1b[1;2P\x1b[15;5~\x1bO2Q", 0}}, "F1 F5 F2"},
    });
}

// Characters arrive as UTF-8 and leave as code page 866 codes: D0 94 comes out as 0x84. One
// without a code there yields nothing, not a substitute. Overlong forms must yield nothing either:
// C1 81 would decode to 0x41, the letter A, and E0 80 9B to 0x1B, an Esc nobody pressed.
TEST(KeyDecoder, CharactersAndControlKeys) {
    // Where a hex escape is followed by a letter that is also a hex digit, the literal is split in
    // two; in one piece, \xD0a would be read as a single escape.
    expectKeys({
        {"printable ASCII", {{"a Z~{", 0}}, "a x20 Z ~ {"},
        {"Enter as CR or LF", {{"\r\n", 0}}, "Enter Enter"},
        {"Backspace as DEL or BS", {{"\x7f\x08", 0}}, "Backspace Backspace"},
        {"Tab", {{"\t", 0}}, "Tab"},
        {"Ctrl letters pass", {{"\x01\x1a", 0}}, "x01 x1A"},
        {"NUL would look like an extended key", {{std::string("a\0b", 3), 0}}, "a b"},
        {"Cyrillic in UTF-8", {{"Дж ёЁ р", 0}}, "x84 xA6 x20 xF1 xF0 x20 xE0"},
        {"other code page 866 characters", {{"║№¤", 0}}, "xBA xFC xFD"},
        {"characters outside the code page", {{"a€😀b", 0}}, "a b"},
        {"a character cut short",
         {{"\xD0"
           "a",
           0}},
         "a"},
        {"a character cut by Esc", {{"\xD0\x1b[AД", 0}}, "Up x84"},
        {"stray and invalid bytes", {{"\x80\xBF\xFF\xF8x", 0}}, "x"},
        {"overlong ASCII", {{"\xC1\x81\xE0\x80\x9B", 0}}, ""},
    });
}

// The character after each sequence shows where the decoder stopped: ESC [99~x must give x alone,
// neither "9 9 ~ x" nor nothing. Enter in the middle of a sequence abandons it and still counts as
// a key.
TEST(KeyDecoder, UnknownSequencesAreDroppedWhole) {
    expectKeys({
        {"unknown number", {{"\x1b[99~x", 0}}, "x"},
        {"paste bracket", {{"\x1b[200~y", 0}}, "y"},
        {"private reply", {{"\x1b[?1;2cz", 0}}, "z"},
        {"back tab", {{"\x1b[Zx", 0}}, "x"},
        {"intermediate byte", {{"\x1b[1 qx", 0}}, "x"},
        {"unknown SS3", {{"\x1bOxy", 0}}, "y"},
        {"unknown Linux key", {{"\x1b[[Zx", 0}}, "x"},
        {"cursor report", {{"\x1b[12;40Rx", 0}}, "x"},
        {"too many parameters",
         {{"\x1b[1;2;3;4;5;6;7;8;9;10;11;12A"
           "x",
           0}},
         "x"},
        {"a sequence cut by Enter", {{"\x1b[1\r", 0}}, "Enter"},
    });
}

// The two gaps bracket the Esc timeout: after 30 ms "[A" still completes an arrow, after 40 ms it
// is three separate keys. Half a UTF-8 character is not held to that limit; its second byte still
// joins after 500 ms.
TEST(KeyDecoder, LoneEscIsToldApartByTime) {
    expectKeys({
        {"Esc alone", {{"\x1b", 0}}, "Esc"},
        {"Esc and [A soon after", {{"\x1b", 0}, {"[A", 30}}, "Up"},
        {"Esc and [A later", {{"\x1b", 0}, {"[A", 40}}, "Esc [ A"},
        {"Esc twice", {{"\x1b\x1b", 0}}, "Esc Esc"},
        {"Esc, then an arrow", {{"\x1b\x1b[B", 0}}, "Esc Down"},
        {"Esc and a letter at once", {{"\x1bm", 0}}, "Esc m"},
        {"a sequence split over reads",
         {{"\x1b", 0}, {"[", 5}, {"1;", 10}, {"5", 15}, {"D", 20}},
         "Left"},
        {"a character split over reads", {{"\xD0", 0}, {"\x94", 500}}, "x84"},
    });
}

// Drives the decoder directly, because feed() always steps far past the timeout and would hide its
// exact edge. The limit is inclusive: one millisecond earlier nothing comes out, at the deadline
// itself Esc does.
TEST(KeyDecoder, EscWaitsForItsTimeout) {
    KeyDecoder decoder;
    decoder.add(platform::KEY_ESC, 100);
    EXPECT_EQ(decoder.deadlineMs(), 100 + KeyDecoder::ESC_TIMEOUT_MS);
    decoder.timeout(100 + KeyDecoder::ESC_TIMEOUT_MS - 1);
    EXPECT_FALSE(decoder.take().has_value());
    decoder.timeout(100 + KeyDecoder::ESC_TIMEOUT_MS);
    EXPECT_EQ(decoder.take(), Key::character(platform::KEY_ESC));
    // Once Esc is released there must be no deadline left, or a caller that sleeps until the
    // deadline would keep waking for nothing.
    EXPECT_FALSE(decoder.deadlineMs().has_value());
}

}  // namespace

namespace {

using platform::terminal::TerminalAnswers;

TEST(KeyDecoder, TheTerminalsAnswersAreTakenApartAndNeverKeys) {
    // Empty braces in the last two fields mean that no answer may be recorded, which differs from
    // an answer with an empty list or text.
    struct AnswerCase {
        const char* what;
        std::vector<Chunk> chunks;
        const char* keys;
        std::optional<std::vector<int>> attributes;
        std::optional<std::string> kitty;
    };
    // In the last row an Esc not followed by a backslash still closes the answer: the text x is
    // kept, and A comes out as a key without an Esc before it.
    const AnswerCase cases[] = {
        {"device attributes among keys", {{"a\x1b[?62;4;22cb", 0}}, "a b", {{62, 4, 22}}, {}},
        {"kitty, then the attributes",
         {{"\x1b_Gi=31;OK\x1b\\\x1b[?64;1;2;4;6c", 0}},
         "",
         {{64, 1, 2, 4, 6}},
         "i=31;OK"},
        {"kitty ended by BEL", {{"\x1b_Gi=31;ENOENT\ax", 0}}, "x", {}, "i=31;ENOENT"},
        {"an answer cut into pieces",
         {{"\x1b_Gi=3", 0}, {"1;OK\x1b", 5}, {"\\q", 9}},
         "q",
         {},
         "i=31;OK"},
        {"an answer never ended is dropped", {{"\x1b_Gi=31", 0}, {"z", 2000}}, "z", {}, {}},
        {"Esc and a key after an answer",
         {{"\x1b_Gx\x1b"
           "A",
           0}},
         "A",
         {},
         "x"},
    };
    for (const AnswerCase& c : cases) {
        KeyDecoder decoder;
        std::int64_t lastMs = 0;
        for (const Chunk& chunk : c.chunks) {
            // Unlike feed(), this lets time pass before each chunk. Pieces at 0, 5 and 9 ms still
            // make one answer, while an answer left open for 2000 ms is dropped and the z after it
            // is an ordinary key.
            decoder.timeout(chunk.atMs);
            for (char byte : chunk.bytes) {
                decoder.add(static_cast<unsigned char>(byte), chunk.atMs);
            }
            lastMs = chunk.atMs;
        }
        decoder.timeout(lastMs + 10);
        std::string names;
        while (auto key = decoder.take()) {
            names += (names.empty() ? "" : " ") + describe(*key);
        }
        EXPECT_EQ(names, c.keys) << c.what;
        EXPECT_EQ(decoder.answers().deviceAttributes, c.attributes) << c.what;
        EXPECT_EQ(decoder.answers().kittyGraphics, c.kitty) << c.what;
    }
}

// Keys and mouse reports in their order, a report as "Left@row,column" ("+Shift" with Shift).
std::string decodeInputs(const std::vector<Chunk>& chunks) {
    // takeInput() hands out keys and mouse reports from one sequence, which is what makes their
    // relative order visible here.
    KeyDecoder decoder;
    feed(decoder, chunks);
    std::string names;
    while (auto input = decoder.takeInput()) {
        if (!names.empty()) {
            names += ' ';
        }
        if (const Key* key = std::get_if<Key>(&*input)) {
            names += describe(*key);
            continue;
        }
        const auto& report = std::get<platform::terminal::MouseReport>(*input);
        // Indexed by the button's enumerator value, so the names must stay in the enumeration's
        // order, and a new button needs a name here or the lookup runs past the array.
        static constexpr const char* BUTTONS[] = {"Left", "Right", "WheelUp", "WheelDown"};
        // The row is printed first although the bytes carry the column first: ESC [<0;12;5M
        // becomes Left@5,12.
        names += std::string(BUTTONS[static_cast<int>(report.button)]) +
                 (report.shift ? "+Shift" : "") + "@" + std::to_string(report.row) + "," +
                 std::to_string(report.column);
    }
    return names;
}

// The first number of a report holds the button and flags: 4 adds Shift, 32 marks a move, 64 and
// 65 are the wheel. A final M is a press and m a release. In the older form each value is one byte
// with 32 added, so space, 0x2C and 0x25 mean button 0, column 12, row 5.
TEST(KeyDecoder, MouseReportsComeBetweenTheKeysInTheirOrderAndNeverBecomeKeys) {
    const Case cases[] = {
        {"left press among keys", {{"a\x1b[<0;12;5Mb", 0}}, "a Left@5,12 b"},
        {"the release is no report", {{"\x1b[<0;12;5M\x1b[<0;12;5m", 0}}, "Left@5,12"},
        {"right, shifted left, wheel",
         {{"\x1b[<2;1;1M\x1b[<4;80;25M\x1b[<64;3;4M\x1b[<65;3;4M", 0}},
         "Right@1,1 Left+Shift@25,80 WheelUp@4,3 WheelDown@4,3"},
        {"moves, the middle button and sideways wheels are none",
         {{"\x1b[<32;5;5M\x1b[<1;5;5M\x1b[<66;5;5M\x1b[<128;5;5Mx", 0}},
         "x"},
        {"a wide terminal's large cells", {{"\x1b[<0;1000;300M", 0}}, "Left@300,1000"},
        {"cut across reads", {{"\x1b[<", 0}, {"0;7", 1}, {";9M", 2}, {"q", 3}}, "Left@9,7 q"},
        {"a report next to a cursor key", {{"\x1b[A\x1b[<0;2;3M\x1b[B", 0}}, "Up Left@3,2 Down"},
        {"a report cut by an Esc leaves the next sequence whole",
         {{"\x1b[<0;2\x1b[C", 0}},
         "Right"},
        {"a report broken by Enter", {{"\x1b[<0;2;", 0}, {"\r", 5}}, "Enter"},
        {"a report with too few numbers", {{"\x1b[<0;2Mk", 0}}, "k"},
        {"the older form of a terminal without SGR reports",
         {{"\x1b[M \x2c\x25k", 0}},
         "Left@5,12 k"},
        {"the older form cut short is typed after its timeout",
         {{"\x1b[M", 0}, {"ab", 100}},
         "a b"},
        {"the older form broken by Enter", {{"\x1b[M \r", 0}}, "Enter"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeInputs(c.chunks), c.keys) << c.what;
    }
}

// take() discards the reports it passes, both before the key and after it; nothing is left for
// takeInput() afterwards. Code that wants the mouse therefore has to drain with takeInput() alone.
TEST(KeyDecoder, TakingKeysPassesOverTheMouseReports) {
    KeyDecoder decoder;
    // The string_view stops before the literal's closing NUL, which a loop over the bare array
    // would feed to the decoder as well.
    for (char byte : std::string_view("\x1b[<0;1;1Ma\x1b[<2;1;1M")) {
        decoder.add(static_cast<unsigned char>(byte), 0);
    }
    EXPECT_EQ(decoder.take(), Key::character('a'));
    EXPECT_EQ(decoder.take(), std::nullopt);
    EXPECT_EQ(decoder.takeInput(), std::nullopt);
}

}  // namespace
