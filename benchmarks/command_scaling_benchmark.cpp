// Every command as a script waits for it, a whole process each run, at the sizes of a lab and
// ten and a hundred times more, so that the figures show the work growing in proportion:
// series of 1,000, 10,000 and 100,000 lines (and 860,000 for the plots, the longest file the
// program reads), folders of 1,000 and 20,000 specimens. Each run's peak memory is a counter
// (the files are written line by line, so that this process's own stays small).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lab_data.h"
#include "whole_process.h"

namespace {

namespace fs = std::filesystem;

// Runs the command again and again; `before` clears what a run left (outside the timing).
template <class Before>
void runCommand(benchmark::State& run, const std::vector<std::string>& arguments, Before before) {
    long peakKb = 0;
    for (auto _ : run) {
        run.PauseTiming();
        before();
        run.ResumeTiming();
        const auto end = benchmark_support::runToEnd(arguments, std::nullopt);
        if (!end || end->exitStatus != 0) {
            run.SkipWithError("the command did not succeed");
            break;
        }
        peakKb = std::max(peakKb, end->usage.ru_maxrss);
    }
    run.counters["peak_MB"] = static_cast<double>(peakKb) / 1024;
}

void runCommand(benchmark::State& run, const std::vector<std::string>& arguments) {
    runCommand(run, arguments, [] {});
}

// A folder holding one specimen of `lines` lines, LONG.pmd.
fs::path seriesFolder(int lines) {
    const fs::path folder = benchmark_support::freshFolder();
    benchmark_support::writeSpecimen(folder, "LONG.pmd", "LONG", lines);
    return folder;
}

void BM_FitJson(benchmark::State& run) {
    const int lines = static_cast<int>(run.range(0));
    const fs::path folder = seriesFolder(lines);
    runCommand(run, {"fit", (folder / "LONG.pmd").string(), "--from", "#1", "--to",
                     "#" + std::to_string(lines), "--json"});
    fs::remove_all(folder);
}
BENCHMARK(BM_FitJson)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ExportMagic(benchmark::State& run) {
    const fs::path folder = seriesFolder(static_cast<int>(run.range(0)));
    std::vector<std::string> arguments = {"export", "magic", (folder / "LONG.pmd").string(), "-o",
                                          (folder / "magic").string()};
    arguments.insert(arguments.end(), benchmark_support::MAGIC_METADATA.begin(),
                     benchmark_support::MAGIC_METADATA.end());
    // Into a new folder each time, as a first export.
    runCommand(run, arguments, [&] { fs::remove_all(folder / "magic"); });
    fs::remove_all(folder);
}
BENCHMARK(BM_ExportMagic)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Plots of one series: the Zijderveld diagram as SVG and the decay curve as PNG.
void BM_PlotZijderveldSvg(benchmark::State& run) {
    const fs::path folder = seriesFolder(static_cast<int>(run.range(0)));
    runCommand(run, {"plot", "zijderveld", (folder / "LONG.pmd").string(), "-o",
                     (folder / "z.svg").string()});
    fs::remove_all(folder);
}
BENCHMARK(BM_PlotZijderveldSvg)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(860000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PlotDecayPng(benchmark::State& run) {
    const fs::path folder = seriesFolder(static_cast<int>(run.range(0)));
    runCommand(
        run, {"plot", "decay", (folder / "LONG.pmd").string(), "-o", (folder / "d.png").string()});
    fs::remove_all(folder);
}
BENCHMARK(BM_PlotDecayPng)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(860000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The --dir commands over a folder of specimens of 20 lines with their kept fits.
void BM_ExportCsvDir(benchmark::State& run) {
    const fs::path site = benchmark_support::siteFolder(static_cast<int>(run.range(0)));
    const fs::path out = benchmark_support::freshFolder();
    runCommand(run, {"export", "csv", "--dir", site.string(), "-o", (out / "site.csv").string()},
               [&] { fs::remove(out / "site.csv"); });
    fs::remove_all(site);
    fs::remove_all(out);
}
BENCHMARK(BM_ExportCsvDir)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportMagicDir(benchmark::State& run) {
    const fs::path site = benchmark_support::siteFolder(static_cast<int>(run.range(0)));
    const fs::path out = benchmark_support::freshFolder();
    std::vector<std::string> arguments = {"export",      "magic", "--dir",
                                          site.string(), "-o",    (out / "magic").string()};
    arguments.insert(arguments.end(), benchmark_support::MAGIC_METADATA.begin(),
                     benchmark_support::MAGIC_METADATA.end());
    runCommand(run, arguments, [&] { fs::remove_all(out / "magic"); });
    fs::remove_all(site);
    fs::remove_all(out);
}
BENCHMARK(BM_ExportMagicDir)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MeanDir(benchmark::State& run) {
    const fs::path site = benchmark_support::siteFolder(static_cast<int>(run.range(0)));
    runCommand(run, {"mean", "--dir", site.string(), "--json"});
    fs::remove_all(site);
}
BENCHMARK(BM_MeanDir)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlotSiteDir(benchmark::State& run) {
    const fs::path site = benchmark_support::siteFolder(static_cast<int>(run.range(0)));
    const fs::path out = benchmark_support::freshFolder();
    runCommand(run, {"plot", "site", "--dir", site.string(), "-o", (out / "site.svg").string()});
    fs::remove_all(site);
    fs::remove_all(out);
}
BENCHMARK(BM_PlotSiteDir)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
