/*
 * Saves what a screen shows as numbered files in one folder. Each write takes the next number,
 * renders either the plain text screen or the graphics screen's own text, and in graphics mode
 * adds an encoded picture under the same number. Both files go through one helper, which reports a
 * failure through the caller's error string.
 */
#include "platform/headless/screen_dump.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "platform/cp866.h"
#include "platform/headless/png_picture.h"

namespace platform::headless {

std::string textDump(const TextScreen& screen) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (int row = 1; row <= screen.rows(); ++row) {
        for (int column = 1; column <= TextScreen::COLUMNS; ++column) {
            appendUtf8(out, CP866_GLYPHS[screen.cellAt(row, column).character]);
        }
        out += '\n';
    }
    out += "--\n";
    for (int row = 1; row <= screen.rows(); ++row) {
        for (int column = 1; column <= TextScreen::COLUMNS; ++column) {
            // The low four bits are the foreground, so a colour of 0x1F prints as f.
            out += HEX[screen.cellAt(row, column).colour & 0x0F];
        }
        out += '\n';
    }
    out += "cursor " + std::to_string(screen.cursorRow()) + " " +
           std::to_string(screen.cursorColumn()) + "\n";
    return out;
}

namespace {

// A dump is written only as a file of its own: never through a symbolic link or into a file
// that has a second name elsewhere.
bool writeFile(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = "cannot write the dump " + path.string() +
                (errno == ELOOP ? ": it is a symbolic link" : "");
        return false;
    }
    struct stat status {};
    const bool ownFile = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
    // Emptied only after the check: O_TRUNC in the open would already have wiped a file that has a
    // second name.
    bool written = ownFile && ftruncate(fd, 0) == 0;
    for (std::string_view rest = bytes; written && !rest.empty();) {
        const ssize_t count = ::write(fd, rest.data(), rest.size());
        // An interrupted write is tried again with the same rest; a count of zero ends the loop as
        // a failure.
        written = count > 0 || (count < 0 && errno == EINTR);
        rest.remove_prefix(count > 0 ? static_cast<std::size_t>(count) : 0);
    }
    // The close stands first so that it runs even after a failed write, and its own error counts
    // too.
    written = ::close(fd) == 0 && written;
    if (!written) {
        error =
            "cannot write the dump " + path.string() + (ownFile ? "" : ": not a file of its own");
    }
    return written;
}

}  // namespace

bool DumpWriter::write(const TextScreen& screen, std::string& error,
                       const GraphicsScreen* graphics) {
    char name[16];
    // Counted before anything is written, so a failed dump still uses up its number.
    std::snprintf(name, sizeof name, "%03d", ++count_);
    std::error_code ignored;
    // A folder that cannot be made shows up as a failed open in writeFile.
    std::filesystem::create_directories(directory_, ignored);
    bool graphicsMode = graphics != nullptr && graphics->mode() == ScreenMode::Graphics;
    std::filesystem::path base = directory_ / name;
    if (!writeFile(base.string() + ".txt", textDump(graphicsMode ? graphics->text() : screen),
                   error)) {
        return false;
    }
    if (!graphicsMode) {
        return true;
    }
    // The text file is already written and stays there if the picture fails.
    auto png = encodePng(*graphics);
    if (!png) {
        error = "cannot encode the picture " + base.string() + ".png";
        return false;
    }
    return writeFile(base.string() + ".png",
                     std::string_view(reinterpret_cast<const char*>(png->data()), png->size()),
                     error);
}

}  // namespace platform::headless
