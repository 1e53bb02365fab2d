// jr4lab fit and jr4lab mean as a script runs them: their output, their statuses and
// messages, the interpretation file they keep and read, and a simulated site end to end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "analysis/vector3.h"
#include "command_run.h"
#include "platform/host_text.h"
#include "platform/instrument/specimen_model.h"
#include "simulated_site.h"
#include "specimens/pmd_layout.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

using app_tests::Ran;

// Each test gets a new TemporaryFolder that holds the specimens, the interpretation file and the
// caught output, so nothing kept by one test reaches the next. specimen() or folder.put() must
// come before run(), since the program sees only what is already on disk.
class AnalysisCommands : public ::testing::Test {
  protected:
    Ran run(const std::string& arguments) const {
        return app_tests::runCommand(folder.path(), arguments);
    }
    // A specimen whose lines hold these moments (in 1E-6 Am2) under these labels.
    void specimen(const std::string& name,
                  std::vector<std::pair<std::string, analysis::Vec3>> steps, float a = 0) const {
        specimens::Specimen specimen;
        // With b and d at 0 only the azimuth turns a direction, by adding a to its declination,
        // and bedding co-ordinates equal geographic ones. Expected values can then be worked out
        // in the head: 63.43 at a = 0 becomes 153.43 at a = 90.
        specimen.header = {name, "SITE", a, 0, 270, 0, 8.0e-6f};
        for (const auto& [label, v] : steps) {
            specimens::MeasurementLine line;
            line.stepLabel = label;
            // The steps are written in units of 1E-6 so that the tables stay readable; the file
            // holds Am2, so 5 becomes 5.00E-06.
            line.Xc = static_cast<float>(v.x * 1e-6);
            line.Yc = static_cast<float>(v.y * 1e-6);
            line.Zc = static_cast<float>(v.z * 1e-6);
            specimen.lines.push_back(line);
        }
        app_tests::writePmdFile(folder.path(), specimen);
    }

    testing_support::TemporaryFolder folder;
};

// The number of a member of a JSON object; NaN when it is not there.
double member(const std::string& json, const std::string& key) {
    // The quotes and the colon are part of the search, so "n" cannot match inside "dang" or
    // "inclination". The first match in the text wins, however deep it is nested, which is how
    // "value" is found inside another object.
    const auto at = json.find("\"" + key + "\":");
    // The 3 skips two quotes and the colon: "dec": is six characters, 3 for the key and 3 more.
    // The number ends at the first character that cannot belong to it. A missing key gives NaN,
    // which fails EXPECT_NEAR, EXPECT_EQ and EXPECT_LT alike, so a test cannot pass on an absent
    // member.
    return at == std::string::npos ? std::nan("")
                                   : std::strtod(json.c_str() + at + key.size() + 3, nullptr);
}

// Decaying along (1, 2, 2) / 3 from T300: D 63.43495, I 41.81031 in specimen co-ordinates,
// D 153.43495 once the azimuth 90 turns it. The intensity halves from NRM's 5 between T500 (3)
// and T580 (0.3): 500 + (3 - 2.5) / (3 - 0.3) * 80 = 514.815 degrees.
const std::vector<std::pair<std::string, analysis::Vec3>> ON_A_LINE = {{"NRM", {5, 0, 0}},
                                                                       {"T300", {3, 6, 6}},
                                                                       {"T400", {2, 4, 4}},
                                                                       {"T500", {1, 2, 2}},
                                                                       {"T580", {0.1, 0.2, 0.2}}};

TEST_F(AnalysisCommands, FitOfStepsOnALine) {
    specimen("12A", ON_A_LINE, 90);
    struct Case {
        const char* arguments;
        double dec, inc;
        int n;
        const char* steps;
    };
    const Case cases[] = {
        {"--from T300 --to T580 --coords specimen", 63.43495, 41.81031, 4,
         R"("from":"T300","to":"T580","n":4,"steps":["T300","T400","T500","T580"])"},
        {"--from t300 --to '#5' --coords geographic", 153.43495, 41.81031, 4,
         R"("from":"T300","to":"T580","n":4)"},
        {"--from T300 --to T400 --kind anchored", 153.43495, 41.81031, 2,
         R"("kind":"anchored","coords":"bedding")"},
        {"--from T300 --to T580 --exclude T400", 153.43495, 41.81031, 3,
         R"("steps":["T300","T500","T580"])"},
    };
    for (const Case& c : cases) {
        const Ran fit = run("fit 12A.pmd --json " + std::string(c.arguments));
        ASSERT_EQ(fit.status, 0) << c.arguments << "\n" << fit.err;
        EXPECT_NEAR(member(fit.out, "dec"), c.dec, 1e-3) << c.arguments;
        EXPECT_NEAR(member(fit.out, "inc"), c.inc, 1e-3) << c.arguments;
        EXPECT_NEAR(member(fit.out, "mad"), 0, 1e-3) << c.arguments;
        EXPECT_NEAR(member(fit.out, "dang"), 0, 1e-3) << c.arguments;
        EXPECT_EQ(member(fit.out, "n"), c.n) << c.arguments;
        EXPECT_NEAR(member(fit.out, "value"), 514.815, 1e-3) << c.arguments;
        EXPECT_NE(fit.out.find(R"("unit":"°C")"), std::string::npos) << fit.out;
        if (c.steps) {
            EXPECT_NE(fit.out.find(c.steps), std::string::npos) << fit.out;
        }
    }
    const Ran text = run("fit 12A.pmd --from T300 --to T580");
    EXPECT_EQ(text.out,
              "12A  line T300..T580 (4 steps, bedding): D 153.4  I 41.8  MAD 0.0  DANG 0.0  "
              "MDT 514.8 °C\n");
}

TEST_F(AnalysisCommands, TheTextOfAFieldSeriesNamesItsMdf) {
    // Halved at 10 mT: a field's median destructive value is an MDF, a temperature's (12A
    // above) an MDT.
    specimen("A1", {{"NRM", {4, 0, 0}}, {"M10", {2, 0, 0}}, {"M20", {1, 0, 0}}});
    const Ran fit = run("fit A1.pmd --from NRM --to M20 --coords specimen");
    ASSERT_EQ(fit.status, 0) << fit.err;
    EXPECT_EQ(fit.out,
              "A1  line NRM..M20 (3 steps, specimen): D 0.0  I 0.0  MAD 0.0  DANG 0.0  "
              "MDF 10.0 mT\n");
}

TEST_F(AnalysisCommands, AUtf8FileWithTabsReadsAsTheSameSpecimen) {
    // The file of 12A as an editor elsewhere might keep it: a UTF-8 remark and a tab for two
    // blanks of the first data line.
    specimen("12A", ON_A_LINE);
    std::string file = folder.bytes("12A.pmd");
    // The first four bytes are the remark SITE. Its replacement is longer, which moves the later
    // bytes but not the columns of any other line.
    file.replace(0, 4, "Обнажение");
    // The number takes columns 7 to 14, so + 8 lands on the first of the two blanks after it, at
    // column 15. A tab there leads to column 17, where the next number starts, and the columns
    // hold only if the reader expands it.
    file.replace(file.find("5.00E-06  ") + 8, 2, "\t");  // to the stop at column 17
    folder.put("12b.pmd", file);
    // The fit starts at NRM because the tab is in that line; a fit from T300 would not use the
    // edited numbers.
    const Ran original = run("fit 12A.pmd --from NRM --to T580 --json");
    const Ran edited = run("fit 12b.pmd --from NRM --to T580 --json");
    ASSERT_EQ(edited.status, 0) << edited.err;
    // The specimen's name is the first member and differs between the two, so the comparison
    // starts at the first comma.
    EXPECT_EQ(edited.out.substr(edited.out.find(',')), original.out.substr(original.out.find(',')));
    // The second line of the file still says 12A: the name reported is that of the file, in
    // capitals.
    EXPECT_TRUE(edited.out.starts_with(R"({"specimen":"12B",)")) << edited.out;
}

TEST_F(AnalysisCommands, AFileOnTheLineIsAHostPath) {
    // "x\y.pmd" is a file of this folder whose name holds a backslash, not y.pmd in a
    // folder x as a DOS path would have it.
    specimen("12A", ON_A_LINE);
    folder.put("x\\y.pmd", folder.bytes("12A.pmd"));
    const Ran fit = run("fit 'x\\y.pmd' --from T300 --to T580 --json");
    ASSERT_EQ(fit.status, 0) << fit.err;
    EXPECT_TRUE(fit.out.starts_with(R"({"specimen":"X\\Y",)")) << fit.out;
}

TEST_F(AnalysisCommands, FitOfAPlaneGivesItsPoleAndNoDang) {
    // Through the x axis and (0, 1, 1): the pole (0, -1, 1) is D 270, I 45. The intensity never
    // halves, so there is no MDF.
    specimen("P1", {{"M10", {1, 0, 0}}, {"M20", {0, 1, 1}}, {"M30", {1, 1, 1}}});
    const Ran fit = run("fit P1.pmd --from M10 --to M30 --kind plane --coords specimen --json");
    ASSERT_EQ(fit.status, 0) << fit.err;
    EXPECT_NEAR(member(fit.out, "dec"), 270, 1e-3);
    EXPECT_NEAR(member(fit.out, "inc"), 45, 1e-3);
    EXPECT_EQ(fit.out.find("dang"), std::string::npos);
    EXPECT_EQ(fit.out.find("mdf"), std::string::npos);
    // A value that does not exist must be left out of the object: NaN is not valid JSON.
    EXPECT_EQ(fit.out.find("NaN"), std::string::npos);
}

// Thirteen columns, each line ended by CR LF. A row with nothing excluded has two commas after its
// last step, and a plane has two after its mad.
const std::string HEADER =
    "specimen,component,kind,coordinates,first_step,last_step,excluded_steps,dec,inc,mad,dang,n,"
    "time\r\n";

TEST_F(AnalysisCommands, AValueRoundedToZeroHasNoMinus) {
    // Shrinking north and 0.0057 degrees up, and east the same: their mean lies 0.0057 degrees
    // up too.
    specimen("Z1", {{"T100", {3, 0, -3e-4}}, {"T200", {2, 0, -2e-4}}, {"T300", {1, 0, -1e-4}}});
    specimen("Z2", {{"T100", {0, 3, -3e-4}}, {"T200", {0, 2, -2e-4}}, {"T300", {0, 1, -1e-4}}});
    const Ran fit = run("fit Z1.pmd --from T100 --to T300 --coords specimen --save");
    ASSERT_EQ(fit.status, 0) << fit.err;
    EXPECT_EQ(fit.out,
              "Z1  line T100..T300 (3 steps, specimen): D 0.0  I 0.0  MAD 0.0  DANG 0.0  "
              "MDT 250.0 °C\n");
    ASSERT_EQ(run("fit Z2.pmd --from T100 --to T300 --coords specimen --save").status, 0);
    const Ran mean = run("mean Z1.pmd Z2.pmd --coords specimen");
    ASSERT_EQ(mean.status, 0) << mean.err;
    EXPECT_NE(mean.out.find("): D 45.0  I 0.0  a95 "), std::string::npos) << mean.out;
    EXPECT_EQ(mean.out.find("-0.0"), std::string::npos) << mean.out;
}

TEST_F(AnalysisCommands, UnusableArgumentsAndInputsAreRefusedWithOneLine) {
    specimen("12A", ON_A_LINE);
    folder.put("short.pmd", "one\r\ntwo\r\n");
    std::string bad = folder.bytes("12A.pmd");
    bad.replace(bad.find("T400") + 6, 8, "3.OOE-06");  // letters O for zeros
    folder.put("bad.pmd", bad);
    std::string cut = folder.bytes("12A.pmd");
    cut.resize(cut.find("T580") + 13);  // inside the exponent of its first value: "1.00E-0"
    folder.put("cut.pmd", cut);
    std::string columns = folder.bytes("12A.pmd");
    columns.replace(columns.find("T400") + 73, 1, "NOTE");  // a comment in the alpha95's blank
    folder.put("columns.pmd", columns);
    folder.put("e\x1b[2J.pmd", bad);  // a name holding a terminal's clear-screen
    const std::string kept =
        HEADER + "12A,ChRM,line,bedding,T300,T580,,1,2,0,0,4,2026-12-24T10:00\r\n";
    folder.put("interpretations.csv", kept);
    struct Case {
        const char* arguments;
        int status;
        const char* said;
    };
    const Case cases[] = {
        {"fit 12A.pmd --from T300", 2, "give --from STEP and --to STEP"},
        {"fit 12A.pmd --from T300 --to T580 --kind curve", 2, "--kind is line"},
        {"fit 12A.pmd --from T300 --to T580 --coords tilt", 2, "--coords specimen"},
        {"fit 12A.pmd --from T300 --to T580 --component LT", 2, "--component NAME goes with"},
        {"fit 12A.pmd --from T300 --to T580 --save --component ''", 2,
         "--component names a component, not an empty name"},
        {"mean --dir . --component \"$(printf 'a\\tb')\"", 2,
         "--component names a component: 'a\\tb' holds a control character"},
        {"fit 12A.pmd --from T300 --to T580 --from T400", 2, "--from is given twice"},
        {"fit 12A.pmd --from T300 --to T580 --bogus", 2, "unknown option --bogus"},
        {"fit --from T300 --to T580", 2, "give one FILE.pmd"},
        {"fit none.pmd --from T300 --to T580", 3, "none.pmd: no such file"},
        {"fit short.pmd --from T300 --to T580", 3, "short.pmd: fewer than three lines"},
        {"fit bad.pmd --from T300 --to T580", 3, "bad.pmd: line 6: Xc: not a number \"3.OOE-06\""},
        {"fit cut.pmd --from T300 --to T580", 3, "cut.pmd: line 8: a data line cut short"},
        {"fit columns.pmd --from T300 --to T580", 3,
         "columns.pmd: line 6: values out of their columns"},
        {"fit \"$(printf 'e\\033[2J.pmd')\" --from T300 --to T580", 3,
         "e\\x1b[2J.pmd: line 6: Xc: not a number"},
        {"fit 12A.pmd --from T300 --to T900", 3, "12A.pmd: step T900 names no line"},
        {"fit 12A.pmd --from T500 --to T300", 3,
         "12A.pmd: the range T500..T300 is reversed: T300 is line 2, before T500 on line 4"},
        {"fit 12A.pmd --from T500 --to T580", 3, "12A.pmd: 2 steps: a line fit needs 3 at least"},
        {"fit 12A.pmd --from T300 --to T580 --exclude T400,T500", 3,
         "12A.pmd: 2 steps: a line fit needs 3 at least"},
        {"mean", 2, "give FILE.pmd... or --dir DIR"},
        {"mean 12A.pmd --dir .", 2, "give FILE.pmd... or --dir DIR"},
        {"mean --dir nowhere", 3, "nowhere: not a folder"},
        {"mean 12A.pmd", 3, "no mean of 1 fit: it needs two fits at least"},  // one fit kept
    };
    for (const Case& c : cases) {
        const Ran result = run(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments;
        EXPECT_EQ(result.out, "") << c.arguments;
        const std::string command =
            std::string(c.arguments).substr(0, std::string(c.arguments).find(' '));
        EXPECT_TRUE(result.err.starts_with("jr4lab " + command + ": ")) << result.err;
        EXPECT_NE(result.err.find(c.said), std::string::npos) << c.arguments << "\n" << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    EXPECT_EQ(folder.bytes("interpretations.csv"), kept);
}

// A line shifted right by one, as a hand edit leaves it, would read a million times too strong
// by its columns ("1.00E-06" cut to "1.00E-0"), and move the MDF: its words give the fit of the
// file as written.
TEST_F(AnalysisCommands, ALineShiftedOutOfItsColumnsGivesTheFitOfItsValues) {
    specimen("12A", ON_A_LINE);
    std::string shifted = folder.bytes("12A.pmd");
    shifted.insert(shifted.find("T500"), " ");
    folder.put("12B.pmd", shifted);
    const Ran asWritten = run("fit 12A.pmd --from T300 --to T580");
    const Ran fromShifted = run("fit 12B.pmd --from T300 --to T580");
    ASSERT_EQ(fromShifted.status, 0) << fromShifted.err;
    EXPECT_EQ(fromShifted.out.substr(3), asWritten.out.substr(3));
}

TEST_F(AnalysisCommands, SavedFitsReplaceTheirComponent) {
    specimen("12A", ON_A_LINE);
    ASSERT_EQ(run("fit 12A.pmd --from T300 --to T580 --save").status, 0);
    ASSERT_EQ(run("fit 12A.pmd --from NRM --to T500 --kind plane --save --component LT").status, 0);
    // The place #2 is T300. This save has no --component, so it goes to ChRM, as the first one
    // did, and must take over its row while LT stays as it was.
    ASSERT_EQ(run("fit 12A.pmd --from '#2' --to T580 --exclude T400 --save").status, 0);
    const std::string file = folder.bytes("interpretations.csv");
    ASSERT_TRUE(file.starts_with(HEADER)) << file;
    const auto rows = platform::splitTextLines(file);
    // Three saves leave the header and two rows: a specimen and a component together have one row.
    // The replaced ChRM row is still ahead of LT.
    ASSERT_EQ(rows.size(), 3u) << file;
    EXPECT_TRUE(rows[1].starts_with("12A,ChRM,line,bedding,T300,T580,T400,63.43")) << rows[1];
    EXPECT_TRUE(rows[2].starts_with("12A,LT,plane,bedding,NRM,T500,,")) << rows[2];
    // The empty field is the DANG, 4 counts NRM, T300, T400 and T500, and 20 begins the year of
    // the time.
    EXPECT_NE(rows[2].find(",,4,20"), std::string::npos) << "no DANG for a plane: " << rows[2];
}

// A fit that cannot be kept names its real cause, whoever runs the test: the superuser may
// write a file without write permission, but the program leaves it alone, and a FIFO in the
// interpretation file's place is no file to keep fits in.
TEST_F(AnalysisCommands, AFitThatCannotBeKeptSaysWhy) {
    specimen("12A", ON_A_LINE);
    const fs::path kept = folder.path() / "interpretations.csv";
    folder.put("interpretations.csv", HEADER);
    fs::permissions(kept, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const Ran protectedFile = run("fit 12A.pmd --from T300 --to T580 --save");
    EXPECT_EQ(protectedFile.status, 1);
    EXPECT_EQ(protectedFile.err, "jr4lab fit: " + kept.string() +
                                     ": cannot be written: it is write-protected; nothing kept\n");
    fs::remove(kept);
    ASSERT_EQ(mkfifo(kept.c_str(), 0644), 0);
    const Ran fifo = run("fit 12A.pmd --from T300 --to T580 --save");
    EXPECT_EQ(fifo.status, 1);
    EXPECT_EQ(fifo.err, "jr4lab fit: " + kept.string() +
                            ": not a regular file (a FIFO, a device or a socket); nothing kept\n");
}

// A kept fit is its steps and its kind: kept in one co-ordinate system it counts in every
// other, its steps fitted there; kept again in another system it replaces the first, and says so.
TEST_F(AnalysisCommands, AFitKeptInOneSystemCountsInEvery) {
    specimen("12A", ON_A_LINE, 90);
    specimen("12B", ON_A_LINE, 90);
    for (const char* name : {"12A", "12B"}) {
        const Ran kept = run(std::string("fit ") + name + ".pmd --from T300 --to T580 --save");
        ASSERT_EQ(kept.status, 0) << kept.err;
        EXPECT_EQ(kept.err, "");
    }
    struct Case {
        const char* coords;
        double dec, inc;  // ON_A_LINE's, turned by the azimuth 90 outside the specimen
    };
    for (const Case& c :
         {Case{"specimen", 63.43495, 41.81031}, Case{"geographic", 153.43495, 41.81031}}) {
        const Ran mean = run(std::string("mean 12A.pmd 12B.pmd --json --coords ") + c.coords);
        ASSERT_EQ(mean.status, 0) << c.coords << mean.err;
        EXPECT_EQ(mean.err, "") << c.coords;
        EXPECT_NEAR(member(mean.out, "dec"), c.dec, 1e-5) << c.coords;
        EXPECT_NEAR(member(mean.out, "inc"), c.inc, 1e-5) << c.coords;
        EXPECT_NE(mean.out.find(R"("specimens":["12A","12B"])"), std::string::npos) << mean.out;
    }

    const Ran again = run("fit 12A.pmd --from T300 --to T500 --coords geographic --save");
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err,
              "jr4lab fit: 12A: its ChRM fit kept before (line T300 to T580 in bedding "
              "co-ordinates) replaced\n");
    const auto rows = platform::splitTextLines(folder.bytes("interpretations.csv"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[1].starts_with("12A,ChRM,line,geographic,T300,T500,,153.43")) << rows[1];
}

// Sites: the interpretation file's site column where filled, else the number without its
// letters; a mean per site, or of one; a site of one fit has no mean but is listed.
TEST_F(AnalysisCommands, MeansOfSites) {
    for (const char* name : {"12A", "12b", "13A", "13C", "21A", "30A"}) {
        specimen(name, ON_A_LINE);
    }
    const auto row = [](const std::string& name, const char* site, int dec) {
        return site + std::string(",") + name + ",ChRM,line,bedding,T300,T580,," +
               std::to_string(dec) + ",60,1,0,4,2026-12-24T10:00\r\n";
    };
    folder.put("interpretations.csv", "site," + HEADER + row("12A", "", 0) + row("12b", "", 180) +
                                          row("13A", " ", 0) + row("13C", "", 120) +
                                          row("21A", " 13 ", 240) + row("30A", "", 0));
    const Ran all = run("mean --dir . --by-site --json");
    ASSERT_EQ(all.status, 0) << all.err;
    // Site 12: D 0 and D 180 at I 60 sum to the vertical, R = 2 cos 30; site 13: three lines at
    // I 60 a third of a turn apart, R = 3 sin 60, k = 2 / (3 - R) (as in the test below).
    EXPECT_NE(all.out.find(R"({"coords":"bedding","sites":[{"site":"12","n":2,"lines":2,)"),
              std::string::npos)
        << all.out;
    EXPECT_NE(all.out.find(R"({"site":"13","n":3,"lines":3,"planes":0,"dec":)"), std::string::npos)
        << all.out;
    EXPECT_NE(all.out.find(R"("specimens":["13A","13C","21A"],"stale":[]})"), std::string::npos)
        << all.out;
    EXPECT_NE(all.out.find(R"({"site":"30","n":1,"lines":1,"planes":0,"dec":null,"inc":null,)"),
              std::string::npos)
        << all.out;

    const Ran one = run("mean --dir . --site 13 --json");
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_TRUE(one.out.starts_with(R"({"coords":"bedding","sites":[{"site":"13","n":3,)"))
        << one.out;
    EXPECT_EQ(one.out.find("\"site\":\"12\""), std::string::npos) << one.out;
    EXPECT_NEAR(member(one.out, "inc"), 90, 1e-9);
    EXPECT_NEAR(member(one.out, "k"), 2 / (3 - 3 * std::sin(M_PI / 3)), 1e-9);

    const Ran text = run("mean --dir . --site 30");
    EXPECT_EQ(text.status, 3);
    EXPECT_EQ(text.err,
              "jr4lab mean: site 30: no mean of 1 fit: it needs two fits at least (a "
              "plane counts half)\n");
    const Ran none = run("mean --dir . --site 99");
    EXPECT_EQ(none.status, 3);
    EXPECT_EQ(none.err, "jr4lab mean: no ChRM fit kept of site 99\n");
    EXPECT_EQ(run("mean --dir . --site 12 --by-site").status, 2);
}

// --coords all: the mean in each system, each as the mean of that system alone.
TEST_F(AnalysisCommands, MeansInEverySystem) {
    specimen("12A", ON_A_LINE, 90);
    specimen("12B", ON_A_LINE, 90);
    for (const char* name : {"12A", "12B"}) {
        ASSERT_EQ(run(std::string("fit ") + name + ".pmd --from T300 --to T580 --save").status, 0);
    }
    const Ran all = run("mean --dir . --coords all --json");
    ASSERT_EQ(all.status, 0) << all.err;
    for (const char* system : {"specimen", "geographic", "bedding"}) {
        const Ran alone = run(std::string("mean --dir . --json --coords ") + system);
        ASSERT_EQ(alone.status, 0) << alone.err;
        const std::string object = alone.out.substr(0, alone.out.size() - 1);  // its line end
        EXPECT_NE(all.out.find("\"" + std::string(system) + "\":" + object), std::string::npos)
            << system << "\n"
            << all.out;
    }
    const Ran bySite = run("mean --dir . --coords all --by-site --json");
    ASSERT_EQ(bySite.status, 0) << bySite.err;
    EXPECT_TRUE(
        bySite.out.starts_with(R"({"specimen":{"coords":"specimen","sites":[{"site":"12",)"))
        << bySite.out;
    const Ran text = run("mean --dir . --coords all");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("specimen co-ordinates:\n12A  line  D 63.4  I 41.8"), std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("geographic co-ordinates:\n12A  line  D 153.4  I 41.8"),
              std::string::npos)
        << text.out;
}

TEST_F(AnalysisCommands, MeanOfKeptFitsLeavesStaleOnesOut) {
    // Lines of inclination 60 at declinations 0, 120, 240 and a vertical plane (pole D 90,
    // I 0) through their mean, the vertical: R = 3 sin 60 + 1, N' = 3.5, k = 6.220085,
    // a95 = 42.143769 (McFadden and McElhinny, by hand). 4A's fit was made on T100..T300, but
    // its T200 is gone: stale. 5A has no fit kept.
    const std::vector<std::pair<std::string, analysis::Vec3>> steps = {
        {"T100", {3, 0, 0}}, {"T200", {2, 0, 0}}, {"T300", {1, 0, 0}}};
    for (const char* name : {"1A", "2A", "3A", "P1", "5A"}) {
        specimen(name, steps);
    }
    specimen("4A", {{"T100", {3, 0, 0}}, {"T300", {1, 0, 0}}});
    // The LT row of 3A must not enter a mean of ChRM fits; if it did, n would be 5. 4A's row says
    // 3 steps where its file now has two in that range.
    folder.put("interpretations.csv",
               HEADER + "1A,ChRM,line,bedding,T100,T300,,0,60,1,0,3,2026-12-24T10:00\r\n" +
                   "2A,ChRM,line,bedding,T100,T300,,120,60,1,0,3,2026-12-24T10:00\r\n" +
                   "3A,ChRM,line,bedding,T100,T300,,240,60,1,0,3,2026-12-24T10:00\r\n" +
                   "3A,LT,line,bedding,T100,T200,,10,10,1,0,2,2026-12-24T10:00\r\n" +
                   "P1,ChRM,plane,bedding,T100,T300,,90,0,1,,3,2026-12-24T10:00\r\n" +
                   "4A,ChRM,line,bedding,T100,T300,,10,10,1,0,3,2026-12-24T10:00\r\n");
    const Ran mean = run("mean --dir . --json");
    ASSERT_EQ(mean.status, 0) << mean.err;
    // The mean is vertical, where a declination has no meaning, so only the inclination is
    // checked.
    EXPECT_NEAR(member(mean.out, "inc"), 90, 1e-9);
    // k = (N' - 1) / (N - R) = 2.5 / (4 - 3.598076), where a plane counts as half a line in N' but
    // as a whole fit in N.
    EXPECT_NEAR(member(mean.out, "k"), 6.220084679281463, 1e-9);
    EXPECT_NEAR(member(mean.out, "a95"), 42.143769319280835, 1e-9);
    EXPECT_NEAR(member(mean.out, "r"), 3.598076211353316, 1e-9);
    EXPECT_EQ(member(mean.out, "n"), 4);
    EXPECT_EQ(member(mean.out, "lines"), 3);
    EXPECT_EQ(member(mean.out, "planes"), 1);
    EXPECT_NE(mean.out.find(R"("specimens":["1A","2A","3A","P1"],"stale":["4A"])"),
              std::string::npos)
        << mean.out;
    // Fits left out are reported on the error output, yet the status stays 0 and the JSON on the
    // standard output stays whole.
    EXPECT_EQ(mean.err,
              "jr4lab mean: 4A: stale, the steps of its ChRM fit have changed; left out\n"
              "jr4lab mean: 5A: no ChRM fit kept; left out\n");

    // Two of the lines: the sum (0.25, 0.433, 1.732) gives D 60, I 73.9, R = sqrt(3.25),
    // k = 1 / (2 - R) = 5.07, and a cosine below 0 for a95.
    const Ran text = run("mean 1A.pmd 2A.pmd 4A.pmd");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out,
              "1A  line  D 0.0  I 60.0  MAD 1.0  n 3\n"
              "2A  line  D 120.0  I 60.0  MAD 1.0  n 3\n"
              "4A  line  D 10.0  I 10.0  MAD 1.0  n 3  STALE, left out\n"
              "mean of 2 (2 lines, 0 planes): D 60.0  I 73.9  a95 180.0  k 5.1  R 1.8028\n");
}

// A file of the folder that cannot be read and a row that a later row of the same specimen
// and component replaces are named, left out, and make the status 3; the mean of the rest is
// given, the later row's fit in it. Keeping a fit again leaves one row of it.
TEST_F(AnalysisCommands, WhatCannotBeUsedIsNamedLeftOutAndEndsWithStatus3) {
    const std::vector<std::pair<std::string, analysis::Vec3>> steps = {
        {"T100", {3, 0, 0}}, {"T200", {2, 0, 0}}, {"T300", {1, 0, 0}}};
    for (const char* name : {"1A", "2A", "3A", "9A"}) {
        specimen(name, steps);
    }
    std::string bad = folder.bytes("9A.pmd");
    bad.replace(bad.find("T200") + 6, 1, "O");  // a letter O in a number
    folder.put("9A.pmd", bad);
    folder.put("interpretations.csv",
               HEADER + "1A,ChRM,line,bedding,T100,T300,,0,60,1,0,3,2026-12-24T10:00\r\n" +
                   "2A,ChRM,line,bedding,T100,T300,,90,0,1,0,3,2026-12-24T10:00\r\n" +
                   "3A,ChRM,line,bedding,T100,T300,,240,60,1,0,3,2026-12-24T10:00\r\n" +
                   "9A,ChRM,line,bedding,T100,T300,,0,0,1,0,3,2026-12-24T10:00\r\n" +
                   "2a,ChRM,line,bedding,T100,T300,,120,60,1,0,3,2026-12-24T11:00\r\n");
    const Ran mean = run("mean --dir . --json");
    EXPECT_EQ(mean.status, 3) << mean.err;
    EXPECT_NEAR(member(mean.out, "inc"), 90, 1e-9) << mean.out;  // 0, 120 and 240 at I 60
    EXPECT_EQ(member(mean.out, "n"), 3);
    const std::string file = (folder.path() / "interpretations.csv").string();
    EXPECT_TRUE(mean.err.starts_with("jr4lab mean: " + file +
                                     ": a later row replaces a ChRM fit of 2A; the earlier row "
                                     "is left out\n"))
        << mean.err;
    EXPECT_NE(mean.err.find(": line 5: "), std::string::npos) << mean.err;
    EXPECT_TRUE(mean.err.ends_with("; left out\n")) << mean.err;
    EXPECT_EQ(std::count(mean.err.begin(), mean.err.end(), '\n'), 2) << mean.err;
    const Ran named = run("mean 1A.pmd 2A.pmd 3A.pmd");
    EXPECT_EQ(named.status, 3);
    EXPECT_NE(named.out.find("2a  line  D 120.0  I 60.0"), std::string::npos) << named.out;

    ASSERT_EQ(run("fit 2A.pmd --from T100 --to T300 --save").status, 0);
    const std::string rows = folder.bytes("interpretations.csv");
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 5) << rows;
    EXPECT_EQ(rows.find("2a,"), std::string::npos) << rows;
    EXPECT_EQ(run("mean --dir . --json 1A.pmd").status, 2);
}

// The steps of a line fit that decays along `u` (whole numbers, so that the file holds them
// exactly) from T100 to T300, in a specimen whose specimen, geographic and bedding
// co-ordinates are one (a = b = d = 0).
std::vector<std::pair<std::string, analysis::Vec3>> decayingAlong(analysis::Vec3 u) {
    return {{"T100", 3 * u}, {"T200", 2 * u}, {"T300", u}};
}

std::string keptLine(const std::string& specimen) {
    return specimen + ",ChRM,line,geographic,T100,T300,,0,0,1,0,3,2026-12-24T10:00\r\n";
}

TEST_F(AnalysisCommands, PoleOfSitesAgreesWithPmagPy) {
    // Site 1 of two specimens, site 2 of one (no a95, so no dp and dm), site 3 reversed, and
    // site 4 of one plane, which gives no direction. The expected numbers are PmagPy's
    // fisher_mean of each site, dia_vgp at 45 N 10 E and fisher_mean of the three poles with
    // site 3's turned to its antipode. The fits were kept in geographic co-ordinates, their rows'
    // directions left 0: the poles in bedding co-ordinates are made again from the steps.
    const std::vector<std::pair<const char*, analysis::Vec3>> lines = {{"1A", {2, 1, 3}},
                                                                       {"1B", {2, -1, 4}},
                                                                       {"2A", {3, 1, 4}},
                                                                       {"3A", {-2, -1, -3}},
                                                                       {"3B", {-3, 0, -4}}};
    std::string kept = HEADER;
    for (const auto& [name, direction] : lines) {
        specimen(name, decayingAlong(direction));
        kept += keptLine(name);
    }
    specimen("4A", {{"T100", {3, 0, 0}}, {"T200", {0, 2, 0}}, {"T300", {1, 1, 0}}});
    kept += "4A,ChRM,plane,geographic,T100,T300,,0,0,1,,3,2026-12-24T10:00\r\n";
    folder.put("interpretations.csv", kept);

    const Ran pole = run("pole --dir . --lat 45 --lon 10 --json");
    ASSERT_EQ(pole.status, 0) << pole.err;
    EXPECT_EQ(pole.err,
              "jr4lab pole: site 4: no mean of 1 fit, fewer values than the method "
              "needs; left out\n");
    EXPECT_TRUE(pole.out.starts_with(
        R"({"coords":"bedding","lat":45,"lon":10,"sites":[{"site":"1","n":2,)"))
        << pole.out;
    struct Site {
        const char* site;
        double dec, inc, vgpLat, vgpLon, dp, dm;
    };
    const Site expected[] = {
        {"1", 2.891567, 59.863333, 85.240535, 162.569512, 77.346468, 102.501016},
        {"2", 18.434949, 51.671182, 70.893395, 135.264390, NAN, NAN},
        {"3", 193.255582, -53.957576, -75.399677, 321.434962, 34.491931, 49.247275}};
    for (const Site& site : expected) {
        const auto at = pole.out.find(std::string(R"({"site":")") + site.site + "\"");
        ASSERT_NE(at, std::string::npos) << site.site;
        const std::string json = pole.out.substr(at, pole.out.find('}', at) - at);
        EXPECT_NEAR(member(json, "dec"), site.dec, 0.01) << json;
        EXPECT_NEAR(member(json, "inc"), site.inc, 0.01) << json;
        EXPECT_NEAR(member(json, "vgp_lat"), site.vgpLat, 0.01) << json;
        EXPECT_NEAR(member(json, "vgp_lon"), site.vgpLon, 0.01) << json;
        if (std::isnan(site.dp)) {
            EXPECT_NE(json.find(R"("a95":null,)"), std::string::npos) << json;
            EXPECT_NE(json.find(R"("dp":null,"dm":null,)"), std::string::npos) << json;
        } else {
            EXPECT_NEAR(member(json, "dp"), site.dp, 0.01) << json;
            EXPECT_NEAR(member(json, "dm"), site.dm, 0.01) << json;
        }
    }
    const std::string palaeopole = pole.out.substr(pole.out.find(R"("pole":)"));
    EXPECT_NEAR(member(palaeopole, "lat"), 77.312966, 0.01) << palaeopole;
    EXPECT_NEAR(member(palaeopole, "lon"), 140.974144, 0.01) << palaeopole;
    EXPECT_NEAR(member(palaeopole, "a95"), 11.758416, 0.01) << palaeopole;
    EXPECT_NEAR(member(palaeopole, "k"), 110.974885, 0.01) << palaeopole;
    EXPECT_EQ(member(palaeopole, "n"), 3);

    const Ran text = run("pole 1A.pmd 1B.pmd 2A.pmd 3A.pmd 3B.pmd --lat 45 --lon 10");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out,
              "site 1  n 2  D 2.9  I 59.9  a95 67.9  VGP lat 85.2 lon 162.6  dp 77.3  dm 102.5  "
              "palaeolatitude 40.7\n"
              "site 2  n 1  D 18.4  I 51.7  a95 none  VGP lat 70.9 lon 135.3  dp none  dm none  "
              "palaeolatitude 32.3\n"
              "site 3  n 2  D 193.3  I -54.0  a95 35.2  VGP lat -75.4 lon 321.4  dp 34.5  dm 49.2  "
              "palaeolatitude -34.5\n"
              "pole of 3 sites: lat 77.3 lon 141.0  A95 11.8  K 111.0  (the poles of 1 reversed "
              "site taken as antipodes)\n");

    // One site: its pole, and no palaeopole.
    const Ran one = run("pole 1A.pmd 1B.pmd --lat 45 --lon 10 --json");
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_TRUE(one.out.ends_with(R"(}],"pole":null})"
                                  "\n"))
        << one.out;
    const Ran oneText = run("pole 1A.pmd 1B.pmd --lat 45 --lon 10");
    EXPECT_TRUE(oneText.out.ends_with("no pole of 1 site: it needs two sites at least\n"))
        << oneText.out;

    struct Refused {
        const char* arguments;
        int status;
        const char* said;
    };
    const Refused refused[] = {
        {"pole --dir . --lon 10", 2, "give the sites' --lat DEG (-90 to 90) and --lon DEG"},
        {"pole --dir . --lat 91 --lon 10", 2, "give the sites' --lat DEG"},
        {"pole --dir . --lat 45 --lon east", 2, "give the sites' --lat DEG"},
        {"pole --dir . --lat 45 --lon 10 --coords specimen", 2,
         "--coords is geographic or bedding"},
        {"pole --lat 45 --lon 10", 2, "give FILE.pmd... or --dir DIR"},
        {"pole 4A.pmd --lat 45 --lon 10", 3,
         "no pole: no site has a mean direction of its ChRM fits"},
    };
    for (const Refused& c : refused) {
        const Ran result = run(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments;
        EXPECT_EQ(result.out, "") << c.arguments;
        EXPECT_NE(result.err.find(c.said), std::string::npos) << c.arguments << "\n" << result.err;
    }
}

TEST_F(AnalysisCommands, ASimulatedSiteFromItsFilesToItsMean) {
    // Specimens of the simulated site, oriented as in the field, measured NRM..T580; the
    // overprint is gone by T300, so their bedding-corrected ChRM lines gather about the site's
    // characteristic direction.
    constexpr std::uint64_t SEED = 7;
    struct Field {
        const char* name;
        float a, b, s, d;
    };
    const Field site[] = {{"1A", 0, 0, -90, 0},     {"2A", 45, -30, 10, 15},
                          {"3A", 100, 20, 200, 30}, {"4A", 170, -60, 300, 40},
                          {"5A", 230, 45, 45, 25},  {"6A", 290, -10, 130, 10}};
    for (const Field& f : site) {
        app_tests::writePmdFile(folder.path(),
                                app_tests::measuredSpecimen(SEED, f.name, f.a, f.b, f.s, f.d));
        const Ran fit =
            run("fit " + std::string(f.name) + ".pmd --from T300 --to T580 --save --json");
        ASSERT_EQ(fit.status, 0) << fit.err;
        EXPECT_LT(member(fit.out, "mad"), 5) << f.name;
        EXPECT_EQ(member(fit.out, "n"), 8) << f.name;
        EXPECT_GT(member(fit.out, "value"), 300) << "MDF of " << f.name;
    }
    const Ran mean = run("mean --dir . --json");
    ASSERT_EQ(mean.status, 0) << mean.err;
    const auto characteristic = platform::instrument::siteFor(SEED).characteristic;
    const analysis::Vec3 expected{characteristic.x, characteristic.y, characteristic.z};
    const analysis::Vec3 found =
        analysis::unitVector({member(mean.out, "dec"), member(mean.out, "inc")});
    EXPECT_LT(*analysis::angleBetween(found, expected), 5) << mean.out;
    EXPECT_LT(member(mean.out, "a95"), 10) << mean.out;
    EXPECT_EQ(member(mean.out, "n"), 6);

    // Each specimen is a site of its own (1A, 2A, ...): six poles of one fit each, and their
    // palaeopole. Kept again in geographic co-ordinates, the fits give the same
    // bedding-corrected poles, made again from their steps.
    const Ran pole = run("pole --dir . --lat 50 --lon 20 --json");
    ASSERT_EQ(pole.status, 0) << pole.err;
    EXPECT_NE(pole.out.find(R"({"site":"6","n":1,)"), std::string::npos) << pole.out;
    EXPECT_LT(member(pole.out.substr(pole.out.find(R"("pole":)")), "a95"), 10) << pole.out;
    for (const Field& f : site) {
        ASSERT_EQ(run("fit " + std::string(f.name) +
                      ".pmd --from T300 --to T580 --coords geographic --save")
                      .status,
                  0);
    }
    EXPECT_EQ(run("pole --dir . --lat 50 --lon 20 --json").out, pole.out);
}

}  // namespace
