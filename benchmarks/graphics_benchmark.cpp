// What drawing a plot into the graphics screen costs, and encoding the picture for a dump.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/graphics_screen.h"
#include "platform/headless/png_picture.h"

namespace {

using platform::DosColour;
using platform::GraphicsScreen;
using platform::TextScreen;
using platform::WindowPoint;

constexpr int SHAPES = 1000;

// A point on a spiral through the plot window, so that shapes spread over the viewport and
// some run out of it.
WindowPoint spiral(int index) {
    double angle = index * 0.37;
    double distance = 400.0 + 3.4 * index;
    return {static_cast<float>(4575.0 + distance * std::cos(angle)),
            static_cast<float>(3400.0 + distance * std::sin(angle))};
}

// A redraw of a 1,000-line plot: clear the viewport, 1,000 joining lines (a quarter of them
// dashed), 1,000 rings with every tenth filled, and the four text rows under the picture.
void drawPlot(GraphicsScreen& screen) {
    screen.clearViewport();
    for (int index = 1; index < SHAPES; ++index) {
        screen.drawLine(spiral(index - 1), spiral(index), DosColour::White,
                        index % 4 == 0 ? platform::DASHED_LINE : platform::SOLID_LINE);
    }
    for (int index = 0; index < SHAPES; ++index) {
        screen.drawCircle(spiral(index), 60, DosColour::LightRed);
        if (index % 10 == 0) {
            screen.floodFill(spiral(index), DosColour::Black, DosColour::LightRed);
        }
    }
    for (int row = 26; row <= 29; ++row) {
        screen.text().locate(row, 1);
        screen.text().print("T100 T150 T200 T250 T300 T350 T400 T450 T500 T550 T580 T600 T620 ");
    }
}

// The stereogram's viewport and the plots' window.
GraphicsScreen& plotScreen(GraphicsScreen& screen) {
    screen.enterGraphicsMode();
    screen.setViewport({54, 0, 630, 414});
    screen.setWindow({0, 0, 9150, 6800});
    return screen;
}

void plotRedraw(benchmark::State& state) {
    TextScreen textMode;
    GraphicsScreen screen{textMode};
    plotScreen(screen);
    for (auto _ : state) {
        drawPlot(screen);
        benchmark::DoNotOptimize(screen.pixels().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(plotRedraw)->Unit(benchmark::kMillisecond);

void pngOfOneFrame(benchmark::State& state) {
    TextScreen textMode;
    GraphicsScreen screen{textMode};
    drawPlot(plotScreen(screen));
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto png = platform::headless::encodePng(screen);
        bytes = png ? png->size() : 0;
        benchmark::DoNotOptimize(png);
    }
    state.counters["png_bytes"] = benchmark::Counter(static_cast<double>(bytes));
}
BENCHMARK(pngOfOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
