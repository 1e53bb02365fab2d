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
    std::string_view rest = bytes;
    while (!rest.empty()) {
        // The next line feed, then a carriage return before it, which ends the line first: two
        // quick searches of a byte each (find_first_of would test the two ends at every byte).
        const std::size_t feed = rest.find('\n');
        const std::size_t carriageReturn = rest.substr(0, feed).find('\r');
        if (feed == std::string_view::npos && carriageReturn == std::string_view::npos) {
            lines.emplace_back(rest);
            break;
        }
        const std::size_t end = std::min(feed, carriageReturn);
        lines.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end + (rest.substr(end, 2) == "\r\n" ? 2 : 1));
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
