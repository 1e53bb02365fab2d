/*
 * Creates a uniquely named folder, resolves the names it is given against that path, and deletes
 * the tree in the destructor. Failures to create or write throw, while those during removal are
 * ignored.
 */
#include "support/temporary_folder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the X's in this buffer, which then holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "jr4lab-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Without the owner's permissions on the folder, which a test may have taken away, its entries
    // could not be removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void TemporaryFolder::put(std::string_view name, std::string_view bytes) const {
    std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out a write error that the stream's destructor would swallow.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::string TemporaryFolder::bytes(std::string_view name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool TemporaryFolder::has(std::string_view name) const {
    return std::filesystem::exists(path_ / name);
}

}  // namespace testing_support
