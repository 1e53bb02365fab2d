// jr4lab plot as a script runs it: every plot in SVG, PDF and PNG, the reviewed pictures of a
// specimen with its kept fit (publication and the screen's own), and unusable arguments.
#include <gtest/gtest.h>

#include <fstream>

#include "command_run.h"
#include "simulated_site.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using app_tests::fileBytes;

// Two specimens of site 12 heated to 300 °C, as the program wrote them.
constexpr std::string_view SPECIMEN_12A =
    "URAL 1997\r\n"
    "12A       a= 30.0   b= -20.0  s=300.0   d= 12.5   v= 8.0E-6m3  12-22-2026 09:30\r\n"
    "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n"
    "NRM   1.00E-05  1.00E-05  5.00E-06  1.88E+00  82.5  32.8  77.2  24.7  2.1 \r\n"
    "T100  8.00E-06  9.00E-06  4.00E-06  1.59E+00  85.7  30.8  80.5  23.3  1.5 \r\n"
    "T200  5.00E-06  6.10E-06  2.00E-06  1.02E+00  86.7  26.2  82.4  18.9  3.4 \r\n"
    "T300  3.00E-06  3.90E-06  1.20E-06  6.31E-01  87.0  25.1  82.9  17.7  2.0 \r\n";
constexpr std::string_view SPECIMEN_12B =
    "\r\n"
    "12B       a= 40.0   b= -25.0  s=300.0   d= 12.5   v= 8.0E-6m3  12-22-2026 09:30\r\n"
    "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n"
    "NRM   9.00E-06  1.10E-05  5.00E-06  1.88E+00  82.5  32.8  77.2  24.7  2.1 \r\n"
    "T100  7.00E-06  9.00E-06  4.00E-06  1.59E+00  85.7  30.8  80.5  23.3  1.5 \r\n"
    "T200  4.50E-06  6.00E-06  2.20E-06  1.02E+00  86.7  26.2  82.4  18.9  3.4 \r\n"
    "T300  2.80E-06  3.70E-06  1.30E-06  6.31E-01  87.0  25.1  82.9  17.7  2.0 \r\n";

class PlotCommand : public ::testing::Test {
  protected:
    PlotCommand() {
        std::ofstream(folder.path() / "12A.pmd", std::ios::binary) << SPECIMEN_12A;
        std::ofstream(folder.path() / "12B.pmd", std::ios::binary) << SPECIMEN_12B;
        run("fit 12A.pmd --from NRM --to T300 --save");
        run("fit 12B.pmd --from T100 --to T300 --save");
    }
    app_tests::Ran run(const std::string& arguments) const {
        return app_tests::runCommand(folder.path(), arguments);
    }
    static std::string reference(const std::string& name) {
        return fileBytes(fs::path(__FILE__).parent_path() / "reference" / name);
    }

    testing_support::TemporaryFolder folder;
};

TEST_F(PlotCommand, EveryPlotInEveryFormat) {
    const std::pair<const char*, std::string> formats[] = {
        {".svg", "<?xml"}, {".pdf", "%PDF-"}, {".png", "\x89PNG\r\n"}};
    for (const char* plot :
         {"zijderveld 12A.pmd", "stereogram 12A.pmd --net equal-angle", "decay 12A.pmd",
          "site --dir .", "site 12A.pmd 12B.pmd", "panel 12A.pmd"}) {
        for (const auto& [extension, magic] : formats) {
            const std::string out = std::string("plot") + extension;
            const app_tests::Ran ran = run(std::string("plot ") + plot + " -o " + out);
            EXPECT_EQ(ran.status, 0) << plot << extension << "\n" << ran.err;
            EXPECT_TRUE(fileBytes(folder.path() / out).starts_with(magic)) << plot << extension;
        }
    }
}

// The pictures were looked at: both projections with the kept fit dashed over its ringed
// steps, the first and last steps named, the unit once after the abscissa's numbers; 12B in
// projection 3 with every step named, off the markers and lines, "1 A/m" over its tick where
// the steps take the place under it, its narrow ordinate numbered 0.2 on both sides and both
// axes ticked every 0.2; 12B's steps and fit star on
// the net with ticks every 10 degrees and N E S W; 12A's decay against "Temperature (°C)"
// with its MDT; the site net with its two fits, the mean, its a95 and the legend; 12A's
// panel of the three, their words as large as in the single figures, over its kept fit's row;
// the program's own diagram as the screen shows it.
TEST_F(PlotCommand, TheReviewedPictures) {
    struct Case {
        const char* arguments;
        const char* picture;
    };
    const Case cases[] = {
        {"plot zijderveld 12A.pmd -o out.png", "zijderveld_12a.png"},
        {"plot zijderveld 12B.pmd --projection 3 --labels all -o out.png", "zijderveld_12b_3.png"},
        {"plot stereogram 12B.pmd -o out.png", "stereogram_12b.png"},
        {"plot decay 12A.pmd -o out.png", "decay_12a.png"},
        {"plot site --dir . -o out.png", "site_12.png"},
        {"plot panel 12A.pmd -o out.png", "panel_12a.png"},
        {"plot zijderveld 12A.pmd --screen -o out.png", "zijderveld_12a_screen.png"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run(c.arguments).status, 0) << c.arguments;
        EXPECT_TRUE(fileBytes(folder.path() / "out.png") == reference(c.picture)) << c.arguments;
    }
}

// The panels of a folder: a PDF of a page per specimen, its fonts embedded; otherwise a
// file per specimen named after OUT.
TEST_F(PlotCommand, PanelsOfAFolder) {
    ASSERT_EQ(run("plot panel --dir . -o panels.pdf").status, 0);
    const std::string pdf = fileBytes(folder.path() / "panels.pdf");
    std::size_t pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1)) {
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    }
    EXPECT_EQ(pages, 2u);
    EXPECT_NE(pdf.find("/FontFile"), std::string::npos);
    ASSERT_EQ(run("plot panel --dir . -o panels.svg").status, 0);
    EXPECT_TRUE(fileBytes(folder.path() / "panels_12A.svg").starts_with("<?xml"));
    EXPECT_TRUE(fileBytes(folder.path() / "panels_12B.svg").starts_with("<?xml"));
    EXPECT_FALSE(fs::exists(folder.path() / "panels.svg"));
}

// A PNG records its 300 dpi (11811 dots a metre) in a pHYs chunk right after its header.
TEST_F(PlotCommand, APngRecordsItsResolution) {
    ASSERT_EQ(run("plot decay 12A.pmd -o out.png").status, 0);
    const std::string png = fileBytes(folder.path() / "out.png");
    ASSERT_GT(png.size(), 54u);
    EXPECT_EQ(png.substr(33, 8), std::string("\0\0\0\x09pHYs", 8));
    const std::string perMetre("\0\0\x2e\x23", 4);
    EXPECT_EQ(png.substr(41, 9), perMetre + perMetre + "\x01");
}

// Three sites of the simulated instrument (seeds 1, 2 and 3, two specimens each) at 50 N 20 E:
// the picture was looked at: the northern hemisphere with its graticule and longitudes, the
// three VGPs filled, the palaeopole's star in its A95 circle, the site's square.
TEST_F(PlotCommand, TheReviewedPoleMap) {
    testing_support::TemporaryFolder sites;
    const char* names[][2] = {{"1A", "1B"}, {"2A", "2B"}, {"3A", "3B"}};
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        float azimuth = 20.0f * static_cast<float>(seed);
        for (const char* name : names[seed - 1]) {
            app_tests::writePmdFile(sites.path(),
                                    app_tests::measuredSpecimen(seed, name, azimuth, -30, 80, 15));
            azimuth += 70;
            ASSERT_EQ(app_tests::runCommand(sites.path(), std::string("fit ") + name +
                                                              ".pmd --from T300 --to T580 --save")
                          .status,
                      0);
        }
    }
    const app_tests::Ran ran =
        app_tests::runCommand(sites.path(), "plot pole --dir . --lat 50 --lon 20 -o poles.png");
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_TRUE(fileBytes(sites.path() / "poles.png") == reference("poles_3_sites.png"));
    for (const char* format : {"poles.svg", "poles.pdf"}) {
        EXPECT_EQ(app_tests::runCommand(
                      sites.path(), std::string("plot pole --dir . --lat 50 --lon 20 -o ") + format)
                      .status,
                  0)
            << format;
    }
    const char* refused[] = {"plot pole --dir . -o p.svg", "plot pole --dir . --lat 50 -o p.svg",
                             "plot pole --dir . --lat 50 --lon 20 --coords specimen -o p.svg",
                             "plot pole --dir . --lat 50 --lon 20 --screen -o p.png"};
    for (const char* arguments : refused) {
        EXPECT_EQ(app_tests::runCommand(sites.path(), arguments).status, 2) << arguments;
    }
    EXPECT_FALSE(fs::exists(sites.path() / "p.svg"));
    EXPECT_FALSE(fs::exists(sites.path() / "p.png"));
}

TEST_F(PlotCommand, UnusableArgumentsAreRefused) {
    struct Case {
        const char* arguments;
        int status;
    };
    const Case cases[] = {
        {"plot zijderveld 12A.pmd", 2},
        {"plot zijderveld 12A.pmd -o out.jpg", 2},
        {"plot pie 12A.pmd -o out.svg", 2},
        {"plot site --dir . --screen -o out.png", 2},
        {"plot zijderveld 12A.pmd --projection 5 -o out.svg", 2},
        {"plot zijderveld GONE.pmd -o out.svg", 3},
    };
    for (const Case& c : cases) {
        const app_tests::Ran ran = run(c.arguments);
        EXPECT_EQ(ran.status, c.status) << c.arguments;
        EXPECT_TRUE(ran.err.starts_with("jr4lab plot: ")) << c.arguments;
    }
    EXPECT_FALSE(fs::exists(folder.path() / "out.svg"));
}

// The site net takes what `mean` takes: a file that cannot be read is named and left out, and
// the status says so; with no kept fit to draw nothing is written.
TEST_F(PlotCommand, ASiteNetLeavesOutWhatCannotBeUsedAndIsNeverEmpty) {
    std::ofstream(folder.path() / "12C.pmd", std::ios::binary) << "one line\r\n";
    app_tests::Ran ran = run("plot site --dir . -o site.svg");
    EXPECT_EQ(ran.status, 3);
    EXPECT_NE(ran.err.find(": fewer than three lines: not a specimen file; left out\n"),
              std::string::npos)
        << ran.err;
    EXPECT_TRUE(fileBytes(folder.path() / "site.svg").starts_with("<?xml"));

    fs::remove(folder.path() / "interpretations.csv");
    fs::remove(folder.path() / "12C.pmd");
    ran = run("plot site --dir . -o empty.svg");
    EXPECT_EQ(ran.status, 3);
    EXPECT_EQ(ran.err, "jr4lab plot: no ChRM fit kept that can be drawn; nothing written\n");
    EXPECT_FALSE(fs::exists(folder.path() / "empty.svg"));
}

// --site draws the fits of one site alone; a site without fits writes nothing.
TEST_F(PlotCommand, ASiteNetOfOneSite) {
    std::string other(SPECIMEN_12B);
    other.replace(other.find("12B"), 3, "13A");
    std::ofstream(folder.path() / "13A.pmd", std::ios::binary) << other;
    ASSERT_EQ(run("fit 13A.pmd --from T100 --to T300 --save").status, 0);
    app_tests::Ran ran = run("plot site --dir . --site 13 -o site13.svg");
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_TRUE(fileBytes(folder.path() / "site13.svg").starts_with("<?xml"));
    ran = run("plot site --dir . --site 99 -o site99.svg");
    EXPECT_EQ(ran.status, 3);
    EXPECT_EQ(ran.err,
              "jr4lab plot: no ChRM fit kept of site 99 that can be drawn; nothing written\n");
    EXPECT_FALSE(fs::exists(folder.path() / "site99.svg"));
    EXPECT_EQ(run("plot zijderveld 12A.pmd --site 12 -o z.svg").status, 2);
}

// What every command says the same way: its usage with --help, an empty path refused as an
// argument, an output that cannot be written with its real cause and status 1; the
// extension of a figure in either letter case.
TEST_F(PlotCommand, TheCommandsKeepTheirWord) {
    for (const char* command : {"fit", "mean", "export", "plot", "probe"}) {
        const app_tests::Ran ran = run(std::string(command) + " --help");
        EXPECT_EQ(ran.status, 0) << command;
        EXPECT_TRUE(ran.out.starts_with(std::string("usage: jr4lab ") + command + " ")) << ran.out;
    }
    EXPECT_NE(run("export --help").out.find("[--component NAME]"), std::string::npos);

    const struct {
        const char* arguments;
        int status;
        const char* message;
    } cases[] = {
        {"fit '' --from NRM --to T300", 2, "jr4lab fit: an empty name names no file\n"},
        {"mean ''", 2, "jr4lab mean: an empty name names no file\n"},
        {"export csv '' -o x.csv", 2, "jr4lab export: an empty name names no file\n"},
        {"plot zijderveld '' -o x.png", 2, "jr4lab plot: an empty name names no file\n"},
        {"plot zijderveld 12A.pmd -o nowhere/x.svg", 1,
         "jr4lab plot: nowhere/x.svg: cannot be written: its folder FOLDER/nowhere does not "
         "exist\n"},
        {"export csv 12A.pmd -o nowhere/x.csv", 1,
         "jr4lab export: nowhere/x.csv: cannot be written: its folder FOLDER/nowhere does not "
         "exist\n"},
        {"export magic 12A.pmd -o 12A.pmd/m --location Ural --location-type Outcrop --lat 55 "
         "--lon 60 --age 380 --age-unit Ma --lithology Sandstone --geologic-class Sedimentary "
         "--geologic-type 'Sediment Layer'",
         1, "jr4lab export: 12A.pmd/m: cannot be written: FOLDER/12A.pmd is not a folder\n"},
    };
    for (const auto& c : cases) {
        const app_tests::Ran ran = run(c.arguments);
        EXPECT_EQ(ran.status, c.status) << c.arguments;
        std::string message = c.message;
        if (const auto at = message.find("FOLDER"); at != std::string::npos) {
            message.replace(at, 6, folder.path().string());
        }
        EXPECT_EQ(ran.err, message) << c.arguments;
    }
    const app_tests::Ran upper = run("plot zijderveld 12A.pmd -o 12A.PNG");
    EXPECT_EQ(upper.status, 0) << upper.err;
    EXPECT_TRUE(fileBytes(folder.path() / "12A.PNG").starts_with("\x89PNG"));
    EXPECT_EQ(run("plot stereogram 12A.pmd --screen -o screen.Png").status, 0);
}

}  // namespace
