/*
 * Saves what the screen shows as numbered files. textDump renders a text grid with its colours and
 * cursor; DumpWriter::write chooses which grid that is, writes it and, in graphics mode, adds the
 * encoded picture under the same number. A failed call uses up its number too.
 */
#include "platform/headless/screen_dump.h"

#include <cstdio>
#include <fstream>
#include <string_view>

#include "platform/cp866.h"
#include "platform/headless/png_picture.h"

namespace platform::headless {

std::string textDump(const TextScreen& screen) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (int row = 1; row <= screen.rows(); ++row) {
        for (int column = 1; column <= TextScreen::COLUMNS; ++column) {
            // Many glyphs take several bytes in UTF-8, so a row's length in bytes varies.
            appendUtf8(out, CP866_GLYPHS[screen.cellAt(row, column).character]);
        }
        out += '\n';
    }
    out += "--\n";
    for (int row = 1; row <= screen.rows(); ++row) {
        for (int column = 1; column <= TextScreen::COLUMNS; ++column) {
            // The mask keeps the index within the 16 digits; colour 14 gives "e".
            out += HEX[screen.cellAt(row, column).colour & 0x0F];
        }
        out += '\n';
    }
    out += "cursor " + std::to_string(screen.cursorRow()) + " " +
           std::to_string(screen.cursorColumn()) + "\n";
    return out;
}

namespace {

bool writeFile(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // One test covers opening, writing and closing, since a stream keeps its failure state. It
    // must follow close(), which flushes the last bytes and may fail on a full disk.
    if (!file) {
        error = "cannot write the dump " + path.string();
        return false;
    }
    return true;
}

}  // namespace

bool DumpWriter::write(const TextScreen& screen, std::string& error,
                       const GraphicsScreen* graphics) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d", ++count_);
    std::error_code ignored;
    // The error is dropped because a missing directory makes writeFile fail just below, with the
    // path in its message.
    std::filesystem::create_directories(directory_, ignored);
    bool graphicsMode = graphics != nullptr && graphics->mode() == ScreenMode::Graphics;
    std::filesystem::path base = directory_ / name;
    // The text goes first, so it stays on disk even when the picture then fails.
    if (!writeFile(base.string() + ".txt", textDump(graphicsMode ? graphics->text() : screen),
                   error)) {
        return false;
    }
    if (!graphicsMode) {
        return true;
    }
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
