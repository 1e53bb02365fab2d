/*
 * Builds synthetic lab data on disk for commands that run as separate processes. A specimen file
 * is streamed out one data line at a time, while a site folder repeats that for each specimen and
 * gathers the matching fits in memory, writing them as one file at the end. Values come from the
 * loop index alone, so equal arguments give equal measurements and fits.
 */
#include "lab_data.h"

#include <cmath>
#include <fstream>

#include "platform/host_text.h"
#include "sites/interpretation_file.h"
#include "specimens/pmd_layout.h"
#include "whole_process.h"

namespace benchmark_support {

// Each option is followed by its value as a separate element, so the pairs must stay adjacent.
const std::vector<std::string> MAGIC_METADATA = {"--location",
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

void writeSpecimen(const std::filesystem::path& folder, const std::string& fileName,
                   const std::string& name, int lines) {
    specimens::Specimen specimen;
    specimen.header = {name, "SITE 7", 123.4f, -45.6f, 300, 12, 8.0e-6f};
    // Line by line, so that this process stays small: a program it starts counts this
    // process's peak memory as its own (posix_spawn shares the memory until the exec).
    std::ofstream file(folder / fileName, std::ios::binary);
    // The specimen has no lines yet, so this writes only what precedes the data; with `lines` at 0
    // the file ends here.
    file << platform::joinTextLines(
        specimens::pmdFileLines(specimen, {2026, 12, 24, 10, 0}, false));
    for (int i = 0; i < lines; ++i) {
        const double share = 1.0 - static_cast<double>(i) / lines;
        specimens::MeasurementLine line;
        // Integer division spreads the labels: with 20 lines the step is 33, giving T20, T53, ...
        // T614, T647. The product is an int, which limits `lines` to about 3.2 million.
        line.stepLabel = "T" + std::to_string(20 + (i * 660) / lines);
        line.Xc = static_cast<float>(share * 1.2e-5);
        // The scatter does not shrink with `share`, so it outweighs the decaying part near the end
        // of very long series.
        line.Yc = static_cast<float>(share * -3.4e-6 + 1e-9 * std::sin(i));
        line.Zc = static_cast<float>(share * 8.9e-6);
        line.MAG = static_cast<float>(share * 1.9);
        line.a95 = 2.5f;
        file << specimens::pmdDataLine(line) << "\r\n";
    }
}

std::filesystem::path siteFolder(int count) {
    const std::filesystem::path folder = freshFolder();
    std::vector<sites::Interpretation> kept;
    for (int i = 1; i <= count; ++i) {
        const std::string number = std::to_string(i);
        writeSpecimen(folder, number + "a.pmd", number + "A", 20);
        sites::Interpretation fit;
        fit.specimen = number + "A";
        // Must match labels that 20 lines produce: T53 is index 1 and T614 index 18, hence `n` =
        // 18.
        fit.firstStep = "T53";
        fit.lastStep = "T614";
        fit.dec = (i * 7) % 360;
        fit.inc = 40 + i % 20;
        fit.mad = 1.5;
        fit.dang = 1;
        fit.n = 18;
        fit.time = {2026, 12, 24, 10, 0};
        kept.push_back(fit);
    }
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // folder is returned.
    std::ofstream(folder / std::string(sites::INTERPRETATION_FILE_NAME), std::ios::binary)
        << platform::joinTextLines(sites::interpretationRows(kept));
    return folder;
}

}  // namespace benchmark_support
