#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "measure/advice_rows.h"
#include "platform/text_screen.h"

namespace {

// A specimen after `steps` thermal steps (NRM, T50, T100, ...): an overprint along the
// present field gone by T300, then a characteristic part decaying to the origin, with a
// little scatter; what the advisor works on after each measurement.
// With `turning`, each step turns a right angle from the one before: no run lies on a line, so
// the search for components tries every first step, the advisor's slowest case.
shell::ProgramState measuredSeries(int steps, bool turning = false) {
    shell::ProgramState state;
    state.adviseSteps = true;
    for (int i = 0; i < steps; ++i) {
        const double t = 50.0 * i;
        const double overprint = std::max(0.0, 1 - t / 300);
        const double characteristic = std::max(0.02, 1 - t / 700);
        specimens::MeasurementLine line;
        line.stepLabel = i == 0 ? "NRM" : "T" + std::to_string(static_cast<int>(t));
        line.Xc = static_cast<float>((0.5 * characteristic + 0.2 * overprint) * 1e-6);
        line.Yc = static_cast<float>((-0.3 * characteristic + 0.01 * std::sin(i)) * 1e-6);
        line.Zc = static_cast<float>((0.6 * characteristic + 0.4 * overprint) * 1e-6);
        if (turning) {
            const float size = line.Xc;
            line.Xc = i % 3 == 0 ? size : 0;
            line.Yc = i % 3 == 1 ? size : 0;
            line.Zc = i % 3 == 2 ? size : 0;
        }
        state.specimen.lines.push_back(line);
    }
    return state;
}

// What the advisor adds to one measurement: its rows under the result and the default of the
// specimen's next step, each computed once, for a series of 15 steps (NRM to T700) and of 60,
// decaying as rocks do (second argument 0) or turning at every step (1).
void BM_AdvisorAfterAMeasurement(benchmark::State& state) {
    const shell::ProgramState program =
        measuredSeries(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        platform::TextScreen screen;
        screen.locate(10, 1);
        benchmark::DoNotOptimize(measure::showAdvice(screen, program));
        benchmark::DoNotOptimize(measure::advisedStep(program));
    }
}
BENCHMARK(BM_AdvisorAfterAMeasurement)
    ->Args({15, 0})
    ->Args({60, 0})
    ->Args({15, 1})
    ->Args({60, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
