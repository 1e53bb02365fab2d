// The Zijderveld diagram on the framebuffer: axes, projections, rings, discs and lines at the
// pixels the window puts them, labels by their bounds, the status and step lines, and keys.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plots/plot_probe.h"
#include "plots/zijderveld_diagram.h"

namespace {

using platform::PixelPoint;
using platform::ScreenMode;
using System = specimens::CoordinateSystem;
using platform::WindowPoint;
using plot_testing::PlotSession;
using plot_testing::Stroke;
using plots::Diagram;

constexpr float UNIT = 1e-9f;  // A·m²

// North, east and down of three steps; with the default header every co-ordinate system
// gives the same components. In projection 1 the horizontal axis (east, 0 to 2) is shared,
// the vertical one runs from -3 (up) to 4 (north).
void useThreeSteps(shell::ProgramState& state) {
    // The last field is the volume, 8 cm³, by which a moment is divided to give the magnetization
    // in the status line.
    const specimens::SpecimenHeader header{"1A", "", 0, 0, -90, 0, 8.0e-6f};
    state.specimen.header = header;
    state.specimen.lines = {
        plot_testing::measuredLine(header, "NRM ", 4 * UNIT, 2 * UNIT, 3 * UNIT),
        plot_testing::measuredLine(header, "T200", 3 * UNIT, 1 * UNIT, 2 * UNIT),
        plot_testing::measuredLine(header, "T400", 1 * UNIT, 0.5f * UNIT, 1 * UNIT),
    };
}

// Where the diagram puts a value pair of a projection.
WindowPoint windowPoint(const plots::PlotView& view, float x, float y) {
    // The offset is floored before the origin is added, so negative values go away from zero: -3
    // at 6200 / 7 per unit is -2657.1 and gives -2658, one unit past the rounded axis end of
    // -2657.
    return {view.originX + std::floor(x * view.scale), view.originY + std::floor(y * view.scale)};
}

// Both lists are in the order of the specimen's lines: index i is the same step in each. The
// points are not clipped and may lie far outside the window.
struct Projected {
    std::vector<WindowPoint> horizontal, vertical;
};

// The positions follow the view the diagram has now, so keys must be applied to it before this is
// called. The length of horizontalX serves for all four arrays.
Projected projected(const Diagram& diagram) {
    Projected points;
    for (std::size_t i = 0; i < diagram.arrays.horizontalX.size(); ++i) {
        points.horizontal.push_back(windowPoint(diagram.view, diagram.arrays.horizontalX[i],
                                                diagram.arrays.horizontalY[i]));
        points.vertical.push_back(
            windowPoint(diagram.view, diagram.arrays.verticalX[i], diagram.arrays.verticalY[i]));
    }
    return points;
}

// Takes window co-ordinates, not pixels, and gives the colour number found on the framebuffer
// after the session has run.
int pixelAt(const PlotSession& plot, WindowPoint point) {
    return plot.graphics.pixel(plot.graphics.toPixel(point));
}

TEST(ZijderveldDiagram, AxesDiscsRingAndLinesInTheirColours) {
    PlotSession plot("");
    useThreeSteps(plot.state);
    // With an empty script the keys run out while the diagram is still open: run gives false and
    // the picture stays on the framebuffer to be examined.
    EXPECT_FALSE(plot.run(plots::showZijderveldDiagram));
    ASSERT_EQ(plot.graphics.mode(), ScreenMode::Graphics);
    // Opening a second diagram from the same state gives the fitted view again without drawing. It
    // matches the picture because no key has moved the view.
    const Diagram diagram = plots::openDiagram(plot.state);
    const plots::PlotView& view = diagram.view;
    // 6200 / 7 units: the east axis 0..2 is 1771 long, the vertical one -2657..3543.
    EXPECT_EQ(diagram.xLow, 0);
    // The ends are rounded to the nearest unit: 2 × 885.71 is 1771.4 and gives 1771, while 4 ×
    // 885.71 is 3542.9 and gives 3543.
    EXPECT_EQ(diagram.xHigh, 1771);
    EXPECT_EQ(diagram.yLow, -2657);
    EXPECT_EQ(diagram.yHigh, 3543);
    const float x = view.originX, y = view.originY;
    // One sample on each arm of the cross, 100 units from an end or from the origin. The points
    // and their joining lines keep clear of the axes here, so nothing is drawn over the samples.
    for (WindowPoint axis :
         {WindowPoint{x, y + diagram.yLow + 100}, WindowPoint{x, y + diagram.yHigh - 100},
          WindowPoint{x + 100, y}, WindowPoint{x + diagram.xHigh - 100, y}}) {
        EXPECT_EQ(pixelAt(plot, axis), 14) << axis.x << " " << axis.y;
    }

    const Projected points = projected(diagram);
    for (std::size_t i = 0; i < 3; ++i) {
        // Colour 13 is the horizontal projection and 10 the vertical one, here and in the tests
        // below.
        for (auto [point, colour] :
             {std::pair{points.horizontal[i], 13}, std::pair{points.vertical[i], 10}}) {
            PixelPoint centre = plot.graphics.toPixel(point);
            // Pixels around the centre as well as the centre itself must be filled, which a
            // crossing line alone would not do.
            for (PixelPoint inside :
                 {centre, PixelPoint{centre.x - 2, centre.y}, PixelPoint{centre.x + 2, centre.y},
                  PixelPoint{centre.x, centre.y - 2}}) {
                EXPECT_EQ(plot.graphics.pixel(inside), colour) << "line " << i + 1;
            }
        }
    }
    // The pairs hold pointers, so the lists of points are not copied.
    for (auto [list, colour] :
         {std::pair{&points.horizontal, 13}, std::pair{&points.vertical, 10}}) {
        const auto firstRing = plot_testing::ringPixels(plot.graphics, (*list)[0], 70);
        EXPECT_EQ(plot_testing::countColour(plot.graphics, firstRing, colour),
                  static_cast<int>(firstRing.size()));
        const auto secondRing = plot_testing::ringPixels(plot.graphics, (*list)[1], 70);
        // Some pixels of this circle are coloured even without a ring, because the lines to steps
        // 1 and 3 cross it. Hence a limit of a third instead of none.
        EXPECT_LT(plot_testing::countColour(plot.graphics, secondRing, colour),
                  static_cast<int>(secondRing.size()) / 3)
            << "only line 1 is ringed";
        for (std::size_t i = 1; i < 3; ++i) {
            Stroke stroke =
                plot_testing::strokeOf(plot.graphics, (*list)[i - 1], (*list)[i], colour, 5);
            EXPECT_EQ(stroke, Stroke::Solid) << plot_testing::strokeName(stroke);
        }
    }
}

// With one step there is nothing to join, so all the colour of a projection must lie in the disc
// and ring around its point.
TEST(ZijderveldDiagram, OneLineIsARingedPointInEachProjection) {
    PlotSession plot("");
    const specimens::SpecimenHeader header{"1A", "", 0, 0, -90, 0, 8.0e-6f};
    plot.state.specimen.header = header;
    plot.state.specimen.lines = {plot_testing::measuredLine(header, "NRM", 1e-8f, 2e-8f, 1e-8f)};
    plot.run(plots::showZijderveldDiagram);
    const Projected points = projected(plots::openDiagram(plot.state));
    for (auto [point, colour] :
         {std::pair{points.horizontal[0], 13}, std::pair{points.vertical[0], 10}}) {
        const PixelPoint centre = plot.graphics.toPixel(point);
        int far = 0, near = 0;
        // The scan keeps to the viewport because text outside it uses the same two colours: the
        // specimen's name and the units in the status line, and the help hint at the top right.
        for (int py = 0; py <= plots::DIAGRAM_VIEWPORT.bottom; ++py) {
            for (int px = 0; px <= plots::DIAGRAM_VIEWPORT.right; ++px) {
                if (plot.graphics.pixel({px, py}) == colour) {
                    (std::hypot(px - centre.x, py - centre.y) <= 5 ? near : far) += 1;
                }
            }
        }
        // The lower bound shows that the point was drawn at all; without it an empty picture would
        // pass the check for stray pixels.
        EXPECT_GT(near, 20) << colour;
        EXPECT_EQ(far, 0) << "no joining line in colour " << colour;
    }
}

// The fit is 6200 / 80 = 77.5 per unit, since the vertical axis spans -40 to 40. Eight presses
// would put step 2 about 25 300 from the origin, still within range; the ninth takes it to about
// 32 900.
TEST(ZijderveldDiagram, APointPastTheSixteenBitRangeIsLeftOutOfTheLine) {
    // Nine times 1.3 carries step 2 (40 units east) past window x 32767; steps 1 and 3 stay
    // near the origin.
    PlotSession plot("{PgUp}{PgUp}{PgUp}{PgUp}{PgUp}{PgUp}{PgUp}{PgUp}{PgUp}");
    const specimens::SpecimenHeader header{"1A", "", 0, 0, -90, 0, 8.0e-6f};
    plot.state.specimen.header = header;
    plot.state.specimen.lines = {
        plot_testing::measuredLine(header, "NRM", 1 * UNIT, 1 * UNIT, 1 * UNIT),
        plot_testing::measuredLine(header, "T100", 40 * UNIT, 40 * UNIT, 40 * UNIT),
        plot_testing::measuredLine(header, "T200", 1.5f * UNIT, 0.5f * UNIT, 1 * UNIT),
    };
    plot.run(plots::showZijderveldDiagram);
    Diagram diagram = plots::openDiagram(plot.state);
    // The same nine presses are applied to the computed diagram, so that its points are those of
    // the picture on the framebuffer.
    for (int press = 0; press < 9; ++press) {
        plots::handlePlotKey(diagram.view, platform::Key::extended(platform::ScanCode::PgUp),
                             diagram.home);
    }
    const Projected points = projected(diagram);
    // Stops the test if step 2 is still within range, as the stroke checks would then say nothing
    // about a point left out.
    ASSERT_GE(points.horizontal[1].x, 32767);
    const WindowPoint first = points.horizontal[0];
    // Step 2 itself is far outside the picture. A fiftieth of the way, about 640 units, stays
    // inside it and is long enough to tell a line from none.
    const WindowPoint towardSecond{first.x + (points.horizontal[1].x - first.x) / 50,
                                   first.y + (points.horizontal[1].y - first.y) / 50};
    // Step 1 is joined straight to step 3: the point left out does not break the line in two.
    EXPECT_EQ(plot_testing::strokeOf(plot.graphics, first, points.horizontal[2], 13, 5),
              Stroke::Solid);
    EXPECT_EQ(plot_testing::strokeOf(plot.graphics, first, towardSecond, 13, 5), Stroke::Absent);
}

TEST(ZijderveldDiagram, LabelsAreLeftOutWhenTheyWouldFallOffThePicture) {
    // Fitted (origin 2514, 2957): "N/Up" at row 1, column 2514 div 130 - 2 = 17, above the
    // vertical axis; "E" at row 30 - 11 - 4 = 15, column 4285 div 130 + 2 = 34. One step up
    // takes "N/Up" to row 0; eleven steps right take "E" to column 68; nine steps down take it
    // to row 28, eight only to row 26 (-243 div 260 is 0).
    struct Case {
        // The keys to press, then whether "N/Up" (yLabel) and "E" (xLabel) are expected on the
        // screen afterwards.
        const char* keys;
        bool yLabel;
        bool xLabel;
    };
    // Ten and eleven steps right, and eight and nine down, stand on either side of a limit, so a
    // limit wrong by one step fails one of the two.
    const Case cases[] = {
        {"", true, true},
        {"{Up}", false, true},
        {"{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}", true,
         false},
        {"{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}", true, true},
        {"{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}", true, true},
        {"{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}", true, false},
    };
    for (const Case& c : cases) {
        PlotSession plot(c.keys);
        useThreeSteps(plot.state);
        plot.run(plots::showZijderveldDiagram);
        // rowHolding gives 0 when no row has the text. The search ends at row 26 because the
        // status line on row 27 has an "E" of its own, in "6.73E-01".
        EXPECT_EQ(plot.rowHolding("N/Up", 26) != 0, c.yLabel) << c.keys;
        EXPECT_EQ(plot.rowHolding("E", 26) != 0, c.xLabel) << c.keys;
    }
    PlotSession fitted("");
    useThreeSteps(fitted.state);
    fitted.run(plots::showZijderveldDiagram);
    // Sixteen blanks put the label's first letter in column 17; likewise the 33 blanks before "E"
    // below put it in column 34.
    EXPECT_EQ(fitted.row(1).substr(0, 20), std::string(16, ' ') + "N/Up");
    EXPECT_EQ(fitted.rowHolding("E", 26), 15);
    EXPECT_EQ(fitted.row(15), std::string(33, ' ') + "E");
    EXPECT_EQ(fitted.colours(15).back(), 'f');
}

// Each pair chooses the same projection or co-ordinate system, once directly and once with zooms
// and shifts before Home. The fitted view must be that of the current choice, not the one the
// diagram opened with.
TEST(ZijderveldDiagram, HomeBringsBackTheFittedView) {
    struct Case {
        const char* fitted;
        const char* moved;
    };
    // The third case moves both before and after the co-ordinate system changes. In the last one 4
    // closes the help and chooses the projection in one press.
    const Case cases[] = {
        {"{Snap}", "{PgUp}{Left}{Up}{Home}{Snap}"},
        {"2{Snap}", "2{PgUp}{PgUp}{Right}{Home}{Snap}"},
        {"c{Snap}", "{PgDn}{Down}c{PgDn}{Home}{Snap}"},
        {"4{Snap}", "{PgUp}?4{Home}{Snap}"},
    };
    for (const Case& c : cases) {
        PlotSession fitted(c.fitted), moved(c.moved);
        useThreeSteps(fitted.state);
        useThreeSteps(moved.state);
        fitted.run(plots::showZijderveldDiagram);
        moved.run(plots::showZijderveldDiagram);
        ASSERT_EQ(fitted.snaps.size(), 1u);
        ASSERT_EQ(moved.snaps.size(), 1u);
        // Comparing inside EXPECT_TRUE keeps a failure from printing two pictures of 307200 pixels
        // each.
        EXPECT_TRUE(fitted.snaps[0].pixels == moved.snaps[0].pixels) << c.moved;
        EXPECT_EQ(fitted.snaps[0].rows, moved.snaps[0].rows) << c.moved;
    }
}

// The ends of the two axes, in pixels: the first and last yellow pixel on the origin's row
// and column.
std::vector<int> axisEnds(const std::vector<std::uint8_t>& pixels, PixelPoint origin) {
    // The pixels lie row by row, 640 to a row: column 3 of row 2 is at 2 × 640 + 3 = 1283.
    auto at = [&](int px, int py) { return pixels[static_cast<std::size_t>(py * 640 + px)]; };
    // Each end starts beyond the opposite edge, so the first yellow pixel sets both. Without one
    // they stay at 640, -1, 480 and -1.
    int left = 640, right = -1, top = 480, bottom = -1;
    for (int px = 0; px < 640; ++px) {
        // Just the outermost yellow pixels count, so a disc or line drawn across the axis does not
        // change the result.
        if (at(px, origin.y) == 14) {
            left = std::min(left, px);
            right = std::max(right, px);
        }
    }
    for (int py = 0; py < 480; ++py) {
        if (at(origin.x, py) == 14) {
            top = std::min(top, py);
            bottom = std::max(bottom, py);
        }
    }
    return {left, right, top, bottom};
}

TEST(ZijderveldDiagram, ZoomingMovesThePointsButNotTheAxisEnds) {
    // Three pictures: fitted, one step in, and back out again.
    PlotSession plot("{Snap}{PgUp}{Snap}{PgDn}{Snap}");
    useThreeSteps(plot.state);
    plot.run(plots::showZijderveldDiagram);
    ASSERT_EQ(plot.snaps.size(), 3u);
    Diagram diagram = plots::openDiagram(plot.state);
    // The fitted origin serves for all three pictures, because zooming leaves the origin in place
    // and changes the scale alone.
    const PixelPoint origin = plot.graphics.toPixel(
        {static_cast<float>(diagram.view.originX), static_cast<float>(diagram.view.originY)});
    const auto fittedEnds = axisEnds(plot.snaps[0].pixels, origin);
    EXPECT_EQ(axisEnds(plot.snaps[1].pixels, origin), fittedEnds);
    EXPECT_EQ(axisEnds(plot.snaps[2].pixels, origin), fittedEnds);
    // One step out must cancel one step in to the pixel; the next check makes sure the step in
    // changed the picture at all.
    EXPECT_TRUE(plot.snaps[2].pixels == plot.snaps[0].pixels);
    EXPECT_FALSE(plot.snaps[1].pixels == plot.snaps[0].pixels);
}

TEST(ZijderveldDiagram, InProjectionThreeLineOneDecidesWhichAxisIsShared) {
    // Line 1 has neither east nor down: its horizontal x (east) and vertical x (-down) are
    // both 0, so the horizontal axis is shared and fitted to east alone (0 to 1); the
    // vertical projection's -3 then lies beyond its left end.
    shell::ProgramState state;
    const specimens::SpecimenHeader header{"1A", "", 0, 0, -90, 0, 8.0e-6f};
    state.specimen.header = header;
    state.specimen.lines = {
        plot_testing::measuredLine(header, "NRM", 2 * UNIT, 0, 0),
        plot_testing::measuredLine(header, "T100", 1 * UNIT, 1 * UNIT, 3 * UNIT),
    };
    // No session is needed here: the diagram is computed from the state and the key applied to it
    // directly, without a screen.
    Diagram diagram = plots::openDiagram(state);
    plots::applyDiagramKey(diagram, state, platform::Key::character('3'));
    EXPECT_EQ(diagram.xLabel, "E/Up");
    EXPECT_EQ(diagram.yLabel, "N");
    EXPECT_EQ(diagram.xLow, 0);
    EXPECT_EQ(diagram.xHigh, 3100);  // east 0..1 and north 0..2: 6200 / 2 units
    // The origin is on both sides, so this compares -3 × 3100 = -9300 with the axis end at 0.
    EXPECT_LT(diagram.view.originX + diagram.arrays.verticalX[1] * diagram.view.scale,
              diagram.view.originX + diagram.xLow);

    state.specimen.lines[0] = plot_testing::measuredLine(header, "NRM", 2 * UNIT, 0, 1 * UNIT);
    diagram = plots::openDiagram(state);
    plots::applyDiagramKey(diagram, state, platform::Key::character('3'));
    // -3 × 1550 = -4650.
    EXPECT_EQ(diagram.xLow, -4650);  // now north is shared: east and up, -3..1, 6200 / 4
}

TEST(ZijderveldDiagram, KeysOfTheLoop) {
    // returned is false when the keys run out with the diagram still open. menuKey and
    // coordinateSystem are what the diagram leaves in the state.
    struct Case {
        const char* keys;
        bool returned;
        ScreenMode mode;
        const char* menuKey;
        System coordinateSystem;
    };
    // Both x and X go to the stereogram and stay in graphics mode, while Esc, Enter and End go
    // back to text. A system chosen before leaving is kept.
    const Case cases[] = {
        {"{Esc}", true, ScreenMode::Text, "Z", System::Stratigraphic},
        {"{Enter}", true, ScreenMode::Text, "Z", System::Stratigraphic},
        {"{End}", true, ScreenMode::Text, "Z", System::Stratigraphic},
        {"x", true, ScreenMode::Graphics, "S", System::Stratigraphic},
        {"X", true, ScreenMode::Graphics, "S", System::Stratigraphic},
        {"g{Esc}", true, ScreenMode::Text, "Z", System::Geographic},
        {"c{Esc}", true, ScreenMode::Text, "Z", System::Specimen},
        {"gs{Esc}", true, ScreenMode::Text, "Z", System::Stratigraphic},
        {"CGS", false, ScreenMode::Graphics, "Z",
         System::Stratigraphic},  // only the small letters choose
        {"{F1}{PgUp}{Del}a5", false, ScreenMode::Graphics, "Z", System::Stratigraphic},
        {"?{Esc}", true, ScreenMode::Text, "Z",
         System::Stratigraphic},  // the key that closes the help leaves
        {"??{Esc}", true, ScreenMode::Text, "Z", System::Stratigraphic},
    };
    for (const Case& c : cases) {
        PlotSession plot(c.keys);
        useThreeSteps(plot.state);
        // Set beforehand, so that a "Z" afterwards means the diagram left the menu key alone.
        plot.state.menuKey = "Z";
        EXPECT_EQ(plot.run(plots::showZijderveldDiagram), c.returned) << c.keys;
        EXPECT_EQ(plot.graphics.mode(), c.mode) << c.keys;
        EXPECT_EQ(plot.state.menuKey, c.menuKey) << c.keys;
        EXPECT_EQ(plot.state.coordinateSystem, c.coordinateSystem) << c.keys;
        // No key may be left over: a diagram that closed too early would leave some in the script.
        EXPECT_EQ(plot.keyboard.keysLeft(), 0u) << c.keys;
    }
    // Graphics mode stays on after x, so the old picture would still be visible if it were not
    // wiped.
    PlotSession toStereogram("x");
    useThreeSteps(toStereogram.state);
    toStereogram.run(plots::showZijderveldDiagram);
    for (std::uint8_t pixel : toStereogram.graphics.pixels()) {
        ASSERT_EQ(pixel, 0) << "the screen is cleared for the stereogram";
    }
}

TEST(ZijderveldDiagram, TheKeyThatClosesTheHelpIsTheNextCommand) {
    // The first ? opens the help and 3 closes it and chooses projection 3. Then ? opens it again,
    // and the last ? closes and reopens it.
    PlotSession plot("?3{Snap}??{Snap}");
    useThreeSteps(plot.state);
    plot.run(plots::showZijderveldDiagram);
    ASSERT_EQ(plot.snaps.size(), 2u);
    const auto& projectionThree = plot.snaps[0].rows;
    // The rows of a snapshot count from 0, so this is screen row 3, where the help has its
    // heading.
    EXPECT_EQ(projectionThree[2], "") << "the help has gone";
    bool labelled = false;
    // Looks through the rows above the status line, because the place of the label is not what is
    // tested here.
    for (int r = 0; r < 26; ++r) {
        labelled = labelled ||
                   projectionThree[static_cast<std::size_t>(r)].find("E/Up") != std::string::npos;
    }
    EXPECT_TRUE(labelled);
    EXPECT_EQ(plot.snaps[1].rows[2], "    Управление :") << "? closed the help and opened it";
}

TEST(ZijderveldDiagram, StatusAndStepLines) {
    PlotSession plot("");
    useThreeSteps(plot.state);
    plot.run(plots::showZijderveldDiagram);
    // MAG of line 1: |(4, 2, 3)| nA·m² / 8 cm³ = 6.73E-4 A/m, shown in mA/m.
    EXPECT_EQ(plot.row(27),
              "1A Система Координат - Страти.  Макс. намагниченность =  6.73E-01 mA/m");
    // One hex digit for each character: name, caption, system, caption, value with its leading
    // blank, units with theirs. 2 + 21 + 7 + 26 + 9 + 5 makes the 70 characters of the line.
    EXPECT_EQ(plot.colours(27), "aa" + std::string(21, 'f') + std::string(7, 'a') +
                                    std::string(26, 'f') + std::string(9, 'e') +
                                    std::string(5, 'd'));
    // "NRM " keeps its own blank and gets a separating one, hence two. The other labels lose their
    // first letter.
    EXPECT_EQ(plot.row(28), "NRM  200 400");
    EXPECT_EQ(plot.colours(28), std::string(12, 'f'));
    // 16 + 4 + 50 characters come before the hint, which therefore starts in column 71.
    EXPECT_EQ(plot.row(1), std::string(16, ' ') + "N/Up" + std::string(50, ' ') + "? - Help");
    EXPECT_EQ(plot.colours(1).substr(70), "ddaaaaaa");
}

// The specimen system has the longer name, so going from it to the geographic one would leave the
// end of the old text behind if the row were not cleared.
TEST(ZijderveldDiagram, ACoordinateSystemKeyRedrawsTheStatusLineWhole) {
    PlotSession plot("c{Snap}g{Snap}");
    useThreeSteps(plot.state);
    plot.run(plots::showZijderveldDiagram);
    ASSERT_EQ(plot.snaps.size(), 2u);
    EXPECT_EQ(plot.snaps[0].rows[26],
              "1A Система Координат - Сист.образца  Макс. намагниченность =  6.73E-01 mA/m");
    EXPECT_EQ(plot.snaps[1].rows[26],
              "1A Система Координат - Гео.  Макс. намагниченность =  6.73E-01 mA/m");
}

TEST(ZijderveldDiagram, AStepWithoutALabelShowsAQuestionMark) {
    struct Case {
        std::vector<std::string> labels;
        const char* stepLine;
    };
    // An empty label and one of blanks both show as a question mark. "M5  " loses its first letter
    // and its trailing blanks.
    const Case cases[] = {
        {{"NRM ", "", "T400"}, "NRM  ? 400"},
        {{"", "T200", "T400"}, "? 200 400"},
        {{"NRM ", "    ", "M5  "}, "NRM  ? 5"},
    };
    for (const Case& c : cases) {
        PlotSession plot("");
        useThreeSteps(plot.state);
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            // The labels replace those of useThreeSteps one for one, so a case may have at most
            // three.
            plot.state.specimen.lines[i].stepLabel = c.labels[i];
        }
        plot.run(plots::showZijderveldDiagram);
        EXPECT_EQ(plot.row(28), c.stepLine);
    }
}

TEST(ZijderveldDiagram, ALongStepLineStopsAtTheLastRowWithoutScrolling) {
    PlotSession plot("");
    useThreeSteps(plot.state);
    // Makes 103 steps, far more than three rows can hold; those that do not fit are not shown.
    for (int i = 0; i < 100; ++i) {
        plot.state.specimen.lines.push_back(plot.state.specimen.lines[2]);
    }
    plot.run(plots::showZijderveldDiagram);
    EXPECT_EQ(plot.row(1).substr(70), "? - Help") << "nothing scrolled";
    // The last blank is cut off because the rows are compared without trailing blanks. Row 28 has
    // 9 characters before 17 labels of 4, 77 in all, and an eighteenth would need 81.
    auto labels = [](int count) {
        std::string shown;
        for (int i = 0; i < count; ++i) {
            shown += "400 ";
        }
        return shown.substr(0, shown.size() - 1);
    };
    // A label and its blank go to the next row together when they do not fit.
    EXPECT_EQ(plot.row(28), "NRM  200 " + labels(17));
    EXPECT_EQ(plot.row(29), labels(20));
    EXPECT_EQ(plot.row(30), labels(20));
}

// All values are 0, so there is no range to divide the picture's size by. The axes then reach 3000
// units each way from (3400, 3400).
TEST(ZijderveldDiagram, ASpecimenOfZerosShowsTheFrameWithEveryPointAtTheCrossing) {
    PlotSession plot("{Snap}{PgUp}{Snap}");
    const specimens::SpecimenHeader header{"0A", "", 0, 0, -90, 0, 8.0e-6f};
    plot.state.specimen.header = header;
    plot.state.specimen.lines = {plot_testing::measuredLine(header, "NRM", 0, 0, 0),
                                 plot_testing::measuredLine(header, "T100", 0, 0, 0)};
    EXPECT_FALSE(plot.run(plots::showZijderveldDiagram));
    ASSERT_EQ(plot.snaps.size(), 2u) << "PgUp does not leave";
    // Zero times any finite scale is still zero, so zooming in leaves the picture as it was.
    EXPECT_TRUE(plot.snaps[0].pixels == plot.snaps[1].pixels);
    EXPECT_EQ(pixelAt(plot, {3400 - 3000, 3400}), 14);
    EXPECT_EQ(pixelAt(plot, {3400 + 3000, 3400}), 14);
    EXPECT_EQ(pixelAt(plot, {3400, 3400 - 3000}), 14);
    EXPECT_EQ(pixelAt(plot, {3400, 3400 + 3000}), 14);
    EXPECT_EQ(pixelAt(plot, {3400, 3400}), 10);  // the vertical projection is drawn last
    EXPECT_EQ(plot.row(27),
              "0A Система Координат - Страти.  Макс. намагниченность =  0.00E+00 mA/m");
}

TEST(ZijderveldDiagram, ASpecimenWithoutLinesIsReportedOnTheTextScreen) {
    // The prompt takes typed text until Enter: "12" is echoed after it, although it asks for any
    // key.
    PlotSession plot("12{Enter}");
    plot.state.specimen.header.name = "9Z";
    plot.state.menuKey = "Z";
    EXPECT_TRUE(plot.run(plots::showZijderveldDiagram));
    EXPECT_EQ(plot.graphics.mode(), ScreenMode::Text);
    // The menu key changes from "Z" to "M", so the diagram is not simply chosen again with the
    // same empty specimen.
    EXPECT_EQ(plot.state.menuKey, "M");
    EXPECT_EQ(plot.session.rows(5, 8),
              "              В данном файле нет ни одной строки\n"
              "    Для возвращения в программу нажмите любую клавишу...12\n"
              "\n");
    EXPECT_EQ(plot.session.colours(5), std::string(14, '7') + std::string(34, 'c'));
    // Stops at the 56 characters of the prompt, so the colour of the echoed "12" is left open.
    EXPECT_EQ(plot.session.colours(6).substr(0, 56), std::string(56, 'e'));
    EXPECT_EQ(plot.session.screen.cursorRow(), 8);
}

}  // namespace
