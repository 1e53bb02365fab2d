// The bytes are the --meta file of an export, read as the export reads it before anything is
// written: its lines into the metadata, then the MagIC tables of one specimen made with it.
// Every refusal is a message.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "app/command_arguments.h"
#include "app/export_metadata.h"
#include "exchange/magic_tables.h"
#include "support/input_file.h"

namespace {

specimens::Specimen measuredSpecimen() {
    specimens::Specimen specimen;
    specimen.header = {"12A", "", 30, -20, 300, 12.5f, 8.0e-6f};
    for (const char* label : {"NRM", "T200", "T400"}) {
        specimens::MeasurementLine line;
        line.stepLabel = label;
        line.Xc = 1e-6f;
        line.Yc = 2e-6f;
        line.Zc = 3e-6f;
        specimen.lines.push_back(line);
    }
    return specimen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    app::ParsedArguments options;
    options.values["--meta"] =
        fuzzing::inputFile(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto metadata = app::metadataOf(options);
    if (const auto* error = std::get_if<std::string>(&metadata)) {
        if (error->empty()) {
            __builtin_trap();
        }
        return 0;
    }
    static const specimens::Specimen SPECIMEN = measuredSpecimen();
    const exchange::MagicTables tables =
        exchange::magicTables({&SPECIMEN, 1}, {}, std::get<exchange::MagicMetadata>(metadata));
    if (tables.ok() && tables.tables.empty()) {
        __builtin_trap();  // the tables, or a refusal saying why not
    }
    return 0;
}
