// Turns the graphics screen into the bytes that show it in the terminal: as an image in the
// sixel or kitty protocol, or as block symbols with the printed text as characters. The whole
// picture the first time, afterwards only when its pixels changed; in symbols only the cells
// that changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics_screen.h"
#include "platform/terminal/colour_mode.h"
#include "platform/terminal/picture_layout.h"
#include "platform/terminal/picture_mode.h"
#include "platform/terminal/quadrant_symbol.h"
#include "platform/terminal/sixel_module.h"
#include "platform/terminal/terminal_size.h"

namespace platform::terminal {

class PictureRenderer {
  public:
    // `colours` is what the symbols are written in; images carry their own.
    PictureRenderer(PictureMode mode, ColourMode colours);

    // Appends what brings the terminal, of `size`, from the last frame to this picture;
    // nothing when the picture did not change.
    void render(const GraphicsScreen& screen, TerminalSize size, std::string& out);
    // Forgets what the terminal shows, so that the next frame draws everything.
    void invalidate() { drawn_ = false; }
    // Appends what takes the picture off the terminal where clearing the screen does not (kitty
    // keeps its images), and forgets it.
    void erase(std::string& out);

  private:
    void beginWhole(std::string& out);
    void writeSymbols(const GraphicsScreen& screen, bool whole, std::string& out);
    void writeSymbol(int row, int column, const SymbolCell& cell, std::string& out);
    void writeImage(const GraphicsScreen& screen, bool whole, std::string& out);
    std::size_t indexOf(int row, int column) const;

    PictureMode mode_;
    std::vector<std::string> foregrounds_;
    std::vector<std::string> backgrounds_;
    PictureLayout layout_;
    std::unique_ptr<SixelEncoder> sixels_;    // for sixel images, of layout_
    std::vector<std::uint8_t> shownPicture_;  // the image the terminal shows, before its colours
    std::vector<SymbolCell> cells_;           // the symbols of this frame, row by row
    std::vector<SymbolCell> shown_;           // those the terminal shows
    bool drawn_ = false;
    std::uint64_t drawnRevision_ = 0;  // the screen's revision that the terminal shows
    int foreground_ = -1;              // the colours the terminal writes with; -1 when unknown
    int background_ = -1;
    int cursorRow_ = 0;  // where the terminal's cursor is; 0 when unknown
    int cursorColumn_ = 0;
};

}  // namespace platform::terminal
