/*
 * Runs a plot under a key script on a headless screen and measures the picture it leaves. Each
 * snap in the script copies the text rows and pixels into the session, and the live screen can
 * still be probed after the keys have run out. Expected shapes are not computed by hand: a ring or
 * line is drawn alone on a scratch screen through the same drawing calls, and the pixels it sets
 * are then looked up on the screen under test. The specimens built here give the plots known
 * points.
 */
#include "plots/plot_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "measure/direction_math.h"
#include "platform/cp866.h"
#include "platform/headless/key_script.h"
#include "plots/plot_screen.h"
#include "plots/zijderveld_diagram.h"
#include "specimens/pmd_layout.h"

namespace plot_testing {
namespace {

std::vector<platform::headless::ScriptItem> parsed(std::string_view keys) {
    // A script that does not parse holds no item list, so std::get throws std::bad_variant_access
    // and the test fails before a plot has run.
    return std::get<std::vector<platform::headless::ScriptItem>>(
        platform::headless::parseKeyScript(keys));
}

// Columns count from 1, so a blank row gives 0 and the callers' loops do not run. Only the
// character counts: a space in a colour of its own is still trimmed.
int lastUsedColumn(const platform::TextScreen& text, int row) {
    int last = platform::TextScreen::COLUMNS;
    while (last > 0 && text.cellAt(row, last).character == ' ') {
        --last;
    }
    return last;
}

// An empty screen with the viewport and window of `like`, for drawing what is expected.
struct Scratch {
    // Only the viewport comes from `like`. The window is PLOT_WINDOW, so the pixels match only on
    // a screen that uses that window too.
    explicit Scratch(const platform::GraphicsScreen& like) {
        graphics.enterGraphicsMode();
        graphics.setViewport(like.viewport());
        graphics.setWindow(plots::PLOT_WINDOW);
    }
    std::vector<platform::PixelPoint> marked() const {
        std::vector<platform::PixelPoint> found;
        for (int y = 0; y < platform::GraphicsScreen::HEIGHT; ++y) {
            for (int x = 0; x < platform::GraphicsScreen::WIDTH; ++x) {
                if (graphics.pixel({x, y}) != 0) {
                    found.push_back({x, y});
                }
            }
        }
        return found;
    }
    // Must stay above `graphics`, which is constructed with a reference to it; members are
    // constructed in the order of their declaration.
    platform::TextScreen textMode;
    platform::GraphicsScreen graphics{textMode};
};

double distance(platform::PixelPoint a, platform::PixelPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

std::vector<platform::PixelPoint> linePixels(const platform::GraphicsScreen& like,
                                             platform::WindowPoint from, platform::WindowPoint to,
                                             std::uint16_t pattern) {
    Scratch scratch(like);
    scratch.graphics.drawLine(from, to, platform::DosColour::White, pattern);
    return scratch.marked();
}

}  // namespace

// The snap callback holds `this`, so a session must stay where it was constructed. Row r goes to
// index r - 1: the status line in row 27 is rows[26] of a snap.
PlotSession::PlotSession(std::string_view keys)
    : keyboard(parsed(keys), [this] {
          GraphicsSnap snap;
          for (int r = 1; r <= platform::GraphicsScreen::TEXT_ROWS; ++r) {
              snap.rows.push_back(row(r));
          }
          snap.pixels.assign(graphics.pixels().begin(), graphics.pixels().end());
          snaps.push_back(std::move(snap));
      }) {}

// A plot that asks for a key after the last one is ended by the exception. Screen and state stay
// as they were at that moment, so tests may probe them after false; other exceptions pass through.
bool PlotSession::run(const std::function<void(platform::Platform&, shell::ProgramState&)>& plot) {
    try {
        plot(platform, state);
        return true;
    } catch (const platform::headless::KeyScriptEnded&) {
        return false;
    }
}

std::string textRow(const platform::GraphicsScreen& graphics, int row) {
    std::string bytes;
    for (int column = 1; column <= lastUsedColumn(graphics.text(), row); ++column) {
        bytes += static_cast<char>(graphics.text().cellAt(row, column).character);
    }
    return platform::cp866ToUtf8(bytes);
}

std::string PlotSession::row(int row) const {
    return textRow(graphics, row);
}

// Trimmed by the characters as in row(), not by the colours, so the digit at index i belongs to
// column i + 1. The colour indexes HEX and must be 0 to 15.
std::string PlotSession::colours(int row) const {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (int column = 1; column <= lastUsedColumn(graphics.text(), row); ++column) {
        out += HEX[graphics.text().cellAt(row, column).colour];
    }
    return out;
}

int PlotSession::rowHolding(std::string_view text, int lastRow) const {
    for (int r = 1; r <= lastRow; ++r) {
        if (row(r).find(text) != std::string::npos) {
            return r;
        }
    }
    return 0;
}

specimens::MeasurementLine measuredLine(const specimens::SpecimenHeader& header,
                                        std::string_view label, float Xc, float Yc, float Zc) {
    // The specimen exists only to give the recalculation a header and its single line, number 1;
    // the finished line is copied out of it.
    specimens::Specimen specimen;
    specimen.header = header;
    specimens::MeasurementLine line;
    line.stepLabel = label;
    line.Xc = Xc;
    line.Yc = Yc;
    line.Zc = Zc;
    specimen.lines.push_back(line);
    measure::recomputeLineDerived(specimen, 1);
    return specimen.lines.front();
}

specimens::MeasurementLine directionLine(std::string_view label, float declination,
                                         float inclination, float MAG) {
    specimens::MeasurementLine line;
    line.stepLabel = label;
    line.MAG = MAG;
    line.Dg = line.Ds = declination;
    line.Ig = line.Is = inclination;
    const double d = declination * measure::RAD_PER_DEG;
    const double i = inclination * measure::RAD_PER_DEG;
    // The components have the fixed length 1e-8 whatever MAG is, so they give the direction but
    // not the magnitude. Declination 90 and inclination 0 put 1e-8 in Yc and practically nothing
    // in Xc and Zc.
    line.Xc = static_cast<float>(1e-8 * std::cos(i) * std::cos(d));
    line.Yc = static_cast<float>(1e-8 * std::cos(i) * std::sin(d));
    line.Zc = static_cast<float>(1e-8 * std::sin(i));
    return line;
}

std::vector<platform::PixelPoint> ringPixels(const platform::GraphicsScreen& like,
                                             platform::WindowPoint centre, float radius) {
    Scratch scratch(like);
    scratch.graphics.drawCircle(centre, radius, platform::DosColour::White);
    return scratch.marked();
}

// Splits the line's pixels into those a dashed line sets (`on`) and those only a solid line sets
// (`off`), then counts the colour in each. With 30 of each, 30 and 30 is Solid, 30 and 0 is
// Dashed, 0 and 0 is Absent, and a mixture such as 30 and 7 is Other.
Stroke strokeOf(const platform::GraphicsScreen& graphics, platform::WindowPoint from,
                platform::WindowPoint to, int colour, double keepOut) {
    const platform::PixelPoint start = graphics.toPixel(from);
    const platform::PixelPoint end = graphics.toPixel(to);
    auto away = [&](const std::vector<platform::PixelPoint>& pixels) {
        std::vector<platform::PixelPoint> kept;
        for (platform::PixelPoint p : pixels) {
            if (distance(p, start) > keepOut && distance(p, end) > keepOut) {
                kept.push_back(p);
            }
        }
        return kept;
    };
    const auto on = away(linePixels(graphics, from, to, platform::DASHED_LINE));
    const auto all = away(linePixels(graphics, from, to, platform::SOLID_LINE));
    std::vector<platform::PixelPoint> off;
    for (platform::PixelPoint p : all) {
        if (std::find(on.begin(), on.end(), p) == on.end()) {
            off.push_back(p);
        }
    }
    const int onCount = countColour(graphics, on, colour);
    const int offCount = countColour(graphics, off, colour);
    // Must come before the comparisons: with both lists empty, 0 of 0 pixels would match twice and
    // a line hidden by its markers would pass as Solid.
    if (on.empty() || off.empty()) {
        return Stroke::Other;  // too short to tell
    }
    if (onCount == static_cast<int>(on.size())) {
        if (offCount == static_cast<int>(off.size())) {
            return Stroke::Solid;
        }
        if (offCount == 0) {
            return Stroke::Dashed;
        }
    }
    return onCount + offCount == 0 ? Stroke::Absent : Stroke::Other;
}

const char* strokeName(Stroke stroke) {
    switch (stroke) {
        case Stroke::Solid:
            return "solid";
        case Stroke::Dashed:
            return "dashed";
        case Stroke::Absent:
            return "absent";
        case Stroke::Other:
            break;
    }
    return "other";
}

int countColour(const platform::GraphicsScreen& graphics,
                const std::vector<platform::PixelPoint>& pixels, int colour) {
    int count = 0;
    for (platform::PixelPoint p : pixels) {
        // The bounds are tested first, so a pixel off the screen is never read and counts as not
        // having the colour.
        if (platform::PixelCanvas::WHOLE.contains(p) && graphics.pixel(p) == colour) {
            ++count;
        }
    }
    return count;
}

std::vector<int> excludedLines(const shell::FitChoice& choice) {
    std::vector<int> lines;
    for (std::size_t i = 0; i < choice.excluded.size(); ++i) {
        if (choice.excluded[i]) {
            lines.push_back(static_cast<int>(i));
        }
    }
    return lines;
}

platform::PixelPoint markerPixel(const platform::GraphicsScreen& graphics,
                                 platform::WindowPoint point, int colour) {
    const platform::PixelPoint centre = graphics.toPixel(point);
    bool shown = false;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            shown = shown || graphics.pixel({centre.x + dx, centre.y + dy}) == colour;
        }
    }
    // A missing marker is reported without stopping, and the centre is returned all the same, so
    // one run lists every point that fails.
    EXPECT_TRUE(shown) << "no marker of colour " << colour << " at " << centre.x << "," << centre.y;
    return centre;
}

// Draws on a screen of its own, so the caller's is untouched. The pixels hold for a diagram as it
// opens, not after it was panned, zoomed or turned.
std::vector<platform::PixelPoint> diagramPointPixels(const shell::ProgramState& state,
                                                     bool vertical) {
    constexpr int HORIZONTAL_COLOUR = 13;  // light magenta
    constexpr int VERTICAL_COLOUR = 10;    // light green
    platform::TextScreen text;
    platform::GraphicsScreen graphics{text};
    const plots::Diagram diagram = plots::openDiagram(state);
    plots::enterPlotScreen(graphics, plots::DIAGRAM_VIEWPORT);
    plots::redrawDiagram(graphics, state, diagram);
    const plots::PlotView& view = diagram.view;
    const std::vector<float>& xs = vertical ? diagram.arrays.verticalX : diagram.arrays.horizontalX;
    const std::vector<float>& ys = vertical ? diagram.arrays.verticalY : diagram.arrays.horizontalY;
    std::vector<platform::PixelPoint> pixels;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // std::floor rounds towards minus infinity: an offset of 12.7 becomes 12 but -12.3 becomes
        // -13, where a cast to int would give -12.
        pixels.push_back(markerPixel(graphics,
                                     {view.originX + std::floor(xs[i] * view.scale),
                                      view.originY + std::floor(ys[i] * view.scale)},
                                     vertical ? VERTICAL_COLOUR : HORIZONTAL_COLOUR));
    }
    return pixels;
}

specimens::Specimen spreadSpecimen() {
    constexpr float UNIT = 1e-9f;  // A·m²
    specimens::Specimen specimen;
    specimen.header = {"4D", "", 0, 0, -90, 0, 8.0e-6f};
    const specimens::SpecimenHeader& header = specimen.header;
    // The header must be filled in before this, since each line's directions are derived from it.
    // The moments fall at each step, from about 5.1e-9 at NRM to 0.46e-9 at T550.
    specimen.lines = {
        measuredLine(header, "NRM", 4 * UNIT, 1 * UNIT, 3 * UNIT),
        measuredLine(header, "T200", 3 * UNIT, 2 * UNIT, 2 * UNIT),
        measuredLine(header, "T400", 2 * UNIT, 3 * UNIT, 1 * UNIT),
        measuredLine(header, "T500", 0.5f * UNIT, 1 * UNIT, 0.4f * UNIT),
        measuredLine(header, "T550", 0.2f * UNIT, 0.4f * UNIT, 0.1f * UNIT),
    };
    return specimen;
}

std::string pmdFileText(const specimens::Specimen& specimen) {
    std::string file;
    // The time is fixed, so the bytes do not change from run to run. The last line ends in CR LF
    // as well.
    for (const std::string& line : specimens::pmdFileLines(specimen, {2026, 12, 22, 9, 30}, true)) {
        file += line + "\r\n";
    }
    return file;
}

}  // namespace plot_testing
