// A publication figure drawn with cairo into an SVG, PDF or PNG file (300 dots per inch),
// chosen by the file's extension, and written whole.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "exchange/figure.h"

namespace app {

// The path's extension in small letters: "12A.PNG" and "12a.png" are both ".png".
std::string figureExtension(const std::filesystem::path& path);
// Whether the path ends in .svg, .pdf or .png, in either letter case.
bool isFigureFile(const std::filesystem::path& path);

// Nothing when written; otherwise why not.
std::optional<std::string> writeFigureFile(const exchange::Figure& figure,
                                           const std::filesystem::path& path);
// A PDF of a page per figure.
std::optional<std::string> writeFigurePages(std::span<const exchange::Figure> pages,
                                            const std::filesystem::path& path);

}  // namespace app
