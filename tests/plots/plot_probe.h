// Tests of the plots: a plot run under a key script whose snaps keep the graphics screen, and
// probes of the picture at the pixels where the window puts a point, a ring or a line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics_screen.h"
#include "platform/headless/script_keyboard.h"
#include "platform/platform.h"
#include "shell/program_state.h"
#include "specimens/specimen.h"
#include "support/headless_session.h"

namespace plot_testing {

// The graphics screen at a {Snap}: its text rows in UTF-8 and its pixels.
struct GraphicsSnap {
    std::vector<std::string> rows;  // rows 1 to 30, trailing blanks removed
    std::vector<std::uint8_t> pixels;
};

// A headless platform with a fresh program state, driven by a key script.
class PlotSession {
  public:
    explicit PlotSession(std::string_view keys);

    // Runs the plot until it returns (true) or the keys run out (false).
    bool run(const std::function<void(platform::Platform&, shell::ProgramState&)>& plot);

    // Row `row` of the graphics screen's text in UTF-8, trailing blanks removed.
    std::string row(int row) const;
    // The colours of that row's cells as hexadecimal digits, trailing blanks' removed.
    std::string colours(int row) const;
    // The first row of 1 to `lastRow` that holds the text, 0 when none.
    int rowHolding(std::string_view text, int lastRow) const;

    testing_support::HeadlessSession session{""};
    platform::GraphicsScreen& graphics = session.graphics;
    std::vector<GraphicsSnap> snaps;
    platform::headless::ScriptKeyboard keyboard;
    platform::Platform platform{session.screen,
                                session.graphics,
                                keyboard,
                                session.speaker,
                                session.clock,
                                session.files,
                                *session.instrument.ports,
                                *session.instrument.bench};
    shell::ProgramState state;
};

// Row `row` of the graphics screen's text in UTF-8, trailing blanks removed.
std::string textRow(const platform::GraphicsScreen& graphics, int row);

// A line of the current specimen with its label and components (A·m²); MAG, Dg, Ig, Ds and
// Is follow from them and the header.
specimens::MeasurementLine measuredLine(const specimens::SpecimenHeader& header,
                                        std::string_view label, float Xc, float Yc, float Zc);
// A line with the direction given in all three systems and its magnetization.
specimens::MeasurementLine directionLine(std::string_view label, float declination,
                                         float inclination, float MAG);

// The pixels that the same ring on an empty screen with the same viewport and window sets.
std::vector<platform::PixelPoint> ringPixels(const platform::GraphicsScreen& like,
                                             platform::WindowPoint centre, float radius);

// How a line between two window points is drawn in a colour, looking only at pixels more
// than `keepOut` pixels away from both ends (where markers cover it).
enum class Stroke { Solid, Dashed, Absent, Other };
Stroke strokeOf(const platform::GraphicsScreen& graphics, platform::WindowPoint from,
                platform::WindowPoint to, int colour, double keepOut);
const char* strokeName(Stroke stroke);

// Specimen 4D of five steps, NRM, T200, T400, T500 and T550, whose markers lie apart in both
// projections of the diagram, on the net (all below the horizontal plane) and on the decay
// curve; its header turns no co-ordinate system.
specimens::Specimen spreadSpecimen();

// The bytes of the specimen's PMD file as the program writes it.
std::string pmdFileText(const specimens::Specimen& specimen);

// Where the diagram of the state's specimen, as it opens, draws each line's point of the
// horizontal or the vertical projection, in pixels: the origin plus the component times the
// scale, rounded down. Each is checked to show the projection's colour.
std::vector<platform::PixelPoint> diagramPointPixels(const shell::ProgramState& state,
                                                     bool vertical);

// The pixel of a point of the window, checked to show the colour there or a pixel beside it.
platform::PixelPoint markerPixel(const platform::GraphicsScreen& graphics,
                                 platform::WindowPoint point, int colour);

// The lines that the fit choice leaves out, from 0.
std::vector<int> excludedLines(const shell::FitChoice& choice);

// How many of the pixels have the colour.
int countColour(const platform::GraphicsScreen& graphics,
                const std::vector<platform::PixelPoint>& pixels, int colour);

}  // namespace plot_testing
