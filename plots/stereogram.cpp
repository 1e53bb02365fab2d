#include "plots/stereogram.h"

#include <cmath>
#include <optional>

#include "analysis/nets.h"
#include "platform/cp866_literal.h"
#include "plots/decay_curve.h"
#include "plots/fit_choice.h"
#include "plots/fit_text.h"
#include "plots/plot_help.h"
#include "plots/plot_screen.h"
#include "plots/plot_text.h"
#include "shell/prompts.h"

namespace plots {

using platform::DosColour;

namespace {

constexpr DosColour NET_COLOUR = DosColour::LightBlue;
constexpr DosColour TICK_COLOUR = DosColour::LightGreen;
constexpr DosColour PATH_COLOUR = DosColour::White;
constexpr DosColour LOWER_COLOUR = DosColour::LightBlue;
constexpr DosColour UPPER_COLOUR = DosColour::LightRed;
constexpr DosColour TEXT_COLOUR = DosColour::White;
constexpr float TICK_RADIUS = 15;
constexpr float FIRST_MARKER_RADIUS = 80;
constexpr float MARKER_RADIUS = 60;
constexpr DosColour FIT_COLOUR = DosColour::Yellow;
constexpr float FIT_RING_RADIUS = 110;
constexpr float FIT_MARKER_RADIUS = 40;
// Chords of 5 degrees: round at any size of the net, and long enough to show the dashes.
constexpr int GREAT_CIRCLE_POINTS = 72;
// Above the decay curve's "M/Mmax" and " mA/m".
constexpr int MDF_ROW = 15;
// The letter N is printed only while the top of the net lies below this and its centre
// within the window's width.
constexpr int NORTH_LABEL_TOP = 6500;
constexpr int NORTH_LABEL_RIGHT = 9100;

double sine(double degrees) {
    return std::sin(degrees * measure::RAD_PER_DEG);
}

double cosine(double degrees) {
    return std::cos(degrees * measure::RAD_PER_DEG);
}

float nearest(double value) {
    return static_cast<float>(std::nearbyint(value));
}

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

// Equal-angle projection, or equal-area when the state asks for it; north up and declination
// clockwise; both hemispheres alike.
platform::WindowPoint netPoint(const PlotView& view, const measure::Direction& direction,
                               bool equalArea) {
    const double radius = view.netRadius;
    double t = cosine(direction.inclination) / (std::fabs(sine(direction.inclination)) + 1);
    if (equalArea) {
        t = analysis::projectOnNet({0, direction.inclination}, analysis::NetProjection::EqualArea,
                                   1)
                .y;
    }
    return {
        static_cast<float>(view.originX +
                           std::floor(radius * t * sine(direction.declination) + 0.5)),
        static_cast<float>(view.originY +
                           std::floor(radius * t * cosine(direction.declination) + 0.5)),
    };
}

// Where a tick of inclination 90 - |90 - v| lies from the centre, on the far side for v
// above 90.
double tickDistance(int v, bool equalArea) {
    if (!equalArea) {
        return std::tan((45 - v / 2.0) * measure::RAD_PER_DEG);
    }
    const double share =
        analysis::projectOnNet({0, 90.0 - std::abs(90 - v)}, analysis::NetProjection::EqualArea, 1)
            .y;
    return v > 90 ? -share : share;
}

// Circles at 30 and 60 degrees of inclination on the four half-diameters and one at the
// centre; a stroke inward from the primitive circle every 30 degrees of declination.
void drawNetTicks(platform::GraphicsScreen& graphics, const PlotView& view, bool equalArea) {
    const double radius = view.netRadius;
    for (int v = 30; v <= 150; v += 30) {
        const double r = radius * tickDistance(v, equalArea);
        graphics.drawCircle({nearest(view.originX + r), static_cast<float>(view.originY)},
                            TICK_RADIUS, TICK_COLOUR);
        graphics.drawCircle({static_cast<float>(view.originX), nearest(view.originY + r)},
                            TICK_RADIUS, TICK_COLOUR);
    }
    for (int w = 0; w < 360; w += 30) {
        graphics.drawLine(
            {nearest(view.originX + radius * cosine(w)), nearest(view.originY + radius * sine(w))},
            {nearest(view.originX + 0.95 * radius * cosine(w)),
             nearest(view.originY + 0.95 * radius * sine(w))},
            TICK_COLOUR);
    }
}

std::uint16_t pathStyle(const measure::Direction& direction) {
    return direction.inclination < 0 ? platform::DASHED_LINE : platform::SOLID_LINE;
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
        if (from.inclination * to.inclination >= 0) {
            graphics.drawLine(start, end, PATH_COLOUR, pathStyle(from));
            continue;
        }
        float middle = (from.declination + to.declination) / 2;
        if (std::fabs(middle - from.declination) > 90 && std::fabs(middle - to.declination) > 90) {
            middle = std::fmod(std::nearbyint(middle + 180), 360.0f);
        }
        const platform::WindowPoint crossing{
            nearest(view.originX + view.netRadius * sine(middle)),
            nearest(view.originY + view.netRadius * cosine(middle))};
        graphics.drawLine(start, crossing, PATH_COLOUR, pathStyle(from));
        graphics.drawLine(crossing, end, PATH_COLOUR, pathStyle(to));
    }
}

void drawMarkers(platform::GraphicsScreen& graphics, const Stereogram& stereogram) {
    for (std::size_t i = 0; i < stereogram.directions.size(); ++i) {
        const float radius = i == 0 ? FIRST_MARKER_RADIUS : MARKER_RADIUS;
        if (stereogram.directions[i].inclination < 0) {
            drawOpenCircle(graphics, stereogram.netPoints[i], radius, UPPER_COLOUR);
        } else {
            drawDisc(graphics, stereogram.netPoints[i], radius, LOWER_COLOUR);
        }
    }
}

measure::Direction shown(const analysis::Direction& direction) {
    return {static_cast<float>(direction.declination), static_cast<float>(direction.inclination)};
}

// A line fit: its direction ringed, a disc below the horizontal plane and an open circle
// above; a plane: its great circle, solid below and dashed above.
void drawFitOnNet(platform::GraphicsScreen& graphics, const Stereogram& stereogram,
                  const analysis::Fit& fit, bool equalArea) {
    const PlotView& view = stereogram.view;
    if (fit.kind != specimens::FitKind::Plane) {
        const measure::Direction direction = shown(fit.direction);
        const platform::WindowPoint point = netPoint(view, direction, equalArea);
        graphics.drawCircle(point, FIT_RING_RADIUS, FIT_COLOUR);
        if (direction.inclination < 0) {
            drawOpenCircle(graphics, point, FIT_MARKER_RADIUS, FIT_COLOUR);
        } else {
            drawDisc(graphics, point, FIT_MARKER_RADIUS, FIT_COLOUR);
        }
        return;
    }
    const std::vector<analysis::Direction> circle =
        analysis::circleAbout(fit.direction, 90, GREAT_CIRCLE_POINTS);
    for (std::size_t i = 0; i < circle.size(); ++i) {
        const measure::Direction from = shown(circle[i]);
        const measure::Direction to = shown(circle[(i + 1) % circle.size()]);
        graphics.drawLine(netPoint(view, from, equalArea), netPoint(view, to, equalArea),
                          FIT_COLOUR, pathStyle(from));
    }
}

void printNetName(platform::TextScreen& text, bool equalArea) {
    text.locate(2, 1);
    text.setColour(TICK_COLOUR);
    text.print(equalArea ? "Равноплощадная"_cp866 : "Равноугольная"_cp866);
}

void printNorth(platform::TextScreen& text, const PlotView& view) {
    const int top = view.originY + view.netRadius;
    if (top < 0 || top >= NORTH_LABEL_TOP || view.originX < 0 ||
        view.originX >= NORTH_LABEL_RIGHT) {
        return;
    }
    const int row =
        static_cast<int>(std::nearbyint(static_cast<float>(NORTH_LABEL_TOP - top) / 270 + 1));
    text.locate(row, view.originX / 127 + 8);
    text.setColour(TEXT_COLOUR);
    text.print("N");
    text.newLine();
}

}  // namespace

PlotAction applyStereogramKey(Stereogram& stereogram, shell::ProgramState& state,
                              platform::Key key) {
    if (const auto action = applyFitKey(state, key)) {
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
            return stereogram.view.netRadius == 0 ? PlotAction::Leave : PlotAction::Redraw;
        case 'X':
        case 'x':
            return PlotAction::OtherPlot;
        case 'n':
            state.equalAreaNet = !state.equalAreaNet;
            return PlotAction::Redraw;
        default:
            return PlotAction::Ignore;
    }
}

void redrawStereogram(platform::GraphicsScreen& graphics, const shell::ProgramState& state,
                      Stereogram& stereogram) {
    // The whole screen: every text around the picture is printed again, and a shorter status
    // line must leave nothing behind.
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
    const std::optional<specimens::SpecimenFit> fit =
        fitChoiceShown(state) ? std::optional(chosenFit(state)) : std::nullopt;
    if (fit) {
        printStepLine(text, state, fitStepLineLastRow(state), fitStepColours(state));
        printFitRow(text, state, *fit);
        printKeepRow(text, state);
        printMedianDestructiveField(text, state.specimen, MDF_ROW);
    } else {
        printStepLine(text, state);
    }
    if (fit || state.equalAreaNet) {
        printNetName(text, state.equalAreaNet);
    }
    const PlotView& view = stereogram.view;
    stereogram.directions.clear();
    stereogram.netPoints.clear();
    for (const specimens::MeasurementLine& line : state.specimen.lines) {
        stereogram.directions.push_back(directionIn(line, state.coordinateSystem));
        stereogram.netPoints.push_back(
            netPoint(view, stereogram.directions.back(), state.equalAreaNet));
    }

    drawDecayCurve(graphics, state.specimen, scale);
    graphics.drawCircle({static_cast<float>(view.originX), static_cast<float>(view.originY)},
                        view.netRadius, NET_COLOUR);
    printParameterAxis(text, state, scale);
    drawNetTicks(graphics, view, state.equalAreaNet);
    drawPaths(graphics, stereogram);
    const bool fitted = fit && fit->fit.ok();
    if (fitted && fit->fit->kind == specimens::FitKind::Plane) {
        drawFitOnNet(graphics, stereogram, *fit->fit, state.equalAreaNet);
    }
    drawMarkers(graphics, stereogram);
    if (fitted && fit->fit->kind != specimens::FitKind::Plane) {
        drawFitOnNet(graphics, stereogram, *fit->fit, state.equalAreaNet);
    }
    printNorth(text, view);
}

void showStereogram(platform::Platform& platform, shell::ProgramState& state) {
    if (state.specimen.lines.empty()) {
        showEmptySpecimen(platform, state);
        return;
    }
    Stereogram stereogram;
    enterPlotScreen(platform.graphics, STEREOGRAM_VIEWPORT);
    redrawStereogram(platform.graphics, state, stereogram);
    for (;;) {
        switch (applyStereogramKey(stereogram, state, platform.keyboard.readKey())) {
            case PlotAction::Ignore:
                break;
            case PlotAction::Help:
                showStereogramHelp(platform);
                redrawStereogram(platform.graphics, state, stereogram);
                break;
            case PlotAction::FitHelp:
                showFitHelp(platform);
                redrawStereogram(platform.graphics, state, stereogram);
                break;
            case PlotAction::KeepFit:
                keepChosenFit(platform, state);
                [[fallthrough]];
            case PlotAction::Redraw:
                redrawStereogram(platform.graphics, state, stereogram);
                break;
            case PlotAction::Leave:
                platform.graphics.enterTextMode();
                return;
            case PlotAction::OtherPlot:
                platform.graphics.clearScreen();
                state.menuKey = "Z";
                return;
        }
    }
}

}  // namespace plots
