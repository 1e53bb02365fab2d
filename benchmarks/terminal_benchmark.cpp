// What the terminal renderers cost per frame, and how many bytes reach the terminal.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/graphics_screen.h"
#include "platform/terminal/picture_renderer.h"
#include "platform/terminal/terminal_renderer.h"
#include "platform/text_screen.h"

namespace {

using platform::DosColour;
using platform::GraphicsScreen;
using platform::TextScreen;
using platform::terminal::ColourMode;
using platform::terminal::PictureMode;
using platform::terminal::PictureRenderer;
using platform::terminal::TerminalRenderer;
using platform::terminal::TerminalSize;

ColourMode modeOf(const benchmark::State& state) {
    return state.range(0) != 0 ? ColourMode::TrueColour : ColourMode::Sixteen;
}

// A screen as the program shows it: a few lines of text in several colours.
TextScreen busyScreen() {
    TextScreen screen;
    for (int row = 1; row <= 20; ++row) {
        screen.setColour(static_cast<DosColour>(row % 16));
        screen.locate(row, 1);
        screen.print("12A    T200  2.345E-05  +12.3  -45.6   8.2  MEASURED");
    }
    return screen;
}

// The operator types an answer at a prompt: one cell and the cursor change per frame.
void typedCharacter(benchmark::State& state) {
    TextScreen screen = busyScreen();
    screen.setColour(DosColour::Yellow);
    screen.locate(23, 1);
    screen.print("Specimen: ");
    TerminalRenderer renderer(modeOf(state));
    std::string out;
    renderer.render(screen, out);
    std::size_t typedBytes = 0;
    std::size_t typed = 0;
    for (auto _ : state) {
        if (screen.cursorColumn() == TextScreen::COLUMNS) {
            screen.locate(23, 11);  // the line is full: start the answer again
            out.clear();
            renderer.render(screen, out);
            continue;
        }
        screen.setColour(DosColour::White);
        screen.putCharacter(static_cast<unsigned char>('A' + typed % 26));
        out.clear();
        renderer.render(screen, out);
        benchmark::DoNotOptimize(out.data());
        typedBytes += out.size();
        ++typed;
    }
    state.counters["bytes_per_character"] =
        benchmark::Counter(static_cast<double>(typedBytes) / static_cast<double>(typed));
}
BENCHMARK(typedCharacter)->Arg(1)->Arg(0)->ArgName("true_colour");

// One cell changes away from the cursor, in another colour: a move there and back.
void changedCellElsewhere(benchmark::State& state) {
    TextScreen screen = busyScreen();
    TerminalRenderer renderer(modeOf(state));
    std::string out;
    renderer.render(screen, out);
    std::size_t bytes = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        int row = screen.cursorRow();
        int column = screen.cursorColumn();
        screen.locate(10, 40);
        screen.setColour(static_cast<DosColour>(frames % 16));
        screen.putCharacter('*');
        screen.locate(row, column);
        out.clear();
        renderer.render(screen, out);
        benchmark::DoNotOptimize(out.data());
        bytes += out.size();
        ++frames;
    }
    state.counters["bytes_per_frame"] =
        benchmark::Counter(static_cast<double>(bytes) / static_cast<double>(frames));
}
BENCHMARK(changedCellElsewhere)->Arg(1)->Arg(0)->ArgName("true_colour");

// Nothing changed: what presenting costs before every key poll.
void unchangedFrame(benchmark::State& state) {
    TextScreen screen = busyScreen();
    TerminalRenderer renderer(modeOf(state));
    std::string out;
    renderer.render(screen, out);
    for (auto _ : state) {
        out.clear();
        renderer.render(screen, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(unchangedFrame)->Arg(1)->ArgName("true_colour");

// The whole screen, as after a resize.
void fullFrame(benchmark::State& state) {
    TextScreen screen = busyScreen();
    TerminalRenderer renderer(modeOf(state));
    std::string out;
    for (auto _ : state) {
        renderer.invalidate();
        out.clear();
        renderer.render(screen, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes_per_frame"] = benchmark::Counter(static_cast<double>(out.size()));
}
BENCHMARK(fullFrame)->Arg(1)->Arg(0)->ArgName("true_colour");

// A plot as the program draws one: axes, a polyline of 1,000 steps with a ring at each, every
// tenth filled, a dashed reference line and the text rows under the picture.
void drawPlot(GraphicsScreen& screen) {
    screen.enterGraphicsMode();
    screen.setViewport({54, 0, 630, 414});
    screen.setWindow({0, 0, 9150, 6800});
    screen.drawLine({0, 3400}, {9150, 3400}, DosColour::LightGray);
    screen.drawLine({4575, 0}, {4575, 6800}, DosColour::LightGray);
    screen.drawLine({0, 1000}, {9150, 1000}, DosColour::DarkGray, platform::DASHED_LINE);
    platform::WindowPoint last{};
    for (int step = 0; step < 1000; ++step) {
        double angle = step * 0.37;
        double distance = 400.0 + 3.4 * step;
        platform::WindowPoint point{static_cast<float>(4575.0 + distance * std::cos(angle)),
                                    static_cast<float>(3400.0 + distance * std::sin(angle))};
        if (step > 0) {
            screen.drawLine(last, point, DosColour::White);
        }
        screen.drawCircle(point, 60, DosColour::LightRed);
        if (step % 10 == 0) {
            screen.floodFill(point, DosColour::LightRed, DosColour::LightRed);
        }
        last = point;
    }
    for (int row = 27; row <= 30; ++row) {
        screen.text().locate(row, 1);
        screen.text().print("T100 T150 T200 T250 T300 T350 T400 T450 T500 T550 T580 MAG 2.3E-05");
    }
}

// The whole plot anew, as after zooming: its picture encoded for the terminal and written.
// Arguments: the picture mode (0 symbols, 1 sixel, 2 kitty), the terminal's columns and rows,
// its cell size in pixels; 80 x 31 cells of 8 x 16 take the image at its own 640 x 480.
void plotFrame(benchmark::State& state) {
    TextScreen textMode;
    GraphicsScreen screen{textMode};
    drawPlot(screen);
    auto mode = static_cast<PictureMode>(state.range(0));
    int columns = static_cast<int>(state.range(1));
    int rows = static_cast<int>(state.range(2));
    TerminalSize size{columns, rows, columns * static_cast<int>(state.range(3)),
                      rows * static_cast<int>(state.range(4))};
    PictureRenderer renderer(mode, ColourMode::TrueColour);
    std::string out;
    for (auto _ : state) {
        renderer.invalidate();
        out.clear();
        renderer.render(screen, size, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes_per_frame"] = benchmark::Counter(static_cast<double>(out.size()));
}
BENCHMARK(plotFrame)
    ->ArgNames({"mode", "columns", "rows", "cell_width", "cell_height"})
    ->Args({static_cast<int>(PictureMode::Symbols), 80, 25, 8, 16})
    ->Args({static_cast<int>(PictureMode::Symbols), 200, 60, 8, 16})
    ->Args({static_cast<int>(PictureMode::Sixel), 80, 31, 8, 16})
    ->Args({static_cast<int>(PictureMode::Kitty), 80, 31, 8, 16})
    ->Unit(benchmark::kMillisecond);

// A step of the plot changes, the rest stays: in symbols only the changed cells are written.
void plotStepChanged(benchmark::State& state) {
    TextScreen textMode;
    GraphicsScreen screen{textMode};
    drawPlot(screen);
    PictureRenderer renderer(PictureMode::Symbols, ColourMode::TrueColour);
    std::string out;
    renderer.render(screen, {80, 25}, out);
    std::size_t bytes = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        screen.drawCircle({1000, 6000}, 60, frames % 2 == 0 ? DosColour::Yellow : DosColour::Black);
        out.clear();
        renderer.render(screen, {80, 25}, out);
        benchmark::DoNotOptimize(out.data());
        bytes += out.size();
        ++frames;
    }
    state.counters["bytes_per_frame"] =
        benchmark::Counter(static_cast<double>(bytes) / static_cast<double>(frames));
}
BENCHMARK(plotStepChanged)->Unit(benchmark::kMillisecond);

}  // namespace
