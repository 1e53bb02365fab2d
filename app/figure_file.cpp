/*
 * Draws a figure through a module loaded at run time and puts the result on disk. The drawing is
 * finished in memory before the file is replaced, so a missing module or a failed drawing leaves
 * an existing file as it was.
 */
#include "app/figure_file.h"

#include "app/figures/figure_module.h"
#include "app/host_folder.h"
#include "platform/host_files.h"
#include "platform/run_time_module.h"

namespace app {

// The comparison minds the case: "plot.pdf" passes, "plot.PDF" does not.
bool isFigureFile(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".svg" || extension == ".pdf" || extension == ".png";
}

std::optional<std::string> writeFigureFile(const exchange::Figure& figure,
                                           const std::filesystem::path& path) {
    using figures::FigureFormat;
    constexpr platform::ModuleName MODULE{figures::FIGURE_MODULE_FILE, figures::FIGURE_MODULE_ENTRY,
                                          "figure module"};
    std::string error;
    // The cast relies on the module's entry function returning a FigureModule; the two sides agree
    // only through figure_module.h.
    const auto* module =
        static_cast<const figures::FigureModule*>(platform::loadModule(MODULE, error));
    if (module == nullptr) {
        return error;
    }
    const std::string extension = path.extension().string();
    // Anything but .svg and .pdf is drawn as PNG, so callers check isFigureFile() first.
    const FigureFormat format = extension == ".svg"   ? FigureFormat::Svg
                                : extension == ".pdf" ? FigureFormat::Pdf
                                                      : FigureFormat::Png;
    std::string bytes;
    if (!module->draw(figure, format, bytes, error)) {
        return error;
    }
    // A bare file name gets the current folder as its parent this way.
    const std::filesystem::path absolute = std::filesystem::absolute(path).lexically_normal();
    const auto written =
        platform::replaceHostFile(absolute.parent_path().string(), absolute.filename().string(),
                                  bytes, platform::Durability::Atomic);
    if (written != platform::FileError::None) {
        return path.string() + ": " + fileErrorText(written);
    }
    return std::nullopt;
}

}  // namespace app
