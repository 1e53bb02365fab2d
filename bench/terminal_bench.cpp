// What the terminal renderer costs per frame, and how many bytes reach the terminal.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/terminal/terminal_renderer.h"
#include "platform/text_screen.h"

namespace {

using platform::TextScreen;
using platform::terminal::ColourMode;
using platform::terminal::TerminalRenderer;

ColourMode modeOf(const benchmark::State& state) {
    return state.range(0) != 0 ? ColourMode::TrueColour : ColourMode::Sixteen;
}

// A screen as the program shows it: a few lines of text in several colours.
TextScreen busyScreen() {
    TextScreen screen;
    for (int row = 1; row <= 20; ++row) {
        screen.setColour(row % 16);
        screen.locate(row, 1);
        screen.print("12A    T200  2.345E-05  +12.3  -45.6   8.2  MEASURED");
    }
    return screen;
}

// The operator types an answer at a prompt: one cell and the cursor change per frame.
void typedCharacter(benchmark::State& state) {
    TextScreen screen = busyScreen();
    screen.setColour(14);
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
        screen.setColour(15);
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
        screen.setColour(static_cast<int>(frames % 16));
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

}  // namespace
