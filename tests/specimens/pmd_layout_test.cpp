// The lines of a PMD file, character for character, and how they are read back.
#include <gtest/gtest.h>

#include "specimens/pmd_layout.h"

namespace {

using specimens::MeasurementLine;

constexpr platform::DateTime DECEMBER_22{2026, 12, 22, 9, 30};

TEST(PmdLayout, HeaderLineOfTheWorkedExample) {
    specimens::SpecimenHeader header{"1A", "", 39, -59, 0, 0, 11.0e-6f};
    std::string line = specimens::pmdHeaderLine(header, DECEMBER_22);
    EXPECT_EQ(line,
              "1A        a= 39.0   b= -59.0  s=  0.0   d=  0.0   v=11.0E-6m3  12-22-2026 09:30");
    EXPECT_EQ(line.size(), 79u);
}

TEST(PmdLayout, HeaderLineFields) {
    struct Case {
        specimens::SpecimenHeader header;
        platform::DateTime written;
        const char* line;
    };
    const Case cases[] = {
        // A name of 8 characters fills columns 1-8; a longer one is cut; b -180 fills 23-28.
        {{"ABCDEFGH", "remark", 360, -180, 450, 90, 8.0e-6f},
         {1997, 3, 4, 0, 5},
         "ABCDEFGH  a=360.0   b=-180.0  s=450.0   d= 90.0   v= 8.0E-6m3  03-04-1997 00:05"},
        {{"ABCDEFGHIJ", "", -5, 0, 90, -99.9f, 1.0e-6f},
         {2026, 12, 31, 23, 59},
         "ABCDEFGH  a= -5.0   b=   0.0  s= 90.0   d=-99.9   v= 1.0E-6m3  12-31-2026 23:59"},
        // Too wide for their fields: "%" and every digit, the rest of the line moves right.
        {{"V100", "", 0, 0, 0, -120, 100.0e-6f},
         DECEMBER_22,
         "V100      a=  0.0   b=   0.0  s=  0.0   d=%-120.0   v=%100.0E-6m3  12-22-2026 09:30"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(specimens::pmdHeaderLine(c.header, c.written), c.line);
    }
}

TEST(PmdLayout, DataLineColumns) {
    struct Case {
        MeasurementLine line;
        const char* text;
    };
    const Case cases[] = {
        {{"T650", 1.234e-5f, -2.5e-6f, 9.87e-7f, 1.27e-2f, 123.45f, -12.35f, 351.2f, 48.7f, 4.2f,
          "comment"},
         "T650  1.23E-05 -2.50E-06  9.87E-07  1.27E-02 123.4 -12.4 351.2  48.7  4.2 comment"},
        {{"NRM", 9.995e-6f, 0, 0, 1, 0, -90, 360, 90, 0, ""},
         "NRM   1.00E-05  0.00E+00  0.00E+00  1.00E+00   0.0 -90.0 360.0  90.0  0.0 "},
        {{"T1000", -1e-9f, 1e-9f, 0, 0, 0, 0, 0, 0, 99.9f, "A  B "},
         "T100 -1.00E-09  1.00E-09  0.00E+00  0.00E+00   0.0   0.0   0.0   0.0 99.9 A  B "},
        {{"M5", 0, 0, 0, 0, 0, 0, 0, 0, 123.4f, "wide"},
         "M5    0.00E+00  0.00E+00  0.00E+00  0.00E+00   0.0   0.0   0.0   0.0 %123.4 wide"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(specimens::pmdDataLine(c.line), c.text);
    }
    EXPECT_EQ(specimens::PMD_COLUMN_TITLES.size(), 74u);
}

TEST(PmdLayout, ReadingTakesTheColumnsAsTheyAre) {
    specimens::SpecimenHeader header;
    specimens::readPmdHeaderLine(
        "OTHER     a= 39.0   b= -59.0  s=  0.0   d= 12.5   v=12.5E-6m3  12-22-2026 09:30", header);
    EXPECT_EQ(header.name, "");  // the name of a specimen is its file's
    EXPECT_FLOAT_EQ(header.a, 39);
    EXPECT_FLOAT_EQ(header.b, -59);
    EXPECT_FLOAT_EQ(header.d, 12.5f);
    EXPECT_FLOAT_EQ(header.v, 12.5e-6f);

    MeasurementLine nrm = specimens::readPmdDataLine(
        "NRM   1.23E-05 -2.50E-06  9.87E-07  1.27E-02 123.4 -12.4 351.2  48.7  4.2 a comment");
    EXPECT_EQ(nrm.stepLabel, "NRM ");
    EXPECT_FLOAT_EQ(nrm.Xc, 1.23e-5f);
    EXPECT_FLOAT_EQ(nrm.Yc, -2.5e-6f);
    EXPECT_FLOAT_EQ(nrm.MAG, 1.27e-2f);
    EXPECT_FLOAT_EQ(nrm.Ig, -12.4f);
    EXPECT_FLOAT_EQ(nrm.Is, 48.7f);
    EXPECT_FLOAT_EQ(nrm.a95, 4.2f);
    EXPECT_EQ(nrm.comment, "a comment");

    // Short lines and text in the numbers: 0 where no number is, an empty comment.
    for (const char* text : {"", "T1", "T100  1.00E-05", "XXXX xxxxxxxxx yyyyyyyyy"}) {
        MeasurementLine line = specimens::readPmdDataLine(text);
        EXPECT_EQ(line.stepLabel, std::string(text).substr(0, 4)) << text;
        EXPECT_FLOAT_EQ(line.Yc, 0) << text;
        EXPECT_FLOAT_EQ(line.a95, 0) << text;
        EXPECT_EQ(line.comment, "") << text;
    }
}

TEST(PmdLayout, ValuesTooWideForTheirFieldsReadBack) {
    specimens::SpecimenHeader wide{"V100", "", 0, 0, 0, -120, 100.0e-6f};
    specimens::SpecimenHeader read;
    specimens::readPmdHeaderLine(specimens::pmdHeaderLine(wide, DECEMBER_22), read);
    EXPECT_FLOAT_EQ(read.d, -120);
    EXPECT_FLOAT_EQ(read.v, 100.0e-6f);
    read.name = wide.name;
    EXPECT_EQ(specimens::pmdHeaderLine(read, DECEMBER_22),
              specimens::pmdHeaderLine(wide, DECEMBER_22));

    // A volume so large that its cm³ are written with an exponent ("% 8.0D+06E-6m3") reads
    // back as itself, not a million times larger on every rewrite.
    for (float volume : {8.0f, 1.0f, 2.5e3f}) {
        specimens::SpecimenHeader huge{"HUGE", "", 0, 0, 0, 0, volume};
        specimens::SpecimenHeader hugeRead;
        specimens::readPmdHeaderLine(specimens::pmdHeaderLine(huge, DECEMBER_22), hugeRead);
        EXPECT_FLOAT_EQ(hugeRead.v, volume) << specimens::pmdHeaderLine(huge, DECEMBER_22);
    }

    MeasurementLine line{"M5", 1e-5f, 0, 0, 0, 0, 0, 0, 0, 123.4f, "wide comment"};
    MeasurementLine back = specimens::readPmdDataLine(specimens::pmdDataLine(line));
    EXPECT_FLOAT_EQ(back.a95, 123.4f);
    EXPECT_EQ(back.comment, "wide comment");
    EXPECT_EQ(specimens::pmdDataLine(back), specimens::pmdDataLine(line));

    // Any value of a data line may be too wide and move the rest of the line: every value and
    // the comment still read back, so that a rewrite keeps the line as it was.
    const MeasurementLine wideLines[] = {
        {"NRM", 1.85e-6f, -2.83e-6f, 1.7e-6f, 4.7f, 328.7f, 0, 0, 9352, 46, "a  b"},
        {"T100", 1.63e-6f, 0, 0, 0.251f, 349.7f, 68.9f, 1997, 0, 260, ""},
        {"T200", 0, 0, 0, 0, -1234.5f, 0, 0, 0, 1, "x"},
    };
    for (const MeasurementLine& wideLine : wideLines) {
        const std::string text = specimens::pmdDataLine(wideLine);
        MeasurementLine wideBack = specimens::readPmdDataLine(text);
        EXPECT_FLOAT_EQ(wideBack.Dg, wideLine.Dg) << text;
        EXPECT_FLOAT_EQ(wideBack.Ds, wideLine.Ds) << text;
        EXPECT_FLOAT_EQ(wideBack.Is, wideLine.Is) << text;
        EXPECT_FLOAT_EQ(wideBack.a95, wideLine.a95) << text;
        EXPECT_EQ(wideBack.comment, wideLine.comment) << text;
        EXPECT_EQ(specimens::pmdDataLine(wideBack), text);
    }
}

}  // namespace
