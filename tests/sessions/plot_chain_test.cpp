// The plots from the main menu: Z and S choose a specimen, X switches between the two plots of
// it without the chooser, and a specimen measured on the simulated instrument from NRM to
// T580 looks as reviewed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "measure/instrument_reader.h"
#include "measure/position_scheme.h"
#include "measure/vector_reduction.h"
#include "menu/main_menu.h"
#include "platform/headless/png_picture.h"
#include "plots/plot_probe.h"
#include "support/headless_session.h"
#include "support/png_reader.h"

namespace {

using testing_support::HeadlessSession;

// Runs the menu pass on a headless session with scripted keys and a specimen file on drive C, then
// checks the screen that is left. When the keys run out on a plot, run returns false and the
// picture stays in session.graphics to be read; when the pass returns by itself, run returns true
// and the screen is back in text mode. The helpers build the file's text, point the program state
// at the drive, and tell the screens apart by their text or compare their pixels with a stored
// PNG.
const std::vector<std::string> STEPS = {"NRM",  "T100", "T150", "T200", "T250", "T300", "T350",
                                        "T400", "T450", "T500", "T530", "T560", "T580"};

// Specimen 19A, taken with azimuth 45 and angle 30 from bedding striking 10 and dipping 15,
// measured at every step in four positions on the simulated instrument, as at the magnetometer.
std::string simulatedSpecimenFile(HeadlessSession& session) {
    shell::ProgramState state;
    state.standardVolume = 8.0e-6f;
    specimens::Specimen& specimen = state.specimen;
    // The same name and the same four angles go to the bench below, so header and simulated
    // readings describe one placement; change them together.
    specimen.header = {"19A", "SIMULATED SITE", 45, -30, 10, 15, 8.0e-6f};
    for (const std::string& step : STEPS) {
        // A fresh table for each step keeps one step's readings out of the next step's reduction.
        measure::PositionTable table;
        for (int position = 1; position <= 4; ++position) {
            // The bench has to hold the specimen in this position before the ports are read,
            // because the reading is simulated from what was placed.
            session.instrument.bench->place("19A", {45, -30, 10, 15}, step, position);
            measure::storeReading(table, position,
                                  measure::readInstrument(*session.instrument.ports));
        }
        auto result = measure::reducePositions(table, 4, state);
        // A failed reduction marks the test as failed and gives back an empty text, so the caller
        // still runs on, but without a specimen to load.
        if (!result) {
            ADD_FAILURE() << step << ": no result";
            return {};
        }
        // The line goes into state.specimen itself, so later reductions get a state that already
        // holds the earlier steps.
        specimen.lines.push_back({step, result->X, result->Y, result->Z, result->MAG, result->Dg,
                                  result->Ig, result->Ds, result->Is, result->a95, ""});
    }
    return plot_testing::pmdFileText(specimen);
}

// Specimen 1A with three steps.
std::string threeStepFile() {
    specimens::Specimen specimen;
    specimen.header = {"1A", "", 0, 0, -90, 0, 8.0e-6f};
    specimen.lines = {
        plot_testing::measuredLine(specimen.header, "NRM", 4e-9f, 2e-9f, 3e-9f),
        plot_testing::measuredLine(specimen.header, "T200", 3e-9f, 1e-9f, 2e-9f),
        plot_testing::measuredLine(specimen.header, "T400", 1e-9f, 0.5f * 1e-9f, 1e-9f),
    };
    return plot_testing::pmdFileText(specimen);
}

// The menu state of a working directory C:\ that holds the file.
shell::ProgramState inDriveC() {
    shell::ProgramState state;
    state.workDrive = "C:";
    state.workPath = "\\";
    return state;
}

// Goes up from this source file to the tests folder and down to plots/reference. The path is fixed
// when compiling, so the source tree must still be there when the test runs.
std::filesystem::path referenceFolder() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "plots" / "reference";
}

// The picture on the graphics screen against a reviewed one; a differing picture is written
// beside the test's temporary files for review.
void expectReferencePicture(const platform::GraphicsScreen& graphics, const std::string& name) {
    auto reference = testing_support::readIndexedPng(referenceFolder() / name);
    const auto pixels = graphics.pixels();
    // With both ends given, std::equal also returns false for pictures of different size. A
    // reference that cannot be read takes the same way as a differing one, so the actual picture
    // gets written then too.
    if (reference && std::equal(pixels.begin(), pixels.end(), reference->indices.begin(),
                                reference->indices.end())) {
        return;
    }
    const std::filesystem::path actual = std::filesystem::path(::testing::TempDir()) / name;
    auto png = platform::headless::encodePng(graphics);
    // ASSERT_TRUE leaves this helper alone; the calling test goes on.
    ASSERT_TRUE(png);
    // The stream is a temporary, closed at the end of this statement, so the picture is complete
    // on disk before the failure names it.
    std::ofstream(actual, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()),
               static_cast<std::streamsize>(png->size()));
    ADD_FAILURE() << "the picture differs from " << (referenceFolder() / name) << "; it is in "
                  << actual;
}

enum class Shown { Diagram, Stereogram, Menu };

// Text mode is tested first because the rows read afterwards belong to the graphics screen. A
// graphics screen without the help hint in row 1 counts as the stereogram, and the check of row 16
// makes the test fail if it is some other screen.
Shown shownBy(const HeadlessSession& session) {
    if (session.graphics.mode() == platform::ScreenMode::Text) {
        return Shown::Menu;
    }
    if (plot_testing::textRow(session.graphics, 1).ends_with("? - Help")) {
        return Shown::Diagram;
    }
    EXPECT_EQ(plot_testing::textRow(session.graphics, 16), "M/Mmax");
    return Shown::Stereogram;
}

TEST(PlotChain, XSwitchesBetweenThePlotsOfTheChosenSpecimenWithoutTheChooser) {
    struct Case {
        const char* keys;
        Shown shown;
        const char* system;  // on the status line of the plot shown
    };
    // Traced for "z{Enter}xXx": Z opens the diagram, x the stereogram, X the diagram again and the
    // last x the stereogram, so both cases of the letter switch. The system column is empty where
    // the menu is expected, since it is not looked at there.
    const Case cases[] = {
        {"z{Enter}", Shown::Diagram, "Страти."},
        {"z{Enter}x", Shown::Stereogram, "Страти."},
        {"z{Enter}xx", Shown::Diagram, "Страти."},
        {"z{Enter}xXx", Shown::Stereogram, "Страти."},
        {"s{Enter}", Shown::Stereogram, "Страти."},
        {"s{Enter}x", Shown::Diagram, "Страти."},
        {"z{Enter}gx", Shown::Stereogram, "Гео."},  // the choice holds for both plots
        {"s{Enter}cx", Shown::Diagram, "Сист.образца"},
        {"z{Enter}x{Esc}", Shown::Menu, ""},
        {"s{Enter}x{Enter}", Shown::Menu, ""},
        {"z{Enter}{End}", Shown::Menu, ""},
        {"s{Enter}?{Esc}", Shown::Menu, ""},
        {"zq{Enter}", Shown::Menu, ""},  // the chooser left
    };
    for (const Case& c : cases) {
        HeadlessSession session(c.keys);
        session.driveC.put("1A.pmd", threeStepFile());
        shell::ProgramState state = inDriveC();
        const bool returned =
            session.run([&](platform::Platform& p) { menu::runMenuPass(p, state); });
        EXPECT_EQ(shownBy(session), c.shown) << c.keys;
        // The pass returns by itself just when it went back to the menu; on a plot it is still
        // waiting when the script ends.
        EXPECT_EQ(returned, c.shown == Shown::Menu) << c.keys;
        if (c.shown == Shown::Menu) {
            EXPECT_EQ(state.menuKey, "M") << c.keys;
            // No keys left means that the pass ended on the last key of the script and not on an
            // earlier one.
            EXPECT_EQ(session.keyboard->keysLeft(), 0u) << c.keys;
        } else {
            EXPECT_NE(plot_testing::textRow(session.graphics, 27).find(c.system), std::string::npos)
                << c.keys;
        }
    }
}

TEST(PlotChain, TheDiagramStartsInProjectionOneOnEveryVisit) {
    // Key 3 changes the projection, the first x leaves for the stereogram and the second comes
    // back. Unlike the coordinate system, the projection must not survive this round trip.
    HeadlessSession session("z{Enter}3xx");
    session.driveC.put("1A.pmd", threeStepFile());
    shell::ProgramState state = inDriveC();
    session.run([&](platform::Platform& p) { menu::runMenuPass(p, state); });
    ASSERT_EQ(shownBy(session), Shown::Diagram);
    std::string labels;
    // Row 27 is left out because it is the status line, not part of the diagram's labels.
    for (int row = 1; row <= 26; ++row) {
        labels += plot_testing::textRow(session.graphics, row);
    }
    EXPECT_NE(labels.find("N/Up"), std::string::npos);
    EXPECT_EQ(labels.find("E/Up"), std::string::npos);
}

TEST(PlotChain, TheSimulatedSpecimenLooksAsReviewed) {
    struct Case {
        const char* keys;
        const char* picture;
    };
    const Case cases[] = {
        {"z{Enter}", "zijderveld_19a.png"},
        {"s{Enter}", "stereogram_19a.png"},
    };
    for (const Case& c : cases) {
        HeadlessSession session(c.keys);
        // The readings are taken from this session's own instrument, so the file has to be made
        // after the session and before its run.
        session.driveC.put("19A.pmd", simulatedSpecimenFile(session));
        shell::ProgramState state = inDriveC();
        EXPECT_FALSE(session.run([&](platform::Platform& p) { menu::runMenuPass(p, state); }));
        // One line for each entry of STEPS. Checking it first separates a file that failed to load
        // from a picture that was drawn differently.
        ASSERT_EQ(state.specimen.lineCount(), 13) << c.keys;
        ASSERT_EQ(session.graphics.mode(), platform::ScreenMode::Graphics) << c.keys;
        expectReferencePicture(session.graphics, c.picture);
    }
}

TEST(PlotChain, ThePanelLooksAsReviewed) {
    HeadlessSession session("z{Enter}v.....[>>>>>>>]");
    session.driveC.put("19A.pmd", simulatedSpecimenFile(session));
    shell::ProgramState state = inDriveC();
    // The script ends with the pass still running, so the picture compared is the one that the
    // last key left.
    EXPECT_FALSE(session.run([&](platform::Platform& p) { menu::runMenuPass(p, state); }));
    ASSERT_EQ(session.graphics.mode(), platform::ScreenMode::Graphics);
    expectReferencePicture(session.graphics, "panel_19a.png");
}

}  // namespace
