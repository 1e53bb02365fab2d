// What a command writes with -o, and where it may: never over one of its own inputs, a PMD
// file, the interpretation file or the journal, and over a folder only when all it holds is
// the command's own earlier output, so that a mistyped -o cannot destroy what the lab keeps.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/host_folder_swap.h"

namespace app {

// Why the file `out` may not be written by a command reading `inputs`; nothing when it may.
std::optional<std::string> refusedOutputFile(const std::filesystem::path& out,
                                             std::span<const std::filesystem::path> inputs);

// Why the folder `out` may not be replaced by a new one; `isOwn` tells an entry of an
// existing `out` that the command itself writes there (and so may replace).
std::optional<std::string> refusedOutputFolder(
    const std::filesystem::path& out, std::span<const std::filesystem::path> inputs,
    const std::function<bool(const std::filesystem::path&)>& isOwn);

// Writes the file whole (readers see the old one or the new one, never a part), clearing what
// killed writes of it left; the failure for the command's message.
std::optional<std::string> writeOutputFile(const std::filesystem::path& out,
                                           std::string_view bytes);

// Writes the folder whole, in one rename: the old folder or the new one, never a mixture.
std::optional<std::string> writeOutputFolder(const std::filesystem::path& out,
                                             std::span<const platform::FolderFile> files);

}  // namespace app
