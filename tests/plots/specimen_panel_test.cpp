// The panel of a specimen's three plots under key scripts: opened with v from either plot, the
// analysis keys acting on it as in the plots, keeping the fit, and the ways back and out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/graphics_screen.h"
#include "plots/decay_curve.h"
#include "plots/net_drawing.h"
#include "plots/plot_probe.h"
#include "plots/specimen_panel.h"
#include "plots/stereogram.h"
#include "plots/zijderveld_diagram.h"

namespace {

using plot_testing::PlotSession;

// A soft overprint towards the north-east, then a line into the origin.
void useTwoComponents(PlotSession& plot) {
    // The folder where k keeps the fit; the message that names C:\interpretations.csv depends on
    // these two.
    plot.state.workDrive = "C:";
    plot.state.workPath = "\\";
    specimens::Specimen& specimen = plot.state.specimen;
    // Unlike those of spreadSpecimen, these angles are not the ones that turn nothing, so a change
    // of co-ordinate system can move the points.
    specimen.header = {"3C", "", 45, -30, 10, 15, 8.0e-6f};
    // From T200 on the components stay near the ratio 4 : 1 : 3 while they shrink, which makes the
    // last four steps the line into the origin that the fits choose.
    const struct {
        const char* label;
        float x, y, z;
    } steps[] = {{"NRM", 6e-9f, 5e-9f, 2e-9f},      {"T100", 5e-9f, 3e-9f, 2.5e-9f},
                 {"T200", 4e-9f, 1e-9f, 3e-9f},     {"T300", 3e-9f, 0.7e-9f, 2.2e-9f},
                 {"T400", 2e-9f, 0.5e-9f, 1.5e-9f}, {"T500", 1e-9f, 0.2e-9f, 0.8e-9f}};
    for (const auto& step : steps) {
        specimen.lines.push_back(
            plot_testing::measuredLine(specimen.header, step.label, step.x, step.y, step.z));
    }
}

enum class Shown { Diagram, Stereogram, Panel, TextMode };

Shown shownBy(const PlotSession& plot) {
    // Asked first, because the rows read below tell the plots apart only while the graphics screen
    // is up.
    if (plot.graphics.mode() == platform::ScreenMode::Text) {
        return Shown::TextMode;
    }
    if (plot.row(1).ends_with("? - Help")) {
        return Shown::Diagram;
    }
    if (plot.row(1).starts_with("?-Help")) {
        return Shown::Stereogram;
    }
    // The panel is what remains when row 1 has neither help label, so the axis label of its decay
    // curve is checked as well. The offset counts UTF-8 bytes, which equal columns only while the
    // text before it is ASCII; a row shorter than 52 bytes makes substr throw.
    EXPECT_EQ(plot.row(16).substr(52), "M/Mmax");
    return Shown::Panel;
}

// The colour at a window point of one part of the panel.
int colourAt(const platform::GraphicsScreen& graphics, platform::PixelRect part,
             platform::LogicalWindow window, platform::WindowPoint point) {
    // Built from the part itself and not asked of the screen, whose single viewport cannot stand
    // for three parts at once.
    const platform::LogicalWindowMapping mapping(part, window);
    return graphics.pixel(mapping.toPixel(point));
}

TEST(SpecimenPanel, KeepsTheFitAsTheDiagramDoesAndGoesBack) {
    PlotSession panel("v..[>>>]{Snap}k{Snap}v{Snap}{Esc}");
    useTwoComponents(panel);
    EXPECT_TRUE(panel.run(plots::showZijderveldDiagram));
    PlotSession diagram("..[>>>]{Snap}k{Esc}");
    useTwoComponents(diagram);
    EXPECT_TRUE(diagram.run(plots::showZijderveldDiagram));

    ASSERT_EQ(panel.snaps.size(), 3u);
    // Snap rows count from 0, so indices 26, 27 and 29 are rows 27, 28 and 30 of the screen.
    const std::vector<std::string>& fitted = panel.snaps[0].rows;
    EXPECT_EQ(fitted[26], diagram.snaps[0].rows[26]) << "the status line";
    EXPECT_EQ(fitted[27], diagram.snaps[0].rows[27]) << "the step line";
    EXPECT_EQ(fitted[29], diagram.snaps[0].rows[29]) << "the fit row";
    EXPECT_TRUE(fitted[29].starts_with("Прямая T200-T500  n= 4")) << fitted[29];
    EXPECT_EQ(fitted[15].substr(52), "M/Mmax");
    EXPECT_EQ(fitted[25].substr(58), "0    Parameter    500");
    EXPECT_EQ(panel.snaps[1].rows[28], "Сохранено как ChRM в C:\\interpretations.csv");
    EXPECT_TRUE(panel.snaps[2].rows[0].ends_with("? - Help")) << "back in the diagram";
    EXPECT_EQ(panel.snaps[2].rows[28], panel.snaps[1].rows[28]);
    // Each session has a drive of its own, so equal bytes mean that the panel and the diagram
    // wrote the same record for the same fit.
    EXPECT_EQ(panel.session.driveC.bytes("interpretations.csv"),
              diagram.session.driveC.bytes("interpretations.csv"));
}

TEST(SpecimenPanel, DrawsEachPlotInItsPart) {
    PlotSession plot("v.{Snap}");
    useTwoComponents(plot);
    // The keys run out with the panel still open, so the result is false and not checked; the live
    // screen probed below still shows the panel.
    plot.run(plots::showZijderveldDiagram);
    ASSERT_EQ(plot.snaps.size(), 1u);
    const platform::GraphicsScreen& graphics = plot.graphics;

    // Worked out afresh from the state. It agrees with the panel because the script neither pans,
    // zooms nor turns the diagram.
    const plots::Diagram diagram = plots::openDiagram(plot.state);
    const plots::PlotView& view = diagram.view;
    const platform::WindowPoint nrmHorizontal{
        view.originX + std::floor(diagram.arrays.horizontalX[0] * view.scale),
        view.originY + std::floor(diagram.arrays.horizontalY[0] * view.scale)};
    EXPECT_EQ(
        colourAt(graphics, plots::PANEL_DIAGRAM_PART, plots::PANEL_DIAGRAM_WINDOW, nrmHorizontal),
        13)
        << "the light magenta disc of NRM";

    const specimens::MeasurementLine& nrm = plot.state.specimen.lines.front();
    // Ds and Is are the pair to use because the panel opens in the stratigraphic system; after g
    // or c the disc would lie elsewhere.
    const platform::WindowPoint nrmOnNet =
        plots::netPoint(plots::PANEL_NET_VIEW, {nrm.Ds, nrm.Is}, false);
    EXPECT_EQ(colourAt(graphics, plots::PANEL_NET_PART, plots::PANEL_NET_WINDOW, nrmOnNet), 9)
        << "the light blue disc of a downward direction";

    EXPECT_EQ(colourAt(graphics, plots::PANEL_DECAY_PART, plots::PANEL_DECAY_WINDOW, {0, 1500}), 12)
        << "the light red corner of the decay curve's frame";
    EXPECT_EQ(graphics.pixel({200, 420}), 0) << "nothing drawn among the rows under the parts";
}

TEST(SpecimenPanel, KeysAsInThePlotsAndTheWaysOut) {
    struct Case {
        const char* keys;
        bool fromDiagram;
        Shown shown;
        const char* statusLine;  // the start of row 27, when a plot is shown
    };
    // Esc and v return to the plot the panel was opened from, so the keys then run out inside a
    // plot. End and Enter leave the plots altogether. The system chosen with c outlasts the panel,
    // as the status line of the diagram shows.
    const Case cases[] = {
        {"v", true, Shown::Panel, "3C Система Координат - Страти."},
        {"V", true, Shown::Panel, "3C"},  // the capitals of the plots' letters act too
        {"v", false, Shown::Panel, "3C"},
        {"vg", true, Shown::Panel, "3C Система Координат - Гео."},
        {"vx{Left}{PgUp}m", true, Shown::Panel, "3C"},  // keys of a single plot alone
        {"vv", true, Shown::Diagram, "3C"},
        {"v{Esc}", false, Shown::Stereogram, "3C"},
        {"vc{Esc}", true, Shown::Diagram, "3C Система Координат - Сист.образца"},
        {"v{End}", true, Shown::TextMode, ""},
        {"v{Enter}", false, Shown::TextMode, ""},
        {"v?", true, Shown::Panel, "    Анализ :"},  // rows 3 on: the page of the analysis keys
    };
    for (const Case& c : cases) {
        PlotSession plot(c.keys);
        useTwoComponents(plot);
        const bool returned =
            plot.run(c.fromDiagram ? plots::showZijderveldDiagram : plots::showStereogram);
        // Only a way out to text mode makes the plot return; in the other cases it is still
        // waiting when the keys end.
        EXPECT_EQ(returned, c.shown == Shown::TextMode) << c.keys;
        // The help page has no plot rows to recognise, so here statusLine is compared with the
        // whole of row 3 and the checks below are passed over.
        if (std::string(c.keys).ends_with("?")) {
            EXPECT_EQ(plot.row(3), c.statusLine) << c.keys;
            EXPECT_EQ(plot.row(14), "    V       - панель: три графика образца") << c.keys;
            continue;
        }
        EXPECT_EQ(shownBy(plot), c.shown) << c.keys;
        if (c.shown != Shown::TextMode) {
            EXPECT_TRUE(plot.row(27).starts_with(c.statusLine)) << c.keys << ": " << plot.row(27);
        }
    }
}

TEST(SpecimenPanel, BackInTheDiagramTheSystemChosenInThePanelIsDrawn) {
    // Both scripts end in the diagram in the specimen's system, one choosing it on the panel and
    // one directly. Comparing every pixel shows that the points were redrawn, not just the status
    // line.
    PlotSession back("vc{Esc}{Snap}");
    useTwoComponents(back);
    back.run(plots::showZijderveldDiagram);
    PlotSession chosen("c{Snap}");
    useTwoComponents(chosen);
    chosen.run(plots::showZijderveldDiagram);
    ASSERT_EQ(back.snaps.size(), 1u);
    ASSERT_EQ(chosen.snaps.size(), 1u);
    EXPECT_EQ(back.snaps[0].pixels, chosen.snaps[0].pixels);
}

TEST(SpecimenPanel, AClickInAnyPartChoosesTheStepAsInThePlots) {
    // Never run: it only supplies a state with the same specimen, because the pixels to click must
    // be known before the real script can be written.
    PlotSession layout("");
    useTwoComponents(layout);
    const plots::Diagram diagram = plots::openDiagram(layout.state);
    const plots::PlotView& view = diagram.view;
    // Index 2 is T200, taken in the vertical projection. Index 4 below is T400, taken on the decay
    // curve, so the two clicks fall in different parts of the panel.
    const platform::PixelPoint t200 =
        platform::LogicalWindowMapping(plots::PANEL_DIAGRAM_PART, plots::PANEL_DIAGRAM_WINDOW)
            .toPixel({view.originX + std::floor(diagram.arrays.verticalX[2] * view.scale),
                      view.originY + std::floor(diagram.arrays.verticalY[2] * view.scale)});
    const platform::PixelPoint t400 =
        platform::LogicalWindowMapping(plots::PANEL_DECAY_PART, plots::PANEL_DECAY_WINDOW)
            .toPixel(plots::decayPoints(layout.state.specimen,
                                        plots::findDecayScale(layout.state.specimen))[4]);
    const auto click = [](const char* kind, platform::PixelPoint at) {
        return std::string("{") + kind + " " + std::to_string(at.x) + " " + std::to_string(at.y) +
               "}";
    };
    // The click starts the choice at T200 and the shifted click extends it to T400. T300 between
    // them is included, which gives n= 3.
    PlotSession plot("v" + click("Click", t200) + click("ShiftClick", t400) + "{Snap}");
    useTwoComponents(plot);
    plot.run(plots::showZijderveldDiagram);
    ASSERT_EQ(plot.snaps.size(), 1u);
    EXPECT_TRUE(plot.snaps[0].rows[29].starts_with("Прямая T200-T400  n= 3"))
        << plot.snaps[0].rows[29];
    EXPECT_EQ(plot.snaps[0].rows[15].substr(52), "M/Mmax") << "still the panel";
}

TEST(SpecimenPanel, TheProjectionKeysTurnTheDiagramsLabels) {
    PlotSession plot("v{Snap}4{Snap}");
    useTwoComponents(plot);
    plot.run(plots::showZijderveldDiagram);
    ASSERT_EQ(plot.snaps.size(), 2u);
    // Joins the first 52 bytes of rows 1 to 26, which leaves out the decay curve's label further
    // right. The bar between rows keeps a label from being found across the end of one row and the
    // start of the next.
    const auto labels = [](const plot_testing::GraphicsSnap& snap) {
        std::string all;
        for (int row = 0; row < 26; ++row) {
            all += snap.rows[row].substr(0, 52) + "|";
        }
        return all;
    };
    EXPECT_NE(labels(plot.snaps[0]).find("N/Up"), std::string::npos);
    EXPECT_NE(labels(plot.snaps[1]).find("E/Down"), std::string::npos);
    EXPECT_EQ(labels(plot.snaps[1]).find("N/Up"), std::string::npos);
}

}  // namespace

// The panel shows the diagram in the vertical plane the diagram showed, and the diagram comes
// back in the one chosen on the panel; panned and zoomed as it was when the plane stayed.
TEST(SpecimenPanel, TheDiagramKeepsItsProjectionIntoThePanelAndBack) {
    struct Case {
        const char* keys;
        const char* sameAs;
    };
    // In the first pair 4 acts the same before and after the panel opens. In the second the plane
    // chosen on the panel comes back to the diagram. The third adds a zoom and a pan, which must
    // survive the visit, and the fourth turns the plane beforehand and leaves it alone on the
    // panel.
    const Case cases[] = {
        {"4v{Snap}", "v4{Snap}"},
        {"v3{Esc}{Snap}", "3{Snap}"},
        {"2{PgUp}{Left}v{Esc}{Snap}", "2{PgUp}{Left}{Snap}"},
        {"3v{Esc}{Snap}", "3{Snap}"},
    };
    for (const Case& c : cases) {
        PlotSession plot(c.keys);
        useTwoComponents(plot);
        plot.run(plots::showZijderveldDiagram);
        PlotSession expected(c.sameAs);
        useTwoComponents(expected);
        expected.run(plots::showZijderveldDiagram);
        ASSERT_EQ(plot.snaps.size(), 1u) << c.keys;
        ASSERT_EQ(expected.snaps.size(), 1u) << c.sameAs;
        // The pixels catch a shifted or rescaled picture, and the rows catch labels or status text
        // left over from the panel.
        EXPECT_EQ(plot.snaps[0].pixels, expected.snaps[0].pixels) << c.keys;
        EXPECT_EQ(plot.snaps[0].rows, expected.snaps[0].rows) << c.keys;
    }
}
