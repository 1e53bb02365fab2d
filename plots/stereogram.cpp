/*
 * Draws a specimen's directions on a net beside its decay curve, and turns keys and pointer events
 * into changes of the state or the view plus a PlotAction for the plot loop. A specimen redraw
 * fills directions and netPoints through placeDirections, one entry per line, and the drawing
 * helpers and the hit test read them by the same index, so a click is judged against the last
 * picture. While site holds a value, the redraw goes to the site view instead and leaves both
 * lists as they were.
 */
#include "plots/stereogram.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "plots/decay_curve.h"
#include "plots/fit_choice.h"
#include "plots/fit_text.h"
#include "plots/net_drawing.h"
#include "plots/plot_help.h"
#include "plots/plot_loop.h"
#include "plots/plot_screen.h"
#include "plots/plot_text.h"
#include "plots/step_hit.h"
#include "shell/prompts.h"

namespace plots {

using platform::DosColour;

namespace {

constexpr DosColour PATH_COLOUR = DosColour::White;
constexpr DosColour TEXT_COLOUR = DosColour::White;
constexpr float FIRST_MARKER_RADIUS = 80;
constexpr float MARKER_RADIUS = 60;
constexpr DosColour FIT_COLOUR = DosColour::Yellow;
// Above the decay curve's "M/Mmax" and " mA/m".
constexpr int MDF_ROW = 15;

// Specimen directions are worked out from the Cartesian components; the other two systems are read
// as stored declination and inclination. The stratigraphic case leaves the switch for the last
// return, so the function ends in a return on every path.
measure::Direction directionIn(const specimens::MeasurementLine& line,
                               specimens::CoordinateSystem coordinateSystem) {
    switch (coordinateSystem) {
        case specimens::CoordinateSystem::Specimen:
            return measure::directionFromVector({line.Xc, line.Yc, line.Zc});
        case specimens::CoordinateSystem::Geographic:
            return {line.Dg, line.Ig};
        case specimens::CoordinateSystem::Stratigraphic:
            break;
    }
    return {line.Ds, line.Is};
}

// From each direction to the next: dashed in the upper hemisphere, solid in the lower; a path
// between the hemispheres is broken where it crosses the primitive circle, half-way in
// declination the short way round.
void drawPaths(platform::GraphicsScreen& graphics, const Stereogram& stereogram) {
    const PlotView& view = stereogram.view;
    for (std::size_t i = 0; i + 1 < stereogram.directions.size(); ++i) {
        const measure::Direction& from = stereogram.directions[i];
        const measure::Direction& to = stereogram.directions[i + 1];
        const platform::WindowPoint start = stereogram.netPoints[i];
        const platform::WindowPoint end = stereogram.netPoints[i + 1];
        // A product of zero or more means that both ends lie in one hemisphere or that one lies on
        // the primitive circle, so a single stroke in the style of the first end is enough.
        // Inclinations 30 and -10 give -300 and go on to the split below.
        if (from.inclination * to.inclination >= 0) {
            graphics.drawLine(start, end, PATH_COLOUR, pathStyle(from));
            continue;
        }
        float middle = (from.declination + to.declination) / 2;
        // The plain mean points the wrong way when the declinations lie on both sides of north:
        // 350 and 20 give 185, more than 90 from each, so 180 is added and 365 wraps to 5. For 10
        // and 50 the mean of 30 stays. Only a turned value is rounded to a whole degree.
        if (std::fabs(middle - from.declination) > 90 && std::fabs(middle - to.declination) > 90) {
            middle = std::fmod(std::nearbyint(middle + 180), 360.0f);
        }
        const platform::WindowPoint crossing = primitivePoint(view, middle);
        graphics.drawLine(start, crossing, PATH_COLOUR, pathStyle(from));
        graphics.drawLine(crossing, end, PATH_COLOUR, pathStyle(to));
    }
}

void drawMarkers(platform::GraphicsScreen& graphics, const Stereogram& stereogram) {
    for (std::size_t i = 0; i < stereogram.directions.size(); ++i) {
        // The larger first marker shows at which end the path starts.
        const float radius = i == 0 ? FIRST_MARKER_RADIUS : MARKER_RADIUS;
        drawDirectionMarker(graphics, stereogram.netPoints[i], radius, stereogram.directions[i]);
    }
}

// A line fit: its direction ringed; a plane: its great circle.
void drawFitOnNet(platform::GraphicsScreen& graphics, const Stereogram& stereogram,
                  const analysis::Fit& fit, bool equalArea) {
    if (fit.kind == specimens::FitKind::Plane) {
        // A great circle is the set of directions 90 degrees from a plane's pole, so the fit's
        // direction is the centre and 90 the angle.
        drawCircleOnNet(graphics, stereogram.view, fit.direction, 90, FIT_COLOUR, equalArea);
    } else {
        drawRingedDirection(graphics, stereogram.view, netDirection(fit.direction), FIT_COLOUR,
                            equalArea);
    }
}

}  // namespace

// The fit keys are tried first, then the co-ordinate systems, then this plot's own keys, so a key
// taken by an earlier test never reaches the switch.
PlotAction applyStereogramKey(Stereogram& stereogram, shell::ProgramState& state,
                              platform::Key key) {
    if (const auto action = applyFitKey(state, key, stereogram.keptFit)) {
        // Asking for the fit help leaves the site view as it is. Any other fit action drops it, so
        // that the next redraw shows the specimen the action applies to.
        if (*action != PlotAction::FitHelp) {
            stereogram.site.reset();
        }
        return *action;
    }
    if (const auto system = coordinateSystemOfKey(key)) {
        state.coordinateSystem = *system;
        return PlotAction::Redraw;
    }
    switch (key.code) {
        case '?':
            return PlotAction::Help;
        case 0:
        case platform::KEY_ENTER:
        case platform::KEY_ESC:
            handlePlotKey(stereogram.view, key, stereogram.home);
            // The result of the key is read from the view: a net radius of 0 is the request to
            // leave, and with any other radius the changed view is drawn again.
            return stereogram.view.netRadius == 0 ? PlotAction::Leave : PlotAction::Redraw;
        case 'X':
        case 'x':
            return PlotAction::OtherPlot;
        case 'V':
        case 'v':
            return PlotAction::Panel;
        case 'N':  // the capitals of the analysis keys act too
        case 'n':
            // The choice is kept in the program state rather than in this visit, and reaches the
            // net points when placeDirections next runs.
            state.equalAreaNet = !state.equalAreaNet;
            return PlotAction::Redraw;
        case 'M':
        case 'm':
            // Only the action is returned, because loading a site needs the files, which
            // switchSiteView is given and this function is not.
            return PlotAction::SiteView;
        case 'W':  // the next site, in the site view alone
        case 'w':
            if (!stereogram.site) {
                return PlotAction::Ignore;
            }
            showNextSite(*stereogram.site);
            return PlotAction::Redraw;
        default:
            return PlotAction::Ignore;
    }
}

std::optional<int> stereogramStepAt(const Stereogram& stereogram, const shell::ProgramState& state,
                                    const platform::PointerEvent& pointer) {
    // netPoints still holds the specimen's last places while a site is shown, so without this test
    // a click could hit markers that are no longer on the screen.
    if (stereogram.site) {
        return std::nullopt;
    }
    std::vector<StepMarker> markers = stepMarkers(stereogram.netPoints);
    // The decay points are not stored by the drawing, so they are worked out again, with the same
    // scale function the redraw uses. They join the net markers in one list: the nearest of both
    // kinds wins, and a tie goes to the net, which comes first.
    const std::vector<StepMarker> decay =
        stepMarkers(decayPoints(state.specimen, findDecayScale(state.specimen)));
    markers.insert(markers.end(), decay.begin(), decay.end());
    if (const auto step = stepAt(markers, STEREOGRAM_VIEWPORT, pointer)) {
        return step;
    }
    return stepLabelAt(state, pointer);
}

// An empty step is passed on as well, so applyFitPointer decides what an event away from the
// markers means. When it returns nothing, the site view stays.
PlotAction applyStereogramPointer(Stereogram& stereogram, shell::ProgramState& state,
                                  const platform::PointerEvent& pointer) {
    const auto step = stereogramStepAt(stereogram, state, pointer);
    const auto action = applyFitPointer(state, pointer, step, stereogram.keptFit);
    if (!action) {
        return PlotAction::Ignore;
    }
    stereogram.site.reset();
    return *action;
}

// Both lists are rebuilt together, so index i means specimen line i in each. It has to run again
// after a change of lines, co-ordinate system, net or view, since the readers take the stored
// places as they are.
void placeDirections(Stereogram& stereogram, const shell::ProgramState& state) {
    stereogram.directions.clear();
    stereogram.netPoints.clear();
    for (const specimens::MeasurementLine& line : state.specimen.lines) {
        stereogram.directions.push_back(directionIn(line, state.coordinateSystem));
        stereogram.netPoints.push_back(
            netPoint(stereogram.view, stereogram.directions.back(), state.equalAreaNet));
    }
}

void drawDirectionsOnNet(platform::GraphicsScreen& graphics, const shell::ProgramState& state,
                         const Stereogram& stereogram,
                         const std::optional<sites::SpecimenFit>& fit) {
    drawNetTicks(graphics, stereogram.view, state.equalAreaNet);
    drawPaths(graphics, stereogram);
    // A fit can be present and still have failed, hence the two tests; a failed one draws nothing.
    // A plane's circle goes under the markers so as not to cross over them, a line's ring over
    // them so as not to be covered.
    const bool fitted = fit && fit->fit.ok();
    if (fitted && fit->fit->kind == specimens::FitKind::Plane) {
        drawFitOnNet(graphics, stereogram, *fit->fit, state.equalAreaNet);
    }
    drawMarkers(graphics, stereogram);
    if (fitted && fit->fit->kind != specimens::FitKind::Plane) {
        drawFitOnNet(graphics, stereogram, *fit->fit, state.equalAreaNet);
    }
}

void redrawStereogram(platform::GraphicsScreen& graphics, const shell::ProgramState& state,
                      Stereogram& stereogram) {
    // The whole screen: every text around the picture is printed again, and a shorter status
    // line must leave nothing behind.
    if (stereogram.site) {
        redrawSiteView(graphics, state, stereogram.view, *stereogram.site);
        return;
    }
    graphics.clearScreen();
    platform::TextScreen& text = graphics.text();
    text.locate(1, 1);
    shell::printTwoColour(text, "?", "-Help", DosColour::LightMagenta, DosColour::LightGreen);
    text.locate(16, 1);
    text.setColour(DosColour::LightGreen);
    text.print("M/Mmax");
    text.newLine();
    text.locate(17, 1);
    text.setColour(DosColour::LightMagenta);
    text.print(" mA/m");
    // The status line before the step line, as in the diagram: a status line too long for its
    // row (a name of eight letters in specimen co-ordinates) then loses its last word rather
    // than the step line its first labels.
    const DecayScale scale = findDecayScale(state.specimen);
    printStatusLine(text, state, TEXT_COLOUR, scale.maxMagnetization);
    const std::optional<sites::SpecimenFit> fit = shownFit(state);
    printStepAndFitRows(text, state, fit);
    if (fit) {
        printMedianDestructiveField(text, state.specimen, {MDF_ROW, 1});
    }
    // On the equal-angle net without a fit the net goes unnamed.
    if (fit || state.equalAreaNet) {
        printNetName(text, state.equalAreaNet, {2, 1});
    }
    // This has to come before drawDirectionsOnNet, which reads the lists filled here, and it is
    // what brings a pan, a zoom or a new co-ordinate system into the picture.
    placeDirections(stereogram, state);
    drawDecayCurve(graphics, state.specimen, scale);
    drawPrimitiveCircle(graphics, stereogram.view);
    printParameterAxis(text, state, scale);
    drawDirectionsOnNet(graphics, state, stereogram, fit);
    printNorth(text, stereogram.view);
}

namespace {

// Adapts the functions above to the plot loop. It owns the one Stereogram, so the view, the last
// places and the kept fit live as long as the screen object, while the program state is handed in
// with each call.
class StereogramScreen final : public PlotScreen {
  public:
    explicit StereogramScreen(std::optional<sites::KeptFit> keptFit) {
        stereogram_.keptFit = std::move(keptFit);
    }
    void enter(platform::Platform& platform, const shell::ProgramState& /*state*/) override {
        enterPlotScreen(platform.graphics, STEREOGRAM_VIEWPORT);
    }
    PlotAction applyKey(shell::ProgramState& state, platform::Key key) override {
        return applyStereogramKey(stereogram_, state, key);
    }
    PlotAction applyPointer(shell::ProgramState& state,
                            const platform::PointerEvent& pointer) override {
        return applyStereogramPointer(stereogram_, state, pointer);
    }
    void redraw(platform::GraphicsScreen& graphics, const shell::ProgramState& state) override {
        redrawStereogram(graphics, state, stereogram_);
    }
    void showHelp(platform::Platform& platform) override { showStereogramHelp(platform); }
    std::string_view otherPlotKey() const override { return "Z"; }
    // A shown site is dropped, not set aside: the next switch loads it again from the files, so
    // the place reached with w is not remembered.
    void switchSiteView(const platform::Files& files, const shell::ProgramState& state) override {
        if (stereogram_.site) {
            stereogram_.site.reset();
        } else {
            stereogram_.site = loadSiteView(files, state);
        }
    }

  private:
    Stereogram stereogram_;
};

}  // namespace

// The factory can ignore the state, because the directions are placed at each redraw; only the
// kept fit has to be moved into the screen.
void showStereogram(platform::Platform& platform, shell::ProgramState& state) {
    showPlot(platform, state,
             [](const shell::ProgramState& /*shown*/, std::optional<sites::KeptFit> keptFit) {
                 return std::make_unique<StereogramScreen>(std::move(keptFit));
             });
}

}  // namespace plots
