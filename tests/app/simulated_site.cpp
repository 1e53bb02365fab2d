/*
 * Produces specimens by passing simulated readings through the program's own reduction and PMD
 * writing, so that tests get data of the real shape. For each step of the thermal series, four
 * positions are read into a table, reduced to one line and appended to the specimen. The finished
 * specimen can then be saved under its header name.
 */
#include "simulated_site.h"

#include <fstream>
#include <variant>

#include "measure/instrument_reader.h"
#include "measure/position_scheme.h"
#include "measure/vector_reduction.h"
#include "platform/host_text.h"
#include "platform/instrument/instrument.h"
#include "shell/program_state.h"
#include "specimens/pmd_layout.h"

namespace app_tests {

constexpr int POSITIONS = 4;

specimens::Specimen measuredSpecimen(std::uint64_t seed, const std::string& name, float a, float b,
                                     float s, float d) {
    auto instrument = std::get<platform::instrument::Instrument>(
        platform::instrument::openInstrument("sim", seed));
    shell::ProgramState state;
    state.standardVolume = 8.0e-6f;
    state.specimen.header = {name, "SITE", a, b, s, d, 8.0e-6f};
    for (const std::string& step : THERMAL_SERIES) {
        // A new table for each step keeps readings of the previous step out of the reduction.
        measure::PositionTable table;
        for (int position = 1; position <= POSITIONS; ++position) {
            // Placing comes before reading, because the reading is taken from what lies on the
            // bench.
            instrument.bench->place(name, {a, b, s, d}, step, position);
            measure::storeReading(table, position, measure::readInstrument(*instrument.ports));
        }
        const auto result = measure::reducePositions(table, POSITIONS, state);
        state.specimen.lines.push_back(measure::measurementLine(*result, step));
    }
    return state.specimen;
}

void writePmdFile(const std::filesystem::path& folder, const specimens::Specimen& specimen) {
    const auto lines = specimens::pmdFileLines(specimen, {2026, 12, 24, 10, 0}, true);
    std::ofstream(folder / (specimen.header.name + ".pmd"), std::ios::binary)
        << platform::joinTextLines(lines);
}

}  // namespace app_tests
