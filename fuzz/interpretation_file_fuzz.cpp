// The bytes are an interpretation file: its records, when it can be read, are written again
// and must read back as the same records.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/host_text.h"
#include "sites/interpretation_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto rows =
        platform::splitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto read = sites::interpretationsFromRows(rows);
    if (!read.ok()) {
        return 0;
    }
    const auto again = sites::interpretationsFromRows(sites::interpretationRows(read.records));
    if (!again.ok() || again.records != read.records) {
        __builtin_trap();
    }
    return 0;
}
