// jr4lab export as a script runs it: a folder of the simulated site with kept fits exported
// to every format (the content of each is the exchange tests' matter; here: what is written
// where, and what its reader demands of the whole file), and the refusals with their status.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "command_run.h"
#include "simulated_site.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using app_tests::fileBytes;

// It starts with a blank because it is appended to a command as it stands. --geologic-type is not
// here: its value has a blank and needs quotes, so the magic case gives it itself.
constexpr const char* MAGIC_OPTIONS =
    " --location Ural --location-type Outcrop --lat 55.5 --lon 60.25 --age 380 --age-unit Ma"
    " --lithology Sandstone --geologic-class Sedimentary";

// The constructor fills the folder before each test with three measured specimens and a kept ChRM
// line for each, so every export has both measurements and fits to write. The status of those fits
// is not checked there; a fit that failed would show in the counts of sites.txt.
class ExportCommand : public ::testing::Test {
  protected:
    ExportCommand() {
        // a, b, s and d of each specimen. The last two are the same for all three, as for samples
        // of one bed.
        const float orientations[][4] = {
            {30, -20, 300, 12.5f}, {75, -40, 300, 12.5f}, {150, -10, 300, 12.5f}};
        int seed = 1;
        for (const char* name : {"7A", "7B", "7C"}) {
            // The row must be taken here, before seed++ in the call below moves the index on.
            const float* o = orientations[seed - 1];
            app_tests::writePmdFile(
                folder.path(), app_tests::measuredSpecimen(seed++, name, o[0], o[1], o[2], o[3]));
            run(std::string("fit ") + name + ".pmd --from T300 --to T580 --save");
        }
    }
    app_tests::Ran run(const std::string& arguments) const {
        return app_tests::runCommand(folder.path(), arguments);
    }

    testing_support::TemporaryFolder folder;
};

TEST_F(ExportCommand, AFolderToEveryFormat) {
    struct Case {
        const char* arguments;
        std::vector<const char*> written;
        const char* firstLine;
    };
    // Each case lists files that must exist and the text that each of them must begin with. A
    // missing file reads as empty and fails the same check. All five MagIC tables open with the
    // same word and a tab.
    const Case cases[] = {
        {"csv --dir . -o out.csv", {"out.csv"}, "specimen,remark,a_deg,b_deg,"},
        {"puffinplot --dir . -o out.ppl", {"out.ppl"}, "PuffinPlot file. Version 3\n"},
        {"paleomag-csv --dir . -o directions.csv",
         {"directions.csv"},
         "# name,dec,inc,coreAzimuth,"},
        {"pmd-compat 7A.pmd 7B.pmd 7C.pmd -o compat", {"compat/7A.pmd", "compat/7C.pmd"}, "SITE"},
        {"magic --dir . -o magic --geologic-type \"Sediment Layer\"",
         {"magic/measurements.txt", "magic/specimens.txt", "magic/samples.txt", "magic/sites.txt",
          "magic/locations.txt"},
         "tab\t"},
    };
    for (const Case& c : cases) {
        const std::string arguments =
            std::string("export ") + c.arguments +
            (std::string(c.arguments).starts_with("magic") ? MAGIC_OPTIONS : "");
        const app_tests::Ran ran = run(arguments);
        EXPECT_EQ(ran.status, 0) << arguments << "\n" << ran.err;
        EXPECT_EQ(ran.err, "") << arguments;
        for (const char* name : c.written) {
            EXPECT_TRUE(fileBytes(folder.path() / name).starts_with(c.firstLine))
                << arguments << ": " << name;
        }
    }
    // The three kept fits make one mean of site 7: 3 specimens, 3 lines, no plane, bedding.
    const std::string sites = fileBytes(folder.path() / "magic/sites.txt");
    // The four fields in a row that end the line are the specimens, the lines, the planes and the
    // 100 of a direction fully corrected for bedding.
    EXPECT_NE(sites.find("\t3\t3\t0\t100\n"), std::string::npos) << sites;
    // Every line of the paleomag file but its comment is a specimen's direction in tectonic
    // co-ordinates, with 14 fields.
    const std::string directions = fileBytes(folder.path() / "directions.csv");
    // The name, twelve fields and the word tectonic make the 14. A field may be empty, as in ",,".
    // regex_match must cover the whole line, so a stray character at its end fails too.
    const std::regex row(R"(7[ABC](,[-0-9.e]*){12},tectonic)");
    std::size_t rows = 0;
    // The search starts after the first line end, which skips the comment line.
    for (std::size_t at = directions.find('\n') + 1; at < directions.size(); ++rows) {
        const std::size_t end = directions.find('\n', at);
        EXPECT_TRUE(std::regex_match(directions.substr(at, end - at), row))
            << directions.substr(at, end - at);
        at = end + 1;
    }
    EXPECT_EQ(rows, 3u);
}

TEST_F(ExportCommand, RefusalsNameWhatIsWrongAndWriteNothingWrong) {
    // A specimen held at an angle of 100 degrees cannot be written in the variant.
    app_tests::writePmdFile(folder.path(),
                            app_tests::measuredSpecimen(9, "8A", 0, -100, 300, 12.5f));
    std::ofstream(folder.path() / "BAD.pmd", std::ios::binary)
        << "r\r\nBAD       a= 30.0   b= -20.0  s=  0.0   d=  0.0   v= 8.0E-6m3\r\nt\r\n"
           "NRM   1,65E-06  0.00E+00  0.00E+00  2.06E-01   0.0   0.0   0.0   0.0  1.0 \r\n";
    struct Case {
        const char* arguments;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"export magic --dir . -o m", 3,
         "jr4lab export: ./BAD.pmd: line 4: Xc: not a number \"1,65E-06\"\n"},
        {"export magic 7A.pmd -o m", 3,
         "jr4lab export: the MagIC tables need --location, --location-type, --lat, --lon, "
         "--age, --age-unit, --lithology, --geologic-class, --geologic-type\n"},
        {"export pmd-compat 7A.pmd 8A.pmd -o compat", 3,
         "jr4lab export: 8A: b = -100 does not fit 5 columns (-99.9 to 999.9); not written\n"},
        {"export xml 7A.pmd -o x", 2,
         "jr4lab export: the format is magic, puffinplot, pmd-compat, paleomag-csv or csv\n"},
        {"export csv 7A.pmd", 2, "jr4lab export: give FILE.pmd... or --dir DIR, and -o OUT\n"},
        {"export magic 7A.pmd -o m --lat north", 2, "jr4lab export: --lat must be a number\n"},
    };
    for (const Case& c : cases) {
        const app_tests::Ran ran = run(c.arguments);
        EXPECT_EQ(ran.status, c.status) << c.arguments;
        EXPECT_EQ(ran.err, c.message) << c.arguments;
    }
    EXPECT_FALSE(fs::exists(folder.path() / "m/measurements.txt"));
    EXPECT_TRUE(fs::exists(folder.path() / "compat/7A.pmd"));
    EXPECT_FALSE(fs::exists(folder.path() / "compat/8A.pmd"));
}

// A tab or a line end in a value would shift the columns of every table after it: refused with
// the option, or the --meta file and its line, that gave it; so is a value that is no number.
TEST_F(ExportCommand, MetadataIsRefusedWhereItWouldBreakTheTables) {
    std::ofstream(folder.path() / "bad.meta") << "# Ural\nlocation = Ural\n"
                                                 "citation = Smith\tJones\nlat = north\n";
    std::ofstream(folder.path() / "lat.meta") << "location = Ural\n\nlat = north\n";
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--location \"$(printf 'a\\tb')\"",
         "--location holds the control character \\t, which no table "
         "cell can hold"},
        {"--citation \"$(printf 'x\\ny')\"",
         "--citation holds the control character \\n, which no table "
         "cell can hold"},
        {"--site \"$(printf '12\\r')\"",
         "--site holds the control character \\r, which no table cell can "
         "hold"},
        {"--meta bad.meta",
         "bad.meta:3: citation holds the control character \\t, which no "
         "table cell can hold"},
        {"--meta lat.meta", "lat.meta:3: lat must be a number"},
    };
    for (const auto& c : cases) {
        const std::string arguments = std::string("export magic 7A.pmd -o m ") + c.arguments;
        const app_tests::Ran ran = run(arguments);
        EXPECT_EQ(ran.status, 2) << c.arguments;
        EXPECT_EQ(ran.err, std::string("jr4lab export: ") + c.message + "\n") << c.arguments;
    }
    EXPECT_FALSE(fs::exists(folder.path() / "m"));
    // An option given (--lat 55.5) overrides the file's line.
    const app_tests::Ran ran = run(std::string("export magic 7A.pmd -o m") + MAGIC_OPTIONS +
                                   " --geologic-type 'Sediment Layer' --meta lat.meta");
    EXPECT_EQ(ran.status, 0) << ran.err;
}

// Of two rows of one specimen and component the later is the fit, as for mean: the export
// carries it alone, names the earlier row and ends with status 3.
// A site filled in the interpretation file's site column is the specimen's site in the
// MagIC tables, its sample's and its mean's; the others keep their number's.
TEST_F(ExportCommand, TheSiteColumnNamesTheSiteOfTheExport) {
    std::string rows = fileBytes(folder.path() / "interpretations.csv");
    rows.replace(rows.find("\r\n"), 2, ",site\r\n");
    const std::size_t row = rows.find("\n7C,") + 1;
    rows.insert(rows.find('\r', row), ",Hill");
    std::ofstream(folder.path() / "interpretations.csv", std::ios::binary) << rows;
    const app_tests::Ran ran = run(std::string("export magic --dir . -o m") + MAGIC_OPTIONS +
                                   " --geologic-type 'Sediment Layer'");
    ASSERT_EQ(ran.status, 0) << ran.err;
    const std::string samples = fileBytes(folder.path() / "m/samples.txt");
    EXPECT_NE(samples.find("\n7C\tHill\t"), std::string::npos) << samples;
    EXPECT_NE(samples.find("\n7A\t7\t"), std::string::npos) << samples;
    const std::string sites = fileBytes(folder.path() / "m/sites.txt");
    EXPECT_NE(sites.find("\nHill\t"), std::string::npos) << sites;
    EXPECT_NE(sites.find("\t2\t2\t0\t100\n"), std::string::npos)
        << "site 7 of 7A and 7B: " << sites;
}

TEST_F(ExportCommand, ARepeatedRowOfAFitIsNamedAndTheLaterRowExported) {
    std::string rows = fileBytes(folder.path() / "interpretations.csv");
    const std::size_t row = rows.find("\n7B,") + 1;
    std::string copy = rows.substr(row, rows.find('\n', row) + 1 - row);
    const std::size_t dec = copy.find(",,") + 2;            // after the empty excluded steps
    copy.replace(dec, copy.find(',', dec) - dec, "123.5");  // the later row's declination
    std::ofstream(folder.path() / "interpretations.csv", std::ios::binary) << rows + copy;
    const app_tests::Ran ran = run(std::string("export magic --dir . -o m") + MAGIC_OPTIONS +
                                   " --geologic-type 'Sediment Layer'");
    EXPECT_EQ(ran.status, 3);
    EXPECT_EQ(ran.err, "jr4lab export: " + (folder.path() / "interpretations.csv").string() +
                           ": a later row replaces a ChRM fit of 7B; the earlier row is left "
                           "out\n");
    const std::string specimens = fileBytes(folder.path() / "m/specimens.txt");
    // Two lines of heading, a row per specimen, and each fit in the three co-ordinate systems.
    EXPECT_EQ(std::count(specimens.begin(), specimens.end(), '\n'), 2 + 3 + 3 * 3) << specimens;
    EXPECT_NE(specimens.find("\tChRM\t123.5\t"), std::string::npos) << specimens;
}

}  // namespace
