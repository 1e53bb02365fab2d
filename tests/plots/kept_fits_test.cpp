// Kept fits in the plots: k keeping the fit shown in the working directory's interpretation
// file, and the stereogram's site view (key m) of the kept fits: their mean with its a95
// circle and numbers, planes counted apart, stale fits named and left out, and the keys that
// bring the specimen back.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "plots/plot_probe.h"
#include "plots/stereogram.h"
#include "plots/zijderveld_diagram.h"
#include "sites/interpretation_file.h"
#include "specimens/pmd_layout.h"

namespace {

using platform::WindowPoint;
using plot_testing::PlotSession;

constexpr int YELLOW = 14;

// Specimen `name` measured at NRM, T200 and T400.
void putSpecimen(PlotSession& plot, const std::string& name) {
    specimens::Specimen specimen;
    specimen.header.name = name;
    for (const char* label : {"NRM", "T200", "T400"}) {
        specimen.lines.push_back(plot_testing::directionLine(label, 0, 30, 1e-3f));
    }
    std::string file;
    for (const std::string& line : specimens::pmdFileLines(specimen, {2026, 12, 22, 9, 30}, true)) {
        file += line + "\r\n";
    }
    plot.session.driveC.put(name + ".pmd", file);
    // The first specimen put becomes the one loaded in the program; later ones exist only as files
    // on the drive, where the site view finds them.
    if (plot.state.specimen.lines.empty()) {
        plot.state.specimen = specimen;
    }
}

sites::Interpretation kept(const std::string& specimen, double dec, double inc, int n = 2,
                           specimens::FitKind kind = specimens::FitKind::Line) {
    sites::Interpretation record;
    record.specimen = specimen;
    record.kind = kind;
    record.firstStep = "T200";
    record.lastStep = "T400";
    record.dec = dec;
    record.inc = inc;
    record.n = n;
    return record;
}

void putFits(PlotSession& plot, const std::vector<sites::Interpretation>& records) {
    plot.state.workDrive = "C:";
    plot.state.workPath = "\\";
    ASSERT_EQ(sites::writeInterpretations(plot.session.files, "C:\\", records),
              platform::FileError::None);
}

// Equal-angle projection: a vertical direction falls on the centre, a horizontal one on the rim at
// 2600. Inclination 30 gives tan 30 = 0.577, about 1501 units out. The sign of the inclination is
// dropped, so up and down share a position.
WindowPoint onNet(double declination, double inclination) {
    const double i = std::fabs(inclination) * M_PI / 180;
    const double d = declination * M_PI / 180;
    const double t = std::tan(M_PI / 4 - i / 2);
    return {static_cast<float>(6500 + 2600 * t * std::sin(d)),
            static_cast<float>(3800 + 2600 * t * std::cos(d))};
}

// Thin curves may be rasterised one pixel away from the computed point, so the eight neighbours
// count too. Filled discs are tested at their exact centre pixel instead.
bool near(const PlotSession& plot, WindowPoint point, int colour) {
    const platform::PixelPoint centre = plot.graphics.toPixel(point);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (plot.graphics.pixel({centre.x + dx, centre.y + dy}) == colour) {
                return true;
            }
        }
    }
    return false;
}

TEST(SiteView, TheMeanOfTheKeptLinesWithItsConfidenceCircle) {
    PlotSession plot("m");
    for (const char* name : {"1A", "1B", "1C"}) {
        putSpecimen(plot, name);
    }
    putFits(plot, {kept("1A", 10, 40), kept("1B", 350, 40), kept("1C", 0, 50)});
    EXPECT_FALSE(plot.run(plots::showStereogram));
    // Fisher by hand: R = 2.97297, I = 43.637, k = 2 / (3 - R) = 73.98, a95 = 14.436.
    EXPECT_EQ(plot.row(26), "Директорий C:\\ Сайт 1 Система Координат - Страти.");
    EXPECT_EQ(plot.row(29),
              "Страти.  D=  0.0  I= 43.6  a95= 14.4  k=   74.0  n= 3  прям.= 3  плоск.= 0");
    EXPECT_EQ(plot.row(30), "");
    EXPECT_EQ(plot.graphics.pixel(plot.graphics.toPixel(onNet(0, 43.637))), YELLOW);
    // The a95 circle crosses the north half-diameter at I 43.637 + 14.436 and 43.637 - 14.436.
    EXPECT_TRUE(near(plot, onNet(0, 58.073), YELLOW));
    EXPECT_TRUE(near(plot, onNet(0, 29.201), YELLOW));
    // Each specimen's direction: a light blue disc.
    EXPECT_EQ(plot.graphics.pixel(plot.graphics.toPixel(onNet(10, 40))), 9);
}

// The site view starts at the current specimen's site and w goes on to the next, after the
// last the first; each site's mean is of its own fits (a site column names 9A's site 1).
TEST(SiteView, TheCurrentSpecimensSiteAndWForTheNext) {
    struct Case {
        const char* keys;
        const char* site;
        const char* bedding;
    };
    const Case cases[] = {
        {"m", "2", "Страти.  n= 1  МАЛО ИНТЕРПРЕТАЦИЙ !!!"},
        {"mw", "1", "Страти.  D=  0.0  I= 43.6  a95= 14.4  k=   74.0  n= 3  прям.= 3  плоск.= 0"},
        {"mwW", "2", "Страти.  n= 1  МАЛО ИНТЕРПРЕТАЦИЙ !!!"},
    };
    for (const Case& c : cases) {
        PlotSession plot(c.keys);
        for (const char* name : {"2A", "1A", "1B", "9A"}) {
            putSpecimen(plot, name);
        }
        sites::Interpretation other = kept("9A", 0, 50);
        other.otherColumns = {{"site", "1"}};
        putFits(plot, {kept("2A", 10, 40), kept("1A", 10, 40), kept("1B", 350, 40), other});
        plot.run(plots::showStereogram);
        EXPECT_EQ(plot.row(26),
                  std::string("Директорий C:\\ Сайт ") + c.site + " Система Координат - Страти.")
            << c.keys;
        EXPECT_EQ(plot.row(29), c.bedding) << c.keys;
    }
}

TEST(SiteView, ALargeKWidensItsField) {
    PlotSession plot("m");
    for (const char* name : {"1A", "1B"}) {
        putSpecimen(plot, name);
    }
    // 0.0766 degrees apart: k = 1 / (2 - R) = 2237676.9 and a95 = 0.167 by hand.
    putFits(plot, {kept("1A", 9.95, 40), kept("1B", 10.05, 40)});
    plot.run(plots::showStereogram);
    EXPECT_EQ(plot.row(29),
              "Страти.  D= 10.0  I= 40.0  a95=  0.2  k=2237676.9  n= 2  прям.= 2  плоск.= 0");
    EXPECT_EQ(plot.row(30), "");
}

TEST(SiteView, StaleFitsOtherCoordinatesAndPlanes) {
    PlotSession plot("m");
    for (const char* name : {"1A", "1B", "1C", "1D"}) {
        putSpecimen(plot, name);
    }
    // Kept in geographic co-ordinates, it counts in bedding ones too: its steps fitted again.
    sites::Interpretation geographic = kept("1C", 0, 50, 2, specimens::FitKind::AnchoredLine);
    geographic.coordinates = specimens::CoordinateSystem::Geographic;
    putFits(plot, {kept("1A", 10, 40), kept("1B", 350, 40, 3),  // T200..T400 are two steps now
                   geographic, kept("1D", 90, 0, 2, specimens::FitKind::Plane),
                   kept("1E", 0, 45)});  // no file
    plot.run(plots::showStereogram);
    const std::string mean = plot.row(29);
    EXPECT_NE(mean.find("n= 3  прям.= 2  плоск.= 1"), std::string::npos) << mean;
    EXPECT_EQ(plot.row(30), "Устарели, не учтены: 1B 1E");
    // The plane's great circle through the net's centre, north to south, in white.
    EXPECT_TRUE(near(plot, onNet(0, 60), 15));
    EXPECT_TRUE(near(plot, onNet(180, 60), 15));
}

// The same fits as `jr4lab mean`: a file whose values the chooser refuses counts as stale, not
// with its values read as 0; of two rows of one specimen the later is the fit, the earlier is
// named.
TEST(SiteView, RefusedFilesAndRepeatedRowsAreLeftOutAsTheCommandsLeaveThem) {
    PlotSession plot("m");
    for (const char* name : {"1A", "1B", "1C"}) {
        putSpecimen(plot, name);
    }
    std::string refused = plot.session.driveC.bytes("1C.pmd");
    refused.replace(refused.rfind("E-0"), 1, ",");  // "1.00,-03": no number
    plot.session.driveC.put("1C.pmd", refused);
    putFits(plot, {kept("1A", 90, 10), kept("1B", 350, 40), kept("1C", 0, 50), kept("1A", 10, 40)});
    plot.run(plots::showStereogram);
    // Fisher of (10, 40) and (350, 40) by hand: the sum (1.5088, 0, 1.2856), I 40.43,
    // R = 1.98222, k = 1 / (2 - R) = 56.25, cos a95 = 1 - (2 - R) / R * 19, a95 33.9.
    EXPECT_EQ(plot.row(29),
              "Страти.  D=  0.0  I= 40.4  a95= 33.9  k=   56.3  n= 2  прям.= 2  плоск.= 0");
    EXPECT_EQ(plot.row(30), "Устарели, не учтены: 1C  Повторные строки не учтены: 1A");
}

TEST(SiteView, TooFewFitsOrAnUnreadableFileAreSaid) {
    PlotSession few("m");
    putSpecimen(few, "1A");
    putFits(few, {kept("1A", 10, 40)});
    few.run(plots::showStereogram);
    EXPECT_EQ(few.row(29), "Страти.  n= 1  МАЛО ИНТЕРПРЕТАЦИЙ !!!");

    PlotSession unreadable("m");
    putSpecimen(unreadable, "1A");
    putFits(unreadable, {});
    unreadable.session.driveC.put("interpretations.csv", "specimen,component\nbroken\n");
    unreadable.run(plots::showStereogram);
    EXPECT_EQ(unreadable.row(27), "ФАЙЛ C:\\interpretations.csv НЕ ПРОЧИТАН !!!");
}

// A FIFO would make a reader wait for a writer, maybe for ever: each plot runs in a child that
// an alarm kills after ten seconds, so that a wait fails the test instead of hanging it.
bool plotsPastAFifo(const char* keys, void (*plot)(platform::Platform&, shell::ProgramState&),
                    int row, const std::string& expected) {
    alarm(10);
    PlotSession session(keys);
    putSpecimen(session, "1A");
    session.state.workDrive = "C:";
    session.state.workPath = "\\";
    const std::string fifo = (session.session.driveC.path() / "interpretations.csv").string();
    return mkfifo(fifo.c_str(), 0600) == 0 && !session.run(plot) && session.row(row) == expected;
}

TEST(SiteView, AFifoAsTheInterpretationFileIsRefusedAtOnce) {
    EXPECT_EXIT(
        std::_Exit(plotsPastAFifo("", plots::showZijderveldDiagram, 28, "NRM 200 400") ? 0 : 1),
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(std::_Exit(plotsPastAFifo("m", plots::showStereogram, 27,
                                          "ФАЙЛ C:\\interpretations.csv НЕ ПРОЧИТАН !!!")
                               ? 0
                               : 1),
                ::testing::ExitedWithCode(0), "");
}

TEST(SiteView, MOrAnAnalysisKeyBringsTheSpecimenBack) {
    // In "mnm" the n switches the net and stays in the site view; had it left the view, the second
    // m would open it again and the specimen's rows would be missing.
    for (const char* keys : {"mm", "m.", "mnm"}) {
        PlotSession plot(keys);
        putSpecimen(plot, "1A");
        putFits(plot, {kept("1A", 10, 40)});
        plot.run(plots::showStereogram);
        EXPECT_EQ(plot.row(16), "M/Mmax") << keys;
        EXPECT_EQ(plot.row(27).substr(0, 3), "1A ") << keys;
    }
}

TEST(KeepFit, KTheFitShownBecomesTheSpecimensInterpretation) {
    PlotSession plot("ak");  // the kept fit's T200 and T400, now through the origin
    putSpecimen(plot, "1A");
    putFits(plot, {kept("1A", 0, 0), kept("1B", 10, 40)});
    plot.session.clock = platform::FixedClock({2026, 12, 24, 11, 5});
    EXPECT_FALSE(plot.run(plots::showZijderveldDiagram));
    const auto read = sites::readInterpretations(plot.session.files, "C:\\");
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.records.size(), 2u);  // 1A's replaced, 1B's kept
    const sites::Interpretation& record = read.records[0];
    EXPECT_EQ(record.specimen, "1A");
    EXPECT_EQ(record.component, "ChRM");
    EXPECT_EQ(record.firstStep, "T200");
    EXPECT_EQ(record.lastStep, "T400");
    EXPECT_EQ(record.n, 2);
    EXPECT_EQ(record.kind, specimens::FitKind::AnchoredLine);
    EXPECT_NEAR(record.inc, 30, 1e-3);
    EXPECT_EQ(plot.row(29), "Сохранено как ChRM вместо прежней в C:\\interpretations.csv")
        << "the line kept before is replaced, and the row says so";
    EXPECT_EQ(plot.session.sound.beeps, 0);
}

// Of two rows of one specimen the later is the kept fit the plots start from, as for the
// commands; k then leaves one row of it.
TEST(KeepFit, TheLaterOfTwoRowsIsTheFitAndKLeavesOne) {
    PlotSession plot("ak");
    putSpecimen(plot, "1A");
    sites::Interpretation earlier = kept("1A", 0, 0, 3);
    earlier.firstStep = "NRM";
    putFits(plot, {earlier, kept("1B", 10, 40), kept("1A", 0, 30)});
    plot.run(plots::showZijderveldDiagram);
    const auto read = sites::readInterpretations(plot.session.files, "C:\\");
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[0].specimen, "1A");
    EXPECT_EQ(read.records[0].firstStep, "T200");
    EXPECT_EQ(read.records[0].n, 2);
    EXPECT_EQ(read.records[1].specimen, "1B");
}

TEST(KeepFit, AFailedWriteIsSaidAndTheFileStaysAsItWas) {
    // 1A has no kept fit, so the dot chooses all steps and moves to T200, and [ makes that the
    // first. Two steps remain, enough for the anchored line that k then tries to keep.
    PlotSession plot(".[ak");
    putSpecimen(plot, "1A");
    putFits(plot, {kept("1B", 10, 40)});
    const std::string before = plot.session.driveC.bytes("interpretations.csv");
    // Set only after putFits, whose own write has to succeed.
    plot.session.files.writeFailure = platform::FileError::WriteFailed;
    plot.run(plots::showZijderveldDiagram);
    EXPECT_EQ(plot.session.driveC.bytes("interpretations.csv"), before);
    EXPECT_EQ(plot.row(29), "ФАЙЛ C:\\interpretations.csv НЕ ЗАПИСАН !!!");
    EXPECT_EQ(plot.session.sound.beeps, 1);
}

TEST(KeepFit, NothingIsKeptOfStepsThatGiveNoFit) {
    // Two moves reach T400 and [ makes it the first step as well as the last. One step gives no
    // fit, so k only beeps and leaves row 29 empty.
    PlotSession plot("..[k");
    putSpecimen(plot, "1A");
    putFits(plot, {});
    const std::string before = plot.session.driveC.bytes("interpretations.csv");
    plot.run(plots::showZijderveldDiagram);
    EXPECT_EQ(plot.session.driveC.bytes("interpretations.csv"), before);
    EXPECT_EQ(plot.row(29), "");
    EXPECT_EQ(plot.session.sound.beeps, 1);
}

TEST(KeepFit, TheAnalysisKeysStartFromTheSpecimensKeptFit) {
    struct Case {
        const char* keys;
        int fitSteps;  // of the record kept: 2 is T200..T400 as the file has them
        int first, last;
        specimens::FitKind kind;
        const char* keepRow;
    };
    // The dot moves just the cursor, so the fit still equals the kept one and the row says so.
    // With l the steps stay 1..2 but the kind differs, and the row is blank. A record of three
    // steps is stale, so the choice falls back to every step, 0..2, and a free line.
    const Case cases[] = {
        {".", 2, 1, 2, specimens::FitKind::AnchoredLine,
         "Сохранено как ChRM в C:\\interpretations.csv"},
        {"l", 2, 1, 2, specimens::FitKind::Line, ""},  // another fit than the one kept
        {".", 3, 0, 2, specimens::FitKind::Line,
         "СОХРАНЕННАЯ ИНТЕРПРЕТАЦИЯ ChRM УСТАРЕЛА: ЕЕ ШАГИ ИЗМЕНИЛИСЬ !!!"},
    };
    for (const Case& c : cases) {
        PlotSession plot(c.keys);
        putSpecimen(plot, "1A");
        // The record is always an anchored line, so Line in the last case shows that nothing was
        // taken from the stale record.
        putFits(plot, {kept("1A", 0, 30, c.fitSteps, specimens::FitKind::AnchoredLine)});
        plot.run(plots::showZijderveldDiagram);
        const shell::FitChoice& choice = plot.state.fitChoice;
        EXPECT_EQ(choice.first, c.first) << c.keys << c.fitSteps;
        EXPECT_EQ(choice.last, c.last) << c.keys << c.fitSteps;
        EXPECT_EQ(choice.kind, c.kind) << c.keys << c.fitSteps;
        EXPECT_EQ(plot.row(29), c.keepRow) << c.keys << c.fitSteps;
    }
}

}  // namespace
