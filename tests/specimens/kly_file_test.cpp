/*
 * Writes .kly files to a headless drive and compares them byte for byte: a first line with number,
 * volume and remark, then two fixed title lines.
 */
#include <gtest/gtest.h>

#include "platform/cp866_literal.h"
#include "specimens/kly_file.h"
#include "support/headless_session.h"

namespace {

constexpr std::string_view KLY_TITLES =
    " N   Parametr(grad.C)  Sasc(ed.CI)  Range  Comment.\r\n"
    "---------------------------------------------------\r\n";

TEST(KlyFile, ThreeLinesWithTheNumberVolumeAndRemark) {
    struct Case {
        specimens::SpecimenHeader header;
        std::string firstLine;
    };
    // The volume is stored in cubic metres and printed in cubic centimetres, so 8.0e-6 becomes
    // 8.00. The 29 characters are 12 for the padded name, 7 for "Volume=", 2 blanks, 5 for the
    // number and 3 blanks before the remark.
    const Case cases[] = {
        // Name 12A, 8 cm³, no remark: 29 characters.
        {{"12A", "", 0, 0, -90, 0, 8.0e-6f}, "12A         Volume=   8.00   "},
        // A name of 8 characters: "Volume=" still starts in column 13.
        {{"ABCDEFGH", std::string("Карьер 1997"_cp866), 0, 0, 0, 0, 12.5e-6f},
         "ABCDEFGH    Volume=  12.50   " + std::string("Карьер 1997"_cp866)},
        // Too large for "##.##": "%" and the whole number.
        {{"BIG", "", 0, 0, 0, 0, 100.0e-6f}, "BIG         Volume=  %100.00   "},
    };
    for (const Case& c : cases) {
        testing_support::HeadlessSession session("");
        shell::ProgramState state;
        state.workDrive = "C:";
        state.workPath = "\\";
        state.specimen.header = c.header;
        // Drive, path and name are joined as they are, so the path has to end in a backslash.
        EXPECT_EQ(specimens::klyFileName(state, c.header.name), "C:\\" + c.header.name + ".kly");
        ASSERT_TRUE(specimens::writeKlyFile(session.platform, state, c.header.name).ok);
        EXPECT_EQ(session.driveC.bytes(c.header.name + ".kly"),
                  c.firstLine + "\r\n" + std::string(KLY_TITLES));
    }
}

TEST(KlyFile, WritingTwiceLeavesTheSecondContent) {
    testing_support::HeadlessSession session("");
    shell::ProgramState state;
    state.workDrive = "C:";
    state.workPath = "\\";
    // The existing name differs in case from the one written. The file is found all the same,
    // keeps its spelling and loses its old content, and no second file appears beside it.
    session.driveC.put("12a.KLY", "old");
    state.specimen.header = {"12A", "SECOND", 0, 0, 0, 0, 8.0e-6f};
    ASSERT_TRUE(specimens::writeKlyFile(session.platform, state, "12A").ok);
    EXPECT_EQ(session.driveC.bytes("12a.KLY"),
              "12A         Volume=   8.00   SECOND\r\n" + std::string(KLY_TITLES));
    EXPECT_FALSE(session.driveC.has("12A.kly"));
}

}  // namespace
