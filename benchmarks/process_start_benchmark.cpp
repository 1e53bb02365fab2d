// The whole jr4lab process, started as an operator's script starts it: headless, from exec to
// the first dump (the title screen and the first menu question, when the empty key script runs
// out) and its exit. Most of it is the dynamic loader and the first page faults, which is why
// the binary links no desktop library.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "whole_process.h"

namespace {

namespace fs = std::filesystem;

constexpr int KEYS_RAN_OUT = 3;

double msOf(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
}

void BM_ProcessHeadlessStartToFirstDump(benchmark::State& run) {
    const fs::path folder = benchmark_support::freshFolder();
    fs::create_directories(folder / "config");
    std::ofstream(folder / "keys.txt").close();
    const std::vector<std::string> arguments = {"--frontend", "headless",
                                                "--keys",     (folder / "keys.txt").string(),
                                                "--dump-dir", (folder / "dumps").string(),
                                                "--drive",    "C=" + folder.string()};
    // No settings of whoever runs the benchmark.
    const std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + (folder / "config").string(),
                                                  "HOME=" + folder.string()};
    long peakKb = 0;
    double childCpuMs = 0;
    for (auto _ : run) {
        auto end = benchmark_support::runToEnd(arguments, environment);
        run.PauseTiming();
        if (!end || end->exitStatus != KEYS_RAN_OUT || !fs::exists(folder / "dumps" / "001.txt")) {
            run.SkipWithError("the program did not end with its key script and a dump");
            break;
        }
        peakKb = std::max(peakKb, end->usage.ru_maxrss);
        childCpuMs += msOf(end->usage.ru_utime) + msOf(end->usage.ru_stime);
        fs::remove_all(folder / "dumps");
        run.ResumeTiming();
    }
    run.counters["peak_rss_kB"] = static_cast<double>(peakKb);
    // The program's own CPU time, user and system, a run: what the real time comes to when no
    // other process competes for the cores.
    run.counters["child_cpu_ms"] =
        benchmark::Counter(childCpuMs, benchmark::Counter::kAvgIterations);
    fs::remove_all(folder);
}
BENCHMARK(BM_ProcessHeadlessStartToFirstDump)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
