// jr4lab export magic as a script waits for it, a whole process each run: one specimen of
// 10,000 lines, and a folder of 1,000 specimens of 20 lines each.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/host_text.h"
#include "specimens/pmd_layout.h"
#include "whole_process.h"

namespace {

// A thermal series of `lines` steps decaying along one direction, as the program writes it.
void writeSpecimen(const std::filesystem::path& folder, const std::string& name, int lines) {
    specimens::Specimen specimen;
    // Only the name differs between specimens; every file written here shares the same site,
    // position and volume values of the header.
    specimen.header = {name, "SITE 7", 123.4f, -45.6f, 300, 12, 8.0e-6f};
    for (int i = 0; i < lines; ++i) {
        // Runs from 1 at the first step down to 1/lines at the last, so no step reaches zero: with
        // 20 lines the last share is 0.05.
        const double share = 1.0 - static_cast<double>(i) / lines;
        specimens::MeasurementLine line;
        // Integer division spreads the labels from T20 to just under T680. With 20 lines they rise
        // by 33, from T20 to T647; with 10,000 lines about 15 neighbouring steps share one label.
        line.stepLabel = "T" + std::to_string(20 + (i * 660) / lines);
        line.Xc = static_cast<float>(share * 1.2e-5);
        // The sine term bends the otherwise straight decay slightly, by at most 1e-9, so the Y
        // values are not an exact multiple of the X values.
        line.Yc = static_cast<float>(share * -3.4e-6 + 1e-9 * std::sin(i));
        line.Zc = static_cast<float>(share * 8.9e-6);
        line.MAG = static_cast<float>(share * 1.9);
        line.a95 = 2.5f;
        specimen.lines.push_back(line);
    }
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before any export reads it.
    std::ofstream(folder / (name + ".pmd"), std::ios::binary)
        << platform::joinTextLines(specimens::pmdFileLines(specimen, {2026, 12, 24, 10, 0}, true));
}

// Options and values alternate, one element each; a value with a space, such as the last, stays a
// single element.
const std::vector<std::string> METADATA = {"--location",
                                           "Ural",
                                           "--location-type",
                                           "Outcrop",
                                           "--lat",
                                           "55.5",
                                           "--lon",
                                           "60.25",
                                           "--age",
                                           "380",
                                           "--age-unit",
                                           "Ma",
                                           "--lithology",
                                           "Sandstone",
                                           "--geologic-class",
                                           "Sedimentary",
                                           "--geologic-type",
                                           "Sediment Layer"};

void exportMagic(benchmark::State& run, const std::filesystem::path& folder,
                 std::vector<std::string> arguments) {
    // The caller passes only its input, which ends up between the command words and the output
    // option: export magic, then the input, then -o with the folder, then the metadata.
    arguments.insert(arguments.begin(), {"export", "magic"});
    arguments.insert(arguments.end(), {"-o", (folder / "magic").string()});
    arguments.insert(arguments.end(), METADATA.begin(), METADATA.end());
    for (auto _ : run) {
        // A first export into a new folder: replacing the files of an earlier one costs some
        // milliseconds more each, the file system's flush of a file renamed over another.
        run.PauseTiming();
        // On the first pass there is nothing to remove, which remove_all accepts without an error.
        std::filesystem::remove_all(folder / "magic");
        run.ResumeTiming();
        if (!benchmark_support::runsToSuccess(arguments)) {
            run.SkipWithError("jr4lab export magic did not succeed");
            // Leaving the loop returns normally to the caller, which still removes its temporary
            // folder.
            break;
        }
    }
}

void BM_ExportMagicOf10000LineFile(benchmark::State& run) {
    const std::filesystem::path folder = benchmark_support::freshFolder();
    writeSpecimen(folder, "LONG", 10000);
    exportMagic(run, folder, {(folder / "LONG.pmd").string()});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ExportMagicOf10000LineFile)->Unit(benchmark::kMillisecond);

void BM_ExportMagicOfFolderOf1000Specimens(benchmark::State& run) {
    const std::filesystem::path folder = benchmark_support::freshFolder();
    // The specimens get a subfolder of their own, so the magic output folder lands beside the
    // exported directory and not inside it.
    const std::filesystem::path site = folder / "site";
    std::filesystem::create_directory(site);
    for (int i = 1; i <= 1000; ++i) {
        // The number makes each name distinct, 1A to 1000A, so no file overwrites another.
        writeSpecimen(site, std::to_string(i) + "A", 20);
    }
    exportMagic(run, folder, {"--dir", site.string()});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ExportMagicOfFolderOf1000Specimens)->Unit(benchmark::kMillisecond);

}  // namespace
