#include "app/export_command.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>

#include "analysis/decay.h"
#include "app/command_arguments.h"
#include "app/command_text.h"
#include "app/host_folder.h"
#include "exchange/magic_tables.h"
#include "exchange/measurement_csv.h"
#include "exchange/paleomag_csv.h"
#include "exchange/pmd_compat.h"
#include "exchange/puffinplot_file.h"
#include "platform/cp866.h"
#include "platform/dos_names.h"
#include "platform/host_files.h"
#include "specimens/step_selection.h"

namespace app {
namespace {

constexpr std::string_view COMMAND = "export";
constexpr std::array<std::string_view, 5> FORMATS = {"magic", "puffinplot", "pmd-compat",
                                                     "paleomag-csv", "csv"};

// The options that fill the MagIC metadata, also the keys of a --meta file.
constexpr std::array METADATA_KEYS = {
    "location", "location-type", "site",           "lat",           "lon",      "age",
    "age-unit", "lithology",     "geologic-class", "geologic-type", "citation",
};

struct Input {
    std::vector<specimens::Specimen> specimens;
    std::vector<exchange::FitRecord> fits;
    std::vector<std::string> notes;  // what was left out, and why
};

std::optional<double> numberIn(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && at == end ? std::optional(value) : std::nullopt;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    const auto last = text.find_last_not_of(" \t\r");
    return first == std::string_view::npos ? std::string()
                                           : std::string(text.substr(first, last - first + 1));
}

// "key = value" lines of a --meta file, "#" comments; the options given override them.
std::variant<std::map<std::string, std::string>, std::string> metadataValues(
    const ParsedArguments& options) {
    std::map<std::string, std::string> values;
    if (const auto meta = options.value("--meta")) {
        std::ifstream in(*meta);
        if (!in) {
            return *meta + ": cannot be read";
        }
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            const std::string text = trimmed(line);
            if (text.empty() || text[0] == '#') {
                continue;
            }
            const auto equals = text.find('=');
            const std::string key =
                equals == std::string::npos ? text : trimmed(text.substr(0, equals));
            if (equals == std::string::npos ||
                std::find(METADATA_KEYS.begin(), METADATA_KEYS.end(), key) == METADATA_KEYS.end()) {
                return *meta + ":" + std::to_string(number) + ": not a key = value line of " +
                       "the metadata";
            }
            values[key] = trimmed(text.substr(equals + 1));
        }
    }
    for (const char* key : METADATA_KEYS) {
        if (const auto value = options.value("--" + std::string(key))) {
            values[key] = *value;
        }
    }
    return values;
}

std::variant<exchange::MagicMetadata, std::string> metadataOf(const ParsedArguments& options) {
    auto read = metadataValues(options);
    if (const auto* error = std::get_if<std::string>(&read)) {
        return *error;
    }
    auto& values = std::get<0>(read);
    exchange::MagicMetadata m;
    m.location = values["location"];
    m.locationType = values["location-type"];
    m.lithology = values["lithology"];
    m.geologicClass = values["geologic-class"];
    m.geologicType = values["geologic-type"];
    m.ageUnit = values["age-unit"];
    if (values.count("citation")) {
        m.citation = values["citation"];
    }
    if (values.count("site")) {
        const auto site = platform::utf8ToCp866(values["site"]);
        if (!site || site->empty()) {
            return std::string("--site must name a site in code page 866 letters");
        }
        m.site = *site;
    }
    for (auto [key, field] :
         {std::pair{"lat", &m.latDeg}, std::pair{"lon", &m.lonDeg}, std::pair{"age", &m.age}}) {
        if (values.count(key)) {
            *field = numberIn(values[key]);
            if (!*field) {
                return "--" + std::string(key) + " must be a number";
            }
        }
    }
    return m;
}

exchange::FitRecord fitRecordOf(const specimens::Interpretation& kept,
                                const specimens::Specimen& specimen) {
    const specimens::StepIndex steps(specimen);
    const auto treatmentAt = [&](std::string_view step) {
        const auto line = steps.find(step);
        return line ? analysis::treatmentOf(specimen.lines[*line].stepLabel)
                    : analysis::Treatment{};
    };
    return {kept.specimen,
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
}

struct Source {
    std::filesystem::path folder;
    std::string fileName;
    std::string shownPath;
};

// Every specimen of the sources, and their kept fits (stale ones left out with a note). A
// file that cannot be read stops the export: leaving it out would lose its data in silence.
std::variant<Input, std::string> gather(const std::vector<Source>& sources) {
    Input input;
    FoldersWithFits folders;
    for (const Source& source : sources) {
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
        for (const specimens::Interpretation* record : folder.index.of(specimen.header.name)) {
            const specimens::Interpretation& kept = *record;
            if (specimens::isStale(kept, specimen)) {
                input.notes.push_back(platform::cp866ToUtf8(specimen.header.name) + ": its " +
                                      platform::cp866ToUtf8(kept.component) +
                                      " fit is stale, its steps have changed; left out");
                continue;
            }
            exchange::FitRecord fit = fitRecordOf(kept, specimen);
            fit.specimen = specimen.header.name;
            input.fits.push_back(std::move(fit));
        }
        input.specimens.push_back(std::move(specimen));
    }
    return input;
}

std::variant<std::vector<Source>, std::string> sourcesOf(const ParsedArguments& options) {
    std::vector<Source> sources;
    if (const auto dir = options.value("--dir")) {
        if (!std::filesystem::is_directory(*dir)) {
            return *dir + ": not a folder";
        }
        const HostFolder folder(std::filesystem::absolute(*dir).lexically_normal());
        auto names = folder.pmdFiles();
        if (const auto* error = std::get_if<std::string>(&names)) {
            return *dir + ": " + *error;
        }
        for (const std::string& name : std::get<0>(names)) {
            sources.push_back({folder.path(), name, (std::filesystem::path(*dir) / name).string()});
        }
        return sources;
    }
    for (std::size_t i = 1; i < options.names.size(); ++i) {
        const HostFile file = hostFileOf(options.names[i]);
        sources.push_back({file.folder, file.name, options.names[i]});
    }
    return sources;
}

// Writes one file of the output whole (the old one or the new one on disk, never a part).
std::optional<std::string> writeFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path absolute = std::filesystem::absolute(path).lexically_normal();
    const auto error =
        platform::replaceHostFile(absolute.parent_path().string(), absolute.filename().string(),
                                  bytes, platform::Durability::Atomic);
    if (error != platform::FileError::None) {
        return path.string() + ": " + fileErrorText(error);
    }
    return std::nullopt;
}

std::optional<std::string> makeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder)) {
        return folder.string() + ": cannot be made a folder";
    }
    return std::nullopt;
}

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
        if (fit.component == component && fit.kind == analysis::FitKind::Plane) {
            input.notes.push_back(platform::cp866ToUtf8(fit.specimen) +
                                  ": a plane is not a direction of this file; left out");
        }
        return fit.component != component || fit.kind == analysis::FitKind::Plane;
    });
}

// Writes the format; the problems of single specimens go to `notes`, a failure is returned.
std::optional<std::string> writeFormat(const std::string& format, Input& input,
                                       const std::filesystem::path& out,
                                       const exchange::MagicMetadata& metadata,
                                       const std::string& component, bool& refusedSome) {
    if (format == "csv") {
        return writeFile(out, exchange::measurementCsv(input.specimens));
    }
    if (format == "puffinplot") {
        keepComponent(input, component);
        return writeFile(out, exchange::puffinPlotFile(input.specimens, input.fits));
    }
    if (format == "paleomag-csv") {
        keepComponentLines(input, component);
        return writeFile(out, exchange::paleomagCsv(input.specimens, input.fits, metadata));
    }
    if (auto failure = makeFolder(out)) {
        return failure;
    }
    if (format == "magic") {
        const exchange::MagicTables made =
            exchange::magicTables(input.specimens, input.fits, metadata);
        if (!made.ok()) {
            refusedSome = true;
            return made.refusal;
        }
        for (const exchange::MagicTable& table : made.tables) {
            if (auto failure = writeFile(out / table.fileName, table.text)) {
                return failure;
            }
        }
        return std::nullopt;
    }
    for (const specimens::Specimen& specimen : input.specimens) {
        const exchange::PmdCompatFile file = exchange::pmdCompatFile(specimen);
        if (!file.ok()) {
            input.notes.push_back(file.refusal + "; not written");
            refusedSome = true;
            continue;
        }
        const std::string name = platform::cp866ToUtf8(specimen.header.name) + ".pmd";
        if (auto failure = writeFile(out / name, joinedLines(file.lines))) {
            return failure;
        }
    }
    return std::nullopt;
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
        return commandFailure(
            COMMAND, component ? std::get<std::string>(metadata) : "--component names a component",
            COMMAND_UNUSABLE_ARGUMENTS);
    }
    auto sources = sourcesOf(options);
    if (const auto* error = std::get_if<std::string>(&sources)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_INPUT);
    }
    auto gathered = gather(std::get<0>(sources));
    if (const auto* error = std::get_if<std::string>(&gathered)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_INPUT);
    }
    Input& input = std::get<Input>(gathered);
    bool refusedSome = false;
    const auto failure = writeFormat(
        format, input, *out, std::get<exchange::MagicMetadata>(metadata), *component, refusedSome);
    for (const std::string& note : input.notes) {
        std::cerr << "jr4lab export: " << note << '\n';
    }
    if (failure) {
        return commandFailure(COMMAND, *failure, COMMAND_UNUSABLE_INPUT);
    }
    return refusedSome ? COMMAND_UNUSABLE_INPUT : COMMAND_DONE;
}

}  // namespace app
