/*
 * Builds the file layer over host folders from the drives of the launch options, with the current
 * folder standing in as drive C when none is given.
 */
#include <filesystem>

#include "app/front_ends.h"
#include "platform/host_files.h"

namespace app {

std::unique_ptr<platform::Files> filesFor(const LaunchOptions& options) {
    platform::DriveMap drives(options.drives.begin(), options.drives.end());
    if (!drives.contains('C')) {
        std::error_code ignored;
        drives['C'] = std::filesystem::current_path(ignored).string();
    }
    return std::make_unique<platform::HostFiles>(std::move(drives));
}

}  // namespace app
