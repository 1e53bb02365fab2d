#include "app/figure_file.h"

#include "app/command_output.h"
#include "app/figures/figure_module.h"
#include "platform/run_time_module.h"

namespace app {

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
    const auto* module =
        static_cast<const figures::FigureModule*>(platform::loadModule(MODULE, error));
    if (module == nullptr) {
        return error;
    }
    const std::string extension = path.extension().string();
    const FigureFormat format = extension == ".svg"   ? FigureFormat::Svg
                                : extension == ".pdf" ? FigureFormat::Pdf
                                                      : FigureFormat::Png;
    std::string bytes;
    if (!module->draw(figure, format, bytes, error)) {
        return error;
    }
    return writeOutputFile(path, bytes);
}

}  // namespace app
