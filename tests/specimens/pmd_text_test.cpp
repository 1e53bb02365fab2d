// PMD files from other labs or edited by hand: tabs, UTF-8 and values that are not numbers are
// taken or refused with the line and the reason, never misread; the program's own files,
// values too wide for their fields included, read exactly as before, and so do blank fields
// and short lines (0, as the old program took them).
#include <gtest/gtest.h>

#include <limits>

#include "platform/cp866.h"
#include "platform/cp866_literal.h"
#include "specimens/pmd_file.h"
#include "specimens/pmd_layout.h"
#include "support/headless_session.h"

namespace {

using specimens::MeasurementLine;
using specimens::ValueCheck;
using testing_support::HeadlessSession;

constexpr std::string_view HEADER =
    "12A       a= 39.0   b= -59.0  s=  0.0   d= 12.5   v=11.0E-6m3  12-22-2026 09:30\r\n";
constexpr std::string_view TITLES =
    "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n";
constexpr std::string_view NRM_LINE =
    "NRM   1.85E-06 -2.83E-06  1.70E-06  4.70E-01 328.7  24.4 324.6  36.9  2.1 \r\n";

class PmdTextTest : public ::testing::Test {
  protected:
    PmdTextTest() {
        state.workDrive = "C:";
        state.workPath = "\\";
        state.specimen.header.name = "KEPT";
    }
    specimens::FileOutcome read(std::string_view bytes) {
        session.driveC.put("12A.pmd", bytes);
        return specimens::readPmdFile(session.platform, state, "12A", ValueCheck::Refuse);
    }

    HeadlessSession session{""};
    shell::ProgramState state;
};

TEST_F(PmdTextTest, FilesThatWouldBeMisreadAreRefusedWithTheLineAndTheReason) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const std::string head = "remark\r\n" + std::string(HEADER) + std::string(TITLES);
    const Case cases[] = {
        {"values parted by tabs", head + "T100\t1.63E-06\t0.00E+00\t2.1E-06\t2.51E-01\r\n",
         "СТРОКА 4, Xc: НЕ ЧИСЛО \"1.63E-\""},
        {"a decimal comma",
         head + std::string(NRM_LINE) +
             "T100  1,65E-06 -2.83E-06  1.70E-06  4.70E-01 328.7  24.4 324.6  "
             "36.9  2.1 \r\n",
         "СТРОКА 5, Xc: НЕ ЧИСЛО \"1,65E-06\""},
        {"a line cut inside a value", head + "T100  1.85E-06 -2.83E-06  1.70E-06  4.70E-\r\n",
         "СТРОКА 4, MAG: НЕ ЧИСЛО \"4.70E-\""},
        {"words in the header",
         "r\r\n12A       a= 39.0   b= -59.0  s=  0.0   d=  dip    v=11.0E-6m3\r\n" +
             std::string(TITLES),
         "СТРОКА 2, d: НЕ ЧИСЛО \"dip\""},
        {"a value too large for the file", head + std::string(NRM_LINE).replace(6, 9, " 1.0E+99 "),
         "СТРОКА 4, Xc: НЕ ЧИСЛО \"1.0E+99\""},
        {"UTF-8 with a character that code page 866 lacks",
         "Урал\r\n" + std::string(HEADER) + std::string(TITLES) + std::string(NRM_LINE) +
             "T100  1.63E-06  0.00E+00  2.10E-06  2.51E-01 349.7  68.9 351.0  56.4  1.0 €\r\n",
         "СТРОКА 5: ЗНАКА U+20AC НЕТ В КОДОВОЙ ТАБЛИЦЕ 866"},
    };
    for (const Case& c : cases) {
        specimens::FileOutcome outcome = read(c.bytes);
        EXPECT_FALSE(outcome.ok) << c.what;
        EXPECT_EQ(outcome.message, "ФАЙЛ C:\\12A.pmd НЕ ПРОЧИТАН !!!"_cp866) << c.what;
        EXPECT_EQ(platform::cp866ToUtf8(outcome.reason), c.reason) << c.what;
        EXPECT_EQ(state.specimen.header.name, "KEPT") << c.what;
    }
}

TEST_F(PmdTextTest, UTF8AndTabsAreTakenWhereTheyHoldTheFileAsItWasMeant) {
    // A remark and a comment in UTF-8, the header with a tab that lands on the fixed columns,
    // a tab typed into the comment: the remark and comment arrive in code page 866, the tab of
    // the comment stays.
    const std::string bytes =
        "Урал, разрез 3\r\n"
        "12A\t  a= 39.0   b= -59.0  s=  0.0   d= 12.5   v=11.0E-6m3\r\n" +
        std::string(TITLES) +
        "T100  1.63E-06  0.00E+00  2.10E-06  2.51E-01 349.7  68.9 351.0  56.4  1.0 тест\tА\r\n";
    ASSERT_TRUE(read(bytes).ok);
    const specimens::Specimen& specimen = state.specimen;
    EXPECT_EQ(specimen.header.remark, "Урал, разрез 3"_cp866);
    EXPECT_FLOAT_EQ(specimen.header.a, 39);
    EXPECT_FLOAT_EQ(specimen.header.b, -59);
    EXPECT_FLOAT_EQ(specimen.header.d, 12.5f);
    ASSERT_EQ(specimen.lineCount(), 1);
    EXPECT_EQ(specimen.lines[0].comment, "тест\tА"_cp866);

    // A rewrite gives the program's own code page 866 file.
    ASSERT_TRUE(specimens::rewritePmdFile(session.platform, state).ok);
    EXPECT_EQ(session.driveC.bytes("12A.pmd").substr(0, 16), "Урал, разрез 3\r\n"_cp866);
}

TEST_F(PmdTextTest, EveryFileTheProgramWritesReadsBackAsItWas) {
    const float infinity = std::numeric_limits<float>::infinity();
    specimens::Specimen written;
    written.header = {"12A",    std::string("ПРОБА\t1997 р95"_cp866), 359.9f, -180, 450, -120,
                      100.0e-6f};
    written.lines = {
        {"NRM", 1.85e-6f, -2.83e-6f, 1.7e-6f, 4.7f, 328.7f, 0, 0, 9352, 46, "a  b"},
        {"T100", 1.63e-6f, 0, 0, 0.251f, 349.7f, 68.9f, 1997, 0, 260, "\tTAB"},
        {"T200", 0, 0, 0, 0, -1234.5f, 0, 0, 0, 1, std::string("МЯГКО"_cp866)},
        {"M5", -1e-30f, 1e30f, 0, infinity, 0, -90, 360, 90, 99.9f, ""},
    };
    const std::vector<std::string> lines =
        specimens::pmdFileLines(written, {2026, 12, 22, 9, 30}, true);
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    ASSERT_TRUE(read(bytes).ok) << platform::cp866ToUtf8(read(bytes).reason);
    EXPECT_EQ(state.specimen.header.remark, written.header.remark);
    ASSERT_EQ(state.specimen.lineCount(), 4);
    EXPECT_EQ(state.specimen.lines[1].comment, "\tTAB");
    // The word written for a value that is not a number reads as 0, as it always did.
    EXPECT_FLOAT_EQ(state.specimen.lines[3].MAG, 0);
    ASSERT_TRUE(specimens::rewritePmdFile(session.platform, state).ok);
    std::string expected = bytes;
    expected.replace(expected.find("%INF"), 4, " 0.00E+00");
    EXPECT_EQ(session.driveC.bytes("12A.pmd"), expected);
}

}  // namespace
