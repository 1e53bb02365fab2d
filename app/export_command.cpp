#include "app/export_command.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>

#include "analysis/decay.h"
#include "app/command_arguments.h"
#include "app/command_output.h"
#include "app/command_text.h"
#include "app/export_metadata.h"
#include "app/host_folder.h"
#include "app/kept_fit_sources.h"
#include "exchange/magic_tables.h"
#include "exchange/measurement_csv.h"
#include "exchange/paleomag_csv.h"
#include "exchange/pmd_compat.h"
#include "exchange/puffinplot_file.h"
#include "platform/cp866.h"
#include "platform/dos_names.h"
#include "platform/host_file_read.h"
#include "platform/host_files.h"
#include "platform/host_folder_swap.h"
#include "sites/kept_fit.h"
#include "sites/site_name.h"
#include "sites/step_selection.h"

namespace app {
namespace {

constexpr std::string_view COMMAND = "export";
// writeFormat() has a branch for four of these words and treats the remaining one as pmd-compat,
// so a word added here needs its own branch there.
constexpr std::array<std::string_view, 5> FORMATS = {"magic", "puffinplot", "pmd-compat",
                                                     "paleomag-csv", "csv"};

struct Input {
    std::vector<specimens::Specimen> specimens;
    std::vector<exchange::FitRecord> fits;
    // Each kept fit in specimen, geographic and bedding co-ordinates, in that order: as kept in
    // its own system, made again from its steps in the others.
    std::vector<exchange::FitRecord> fitsInEverySystem;
    std::vector<std::string> notes;  // what was left out, and why
    bool leftOutUnusable = false;    // a row of an interpretation file that cannot be used
};

exchange::FitRecord fitRecordOf(const sites::Interpretation& kept,
                                const specimens::Specimen& specimen) {
    const sites::StepIndex steps(specimen);
    const auto treatmentAt = [&](std::string_view step) {
        const auto line = steps.find(step);
        return line ? analysis::treatmentOf(specimen.lines[*line].stepLabel)
                    : analysis::Treatment{};
    };
    exchange::FitRecord record{
        kept.specimen,
        kept.component,
        kept.kind,
        kept.coordinates,
        {kept.dec, kept.inc},
        kept.mad,
        kept.dang,
        kept.n,
        treatmentAt(kept.firstStep),
        treatmentAt(kept.lastStep),
        steps.select(kept.firstStep, kept.lastStep, kept.excludedSteps).lines};
    record.site = sites::siteOf(kept);  // the interpretation file's site column where filled
    return record;
}

// Every specimen of the sources, and their kept fits (stale ones left out with a note). A
// file that cannot be read stops the export: leaving it out would lose its data in silence.
std::variant<Input, std::string> gather(const std::vector<SpecimenSource>& sources) {
    Input input;
    FoldersWithFits folders;
    for (const SpecimenSource& source : sources) {
        auto found = folders.of(source.folder);
        if (auto* error = std::get_if<std::string>(&found)) {
            return *error;
        }
        const FolderFits& folder = *std::get<FolderFits*>(found);
        auto read = folder.folder.specimen(source.fileName);
        if (const auto* error = std::get_if<std::string>(&read)) {
            return source.shownPath + ": " + *error;
        }
        specimens::Specimen& specimen = std::get<specimens::Specimen>(read);
        for (std::string& note : folder.repeatedRows(specimen.header.name, std::nullopt)) {
            input.notes.push_back(std::move(note));
            input.leftOutUnusable = true;
        }
        for (const sites::Interpretation* record : folder.index.of(specimen.header.name)) {
            const sites::Interpretation& kept = *record;
            if (sites::isStale(kept, specimen)) {
                input.notes.push_back(platform::cp866ToUtf8(specimen.header.name) + ": its " +
                                      platform::cp866ToUtf8(kept.component) +
                                      " fit is stale, its steps have changed; left out");
                continue;
            }
            exchange::FitRecord fit = fitRecordOf(kept, specimen);
            fit.specimen = specimen.header.name;
            for (const sites::KeptFit& each : sites::keptFitInEach(kept, specimen).fits) {
                if (each.stale) {
                    continue;  // its steps make no fit in that system
                }
                exchange::FitRecord inSystem = fitRecordOf(each.interpretation, specimen);
                inSystem.specimen = specimen.header.name;
                inSystem.kept = each.interpretation.coordinates == kept.coordinates;
                input.fitsInEverySystem.push_back(std::move(inSystem));
            }
            input.fits.push_back(std::move(fit));
        }
        input.specimens.push_back(std::move(specimen));
    }
    return input;
}

bool isFolderFormat(std::string_view format) {
    return format == "magic" || format == "pmd-compat";
}

// An entry of an existing output folder that an export of the format wrote: a MagIC table,
// or a PMD file of the variant (known by its title line, which the program's own files and
// the instrument's never have).
bool isOwnExport(std::string_view format, const std::filesystem::path& entry) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(entry, error))) {
        return false;
    }
    const std::string name = entry.filename().string();
    // What a killed write of one of them left (an export before they were written whole).
    const auto temporary = platform::temporaryNamed(name);
    const std::filesystem::path file = temporary ? temporary->name : name;
    if (format == "magic") {
        return std::find(exchange::MAGIC_TABLE_FILES.begin(), exchange::MAGIC_TABLE_FILES.end(),
                         file.string()) != exchange::MAGIC_TABLE_FILES.end();
    }
    if (!platform::sameIgnoringCase(file.extension().string(), ".pmd")) {
        return false;
    }
    if (temporary) {
        return true;
    }
    // The title line is the third; the two before it are short.
    constexpr std::size_t HEAD_BYTES = 1024;
    const platform::HostFileRead read =
        platform::readHostFile(entry.string(), platform::Files::TEXT_FILE_LIMIT);
    const std::string_view head = std::string_view(read.bytes).substr(0, HEAD_BYTES);
    const std::string titles = "\r\n" + std::string(exchange::PMD_COMPAT_TITLES) + "\r\n";
    const auto at = head.find(titles);
    return at != std::string::npos && std::count(head.begin(), head.begin() + at, '\n') == 1;
}

// Why OUT may not be written by this export: it would replace something it reads, or a file
// the program keeps.
std::optional<std::string> refusedOutput(const std::string& format,
                                         const std::filesystem::path& out,
                                         const std::vector<SpecimenSource>& sources,
                                         const ParsedArguments& options) {
    std::vector<std::filesystem::path> inputs;
    if (const auto dir = options.value("--dir")) {
        inputs.push_back(std::filesystem::path(*dir) /
                         std::string(sites::INTERPRETATION_FILE_NAME));
    }
    for (const SpecimenSource& source : sources) {
        inputs.push_back(source.folder / source.fileName);
        inputs.push_back(source.folder / std::string(sites::INTERPRETATION_FILE_NAME));
    }
    if (const auto meta = options.value("--meta")) {
        inputs.emplace_back(*meta);
    }
    if (!isFolderFormat(format)) {
        return refusedOutputFile(out, inputs);
    }
    return refusedOutputFolder(out, inputs, [&](const std::filesystem::path& entry) {
        return isOwnExport(format, entry);
    });
}

// Each line is ended, the last one included: "a" and "b" become "a\r\nb\r\n", and no lines give an
// empty text.
std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// Only the fits of the component.
void keepComponent(Input& input, const std::string& component) {
    std::erase_if(input.fits,
                  [&](const exchange::FitRecord& fit) { return fit.component != component; });
}

// Only the fits of the component, and only lines: a plane's pole is no direction there.
void keepComponentLines(Input& input, const std::string& component) {
    std::erase_if(input.fits, [&](const exchange::FitRecord& fit) {
        // The note is limited to planes of the wanted component; fits of other components go
        // without a word, since they were not asked for.
        if (fit.component == component && fit.kind == analysis::FitKind::Plane) {
            input.notes.push_back(platform::cp866ToUtf8(fit.specimen) +
                                  ": a plane is not a direction of this file; left out");
        }
        return fit.component != component || fit.kind == analysis::FitKind::Plane;
    });
}

// Writes the format; the problems of single specimens go to `notes`, a failure is returned.
// `status` becomes COMMAND_UNUSABLE_INPUT when a specimen or the metadata was refused, and
// COMMAND_WRITE_FAILED when the output could not be written.
std::optional<std::string> writeFormat(const std::string& format, Input& input,
                                       const std::filesystem::path& out,
                                       const exchange::MagicMetadata& metadata,
                                       const std::string& component, int& status) {
    const auto wrote = [&status](std::optional<std::string> failure) {
        if (failure) {
            status = COMMAND_WRITE_FAILED;
        }
        return failure;
    };
    if (format == "csv") {
        return wrote(writeOutputFile(out, exchange::measurementCsv(input.specimens)));
    }
    if (format == "puffinplot") {
        keepComponent(input, component);
        return wrote(writeOutputFile(out, exchange::puffinPlotFile(input.specimens, input.fits)));
    }
    if (format == "paleomag-csv") {
        keepComponentLines(input, component);
        return wrote(
            writeOutputFile(out, exchange::paleomagCsv(input.specimens, input.fits, metadata)));
    }
    std::vector<platform::FolderFile> files;
    if (format == "magic") {
        exchange::MagicTables made =
            exchange::magicTables(input.specimens, input.fitsInEverySystem, metadata);
        if (!made.ok()) {
            status = COMMAND_UNUSABLE_INPUT;
            return made.refusal;
        }
        for (exchange::MagicTable& table : made.tables) {
            files.push_back({table.fileName, std::move(table.text)});
        }
        return wrote(writeOutputFolder(out, files));
    }
    std::set<std::string> written;  // in upper case: a folder may ignore letter case
    for (const specimens::Specimen& specimen : input.specimens) {
        const exchange::PmdCompatFile file = exchange::pmdCompatFile(specimen);
        const std::string name = platform::cp866ToUtf8(specimen.header.name);
        std::string refusal = file.refusal;
        if (file.ok() && !written.insert(platform::upperAscii(name)).second) {
            refusal = name + ": a second specimen of this number";
        }
        if (!refusal.empty()) {
            input.notes.push_back(refusal + "; not written");
            status = COMMAND_UNUSABLE_INPUT;
            continue;
        }
        files.push_back({name + ".pmd", joinedLines(file.lines)});
    }
    if (files.empty() && status != COMMAND_DONE) {
        return out.string() + ": no specimen could be written; nothing written";
    }
    return wrote(writeOutputFolder(out, files));
}

}  // namespace

int exportCommand(CommandArguments arguments) {
    // "-o OUT" is the usual spelling of the output; it stands for --out.
    std::vector<std::string_view> spelled(arguments.begin(), arguments.end());
    for (std::string_view& argument : spelled) {
        if (argument == "-o") {
            argument = "--out";
        }
    }
    auto parsed =
        parseArguments(spelled,
                       {"--dir", "--out", "--meta", "--component", "--location", "--location-type",
                        "--site", "--lat", "--lon", "--age", "--age-unit", "--lithology",
                        "--geologic-class", "--geologic-type", "--citation"},
                       {});
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_ARGUMENTS);
    }
    const auto& options = std::get<ParsedArguments>(parsed);
    const std::string format = options.names.empty() ? "" : options.names[0];
    if (std::find(FORMATS.begin(), FORMATS.end(), format) == FORMATS.end()) {
        return commandFailure(COMMAND,
                              "the format is magic, puffinplot, pmd-compat, paleomag-csv or csv",
                              COMMAND_UNUSABLE_ARGUMENTS);
    }
    const auto out = options.value("--out");
    if ((options.names.size() > 1) == options.value("--dir").has_value() || !out) {
        return commandFailure(COMMAND, "give FILE.pmd... or --dir DIR, and -o OUT",
                              COMMAND_UNUSABLE_ARGUMENTS);
    }
    const auto component = componentOption(options.value("--component"));
    auto metadata = metadataOf(options);
    if (!component || std::holds_alternative<std::string>(metadata)) {
        return commandFailure(COMMAND,
                              component ? std::get<std::string>(metadata)
                                        : componentRefusal(options.value("--component")),
                              COMMAND_UNUSABLE_ARGUMENTS);
    }
    auto listed = specimenSources(options, 1);
    if (const auto* error = std::get_if<std::string>(&listed)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_INPUT);
    }
    const auto& sources = std::get<SourcesOfCommand>(listed).sources;
    if (const auto refused = refusedOutput(format, *out, sources, options)) {
        return commandFailure(COMMAND, *refused, COMMAND_UNUSABLE_ARGUMENTS);
    }
    auto gathered = gather(sources);
    if (const auto* error = std::get_if<std::string>(&gathered)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_INPUT);
    }
    Input& input = std::get<Input>(gathered);
    int status = input.leftOutUnusable ? COMMAND_UNUSABLE_INPUT : COMMAND_DONE;
    const auto failure = writeFormat(
        format, input, *out, std::get<exchange::MagicMetadata>(metadata), *component, status);
    for (const std::string& note : input.notes) {
        commandNote(COMMAND, note);
    }
    if (failure) {
        return commandFailure(COMMAND, *failure, status);
    }
    return status;
}

}  // namespace app
