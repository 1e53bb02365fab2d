/*
 * Times the formatting of a single data line from fixed sample values, appended piece by piece to
 * one string that every iteration reuses, so the cost measured is mainly that of the template
 * calls.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "shell/output_template.h"

namespace {

// One PMD data line, written as the specimen file writer does: seven templates in a row.
void BM_PmdDataLine(benchmark::State& state) {
    std::string line;
    line.reserve(128);
    for (auto _ : state) {
        // Clearing leaves the reserved capacity in place, so appending need not allocate again.
        line.clear();
        line += shell::formatWithTemplate("\\  \\ ", {"T100"});
        line += shell::formatWithTemplate("##.##^^^^ ##.##^^^^ ##.##^^^^ ",
                                          {1.234e-5f, -2.5e-6f, 9.87e-7f});
        line += shell::formatWithTemplate("##.##^^^^ ", {1.27e-2f});
        line += shell::formatWithTemplate("###.# ###.# ", {123.45f, -12.35f});
        line += shell::formatWithTemplate("###.# ###.# ", {351.2f, 48.7f});
        line += shell::formatWithTemplate("##.# &", {4.2f, "comment"});
        benchmark::DoNotOptimize(line.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PmdDataLine);

}  // namespace
