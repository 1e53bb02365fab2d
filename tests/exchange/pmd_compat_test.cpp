// The PMD variant for other analysis programs: the fixture's file byte for byte (PuffinPlot's
// loader read it whole and clean, NRM geographic 82.5/32.8; Paleomagnetism.org read a 30,
// core dip 110, strike 300, dip 12.5, 8 cm³ and the same directions), every line against
// PuffinPlot's own patterns, and the specimens the variant cannot hold refused.
#include <gtest/gtest.h>

#include <regex>

#include "exchange/pmd_compat.h"
#include "export_fixture.h"
#include "platform/cp866_literal.h"

namespace {

// An angle has exactly five characters, so 30 is written " 30.0" and -99.9 just fills the field.
// The name takes nine characters and the volume seven, as in " 8.0E-6".
const std::regex HEADER_PATTERN(
    R"((.........) a=([0-9 -][0-9 -][0-9 ][.][0-9])   b=([0-9 -][0-9 -][0-9 ][.][0-9])   )"
    R"(s=([0-9 -][0-9 -][0-9 ][.][0-9])   d=([0-9 -][0-9 -][0-9 ][.][0-9])   v=(.......)m3)");
// The widths are fixed: 5 characters of step label, four numbers of 10, two pairs of angles of 12,
// then 5 for the a95 with its blank. Free text follows.
const std::regex DATA_PATTERN(R"((NRM  |[TM][0-9]{3} )([- +]\d.\d\dE[-+]\d\d ))"
                              R"({4}([ 0-9]{3}.\d [-0-9 ]{3}.\d ){2}[ 0-9]\d[.]\d .*)");

// Magnitude and angles are worked out from the components here, unlike in measurementCsv: T100
// gives sqrt(64 + 81 + 16) = 12.69e-6, divided by 8e-6 is 1.59, where the spreadsheet has 1.57.
TEST(PmdCompat, TheFixtureInTheVariantByteForByte) {
    const specimens::Specimen specimen = exchange_testing::siteTwelve()[0];
    const exchange::PmdCompatFile file = exchange::pmdCompatFile(specimen);
    ASSERT_TRUE(file.ok()) << file.refusal;
    const std::vector<std::string> expected = {
        "Ural, 1997",
        "12A       a= 30.0   b=-20.0   s=300.0   d= 12.5   v= 8.0E-6m3",
        " PAL  Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 ",
        "NRM   1.00E-05  1.00E-05  5.00E-06  1.88E+00  82.5  32.8  77.2  24.7  2.1 ",
        "T100  8.00E-06  9.00E-06  4.00E-06  1.59E+00  85.7  30.8  80.5  23.3  1.5 ok",
        "T200  5.00E-06  6.10E-06  2.00E-06  1.02E+00  86.7  26.2  82.4  18.9  3.4 ",
    };
    EXPECT_EQ(file.lines, expected);
}

TEST(PmdCompat, EveryLineMatchesThePatternsOfTheReader) {
    specimens::Specimen specimen = exchange_testing::siteTwelve()[1];
    specimen.lines.pop_back();  // the ARN step has no form in the variant
    // This step tries a two-digit label, a negative and a zero component, and a comment with
    // Cyrillic letters and a tab.
    specimen.lines.push_back(
        {"T50", 1e-9f, -1e-9f, 0, 0, 0, 0, 0, 0, 0, std::string("Ж\tх"_cp866)});
    // The lowest angle that still fits five columns; -100 is refused.
    specimen.header.b = -99.9f;
    specimen.header.d = -45;
    const exchange::PmdCompatFile file = exchange::pmdCompatFile(specimen);
    ASSERT_TRUE(file.ok()) << file.refusal;
    EXPECT_TRUE(std::regex_match(file.lines[1], HEADER_PATTERN)) << file.lines[1];
    EXPECT_EQ(file.lines[2], exchange::PMD_COMPAT_TITLES);
    for (std::size_t i = 3; i < file.lines.size(); ++i) {
        EXPECT_TRUE(std::regex_match(file.lines[i], DATA_PATTERN)) << file.lines[i];
    }
    EXPECT_EQ(file.lines.back().substr(0, 5), "T050 ");
    // The comment starts at 5 + 4 * 10 + 2 * 12 + 5 = 74. Its tab has become a blank, which keeps
    // it on one line and in one piece.
    EXPECT_EQ(file.lines.back().substr(74), "ZH kh");
}

TEST(PmdCompat, ASpecimenTheVariantCannotHoldIsRefusedNamingTheValue) {
    struct Case {
        const char* what;
        void (*change)(specimens::Specimen&);
        const char* refusal;
    };
    // The limit 99.95 is where one decimal rounds up to 100.0, one character too many for the a95
    // and for a volume written like 99.9E-6.
    const Case cases[] = {
        {"an angle of 100 degrees", [](specimens::Specimen& s) { s.header.b = -100; },
         "12A: b = -100 does not fit 5 columns (-99.9 to 999.9)"},
        {"a dip of -120", [](specimens::Specimen& s) { s.header.d = -120; },
         "12A: d = -120 does not fit 5 columns (-99.9 to 999.9)"},
        {"100 cm3", [](specimens::Specimen& s) { s.header.v = 100e-6f; },
         "12A: its volume of 100 cm3 does not fit (below 99.95)"},
        {"an ARN step", [](specimens::Specimen& s) { s.lines[1].stepLabel = "ARN "; },
         "12A: the step ARN has no form there (NRM, or T or M and up to three digits)"},
        {"a label from elsewhere", [](specimens::Specimen& s) { s.lines[1].stepLabel = "X12"; },
         "12A: the step X12 has no form there (NRM, or T or M and up to three digits)"},
        {"an a95 of 100", [](specimens::Specimen& s) { s.lines[2].a95 = 100; },
         "12A: the a95 100 of step T200 does not fit (below 99.95)"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one change cannot cause the next refusal.
        specimens::Specimen specimen = exchange_testing::siteTwelve()[0];
        c.change(specimen);
        const exchange::PmdCompatFile file = exchange::pmdCompatFile(specimen);
        EXPECT_EQ(file.refusal, c.refusal) << c.what;
        // A refusal leaves no partial file behind.
        EXPECT_TRUE(file.lines.empty()) << c.what;
    }
}

}  // namespace
