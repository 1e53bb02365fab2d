#include "platform/host_text.h"

#include <algorithm>

namespace platform {

std::string joinTextLines(std::span<const std::string> lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) {
        size += line.size() + 2;
    }
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

namespace {

// Each line of the bytes in turn, without its end.
template <class Line>
std::vector<Line> textLines(std::string_view bytes) {
    std::vector<Line> lines;
    // As many as there are line feeds (and one more for an unended last line), so that a long
    // file's lines are not moved again and again while the vector grows.
    lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    std::size_t start = 0;
    while (start < bytes.size()) {
        // One pass over the bytes (find_first_of would search the two ends at every byte).
        const auto found = std::find_if(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                                        bytes.end(), [](char c) { return c == '\r' || c == '\n'; });
        if (found == bytes.end()) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        const auto end = static_cast<std::size_t>(found - bytes.begin());
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

}  // namespace

std::vector<std::string> splitTextLines(std::string_view bytes) {
    return textLines<std::string>(bytes);
}

std::vector<std::string_view> textLineViews(std::string_view bytes) {
    return textLines<std::string_view>(bytes);
}

}  // namespace platform
