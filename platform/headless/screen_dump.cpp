#include "platform/headless/screen_dump.h"

#include <cstdio>
#include <fstream>

#include "platform/cp866.h"

namespace platform::headless {

std::string textDump(const TextScreen& screen) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (int row = 1; row <= TextScreen::ROWS; ++row) {
        for (int column = 1; column <= TextScreen::COLUMNS; ++column) {
            appendUtf8(out, CP866_GLYPHS[screen.cellAt(row, column).character]);
        }
        out += '\n';
    }
    out += "--\n";
    for (int row = 1; row <= TextScreen::ROWS; ++row) {
        for (int column = 1; column <= TextScreen::COLUMNS; ++column) {
            out += HEX[screen.cellAt(row, column).colour & 0x0F];
        }
        out += '\n';
    }
    out += "cursor " + std::to_string(screen.cursorRow()) + " " +
           std::to_string(screen.cursorColumn()) + "\n";
    return out;
}

bool DumpWriter::write(const TextScreen& screen, std::string& error) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.txt", ++count_);
    std::error_code ignored;
    std::filesystem::create_directories(directory_, ignored);
    std::ofstream file(directory_ / name, std::ios::binary | std::ios::trunc);
    file << textDump(screen);
    file.close();
    if (!file) {
        error = "cannot write the dump " + (directory_ / name).string();
        return false;
    }
    return true;
}

}  // namespace platform::headless
