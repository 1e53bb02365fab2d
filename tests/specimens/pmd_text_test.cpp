// PMD files from other labs or edited by hand: tabs, UTF-8, values that are not numbers and
// lines that are not whole are taken or refused with the line and the reason, never misread;
// the program's own files, values too wide for their fields included, read exactly as before,
// and so do blank fields (0, as the old program took them); every text that can be typed is
// written so that it reads back as typed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/cp866.h"
#include "platform/cp866_literal.h"
#include "platform/host_text.h"
#include "shell/line_entry.h"
#include "specimens/pmd_file.h"
#include "specimens/pmd_layout.h"
#include "specimens/pmd_text.h"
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

namespace {

// The bytes of a file of three header lines and the data lines given, in code page 866.
std::string specimenFile(std::string_view remark, std::string_view dataLines) {
    return std::string(remark) + "\r\n" + std::string(HEADER) + std::string(TITLES) +
           std::string(dataLines);
}

TEST_F(PmdTextTest, OldFilesAndFilesFromElsewhereAreTakenInTheirOwnEncoding) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string_view remark;  // code page 866
    };
    const Case cases[] = {
        // Small Cyrillic letters of code page 866 that happen to be valid UTF-8 (E2 A0 AC is
        // U+282C): the old program's file, taken as the code page 866 it is.
        {"code page 866 that is valid UTF-8", specimenFile("там"_cp866, NRM_LINE), "там"_cp866},
        {"a whole sentence of it", specimenFile("разрез там"_cp866, NRM_LINE), "разрез там"_cp866},
        {"UTF-8 after a byte-order mark", specimenFile("\xEF\xBB\xBFУрал", NRM_LINE), "Урал"_cp866},
        {"UTF-8 without one", specimenFile("Урал", NRM_LINE), "Урал"_cp866},
    };
    for (const Case& c : cases) {
        specimens::FileOutcome outcome = read(c.bytes);
        ASSERT_TRUE(outcome.ok) << c.what << ": " << platform::cp866ToUtf8(outcome.reason);
        EXPECT_EQ(state.specimen.header.remark, c.remark) << c.what;
    }
}

TEST_F(PmdTextTest, OnlyWholeDataLinesAreData) {
    const std::string nrm(NRM_LINE);
    const std::string lastCut = "T50   1.50E-0";  // a file cut inside a number: 1.5, not 1.5E-06
    const std::string wide =
        specimens::pmdDataLine({"T100", 1.63e-6f, 0, 0, 0.251f, 349.7f, 68.9f, 1997, 0, 260, ""});
    struct Case {
        const char* what;
        std::string lines;
        const char* reason;  // "" for a file that reads
    };
    const Case cases[] = {
        {"the last line cut inside a number", nrm + lastCut, "СТРОКА 5: НЕПОЛНАЯ СТРОКА ДАННЫХ"},
        {"a fragment left by two programs writing at once", nrm + "G\x18\r\n" + nrm,
         "СТРОКА 5: НЕПОЛНАЯ СТРОКА ДАННЫХ"},
        {"another such fragment", "0%\r\n" + nrm, "СТРОКА 4: НЕПОЛНАЯ СТРОКА ДАННЫХ"},
        {"a line of values that stops before the alpha95", nrm.substr(0, 68) + "\r\n",
         "СТРОКА 4: НЕПОЛНАЯ СТРОКА ДАННЫХ"},
        {"a line whose trailing blank an editor cut", nrm.substr(0, 73) + "\r\n", ""},
        {"an empty line", "\r\n" + nrm, ""},
        {"a line of blanks", "      \r\n", ""},
        {"labels alone, a list of steps made by hand", "NRM\r\nT100\r\nM5  \r\nARN\r\n", ""},
        // A value too wide for its field moves the rest of the line, which is whole all the
        // same; cut before its alpha95 it is not.
        {"a wide value", wide + "\r\n", ""},
        {"a wide value, cut", wide.substr(0, wide.rfind('%')) + "\r\n",
         "СТРОКА 4: НЕПОЛНАЯ СТРОКА ДАННЫХ"},
    };
    for (const Case& c : cases) {
        specimens::FileOutcome outcome = read(specimenFile("r", c.lines));
        EXPECT_EQ(platform::cp866ToUtf8(outcome.reason), c.reason) << c.what;
        EXPECT_EQ(outcome.ok, std::string_view(c.reason).empty()) << c.what;
    }
}

// A line shifted out of its columns by hand or by another program's writer would have its
// numbers cut by the columns ("-2.84E-06" moved right by one is "-2.84E-0", -2.84; moved left,
// its sign stands before the field): it is read by its words when they give every value whole,
// and refused with its line when they cannot.
TEST_F(PmdTextTest, ALineOutOfItsColumnsIsReadWholeByItsWordsOrRefused) {
    const std::string line =
        "T100 -2.84E-06 -2.83E-06  1.70E-06  4.70E-01 328.7  24.4 324.6  36.9 12.5 NOTE";
    const std::string values = line.substr(4, 69);  // " -2.84E-06 ... 12.5": all nine
    struct Case {
        const char* what;
        std::string line;
        const char* reason;  // "" for a line read whole
        const char* label = "T100";
        float Dg = 328.7f;
        float a95 = 12.5f;
        const char* comment = "NOTE";
    };
    const Case cases[] = {
        {"shifted right by one", " " + line, ""},
        {"shifted right by two", "  " + line, ""},
        {.what = "shifted left by one, the sign of Xc before its field",
         .line = "T50" + values + " NOTE",
         .reason = "",
         .label = "T50 "},
        {.what = "a number running into the next field",
         .line = line.substr(0, 50) + "3 " + line.substr(51),
         .reason = "",
         .Dg = 328.73f},
        {.what = "an alpha95 running into the comment's column",
         .line = line.substr(0, 73) + "4 NOTE",
         .reason = "",
         .a95 = 12.54f},
        {"values parted by tabs, all nine",
         "T100\t-2.84E-06\t-2.83E-06\t1.70E-06\t4.70E-01\t328.7\t24.4\t324.6\t36.9\t12.5 NOTE", ""},
        {.what = "shifted, without a comment",
         .line = " " + line.substr(0, 73),
         .reason = "",
         .comment = ""},
        {"a number run into the next with no blank between",
         line.substr(0, 45) + "328.71-24.4" + line.substr(56),
         "СТРОКА 4: ЗНАЧЕНИЯ НЕ В СВОИХ СТОЛБЦАХ"},
        {"a comment in the alpha95's blank", line.substr(0, 73) + "NOTE",
         "СТРОКА 4: ЗНАЧЕНИЯ НЕ В СВОИХ СТОЛБЦАХ"},
        {"shifted, a comment that begins with a number: a tenth value or not",
         " " + line.substr(0, 74) + "3 READINGS", "СТРОКА 4: ЗНАЧЕНИЯ НЕ В СВОИХ СТОЛБЦАХ"},
        {"shifted, a label that is a number", " 20  " + values + " NOTE",
         "СТРОКА 4: ЗНАЧЕНИЯ НЕ В СВОИХ СТОЛБЦАХ"},
        {"a label too long for its field", "T1000" + values + " NOTE",
         "СТРОКА 4: ЗНАЧЕНИЯ НЕ В СВОИХ СТОЛБЦАХ"},
        {"shifted and cut inside its alpha95", " " + line.substr(0, 72),
         "СТРОКА 4: ЗНАЧЕНИЯ НЕ В СВОИХ СТОЛБЦАХ"},
        {"shifted, a value missing", " " + line.substr(0, 45) + line.substr(51),
         "СТРОКА 4, a95: НЕ ЧИСЛО \"NOTE\""},
        {"shifted by two, a decimal comma", "  " + line.substr(0, 7) + "," + line.substr(8),
         "СТРОКА 4, Xc: НЕ ЧИСЛО \"0 -2,84E-\""},
    };
    for (const Case& c : cases) {
        state.specimen.header.name = "KEPT";
        const specimens::FileOutcome outcome = read(specimenFile("r", c.line + "\r\n"));
        EXPECT_EQ(platform::cp866ToUtf8(outcome.reason), c.reason) << c.what;
        if (!std::string_view(c.reason).empty()) {
            EXPECT_EQ(state.specimen.header.name, "KEPT") << c.what;
            continue;
        }
        ASSERT_TRUE(outcome.ok) << c.what;
        const MeasurementLine& read = state.specimen.lines.at(0);
        EXPECT_EQ(read.stepLabel, c.label) << c.what;
        EXPECT_FLOAT_EQ(read.Xc, -2.84e-6f) << c.what;
        EXPECT_FLOAT_EQ(read.Yc, -2.83e-6f) << c.what;
        EXPECT_FLOAT_EQ(read.MAG, 0.47f) << c.what;
        EXPECT_FLOAT_EQ(read.Dg, c.Dg) << c.what;
        EXPECT_FLOAT_EQ(read.Is, 36.9f) << c.what;
        EXPECT_FLOAT_EQ(read.a95, c.a95) << c.what;
        EXPECT_EQ(read.comment, c.comment) << c.what;
    }
}

TEST_F(PmdTextTest, ATabTypedIntoAStepLabelBeforeLabelsRefusedItReadsAsWritten) {
    ASSERT_TRUE(read(specimenFile("r", "T\t50" + std::string(NRM_LINE).substr(4))).ok);
    EXPECT_EQ(state.specimen.lines[0].stepLabel, "T\t50");
    EXPECT_FLOAT_EQ(state.specimen.lines[0].Yc, -2.83e-6f);
}

// Every character the keyboard can type into a line entry: the tab and the bytes from the
// blank up (line_entry.cpp).
std::vector<char> typeableCharacters() {
    std::vector<char> characters{'\t'};
    for (int byte = 0x20; byte < 0x100; ++byte) {
        characters.push_back(static_cast<char>(byte));
    }
    return characters;
}

// A specimen's file with a typed text in one of its fields, as the program writes it: the
// remark (line 1), the specimen number (columns 1-8 of line 2), the step label (columns 1-4 of
// a data line) or the comment (from column 75). A field gets the text as the output templates
// put it there, cut or padded to the field's width.
class TypedFile {
  public:
    enum Field { REMARK, NUMBER, LABEL, COMMENT };
    TypedFile() {
        specimens::Specimen specimen;
        specimen.header = {"12A", "", 39, -59, 0, 12.5f, 11.0e-6f};
        specimen.lines = {
            {"NRM", 1.85e-6f, -2.83e-6f, 1.7e-6f, 0.47f, 328.7f, 24.4f, 324.6f, 36.9f, 2.1f, ""}};
        plain_ = specimens::pmdFileLines(specimen, {2026, 12, 22, 9, 30}, true);
    }
    // Nothing when the file reads back line for line as written; else what came back, or why
    // it was refused.
    std::optional<std::string> misreadWith(Field field, const std::string& text) const {
        std::vector<std::string> lines = plain_;
        switch (field) {
            case REMARK:
                lines[0] = text;
                break;
            case NUMBER:
                lines[1].replace(0, 8, (text + std::string(8, ' ')).substr(0, 8));
                break;
            case LABEL:
                lines[3].replace(0, 4, (text + std::string(4, ' ')).substr(0, 4));
                break;
            case COMMENT:
                lines[3] += text;
                break;
        }
        const auto written = platform::splitTextLines(
            platform::joinTextLines(specimens::encodedForFile(std::vector<std::string>(lines))));
        const auto read = specimens::specimenOfLines({written, platform::FileError::None},
                                                     "C:\\12A.pmd", "12A", ValueCheck::Refuse);
        if (!read.ok()) {
            return platform::cp866ToUtf8(read.outcome.reason);
        }
        auto back = written;
        specimens::toProgramText(back);
        if (back != lines) {
            return platform::cp866ToUtf8(back[0]) + "|" + platform::cp866ToUtf8(back[3]);
        }
        return std::nullopt;
    }

  private:
    std::vector<std::string> plain_;
};

TEST(PmdTextProperty, EveryTextTheKeyboardTypesIsWrittenAndReadBackAsTyped) {
    const TypedFile file;
    int failures = 0;
    auto expectReadBack = [&](TypedFile::Field field, const std::string& text) {
        // A tab is refused where it is typed into a specimen number or a step label.
        if (failures > 10 || ((field == TypedFile::NUMBER || field == TypedFile::LABEL) &&
                              text.find('\t') != std::string::npos)) {
            return;
        }
        if (auto misread = file.misreadWith(field, text)) {
            ++failures;
            ADD_FAILURE() << "field " << field << ": typed \"" << platform::cp866ToUtf8(text)
                          << "\" came back as " << *misread;
        }
    };
    const std::vector<char> typeable = typeableCharacters();
    const auto everyField = {TypedFile::REMARK, TypedFile::NUMBER, TypedFile::LABEL,
                             TypedFile::COMMENT};
    const auto byte = [](int code) { return static_cast<char>(code); };
    // Every character in every field, and every pair beyond ASCII: each UTF-8 character of two
    // bytes that code page 866 text can hold.
    for (TypedFile::Field field : everyField) {
        for (char c : typeable) {
            expectReadBack(field, {c});
        }
    }
    for (int first = 0x80; first < 0x100; ++first) {
        for (int second = 0x80; second < 0x100; ++second) {
            expectReadBack(TypedFile::REMARK, {byte(first), byte(second)});
        }
    }
    // Characters of three and four bytes: after "т" (E2) every pair of continuation bytes,
    // since only that lead gives characters that code page 866 has (box drawing, "№", the
    // glyphs of the control bytes); after the others every second byte with a letter or a box
    // character to follow.
    for (int second = 0x80; second < 0xC0; ++second) {
        for (int third = 0x80; third < 0xC0; ++third) {
            expectReadBack(TypedFile::COMMENT, {byte(0xE2), byte(second), byte(third)});
        }
        for (int lead = 0xE0; lead <= 0xF4; ++lead) {
            for (const char* rest : {"\xA0", "\xB0", "\xA0\xA0", "\xB0\xB0"}) {
                expectReadBack(TypedFile::COMMENT, std::string{byte(lead), byte(second)} + rest);
            }
        }
    }
    // Every length the fields allow, of texts that look like UTF-8 or like its mark.
    for (const std::string_view pattern :
         {"там"_cp866, "тФА"_cp866, "╨Р"_cp866, "┬▒"_cp866, "я╗┐"_cp866, "Ё\t"_cp866}) {
        std::string text;
        for (std::size_t length = 0; length <= shell::LINE_LIMIT; ++length) {
            for (TypedFile::Field field : everyField) {
                expectReadBack(field, text);
            }
            text += pattern[length % pattern.size()];
        }
    }
}

}  // namespace

namespace {

// What a read gives, all of it, for comparing two reads.
std::string everythingOf(const specimens::SpecimenFileRead& read) {
    std::string all = std::to_string(static_cast<int>(read.problem)) + "|" +
                      std::to_string(read.lineNumber) + "|" + read.lineDetail + "|" +
                      read.outcome.reason + "|" + read.outcome.message + "\n";
    const specimens::Specimen& s = read.specimen;
    const auto bits = [&](float value) {
        std::uint32_t word = 0;
        std::memcpy(&word, &value, sizeof word);
        all += std::to_string(word) + " ";
    };
    all += s.header.name + "|" + s.header.remark + "|";
    for (float value : {s.header.a, s.header.b, s.header.s, s.header.d, s.header.v}) {
        bits(value);
    }
    for (const specimens::MeasurementLine& line : s.lines) {
        all += "\n" + line.stepLabel + "|";
        for (float value :
             {line.Xc, line.Yc, line.Zc, line.MAG, line.Dg, line.Ig, line.Ds, line.Is, line.a95}) {
            bits(value);
        }
        all += "|" + line.comment;
    }
    return all;
}

}  // namespace

// The commands read a file from its bytes, the screens from its lines: every file, plain or
// not, must give the same specimen or the same refusal both ways.
TEST(PmdText, AFileReadFromItsBytesIsReadAsFromItsLines) {
    const std::string header = "12A       a=123.4   b= -45.6  s=300.0   d= 12.0   v= 8.0E-6m3";
    const std::string titles(specimens::PMD_COLUMN_TITLES);
    const std::string data =
        "T100  1.20E-05 -3.40E-06  8.90E-06  1.90E+00   0.0   0.0   0.0   0.0  2.5 ";
    const std::string cases[] = {
        "remark\r\n" + header + "\r\n" + titles + "\r\n" + data + "\r\n" + data + " note\r\n",
        "remark\n" + header + "\n" + titles + "\n" + data,                     // LF, unended
        "remark\r" + header + "\r" + titles + "\r" + data + "\r",              // lone CR
        "remark\r\n" + header + "\r\n" + titles + "\r\n\tT100\r\n",            // a tab
        "\xEF\xBB\xBFзаметка\r\n" + header + "\r\n" + titles + "\r\n" + data,  // UTF-8
        "\xA7\xA0\xAC\r\n" + header + "\r\n" + titles + "\r\n" + data,         // code page 866
        "remark\r\n" + header + "\r\n" + titles + "\r\n" + data.substr(0, 20) + "x\r\n",
        "remark\r\n" + header + "\r\nT1\r\n" + std::string("T\0", 2),  // binary
        "remark\r\n" + header.substr(0, 15) + "?\r\n" + titles,        // header value
        "remark\r\n" + header,                                         // too short
        "",
    };
    for (const std::string& bytes : cases) {
        for (const auto check : {ValueCheck::ReadAsZero, ValueCheck::Refuse}) {
            const auto fromLines = specimens::specimenOfLines({platform::splitTextLines(bytes)},
                                                              "C:\\12A.pmd", "12A", check);
            const auto fromBytes = specimens::specimenOfText({bytes}, "C:\\12A.pmd", "12A", check);
            EXPECT_EQ(everythingOf(fromBytes), everythingOf(fromLines)) << bytes;
        }
    }
}
