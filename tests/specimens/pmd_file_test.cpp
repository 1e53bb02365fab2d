// PMD files on disk: created, appended to and rewritten byte for byte, read back the same, bad
// files refused with a message, and failed or interrupted writes that leave the old file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/cp866.h"
#include "platform/cp866_literal.h"
#include "specimens/pmd_file.h"
#include "specimens/pmd_layout.h"
#include "specimens/specimen_list.h"
#include "support/headless_session.h"

namespace {

using platform::FileError;
using specimens::MeasurementLine;
using testing_support::HeadlessSession;

// The session's clock: 22 December 2026, 09:30.
constexpr std::string_view TITLES =
    "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n";

// Two values lie at a rounding edge: as floats, 123.45 is a little less than that and is written
// 123.4, while -12.35 is a little further from zero and is written -12.4.
const MeasurementLine T650{"T650",  1.234e-5f, -2.5e-6f, 9.87e-7f, 1.27e-2f, 123.45f,
                           -12.35f, 351.2f,    48.7f,    4.2f,     "comment"};
constexpr std::string_view T650_LINE =
    "T650  1.23E-05 -2.50E-06  9.87E-07  1.27E-02 123.4 -12.4 351.2  48.7  4.2 comment\r\n";
const MeasurementLine NRM{"NRM", 2.0e-5f, 0, -1.0e-5f, 2.5f, 0, -26.6f, 10, -30, 0, ""};
constexpr std::string_view NRM_LINE =
    "NRM   2.00E-05  0.00E+00 -1.00E-05  2.50E+00   0.0 -26.6  10.0 -30.0  0.0 \r\n";

// Specimen 1A is held in memory with its header set; a test adds lines and compares the bytes on
// drive C with ready-made text. The clock stands still, so the date and time in those bytes are
// fixed.
class PmdFileTest : public ::testing::Test {
  protected:
    PmdFileTest() {
        state.workDrive = "C:";
        state.workPath = "\\DATA\\";
        // Puts a file into DATA so that the directory is there; a write into a directory that does
        // not exist is refused, as a later test shows with \NOWHERE\.
        session.driveC.put("DATA/.keep", "");
        state.specimen.header = {"1A", std::string("Проба 1997"_cp866), 39, -59, 0, 0, 11.0e-6f};
    }
    std::string file(std::string_view name) const {
        return session.driveC.bytes("DATA/" + std::string(name));
    }
    void put(std::string_view name, std::string_view bytes) const {
        session.driveC.put("DATA/" + std::string(name), bytes);
    }

    // Must stay declared before platform, which is a reference into it and is bound in declaration
    // order.
    HeadlessSession session{""};
    platform::Platform& platform = session.platform;
    shell::ProgramState state;
};

// The first three lines of 1A.pmd as the fixture's header gives them: remark, values, column
// titles. The volume 11.0e-6 is written as 11.0 before E-6m3, and the month comes before the day.
const std::string HEADER_1A =
    std::string("Проба 1997\r\n"_cp866) +
    "1A        a= 39.0   b= -59.0  s=  0.0   d=  0.0   v=11.0E-6m3  12-22-2026 09:30\r\n" +
    std::string(TITLES);

TEST_F(PmdFileTest, NameIsDrivePathNumberAndExtension) {
    state.workPath = "\\DATA\\";
    EXPECT_EQ(specimens::pmdFileName(state, "12A"), "C:\\DATA\\12A.pmd");
}

TEST_F(PmdFileTest, NewFileAppendedLinesAndRewriteByteForByte) {
    // A line left from earlier work: writing a new header must empty the list, or the old line
    // would belong to the new specimen.
    state.specimen.lines = {T650};
    ASSERT_TRUE(specimens::writePmdHeader(platform, state, "1A").ok);
    EXPECT_EQ(file("1A.pmd"), HEADER_1A);
    EXPECT_EQ(state.specimen.lineCount(), 0);

    // The caller adds the line to the specimen first and then appends; the file must grow by that
    // line alone, without a second copy of the ones before it.
    state.specimen.lines.push_back(T650);
    ASSERT_TRUE(specimens::appendPmdLine(platform, state, "1A").ok);
    state.specimen.lines.push_back(NRM);
    ASSERT_TRUE(specimens::appendPmdLine(platform, state, "1A").ok);
    const std::string grown = HEADER_1A + std::string(T650_LINE) + std::string(NRM_LINE);
    EXPECT_EQ(file("1A.pmd"), grown);

    ASSERT_TRUE(specimens::rewritePmdFile(platform, state).ok);
    EXPECT_EQ(file("1A.pmd"), grown);

    state.specimen.lines.clear();
    ASSERT_TRUE(specimens::rewritePmdFile(platform, state).ok);
    EXPECT_EQ(file("1A.pmd"), HEADER_1A);
}

TEST_F(PmdFileTest, TypedTextIsWrittenSoThatItReadsBackAsTyped) {
    // The chooser's reading of the specimen's file: its remark and each line's comment.
    auto readBack = [&](std::string_view name) {
        shell::ProgramState reader = state;
        const auto outcome =
            specimens::readPmdFile(platform, reader, name, specimens::ValueCheck::Refuse);
        EXPECT_TRUE(outcome.ok) << platform::cp866ToUtf8(outcome.reason);
        std::vector<std::string> texts = {reader.specimen.header.remark};
        for (const MeasurementLine& line : reader.specimen.lines) {
            texts.push_back(line.comment);
        }
        return texts;
    };
    auto texts = [](std::initializer_list<std::string_view> utf8) {
        std::vector<std::string> cp866;
        for (std::string_view text : utf8) {
            cp866.push_back(*platform::utf8ToCp866(text));
        }
        return cp866;
    };
    // Small Cyrillic letters are valid UTF-8 by chance ("там" is U+282C), yet no such
    // character is in code page 866: the file is the old program's, byte for byte.
    state.specimen.header.remark = "там"_cp866;
    ASSERT_TRUE(specimens::writePmdHeader(platform, state, "2A").ok);
    EXPECT_EQ(file("2A.pmd").substr(0, 5), "там\r\n"_cp866);
    EXPECT_EQ(readBack("2A"), texts({"там"}));

    // Text that would be taken for UTF-8 of characters code page 866 has ("тФА" is E2 94 80,
    // the UTF-8 of "─"): the file is written in UTF-8 after a byte-order mark.
    state.specimen.header.remark = "тФА"_cp866;
    ASSERT_TRUE(specimens::writePmdHeader(platform, state, "3A").ok);
    EXPECT_EQ(file("3A.pmd").substr(0, 11), "\xEF\xBB\xBFтФА\r\n");
    EXPECT_EQ(readBack("3A"), texts({"тФА"}));

    // An added line that would make a file of code page 866 UTF-8 ("№" is E2 84 96, "тДЦ"):
    // the file is written again whole in UTF-8, its lines kept.
    state.specimen.header.remark = "SITE";
    ASSERT_TRUE(specimens::writePmdHeader(platform, state, "4A").ok);
    state.specimen.lines = {T650, T650};
    state.specimen.lines.back().comment = "тДЦ"_cp866;
    ASSERT_TRUE(specimens::appendPmdLine(platform, state, "4A").ok);
    EXPECT_EQ(readBack("4A"), texts({"SITE", "тДЦ"}));
    state.specimen.lines.push_back(T650);
    state.specimen.lines.back().comment = "МЯГКО"_cp866;
    ASSERT_TRUE(specimens::appendPmdLine(platform, state, "4A").ok);
    EXPECT_EQ(readBack("4A"), texts({"SITE", "тДЦ", "МЯГКО"}));

    // A file from elsewhere in UTF-8 gets its new lines in UTF-8: code page 866 added to it
    // would turn its remark into other letters.
    put("5A.pmd", "Урал\r\n" + HEADER_1A.substr(HEADER_1A.find('\n') + 1) + std::string(T650_LINE));
    state.specimen.lines.back().comment = "МЯГКО"_cp866;
    ASSERT_TRUE(specimens::appendPmdLine(platform, state, "5A").ok);
    EXPECT_EQ(readBack("5A"), texts({"Урал", "comment", "МЯГКО"}));
}

TEST_F(PmdFileTest, ReadingAndRewritingChangesOnlyTheDateAndTime) {
    // Written on another day, under another name, with a label of three letters and an empty
    // line: everything comes back, but the date and time of the rewrite and the name.
    const std::string before =
        "SITE 5\r\n"
        "OLD       a=123.4   b= -12.5  s=300.0   d=-45.5   v=12.5E-6m3  03-04-1997 10:11\r\n" +
        std::string(TITLES) + std::string(NRM_LINE) + "\r\n" + std::string(T650_LINE);
    put("5b.PMD", before);
    ASSERT_TRUE(specimens::readPmdFile(platform, state, "5B").ok);
    const specimens::Specimen& read = state.specimen;
    EXPECT_EQ(read.header.name, "5B");
    EXPECT_EQ(read.header.remark, "SITE 5");
    EXPECT_FLOAT_EQ(read.header.v, 12.5e-6f);
    ASSERT_EQ(read.lineCount(), 3);
    // The label is the four columns as they stand, so NRM keeps its blank; the empty line has no
    // columns and gives an empty label, yet counts as a line.
    EXPECT_EQ(read.lines[0].stepLabel, "NRM ");
    EXPECT_EQ(read.lines[1].stepLabel, "");
    EXPECT_EQ(read.lines[2].comment, "comment");

    ASSERT_TRUE(specimens::rewritePmdFile(platform, state).ok);
    std::string expected = before;
    expected.replace(expected.find("OLD  "), 5, "5B   ");
    expected.replace(expected.find("03-04-1997 10:11"), 16, "12-22-2026 09:30");
    // The first line end found here closes the NRM line and the second is the empty line itself.
    // Adding 2 skips the first, so just the empty line is replaced by one with a blank label and
    // zeros.
    expected.replace(
        expected.find("\r\n\r\n") + 2, 2,
        "      0.00E+00  0.00E+00  0.00E+00  0.00E+00   0.0   0.0   0.0   0.0  0.0 \r\n");
    EXPECT_EQ(file("5b.PMD"), expected);
    EXPECT_FALSE(session.driveC.has("DATA/5B.pmd"));  // the file keeps its own spelling

    // A second round changes nothing more: the line of zeros reads back as the same line.
    ASSERT_TRUE(specimens::readPmdFile(platform, state, "5B").ok);
    ASSERT_TRUE(specimens::rewritePmdFile(platform, state).ok);
    EXPECT_EQ(file("5b.PMD"), expected);
}

TEST_F(PmdFileTest, FilesThatCannotBeASpecimensAreRefusedAndTheSpecimenStays) {
    struct Case {
        std::string bytes;
        const char* reason;
    };
    // The last case has three line ends, so a count of lines alone would let it through. Its
    // length is given because the text holds zero bytes, and \x7F stands apart because the E after
    // it would be taken as another hex digit.
    const Case cases[] = {
        {"", "МЕНЬШЕ ТРЕХ СТРОК - ЭТО НЕ ФАЙЛ ОБРАЗЦА"},
        {"remark\r\n", "МЕНЬШЕ ТРЕХ СТРОК - ЭТО НЕ ФАЙЛ ОБРАЗЦА"},
        {"remark\r\nheader", "МЕНЬШЕ ТРЕХ СТРОК - ЭТО НЕ ФАЙЛ ОБРАЗЦА"},
        {std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0\r\n\n\n",
                     14),
         "ДВОИЧНЫЕ ДАННЫЕ - ЭТО НЕ ФАЙЛ ОБРАЗЦА"},
    };
    state.specimen.lines = {T650};
    for (const Case& c : cases) {
        put("BAD.pmd", c.bytes);
        specimens::FileOutcome outcome = specimens::readPmdFile(platform, state, "BAD");
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message, "ФАЙЛ C:\\DATA\\BAD.pmd НЕ ПРОЧИТАН !!!"_cp866);
        EXPECT_EQ(platform::cp866ToUtf8(outcome.reason), c.reason);
        EXPECT_EQ(state.specimen.header.name, "1A");
        EXPECT_EQ(state.specimen.lineCount(), 1);
        EXPECT_EQ(file("BAD.pmd"), c.bytes);  // reading never changes a file
    }
    specimens::FileOutcome missing = specimens::readPmdFile(platform, state, "GONE");
    EXPECT_EQ(platform::cp866ToUtf8(missing.reason), "ФАЙЛ ОТСУТСТВУЕТ");
    EXPECT_EQ(state.specimen.header.name, "1A");
}

// In a child that an alarm kills after ten seconds: a read that waited for a writer would
// fail the test instead of hanging it.
TEST_F(PmdFileTest, AFifoOrADeviceIsRefusedAtOnce) {
    const auto folder = session.driveC.path() / "DATA";
    ASSERT_EQ(mkfifo((folder / "FIFO.pmd").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "ZERO.pmd");
    const auto refused = [&](const char* name) {
        alarm(10);
        const specimens::FileOutcome outcome = specimens::readPmdFile(platform, state, name);
        return platform::cp866ToUtf8(outcome.reason) == "ЭТО НЕ ФАЙЛ, А КАНАЛ ИЛИ УСТРОЙСТВО";
    };
    EXPECT_EXIT(std::_Exit(refused("FIFO") && refused("ZERO") ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(PmdFileTest, OddButReadableFilesAreReadWithoutHarm) {
    std::string anyBytes;
    for (int i = 1; i < 256; ++i) {
        anyBytes += static_cast<char>(i);
    }
    const std::string longLine(100000, '7');
    const std::string cases[] = {
        "r\nh\nt\n",                                       // LF line ends
        "r\r\nh\r\nt\r\nT100",                             // no line end at the end
        anyBytes + "\r\n" + anyBytes + "\r\n" + anyBytes,  // every byte but zero
        longLine + "\r\n" + longLine + "\r\n" + longLine + "\r\n" + longLine + "\r\n",
    };
    for (const std::string& bytes : cases) {
        put("ODD.pmd", bytes);
        EXPECT_TRUE(specimens::readPmdFile(platform, state, "ODD").ok);
        EXPECT_EQ(state.specimen.header.name, "ODD");
        EXPECT_EQ(file("ODD.pmd"), bytes);
    }
    // The state left by the last case: remark, header and titles take three of its four lines. A
    // comment starts after the 74 columns of the titles, which leaves 99926 of the 100000
    // characters.
    EXPECT_EQ(state.specimen.lineCount(), 1);
    EXPECT_EQ(state.specimen.lines[0].stepLabel, "7777");
    EXPECT_EQ(state.specimen.lines[0].comment.size(), 100000u - 74u);
}

TEST_F(PmdFileTest, AFailedWriteLeavesTheFileAndTheSpecimenAndSaysSo) {
    // The file has no data lines while the specimen has one, so a write that slipped through would
    // show in the bytes.
    put("1A.pmd", HEADER_1A);
    state.specimen.lines = {T650};
    session.files.writeFailure = FileError::WriteFailed;

    specimens::FileOutcome rewrite = specimens::rewritePmdFile(platform, state);
    EXPECT_FALSE(rewrite.ok);
    EXPECT_EQ(rewrite.message, "ФАЙЛ C:\\DATA\\1A.pmd НЕ ЗАПИСАН !!!"_cp866);
    EXPECT_EQ(rewrite.reason, "ДИСК ЗАЩИЩЕН ОТ ЗАПИСИ ИЛИ ПЕРЕПОЛНЕН"_cp866);
    EXPECT_FALSE(specimens::appendPmdLine(platform, state, "1A").ok);
    EXPECT_FALSE(specimens::writePmdHeader(platform, state, "2A").ok);
    EXPECT_EQ(file("1A.pmd"), HEADER_1A);
    EXPECT_FALSE(session.driveC.has("DATA/2A.pmd"));
    EXPECT_EQ(state.specimen.lineCount(), 1);

    session.files.writeFailure = FileError::None;
    // Writes work again, so the name alone stops this one: 1a and the 1A of the file differ only
    // in case and count as the same name.
    specimens::FileOutcome exists = specimens::writePmdHeader(platform, state, "1a");
    EXPECT_FALSE(exists.ok);
    EXPECT_EQ(exists.reason, "ФАЙЛ С ТАКИМ ИМЕНЕМ УЖЕ ЕСТЬ И ОСТАЛСЯ КАК БЫЛ"_cp866);
    EXPECT_EQ(file("1A.pmd"), HEADER_1A);
    EXPECT_EQ(state.specimen.lineCount(), 1);

    state.workPath = "\\NOWHERE\\";
    EXPECT_EQ(specimens::rewritePmdFile(platform, state).reason, "ДИРЕКТОРИЙ ОТСУТСТВУЕТ"_cp866);
    // The path is still \NOWHERE\, so the missing drive is reported ahead of the missing
    // directory.
    state.workDrive = "A:";
    EXPECT_EQ(specimens::rewritePmdFile(platform, state).reason, "ДИСК A: НЕ ПОДКЛЮЧЕН"_cp866);
}

// Another program renamed or removed the file: a new one under the old number would give the
// specimen two files, so the line stays in memory and the operator is told.
TEST_F(PmdFileTest, AnAppendToAFileThatHasGoneSaysSoAndMakesNoFile) {
    state.specimen.lines = {NRM, T650};
    specimens::FileOutcome gone = specimens::appendPmdLine(platform, state, "1A");
    EXPECT_FALSE(gone.ok);
    EXPECT_EQ(gone.message, "ФАЙЛ C:\\DATA\\1A.pmd НЕ ЗАПИСАН !!!"_cp866);
    EXPECT_EQ(gone.reason, "ФАЙЛ ПЕРЕИМЕНОВАН ИЛИ УДАЛЕН ДРУГОЙ ПРОГРАММОЙ"_cp866);
    EXPECT_FALSE(session.driveC.has("DATA/1A.pmd"));
    EXPECT_EQ(state.specimen.lineCount(), 2);
}

// A child rewrites the file over and over, each time with the other of two versions, and is
// killed at a moment that moves through its work: the file is always one version, whole.
TEST_F(PmdFileTest, AKilledRewriteLeavesTheOldOrTheNewFile) {
    // Long comments make the writing, not the forming of the lines, take most of the time.
    MeasurementLine longComment = T650;
    longComment.comment.assign(100000, 'c');
    state.specimen.lines.assign(100, longComment);
    std::string versions[2];
    for (int v = 0; v < 2; ++v) {
        state.specimen.header.remark = v == 0 ? "OLD" : "NEW";
        ASSERT_TRUE(specimens::rewritePmdFile(platform, state).ok);
        versions[v] = file("1A.pmd");
    }
    for (int attempt = 0; attempt < 20; ++attempt) {
        pid_t child = fork();
        // Must stop the test when fork fails: child would be -1, and kill with -1 signals every
        // process that this one may signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Never ends, so the child cannot fall through into the parent's part of the test. It
            // works on its own copy of state.
            for (int v = 0;; v ^= 1) {
                state.specimen.header.remark = v == 0 ? "OLD" : "NEW";
                specimens::rewritePmdFile(platform, state);
            }
        }
        // From 1 ms on the first attempt to 38.981 ms on the last (1000 + 19 * 1999 microseconds).
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + attempt * 1999));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so that it can no longer write when the file is read.
        waitpid(child, &status, 0);
        const std::string now = file("1A.pmd");
        EXPECT_TRUE(now == versions[0] || now == versions[1]) << "attempt " << attempt;
    }
    // Hidden leftovers of killed writers never show in the list.
    state.workPath = "\\DATA\\";
    specimens::buildSpecimenList(platform, state, "pmd");
    EXPECT_EQ(state.specimenCount, 1);
}

}  // namespace
