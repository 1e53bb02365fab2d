/*
 * Picks a figure's format from the file's extension, has the figure module draw it into memory,
 * and hands the finished bytes to writeOutputFile. The module is asked for only when a figure is
 * written.
 */
#include "app/figure_file.h"

#include <algorithm>
#include <cctype>

#include "app/command_output.h"
#include "app/figures/figure_module.h"
#include "platform/run_time_module.h"

namespace app {

std::string figureExtension(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](char c) {
        // The cast to unsigned char is needed: tolower is undefined for a negative char, which a
        // byte of a non-ASCII name can be.
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return extension;
}

bool isFigureFile(const std::filesystem::path& path) {
    const std::string extension = figureExtension(path);
    return extension == ".svg" || extension == ".pdf" || extension == ".png";
}

std::optional<std::string> writeFigureFile(const exchange::Figure& figure,
                                           const std::filesystem::path& path) {
    // The span only borrows the figure, which outlives the call.
    return writeFigurePages(std::span(&figure, 1), path);
}

std::optional<std::string> writeFigurePages(std::span<const exchange::Figure> pages,
                                            const std::filesystem::path& path) {
    using figures::FigureFormat;
    constexpr platform::ModuleName MODULE{figures::FIGURE_MODULE_FILE, figures::FIGURE_MODULE_ENTRY,
                                          "figure module"};
    std::string error;
    const auto* module =
        static_cast<const figures::FigureModule*>(platform::loadModule(MODULE, error));
    if (module == nullptr) {
        return error;
    }
    const std::string extension = figureExtension(path);
    // Anything but .svg and .pdf is drawn as PNG, so callers check the path with isFigureFile
    // first.
    const FigureFormat format = extension == ".svg"   ? FigureFormat::Svg
                                : extension == ".pdf" ? FigureFormat::Pdf
                                                      : FigureFormat::Png;
    std::string bytes;
    // A failed drawing returns before the output file is touched; bytes may then hold a part of
    // it.
    if (!module->draw(pages, format, bytes, error)) {
        return error;
    }
    return writeOutputFile(path, bytes);
}

}  // namespace app
