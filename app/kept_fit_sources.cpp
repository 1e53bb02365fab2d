/*
 * Lists the specimen files of a command and hands each readable one, with its kept fit, to the
 * caller's function. specimenSources settles where the files come from, and its namedFiles flag
 * then decides in forEachKeptFit whether an unreadable specimen ends the run or is only noted.
 */
#include "app/kept_fit_sources.h"

#include "app/host_folder.h"
#include "platform/cp866.h"

namespace app {

std::variant<SourcesOfCommand, std::string> specimenSources(const ParsedArguments& options,
                                                            std::size_t firstName) {
    SourcesOfCommand listed;
    const auto dir = options.value("--dir");
    if (!dir) {
        listed.namedFiles = true;
        for (std::size_t i = firstName; i < options.names.size(); ++i) {
            const HostFile file = hostFileOf(options.names[i]);
            listed.sources.push_back({file.folder, file.name, options.names[i]});
        }
        return listed;
    }
    if (!std::filesystem::is_directory(*dir)) {
        return *dir + ": not a folder";
    }
    // Brought to the same absolute form that hostFileOf gives.
    const HostFolder folder(std::filesystem::absolute(*dir).lexically_normal());
    auto names = folder.pmdFiles();
    if (const auto* error = std::get_if<std::string>(&names)) {
        return *dir + ": " + *error;
    }
    for (const std::string& name : std::get<0>(names)) {
        // The shown path keeps --dir as typed: "data" gives "data/A.PMD".
        listed.sources.push_back(
            {folder.path(), name, (std::filesystem::path(*dir) / name).string()});
    }
    return listed;
}

KeptFitNotes forEachKeptFit(const SourcesOfCommand& sources, std::string_view component,
                            const UseKeptFit& use) {
    KeptFitNotes said;
    FoldersWithFits folders;
    const std::string componentText = platform::cp866ToUtf8(component);
    for (const SpecimenSource& source : sources.sources) {
        auto found = folders.of(source.folder);
        if (auto* error = std::get_if<std::string>(&found)) {
            // An unusable interpretation file stops the run even under --dir. Specimens before it
            // have already been passed to `use`.
            said.failure = *error;
            return said;
        }
        const FolderFits& folder = *std::get<FolderFits*>(found);
        auto read = folder.folder.specimen(source.fileName);
        if (const auto* error = std::get_if<std::string>(&read)) {
            const std::string note = source.shownPath + ": " + *error;
            if (sources.namedFiles) {
                said.failure = note;
                return said;
            }
            said.notes.push_back(note + "; left out");
            said.leftOutUnusable = true;
            continue;
        }
        const auto& specimen = std::get<specimens::Specimen>(read);
        const std::string name = platform::cp866ToUtf8(specimen.header.name);
        // Noted before the lookup, so the replaced rows are reported whether or not a fit is
        // found.
        for (std::string& note : folder.repeatedRows(specimen.header.name, component)) {
            said.notes.push_back(std::move(note));
            said.leftOutUnusable = true;
        }
        const auto* record = folder.index.find(specimen.header.name, component);
        if (!record) {
            // leftOutUnusable stays as it was: having no fit of this component does not make the
            // input unusable.
            said.notes.push_back(name + ": no " + componentText + " fit kept; left out");
            continue;
        }
        use(specimen, *record, name, said);
    }
    return said;
}

}  // namespace app
