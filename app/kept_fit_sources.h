// The specimens an analysis command reads (the files named, or every PMD file of --dir) and
// the kept fit of one component of each, with what is said of those left out.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/command_arguments.h"
#include "sites/interpretation.h"
#include "specimens/specimen.h"

namespace app {

struct SpecimenSource {
    std::filesystem::path folder;
    std::string fileName;
    std::string shownPath;  // as the user named it, for messages
};

struct SourcesOfCommand {
    std::vector<SpecimenSource> sources;
    bool namedFiles = false;  // FILE.pmd... rather than --dir
};

// The files named from `firstName` on (the names before it are the command's words), or those
// of --dir; the line for the user when --dir is no folder or cannot be listed (an input that
// cannot be used).
std::variant<SourcesOfCommand, std::string> specimenSources(const ParsedArguments& options,
                                                            std::size_t firstName = 0);

struct KeptFitNotes {
    std::vector<std::string> notes;  // specimens left out, and why
    std::optional<std::string> failure;
    bool leftOutUnusable = false;  // a file or row that cannot be used was left out
};

// Calls `use` with each specimen and its kept fit of `component`, and its name for messages
// (UTF-8). A named file that cannot be read stops it. A file found in a folder that cannot be
// read, and a row that a later one replaces, are left out with a note; so is a specimen
// without a fit of the component.
using UseKeptFit =
    std::function<void(const specimens::Specimen& specimen, const sites::Interpretation& kept,
                       const std::string& name, KeptFitNotes& notes)>;
KeptFitNotes forEachKeptFit(const SourcesOfCommand& sources, std::string_view component,
                            const UseKeptFit& use);

}  // namespace app
