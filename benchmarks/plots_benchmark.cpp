// A full redraw of either plot of a specimen of 1,000 lines into the framebuffer, as after a
// navigation key: the screen cleared, every point, line, tick and text drawn again.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>

#include "measure/direction_math.h"
#include "platform/graphics_screen.h"
#include "plots/plot_screen.h"
#include "plots/stereogram.h"
#include "plots/zijderveld_diagram.h"
#include "shell/program_state.h"

namespace {

constexpr int LINES = 1000;

// A moment that shrinks and turns from step to step, crossing the horizontal plane every 50
// steps, so that both plots draw every kind of marker and path.
shell::ProgramState thousandLineSpecimen() {
    shell::ProgramState state;
    state.specimen.header = {"BENCH1", "", 30, -20, 200, 25, 8.0e-6f};
    for (int i = 0; i < LINES; ++i) {
        const double declination = 3.7 * i;
        const double inclination = 60 * std::sin(i * std::numbers::pi / 50);
        const double moment = 5e-8 * (1 - 0.9 * i / LINES);
        const double d = declination * measure::RAD_PER_DEG;
        const double inc = inclination * measure::RAD_PER_DEG;
        specimens::MeasurementLine line;
        line.stepLabel = "T" + std::to_string(100 + i % 900);
        line.Xc = static_cast<float>(moment * std::cos(inc) * std::cos(d));
        line.Yc = static_cast<float>(moment * std::cos(inc) * std::sin(d));
        line.Zc = static_cast<float>(moment * std::sin(inc));
        state.specimen.lines.push_back(line);
        measure::recomputeLineDerived(state.specimen, i + 1);
    }
    return state;
}

void zijderveldRedrawOf1000Lines(benchmark::State& run) {
    platform::TextScreen textMode;
    platform::GraphicsScreen graphics{textMode};
    const shell::ProgramState state = thousandLineSpecimen();
    plots::enterPlotScreen(graphics, plots::DIAGRAM_VIEWPORT);
    const plots::Diagram diagram = plots::openDiagram(state);
    for (auto _ : run) {
        plots::redrawDiagram(graphics, state, diagram);
        benchmark::DoNotOptimize(graphics.pixels().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(zijderveldRedrawOf1000Lines)->Unit(benchmark::kMillisecond);

void stereogramRedrawOf1000Lines(benchmark::State& run) {
    platform::TextScreen textMode;
    platform::GraphicsScreen graphics{textMode};
    const shell::ProgramState state = thousandLineSpecimen();
    plots::enterPlotScreen(graphics, plots::STEREOGRAM_VIEWPORT);
    plots::Stereogram stereogram;
    for (auto _ : run) {
        plots::redrawStereogram(graphics, state, stereogram);
        benchmark::DoNotOptimize(graphics.pixels().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(stereogramRedrawOf1000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
