#include "app/mean_command.h"

#include <iostream>

#include "app/command_arguments.h"
#include "app/command_text.h"
#include "app/host_folder.h"
#include "app/json_object.h"
#include "platform/cp866.h"
#include "platform/dos_names.h"
#include "sites/site_mean.h"
#include "sites/step_selection.h"

namespace app {
namespace {

constexpr std::string_view COMMAND = "mean";

struct Source {
    std::filesystem::path folder;
    std::string fileName;
    std::string shownPath;  // as the user named it, for messages
};

struct Gathered {
    std::vector<sites::KeptFit> fits;
    std::vector<std::string> notes;  // specimens left out, and why
    std::optional<std::string> failure;
    bool leftOutUnusable = false;  // a file or row that cannot be used was left out
};

// The kept fits of the sources' specimens; a named file that cannot be read stops it. A file
// found in a folder that cannot be read, and a row that a later one replaces, are left out
// with a note.
Gathered gather(const std::vector<Source>& sources, bool namedFiles, std::string_view component,
                specimens::CoordinateSystem coordinates) {
    Gathered gathered;
    FoldersWithFits folders;
    const std::string componentText = platform::cp866ToUtf8(component);
    for (const Source& source : sources) {
        auto found = folders.of(source.folder);
        if (auto* error = std::get_if<std::string>(&found)) {
            gathered.failure = *error;
            return gathered;
        }
        const FolderFits& folder = *std::get<FolderFits*>(found);
        auto read = folder.folder.specimen(source.fileName);
        if (const auto* error = std::get_if<std::string>(&read)) {
            const std::string note = source.shownPath + ": " + *error;
            if (namedFiles) {
                gathered.failure = note;
                return gathered;
            }
            gathered.notes.push_back(note + "; left out");
            gathered.leftOutUnusable = true;
            continue;
        }
        const auto& specimen = std::get<specimens::Specimen>(read);
        const std::string name = platform::cp866ToUtf8(specimen.header.name);
        for (std::string& note : folder.repeatedRows(specimen.header.name, component)) {
            gathered.notes.push_back(std::move(note));
            gathered.leftOutUnusable = true;
        }
        const auto* record = folder.index.find(specimen.header.name, component);
        if (!record) {
            gathered.notes.push_back(name + ": no " + componentText + " fit kept; left out");
            continue;
        }
        if (record->coordinates != coordinates) {
            gathered.notes.push_back(name + ": its " + componentText + " fit is in " +
                                     std::string(sites::coordinateSystemName(record->coordinates)) +
                                     " co-ordinates; left out");
            continue;
        }
        const bool stale = sites::isStale(*record, specimen);
        if (stale) {
            gathered.notes.push_back(name + ": stale, the steps of its " + componentText +
                                     " fit have changed; left out");
        }
        gathered.fits.push_back({*record, stale});
    }
    return gathered;
}

std::string fitLine(const sites::KeptFit& kept) {
    const sites::Interpretation& fit = kept.interpretation;
    std::string line =
        platform::cp866ToUtf8(fit.specimen) + "  " + std::string(sites::fitKindName(fit.kind)) +
        "  " + (fit.kind == analysis::FitKind::Plane ? "pole " : "") + "D " + fixed(fit.dec) +
        "  I " + fixed(fit.inc) + "  MAD " + fixed(fit.mad) + "  n " + std::to_string(fit.n);
    return kept.stale ? line + "  STALE, left out" : line;
}

std::string meanText(const analysis::MeanDirection& mean) {
    return "mean of " + std::to_string(mean.n()) + " (" +
           counted(static_cast<std::size_t>(mean.lines), "line") + ", " +
           counted(static_cast<std::size_t>(mean.planes), "plane") + "): D " +
           fixed(mean.direction.declination) + "  I " + fixed(mean.direction.inclination) +
           "  a95 " + fixed(mean.a95Deg) + "  k " + (mean.k ? fixed(*mean.k) : "infinite") +
           "  R " + fixed(mean.r, 4);
}

std::string meanJson(const analysis::MeanDirection& mean, const Gathered& gathered) {
    std::vector<std::string> used;
    std::vector<std::string> stale;
    for (const auto& kept : gathered.fits) {
        (kept.stale ? stale : used).push_back(platform::cp866ToUtf8(kept.interpretation.specimen));
    }
    return JsonObject()
        .integer("n", mean.n())
        .integer("lines", mean.lines)
        .integer("planes", mean.planes)
        .number("dec", mean.direction.declination)
        .number("inc", mean.direction.inclination)
        .number("a95", mean.a95Deg)
        .number("k", mean.k)
        .number("r", mean.r)
        .texts("specimens", used)
        .texts("stale", stale)
        .str();
}

}  // namespace

int meanCommand(CommandArguments arguments) {
    auto parsed = parseArguments(arguments, {"--dir", "--coords", "--component"}, {"--json"});
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_ARGUMENTS);
    }
    const auto& options = std::get<ParsedArguments>(parsed);
    const auto dir = options.value("--dir");
    if (options.names.empty() == !dir) {
        return commandFailure(COMMAND, "give FILE.pmd... or --dir DIR", COMMAND_UNUSABLE_ARGUMENTS);
    }
    const auto coordinates = coordinatesOption(options.value("--coords"));
    const auto component = componentOption(options.value("--component"));
    if (!coordinates || !component) {
        return commandFailure(COMMAND,
                              "--coords is specimen, geographic or bedding; --component names a "
                              "component",
                              COMMAND_UNUSABLE_ARGUMENTS);
    }
    std::vector<Source> sources;
    if (dir && !std::filesystem::is_directory(*dir)) {
        return commandFailure(COMMAND, *dir + ": not a folder", COMMAND_UNUSABLE_INPUT);
    }
    if (dir) {
        const HostFolder folder(std::filesystem::absolute(*dir).lexically_normal());
        auto names = folder.pmdFiles();
        if (const auto* error = std::get_if<std::string>(&names)) {
            return commandFailure(COMMAND, *dir + ": " + *error, COMMAND_UNUSABLE_INPUT);
        }
        for (const std::string& name : std::get<0>(names)) {
            sources.push_back({folder.path(), name, (std::filesystem::path(*dir) / name).string()});
        }
    } else {
        for (const std::string& path : options.names) {
            const HostFile file = hostFileOf(path);
            sources.push_back({file.folder, file.name, path});
        }
    }
    const Gathered gathered = gather(sources, !dir, *component, *coordinates);
    if (gathered.failure) {
        return commandFailure(COMMAND, *gathered.failure, COMMAND_UNUSABLE_INPUT);
    }
    for (const std::string& note : gathered.notes) {
        commandNote(COMMAND, note);
    }
    const auto mean = sites::siteMean(gathered.fits);
    if (!mean.ok()) {
        const std::string why = mean.refusal == analysis::Refusal::TooFewSteps
                                    ? "it needs two fits at least (a plane counts half)"
                                    : std::string(analysis::refusalText(mean.refusal));
        return commandFailure(COMMAND,
                              "no mean of " + counted(gathered.fits.size(), "fit") + ": " + why,
                              COMMAND_UNUSABLE_INPUT);
    }
    if (!options.has("--json")) {
        for (const auto& kept : gathered.fits) {
            std::cout << fitLine(kept) << '\n';
        }
    }
    std::cout << (options.has("--json") ? meanJson(*mean, gathered) : meanText(*mean)) << '\n';
    return gathered.leftOutUnusable ? COMMAND_UNUSABLE_INPUT : COMMAND_DONE;
}

}  // namespace app
