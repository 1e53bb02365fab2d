// Text files as the program writes and reads them: lines ended by CR LF on the way out, and
// CR LF, LF or a lone CR taken as a line end on the way in.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string joinTextLines(std::span<const std::string> lines);
// A last line without its end is a line; a line end as the last bytes adds no empty line.
std::vector<std::string> splitTextLines(std::string_view bytes);
// The same lines as views into the bytes, which must outlive them.
std::vector<std::string_view> textLineViews(std::string_view bytes);

}  // namespace platform
