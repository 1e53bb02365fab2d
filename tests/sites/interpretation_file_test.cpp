// The interpretation file of a folder: its rows byte for byte, read back the same, rows it
// cannot read refused with their line, and records kept, replaced and renamed on disk.
#include <gtest/gtest.h>

#include "platform/cp866_literal.h"
#include "platform/host_files.h"
#include "sites/interpretation_file.h"
#include "support/temporary_folder.h"

namespace {

using analysis::FitKind;
using sites::Interpretation;
using specimens::CoordinateSystem;

// Checks interpretation records first in memory, as interpretationRows turns them into CSV rows
// and interpretationsFromRows turns them back, and then on disk through the keep, rename and read
// calls. The disk tests map drive C to a temporary folder, so they can compare the file's bytes
// after a call. Reading is all or nothing: one bad row gives its line number and no records, and a
// keep then leaves the file alone. Most expected rows come from fit and HEADER, so a change to
// either shows up in many places.
const platform::DateTime NOON{2026, 12, 24, 12, 5};

// The values are given by position, in the order of the struct's members, which is also the order
// of the columns in HEADER. With the defaults, specimen 12A gives the row
// "12A,ChRM,line,bedding,T300,T580,,10.5,45.25,1.5,0.75,6,2026-12-24T12:05".
Interpretation fit(std::string specimen, std::string component = "ChRM") {
    return {std::move(specimen),
            std::move(component),
            FitKind::Line,
            CoordinateSystem::Stratigraphic,
            "T300",
            "T580",
            {},
            10.5,
            45.25,
            1.5,
            0.75,
            6,
            NOON};
}

// The column names in the order in which they are written. Columns that a user added come after
// these.
const std::string HEADER =
    "specimen,component,kind,coordinates,first_step,last_step,excluded_steps,dec,inc,mad,dang,"
    "n,time";

TEST(InterpretationFile, RowsAsWrittenAndReadBack) {
    // The record holds the name in code page 866 while the row holds it in UTF-8, so this name
    // tests the conversion both ways. The component has a comma and quotes, so its field is quoted
    // and its inner quotes are doubled.
    Interpretation plane = fit(std::string("Обр12"_cp866), "low, \"soft\"");
    plane.kind = FitKind::Plane;
    plane.coordinates = CoordinateSystem::Geographic;
    plane.firstStep = "#2";
    plane.lastStep = "M100";
    plane.excludedSteps = {"M20", "M40"};
    // A missing value is written as an empty field, seen as "1.5,,6" in the row, and must read
    // back as missing and not as 0.
    plane.dang.reset();
    plane.dec = 0.1 + 0.2;  // 0.30000000000000004: the shortest text that reads back the same
    const std::vector<Interpretation> records = {fit("12A"), plane};

    const auto rows = sites::interpretationRows(records);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], HEADER);
    EXPECT_EQ(rows[1], "12A,ChRM,line,bedding,T300,T580,,10.5,45.25,1.5,0.75,6,2026-12-24T12:05");
    EXPECT_EQ(rows[2],
              "Обр12,\"low, \"\"soft\"\"\",plane,geographic,#2,M100,M20 M40,"
              "0.30000000000000004,45.25,1.5,,6,2026-12-24T12:05");

    const auto read = sites::interpretationsFromRows(rows);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.records.size(), 2u);
    const Interpretation& back = read.records[1];
    EXPECT_EQ(back.specimen, "Обр12"_cp866);
    EXPECT_EQ(back.component, "low, \"soft\"");
    EXPECT_EQ(back.kind, FitKind::Plane);
    EXPECT_EQ(back.coordinates, CoordinateSystem::Geographic);
    EXPECT_EQ(back.excludedSteps, (std::vector<std::string>{"M20", "M40"}));
    EXPECT_EQ(back.dec, plane.dec);
    EXPECT_FALSE(back.dang.has_value());
    EXPECT_EQ(back.time, NOON);
    EXPECT_EQ(read.records[0].dang, 0.75);
}

TEST(InterpretationFile, StepsLeftOutReadBackAsTheyWereKept) {
    // A label with a blank, or one that begins with a quote, is quoted among the steps left
    // out; the files written before, whose steps had neither, read as they always did.
    Interpretation kept = fit("12A");
    // Two layers of quoting meet here. The label "5 begins with a quote, so among the steps it
    // becomes """5", and the CSV field doubles these quotes again to six before the 5 and two
    // after it. A"B stays bare in the first layer because its quote is not at the start. The last
    // labels are checked by reading them back.
    kept.excludedSteps = {"T 50", "T100", "\"5", "A\"B", "#3", "\"\"", "T \"1\""};
    const auto rows = sites::interpretationRows(std::vector{kept});
    // The column holds "T 50" T100 """5" A"B #3 ..., quoted again as a CSV field.
    EXPECT_TRUE(rows[1].starts_with(
        "12A,ChRM,line,bedding,T300,T580,\"\"\"T 50\"\" T100 \"\"\"\"\"\"5\"\" A\"\"B #3 "))
        << rows[1];
    const auto read = sites::interpretationsFromRows(rows);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.records[0].excludedSteps, kept.excludedSteps);

    const std::vector<std::string> old = {
        HEADER, "12A,ChRM,line,bedding,T300,T580,\"T100 \"\"5 A\"\"B\",1,2,3,,6,2026-12-24T12:05"};
    // Without its CSV quoting the column is T100 "5 A"B. The quote before the 5 has no partner
    // that ends a label, so it must be taken as part of the label and the text split at its
    // blanks.
    const auto oldRead = sites::interpretationsFromRows(old);
    ASSERT_TRUE(oldRead.ok());
    EXPECT_EQ(oldRead.records[0].excludedSteps, (std::vector<std::string>{"T100", "\"5", "A\"B"}));
}

TEST(InterpretationFile, ColumnsInAnyOrderAndSpreadsheetMarksAreRead) {
    // A spreadsheet may reorder the columns, add its own, and start with a byte-order mark.
    const std::vector<std::string> rows = {
        "\xEF\xBB\xBFnote,time,n,dang,mad,inc,dec,excluded_steps,last_step,first_step,"
        "coordinates,kind,component,specimen",
        "good,2026-12-24T12:05,4,,2,30,200,,T400,T100,specimen,anchored,ChRM,7B",
        "",
    };
    const auto read = sites::interpretationsFromRows(rows);
    ASSERT_TRUE(read.ok());
    // The empty last row is neither a record nor a bad line.
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].specimen, "7B");
    EXPECT_EQ(read.records[0].kind, FitKind::AnchoredLine);
    EXPECT_EQ(read.records[0].dec, 200);
}

TEST(InterpretationFile, RowsThatCannotBeReadAreRefusedWithTheirLine) {
    const std::string good =
        "12A,ChRM,line,bedding,T300,T580,,10.5,45.25,1.5,0.75,6,2026-12-24T12:05";
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int badLine;
    };
    const Case cases[] = {
        {"a column missing", {"specimen,component,kind", good}, 1},
        {"an unknown kind",
         {HEADER, good, "12B,ChRM,curve,bedding,T1,T2,,1,2,3,,3,2026-12-24T12:05"},
         3},
        {"a number that is none",
         {HEADER, "12B,ChRM,line,bedding,T1,T2,,1,x,3,,3,2026-12-24T12:05"},
         2},
        {"NaN", {HEADER, "12B,ChRM,line,bedding,T1,T2,,nan,2,3,,3,2026-12-24T12:05"}, 2},
        {"no specimen", {HEADER, ",ChRM,line,bedding,T1,T2,,1,2,3,,3,2026-12-24T12:05"}, 2},
        {"an open quote", {HEADER, "\"12B,ChRM,line,bedding,T1,T2,,1,2,3,,3,2026-12-24T12:05"}, 2},
        {"a bad time", {HEADER, "12B,ChRM,line,bedding,T1,T2,,1,2,3,,3,24.12.2026"}, 2},
        {"a control character",
         {HEADER, std::string("12B,\x0b\0ChRM,line,bedding,T1,T2,,1,2,3,,3,2026-12-24T12:05", 56)},
         2},
        {"a site that no screen could show",
         {"site," + HEADER, "\x01,12B,ChRM,line,bedding,T1,T2,,1,2,3,,3,2026-12-24T12:05"},
         2},
        {"a character outside the code page",
         {HEADER, "12\xE2\x82\xAC,ChRM,line,bedding,T1,T2,,1,2,3,,3,2026-12-24T12:05"},
         2},
    };
    for (const Case& c : cases) {
        const auto read = sites::interpretationsFromRows(c.rows);
        EXPECT_EQ(read.badLine, c.badLine) << c.what;
        // This matters most for the unknown kind, where a good row comes before the bad one: its
        // record must not be handed out either.
        EXPECT_TRUE(read.records.empty()) << c.what;
    }
}

TEST(InterpretationFile, KeptRecordsReplaceTheirSpecimensComponentOnDisk) {
    testing_support::TemporaryFolder folder;
    platform::HostFiles files({{'C', folder.path().string()}});
    // A folder without the file counts as one without interpretations, so the first keep can start
    // from nothing.
    EXPECT_TRUE(sites::readInterpretations(files, "C:\\").ok()) << "no file, no records";

    ASSERT_TRUE(sites::keepInterpretation(files, "C:\\", fit("12A")).ok());
    ASSERT_TRUE(sites::keepInterpretation(files, "C:\\", fit("12A", "LT")).ok());
    // The lower-case letter is deliberate: names match without regard to case. The new record
    // takes the place of 12A's ChRM, ahead of LT, and brings its own spelling into the file.
    Interpretation again = fit("12a");
    again.dec = 99;
    ASSERT_TRUE(sites::keepInterpretation(files, "C:\\", again).ok());
    EXPECT_EQ(folder.bytes("interpretations.csv"),
              HEADER + "\r\n" +
                  "12a,ChRM,line,bedding,T300,T580,,99,45.25,1.5,0.75,6,2026-12-24T12:05\r\n"
                  "12A,LT,line,bedding,T300,T580,,10.5,45.25,1.5,0.75,6,2026-12-24T12:05\r\n");

    // Renamed: 12A's records follow to 12B and replace 12B's of the same component.
    ASSERT_TRUE(sites::keepInterpretation(files, "C:\\", fit("12B", "LT")).ok());
    ASSERT_TRUE(sites::keepInterpretation(files, "C:\\", fit("7C")).ok());
    // Before this call the file holds 12a ChRM, 12A LT, 12B LT and 7C ChRM. The renamed LT
    // replaces 12B's LT and comes before 7C, while the renamed ChRM, which has no counterpart to
    // replace, goes to the end. That leaves three records in the order checked below.
    ASSERT_TRUE(sites::renameInterpretations(files, "C:\\", "12A", "12B").ok());
    const auto read = sites::readInterpretations(files, "C:\\");
    ASSERT_EQ(read.records.size(), 3u);
    EXPECT_EQ(read.records[0].specimen, "12B");
    EXPECT_EQ(read.records[0].component, "LT");
    EXPECT_EQ(read.records[0].dec, 10.5) << "12A's LT, not 12B's old one";
    EXPECT_EQ(read.records[1].specimen, "7C");
    EXPECT_EQ(read.records[2].specimen, "12B");
    EXPECT_EQ(read.records[2].dec, 99);

    // A file it cannot read stays as it was.
    folder.put("interpretations.csv", "specimen\r\nbroken\r\n");
    const auto kept = sites::keepInterpretation(files, "C:\\", fit("12A"));
    EXPECT_EQ(kept.badLine, 1);
    EXPECT_EQ(folder.bytes("interpretations.csv"), "specimen\r\nbroken\r\n");
}

TEST(InterpretationFile, ASpreadsheetsColumnsAndValuesStayThroughKeepsAndRenames) {
    // Edited in a spreadsheet: a site and a note added among the columns, a value typed
    // beyond the header row, a byte-order mark.
    testing_support::TemporaryFolder folder;
    platform::HostFiles files({{'C', folder.path().string()}});
    // The header names 15 columns but the row of 7C has 16 fields, so "late" stands under no name.
    // Rewriting must not drop it.
    folder.put("interpretations.csv",
               "\xEF\xBB\xBFsite,specimen,component,kind,coordinates,first_step,last_step,"
               "excluded_steps,dec,inc,mad,dang,n,time,note\r\n"
               "North,12A,ChRM,line,bedding,T300,T580,,1,2,3,0.5,6,2026-12-24T12:05,\"odd, "
               "recheck\"\r\n"
               "7,7C,ChRM,line,bedding,T300,T580,,1,2,3,0.5,6,2026-12-24T12:05,,late\r\n");

    Interpretation again = fit("12A");
    again.dec = 99;
    ASSERT_TRUE(sites::keepInterpretation(files, "C:\\", again).ok());
    ASSERT_TRUE(sites::keepInterpretation(files, "C:\\", fit("9B")).ok());
    ASSERT_TRUE(sites::renameInterpretations(files, "C:\\", "7C", "7D").ok());
    // The program's columns come first, then site and note, then a column with an empty name that
    // holds "late"; the byte-order mark is gone. 12A has the new fit's numbers beside its old site
    // and note, 9B has nothing in the added columns, and 7D keeps its own numbers but moves behind
    // 9B.
    EXPECT_EQ(folder.bytes("interpretations.csv"),
              HEADER + ",site,note,\r\n" +
                  "12A,ChRM,line,bedding,T300,T580,,99,45.25,1.5,0.75,6,2026-12-24T12:05,North,"
                  "\"odd, recheck\",\r\n"
                  "9B,ChRM,line,bedding,T300,T580,,10.5,45.25,1.5,0.75,6,2026-12-24T12:05,,,\r\n"
                  "7D,ChRM,line,bedding,T300,T580,,1,2,3,0.5,6,2026-12-24T12:05,7,,late\r\n")
        << "the replaced fit keeps its site and note, the renamed its value beyond the header";

    // Of two rows of one fit, the new one takes the later's columns and fills in from the
    // earlier what the later leaves empty.
    folder.put("interpretations.csv",
               HEADER + ",note,site\r\n" +
                   "12A,ChRM,line,bedding,T300,T580,,1,2,3,,6,2026-12-24T12:05,first,12\r\n"
                   "12A,ChRM,line,bedding,T300,T580,,1,2,3,,6,2026-12-24T12:05,,North\r\n");
    // The later row has no note, so "first" comes from the earlier one; its site is filled, so
    // North wins over 12. The two rows become one.
    ASSERT_TRUE(sites::keepInterpretation(files, "C:\\", fit("12A")).ok());
    EXPECT_EQ(folder.bytes("interpretations.csv"),
              HEADER + ",note,site\r\n" +
                  "12A,ChRM,line,bedding,T300,T580,,10.5,45.25,1.5,0.75,6,2026-12-24T12:05,first,"
                  "North\r\n");
}

}  // namespace
