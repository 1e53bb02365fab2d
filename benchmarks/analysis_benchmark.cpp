// The analysis at the sizes a lab meets at most: a line fit of 10,000 steps, the combined
// mean of 1,000 lines and 1,000 planes, and the field tests of 100 directions with their
// default runs (the commands as whole processes: command_scaling_benchmark.cpp).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "analysis/fits.h"
#include "analysis/fold_test.h"
#include "analysis/means.h"
#include "analysis/reversal_test.h"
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

// 100 directions scattered about D 20, I 45 on four beds of different attitude.
void BM_FoldTestOf100DirectionsWith1000Runs(benchmark::State& run) {
    std::mt19937 random(13);
    std::normal_distribution<double> scatter(0, 8);
    const std::pair<double, double> beds[] = {{90, 35}, {265, 50}, {180, 20}, {10, 15}};
    std::vector<analysis::BeddedDirection> directions;
    for (int i = 0; i < 100; ++i) {
        const auto [dipDirection, dip] = beds[i % 4];
        directions.push_back({{20 + scatter(random), 45 + scatter(random)}, dipDirection, dip});
    }
    for (auto _ : run) {
        auto test = analysis::foldTest(directions, 1000, 1);
        benchmark::DoNotOptimize(test);
    }
}
BENCHMARK(BM_FoldTestOf100DirectionsWith1000Runs)->Unit(benchmark::kMillisecond);

// 60 normal directions about D 10, I 50 and 40 reversed about D 190, I -50.
void BM_ReversalTestOf100DirectionsWith5000Runs(benchmark::State& run) {
    std::mt19937 random(17);
    std::normal_distribution<double> scatter(0, 8);
    std::vector<analysis::Direction> directions;
    for (int i = 0; i < 100; ++i) {
        const bool normal = i < 60;
        directions.push_back(
            {(normal ? 10 : 190) + scatter(random), (normal ? 50 : -50) + scatter(random)});
    }
    const auto polarities = analysis::splitPolarities(directions);
    for (auto _ : run) {
        auto test = analysis::reversalTest(polarities, 5000, 1);
        benchmark::DoNotOptimize(test);
    }
}
BENCHMARK(BM_ReversalTestOf100DirectionsWith5000Runs)->Unit(benchmark::kMillisecond);

}  // namespace
