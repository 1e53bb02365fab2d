// The analysis at the sizes a lab meets at most: a line fit of 10,000 steps and the combined
// mean of 1,000 lines and 1,000 planes (the commands as whole processes:
// command_scaling_benchmark.cpp).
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

}  // namespace
