// The analysis at the sizes a lab meets at most: a line fit of 10,000 steps, the combined mean
// of 1,000 lines and 1,000 planes, and `jr4lab fit` of a 10,000-line file as a whole process.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "analysis/fits.h"
#include "analysis/means.h"
#include "platform/host_text.h"
#include "specimens/pmd_layout.h"
#include "whole_process.h"

namespace {

// Steps decaying along one direction with a little scatter, as a clean demagnetisation.
std::vector<analysis::Vec3> decayingSteps(int count) {
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 0.002);
    const analysis::Vec3 along = analysis::unitVector({350, 55});
    std::vector<analysis::Vec3> steps;
    for (int i = count; i > 0; --i) {
        const double share = static_cast<double>(i) / count;
        steps.push_back(share * along +
                        analysis::Vec3{noise(random), noise(random), noise(random)});
    }
    return steps;
}

void BM_LineFitOf10000Steps(benchmark::State& run) {
    const auto steps = decayingSteps(10000);
    for (auto _ : run) {
        auto fit = analysis::fitSteps(steps, analysis::FitKind::Line);
        benchmark::DoNotOptimize(fit);
    }
}
BENCHMARK(BM_LineFitOf10000Steps)->Unit(benchmark::kMillisecond);

// Lines scattered about a site direction, and planes that pass near it.
void BM_CombinedMeanOf1000LinesAnd1000Planes(benchmark::State& run) {
    std::mt19937 random(11);
    std::normal_distribution<double> scatter(0, 8);
    std::uniform_real_distribution<double> around(0, 360);
    const analysis::Direction site{20, 50};
    std::vector<analysis::Direction> lines, poles;
    for (int i = 0; i < 1000; ++i) {
        lines.push_back({site.declination + scatter(random), site.inclination + scatter(random)});
        const analysis::Vec3 through = analysis::unitVector(
            {site.declination + scatter(random), site.inclination + scatter(random)});
        const analysis::Vec3 other = analysis::unitVector({around(random), 0});
        poles.push_back(*analysis::directionOf(analysis::cross(through, other)));
    }
    for (auto _ : run) {
        auto mean = analysis::combinedMean(lines, poles);
        benchmark::DoNotOptimize(mean);
    }
}
BENCHMARK(BM_CombinedMeanOf1000LinesAnd1000Planes)->Unit(benchmark::kMillisecond);

// The program started, reading and fitting the file, and ended: what a script waits for.
void BM_FitCommandOf10000LineFile(benchmark::State& run) {
    const std::filesystem::path folder = benchmark_support::freshFolder();
    specimens::Specimen specimen;
    specimen.header = {"LONG", "SITE 7", 123.4f, -45.6f, 300, 12, 8.0e-6f};
    for (const analysis::Vec3& v : decayingSteps(10000)) {
        specimens::MeasurementLine line;
        line.stepLabel = "T650";
        line.Xc = static_cast<float>(v.x * 1e-5);
        line.Yc = static_cast<float>(v.y * 1e-5);
        line.Zc = static_cast<float>(v.z * 1e-5);
        specimen.lines.push_back(line);
    }
    const std::string file = (folder / "LONG.pmd").string();
    std::ofstream(file, std::ios::binary)
        << platform::joinTextLines(specimens::pmdFileLines(specimen, {2026, 12, 24, 10, 0}, true));
    for (auto _ : run) {
        if (!benchmark_support::runsToSuccess(
                {"fit", file, "--from", "#1", "--to", "#10000", "--json"})) {
            run.SkipWithError("jr4lab fit did not succeed");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FitCommandOf10000LineFile)->Unit(benchmark::kMillisecond);

}  // namespace
