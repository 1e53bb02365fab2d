/*
 * Draws a specimen's three plots on one graphics screen and handles the keys and the pointer for
 * them. Each redraw sets a part's viewport and window before drawing in it, then prints the rows
 * of text below. The diagram and the net keep their data between calls, so a click is matched with
 * the markers as they were last placed, while the decay points are computed again from the state.
 * The views are fixed, and the keys that move or zoom a single plot do nothing here.
 */
#include "plots/specimen_panel.h"

#include <string_view>
#include <utility>

#include "plots/decay_curve.h"
#include "plots/fit_choice.h"
#include "plots/fit_text.h"
#include "plots/net_drawing.h"
#include "plots/plot_help.h"
#include "plots/plot_screen.h"
#include "plots/plot_text.h"
#include "plots/step_hit.h"
#include "plots/stereogram.h"
#include "plots/zijderveld_diagram.h"
#include "shell/output_template.h"

namespace plots {

using platform::DosColour;

namespace {

// Columns are 8 pixels wide, so column 51 ends at pixel 51 * 8 - 1 = 407, the right edge of
// PANEL_DIAGRAM_PART.
constexpr int DIAGRAM_LAST_LABEL_COLUMN = 46;  // "E/Down" then ends in column 51
constexpr int PICTURE_LAST_ROW = 26;
// Column 53 starts at pixel 52 * 8 = 416, the left edge of PANEL_NET_PART.
constexpr TextCell NET_NAME_CELL{1, 53};
// Rows are 16 pixels high, so row 15 starts at pixel 224, just under the net's part, which ends at
// 223.
constexpr TextCell MDF_CELL{15, 53};
// "M/Mmax" fills columns 53 to 58 and ends at pixel 463, just left of PANEL_DECAY_PART, which
// starts at 464.
constexpr TextCell RELATIVE_CELL{16, 53};
// "0" under the frame's left end, the largest parameter ending under its right end.
constexpr TextCell PARAMETER_CELL{26, 59};
// The 21 characters run from column 59 to 79, pixels 464 to 631, the same width as
// PANEL_DECAY_PART. A change in their number moves the last figure away from the frame's right
// end.
constexpr std::string_view PARAMETER_AXIS = "0    Parameter    ###";
constexpr DosColour NAME_COLOUR = DosColour::LightGreen;

// Window points are turned into pixels and text cells by the viewport and window set last, so both
// must be set before drawing in a part or asking for a cell in it.
void usePart(platform::GraphicsScreen& graphics, platform::PixelRect part,
             platform::LogicalWindow window) {
    graphics.setViewport(part);
    graphics.setWindow(window);
}

// The labels beside the axis ends, by the cells that hold those ends on the screen.
AxisLabelPlaces labelPlaces(const platform::GraphicsScreen& graphics, const Diagram& diagram) {
    // Valid only while the diagram's part is the one in use, since textCellOf reads the current
    // viewport and window.
    const auto x = static_cast<float>(diagram.view.originX);
    const auto y = static_cast<float>(diagram.view.originY);
    const TextCell top = textCellOf(graphics, {x, y + diagram.yHigh});
    const TextCell right = textCellOf(graphics, {x + diagram.xHigh, y});
    AxisLabelPlaces places;
    // The label goes one row above the axis end and is centred on it: six characters over column
    // 20 start in column 17.
    places.y = {top.row - 1, top.column - static_cast<int>(diagram.yLabel.size() / 2)};
    places.x = {right.row, right.column + 1};
    places.lastRow = PICTURE_LAST_ROW;
    places.lastColumn = DIAGRAM_LAST_LABEL_COLUMN;
    return places;
}

void printNorthAboveNet(platform::TextScreen& text, const platform::GraphicsScreen& graphics,
                        const PlotView& view) {
    // The net's top is at y 1700 + 1400 = 3100 of 3660, about pixel 34 from the top and so in row
    // 3, which puts the "N" in row 2. The net's part must be in use.
    const TextCell top = textCellOf(
        graphics, {static_cast<float>(view.originX),
                   static_cast<float>(view.originY) + static_cast<float>(view.netRadius)});
    text.locate(top.row - 1, top.column);
    text.setColour(DosColour::White);
    text.print("N");
}

class SpecimenPanel final : public PlotScreen {
  public:
    SpecimenPanel(const shell::ProgramState& state, std::optional<sites::KeptFit> keptFit,
                  std::int16_t projection)
        : diagram_(openDiagram(state)) {
        // The fit and the projection come from the plot the panel was opened from, so the same
        // choice is shown here.
        diagram_.keptFit = std::move(keptFit);
        showProjection(diagram_, projection);
        net_.view = PANEL_NET_VIEW;
    }

    void enter(platform::Platform& platform, const shell::ProgramState& /*state*/) override {
        platform.graphics.enterGraphicsMode();
    }

    PlotAction applyKey(shell::ProgramState& state, platform::Key key) override {
        // Of the extended keys only Home and End act. Home has no view to restore and just draws
        // the panel again.
        if (key.isExtended()) {
            switch (static_cast<platform::ScanCode>(key.scan)) {
                case platform::ScanCode::Home:
                    return PlotAction::Redraw;
                case platform::ScanCode::End:
                    return PlotAction::Leave;
                default:
                    return PlotAction::Ignore;  // the parts stay where they are
            }
        }
        switch (key.code) {
            case 'V':
            case 'v':
            // Esc goes back to the single plot, while Enter and End leave the plots altogether.
            case platform::KEY_ESC:
                return PlotAction::Back;
            case platform::KEY_ENTER:
                return PlotAction::Leave;
            case 'N':
            case 'n':
                // The choice of net is kept in the program state, not in the panel, so it outlasts
                // the panel.
                state.equalAreaNet = !state.equalAreaNet;
                return PlotAction::Redraw;
            case '?':
                return PlotAction::Help;
            case 'X':  // both plots are here
            case 'x':
                return PlotAction::Ignore;
            default:  // the analysis keys, c, g and s, and the projections
                return applyDiagramKey(diagram_, state, key);
        }
    }

    // A click on a step's marker in any of the parts, or the wheel, as in the single plots.
    PlotAction applyPointer(shell::ProgramState& state,
                            const platform::PointerEvent& pointer) override {
        // The hit is looked up first, and an event that the fit handling does not use, an empty
        // result, is ignored.
        return applyFitPointer(state, pointer, stepAt(state, pointer), diagram_.keptFit)
            .value_or(PlotAction::Ignore);
    }

    void redraw(platform::GraphicsScreen& graphics, const shell::ProgramState& state) override {
        graphics.clearScreen();
        platform::TextScreen& text = graphics.text();
        // The fit is worked out once and passed to the diagram, the net and the rows of text, so
        // they all show the same one.
        const std::optional<sites::SpecimenFit> fit = shownFit(state);

        usePart(graphics, PANEL_DIAGRAM_PART, PANEL_DIAGRAM_WINDOW);
        drawDiagram(graphics, diagram_, fit);
        // The label cells must be found before the next usePart, or they would be computed in the
        // net's part.
        printAxisLabels(text, diagram_, labelPlaces(graphics, diagram_));

        usePart(graphics, PANEL_NET_PART, PANEL_NET_WINDOW);
        // The positions are worked out anew each time, because the co-ordinate system or the kind
        // of net may have changed. They must precede the drawing, and stepAt reads them later.
        placeDirections(net_, state);
        drawPrimitiveCircle(graphics, net_.view);
        drawDirectionsOnNet(graphics, state, net_, fit);
        printNorthAboveNet(text, graphics, net_.view);
        // The net is named when a fit is shown or the equal-area net is chosen; the other net
        // without a fit stays unnamed.
        if (fit || state.equalAreaNet) {
            printNetName(text, state.equalAreaNet, NET_NAME_CELL);
        }

        // One scale serves the curve, the figure at the end of its axis and the maximum in the
        // status line, so the three agree.
        const DecayScale scale = findDecayScale(state.specimen);
        usePart(graphics, PANEL_DECAY_PART, PANEL_DECAY_WINDOW);
        drawDecayCurve(graphics, state.specimen, scale);
        if (fit) {
            printMedianDestructiveField(text, state.specimen, MDF_CELL);
        }
        text.locate(RELATIVE_CELL.row, RELATIVE_CELL.column);
        text.setColour(DosColour::LightGreen);
        text.print("M/Mmax");
        text.locate(PARAMETER_CELL.row, PARAMETER_CELL.column);
        text.setColour(DosColour::White);
        text.print(shell::formatWithTemplate(PARAMETER_AXIS, {scale.maxParameter}));

        printStatusLine(text, state, NAME_COLOUR, scale.maxMagnetization);
        printStepAndFitRows(text, state, fit);
    }

    void showHelp(platform::Platform& platform) override { showFitHelp(platform); }
    // Lets the caller learn the projection after keys pressed in the panel have changed it.
    std::int16_t diagramProjection() const override { return diagram_.projection; }

  private:
    // The line whose marker the pointer is on in one of the parts, as last drawn, or whose
    // label on the step line.
    std::optional<int> stepAt(const shell::ProgramState& state,
                              const platform::PointerEvent& pointer) const {
        // The qualified name is needed because this member function hides the free stepAt. The
        // three parts do not overlap on the screen, and the first match is returned.
        if (const auto step = plots::stepAt(diagramMarkers(diagram_), PANEL_DIAGRAM_PART, pointer,
                                            PANEL_DIAGRAM_WINDOW)) {
            return step;
        }
        if (const auto step = plots::stepAt(stepMarkers(net_.netPoints), PANEL_NET_PART, pointer,
                                            PANEL_NET_WINDOW)) {
            return step;
        }
        // The points use the same scale function as redraw, so they match the curve on the screen.
        if (const auto step = plots::stepAt(
                stepMarkers(decayPoints(state.specimen, findDecayScale(state.specimen))),
                PANEL_DECAY_PART, pointer, PANEL_DECAY_WINDOW)) {
            return step;
        }
        // Reached when no marker was hit: the pointer may still be on a label of the step line,
        // and otherwise the result is empty.
        return stepLabelAt(state, pointer);
    }

    Diagram diagram_;
    Stereogram net_;
};

}  // namespace

std::unique_ptr<PlotScreen> openSpecimenPanel(const shell::ProgramState& state,
                                              std::optional<sites::KeptFit> keptFit,
                                              std::int16_t projection) {
    return std::make_unique<SpecimenPanel>(state, std::move(keptFit), projection);
}

}  // namespace plots
