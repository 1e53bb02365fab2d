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

using Arguments = std::vector<std::string>;

Arguments withMetadata(Arguments arguments) {
    arguments.insert(arguments.end(), benchmark_support::MAGIC_METADATA.begin(),
                     benchmark_support::MAGIC_METADATA.end());
    return arguments;
}

// The command on one specimen of `run.range(0)` lines, LONG.pmd, writing OUT (removed before
// each run, so that each export is a first one) in the same folder.
template <class ArgumentsOf>
void onSeries(benchmark::State& run, const std::string& out, ArgumentsOf argumentsOf) {
    const int lines = static_cast<int>(run.range(0));
    const fs::path folder = benchmark_support::freshFolder();
    benchmark_support::writeSpecimen(folder, "LONG.pmd", "LONG", lines);
    runCommand(run, argumentsOf((folder / "LONG.pmd").string(), (folder / out).string(), lines),
               [&] { fs::remove_all(folder / out); });
    fs::remove_all(folder);
}

// The command on a folder of `run.range(0)` specimens of 20 lines with their kept fits,
// writing OUT in another folder.
template <class ArgumentsOf>
void onSite(benchmark::State& run, const std::string& out, ArgumentsOf argumentsOf) {
    const fs::path site = benchmark_support::siteFolder(static_cast<int>(run.range(0)));
    const fs::path outFolder = benchmark_support::freshFolder();
    runCommand(run, argumentsOf(site.string(), (outFolder / out).string()),
               [&] { fs::remove_all(outFolder / out); });
    fs::remove_all(site);
    fs::remove_all(outFolder);
}

void seriesLengths(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// The plots also at the longest file the program reads (64 MiB).
void plotLengths(benchmark::internal::Benchmark* benchmark) {
    seriesLengths(benchmark);
    benchmark->Arg(860000);
}

void siteSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void BM_FitJson(benchmark::State& run) {
    onSeries(run, "unused", [](const std::string& file, const std::string&, int lines) {
        return Arguments{"fit",   file, "--from", "#1", "--to", "#" + std::to_string(lines),
                         "--json"};
    });
}
BENCHMARK(BM_FitJson)->Apply(seriesLengths);

void BM_ExportMagic(benchmark::State& run) {
    onSeries(run, "magic", [](const std::string& file, const std::string& out, int) {
        return withMetadata({"export", "magic", file, "-o", out});
    });
}
BENCHMARK(BM_ExportMagic)->Apply(seriesLengths);

// Plots of one series: the Zijderveld diagram as SVG and the decay curve as PNG.
void BM_PlotZijderveldSvg(benchmark::State& run) {
    onSeries(run, "z.svg", [](const std::string& file, const std::string& out, int) {
        return Arguments{"plot", "zijderveld", file, "-o", out};
    });
}
BENCHMARK(BM_PlotZijderveldSvg)->Apply(plotLengths);

void BM_PlotDecayPng(benchmark::State& run) {
    onSeries(run, "d.png", [](const std::string& file, const std::string& out, int) {
        return Arguments{"plot", "decay", file, "-o", out};
    });
}
BENCHMARK(BM_PlotDecayPng)->Apply(plotLengths);

void BM_ExportCsvDir(benchmark::State& run) {
    onSite(run, "site.csv", [](const std::string& site, const std::string& out) {
        return Arguments{"export", "csv", "--dir", site, "-o", out};
    });
}
BENCHMARK(BM_ExportCsvDir)->Apply(siteSizes);

void BM_ExportMagicDir(benchmark::State& run) {
    onSite(run, "magic", [](const std::string& site, const std::string& out) {
        return withMetadata({"export", "magic", "--dir", site, "-o", out});
    });
}
BENCHMARK(BM_ExportMagicDir)->Apply(siteSizes);

void BM_MeanDir(benchmark::State& run) {
    onSite(run, "unused", [](const std::string& site, const std::string&) {
        return Arguments{"mean", "--dir", site, "--json"};
    });
}
BENCHMARK(BM_MeanDir)->Apply(siteSizes);

void BM_PlotSiteDir(benchmark::State& run) {
    onSite(run, "site.svg", [](const std::string& site, const std::string& out) {
        return Arguments{"plot", "site", "--dir", site, "-o", out};
    });
}
BENCHMARK(BM_PlotSiteDir)->Apply(siteSizes);

}  // namespace
