/*
 * Brings the terminal from the last frame to the current screen by appending escape sequences to a
 * string. Each frame first settles the layout, then goes either to the symbol writer, which
 * compares cell by cell, or to the image writer, which compares the whole scaled picture. Both
 * rely on remembered terminal state: what is shown, the current colours and the cursor. Other
 * output that disturbs the terminal must therefore be followed by invalidate() or erase() before
 * the next frame.
 */
#include "platform/terminal/picture_renderer.h"

#include "platform/cp866.h"
#include "platform/terminal/kitty_image.h"
#include "platform/terminal/picture_image.h"
#include "platform/terminal/symbol_text.h"
#include "platform/terminal/terminal_sequences.h"

namespace platform::terminal {

namespace {

constexpr std::string_view DELETE_KITTY_IMAGES = "\x1b_Ga=d,d=A\x1b\\";

}  // namespace

// The sequences are built once and indexed by colour number, so the colours of the cells must lie
// in 0 to 15.
PictureRenderer::PictureRenderer(PictureMode mode, ColourMode colours) : mode_(mode) {
    for (int colour = 0; colour < 16; ++colour) {
        foregrounds_.push_back(foregroundSequence(colours, colour));
        backgrounds_.push_back(backgroundSequence(colours, colour));
    }
}

void PictureRenderer::render(const GraphicsScreen& screen, TerminalSize size, std::string& out) {
    PictureLayout layout = pictureLayout(mode_, size);
    // An equal revision saves the scaling. A new revision with the same pixels passes here and is
    // caught by the comparisons in the writers.
    if (drawn_ && layout == layout_ && screen.revision() == drawnRevision_) {
        return;
    }
    // The encoder was opened for the old layout and the remembered cells are counted in its
    // columns, so neither can serve the new one.
    if (!(layout == layout_)) {
        layout_ = layout;
        sixels_.reset();
        drawn_ = false;
    }
    bool whole = !drawn_;
    if (whole) {
        beginWhole(out);
    }
    if (mode_ == PictureMode::Symbols) {
        writeSymbols(screen, whole, out);
    } else {
        writeImage(screen, whole, out);
    }
    drawn_ = true;
    drawnRevision_ = screen.revision();
}

void PictureRenderer::erase(std::string& out) {
    if (mode_ == PictureMode::Kitty) {
        out += DELETE_KITTY_IMAGES;
    }
    drawn_ = false;
}

// The background is set before the clear because many terminals fill cleared cells with the
// current background. The reset leaves the foreground unknown, hence -1, and row 0 matches no
// cell, so the first symbol moves the cursor.
void PictureRenderer::beginWhole(std::string& out) {
    out += "\x1b[0m";
    out += backgrounds_[0];
    out += "\x1b[?25l\x1b[2J";
    foreground_ = -1;
    background_ = 0;
    cursorRow_ = 0;
    shown_.clear();
}

void PictureRenderer::writeSymbols(const GraphicsScreen& screen, bool whole, std::string& out) {
    // The glyphs leave the picture: the characters themselves take their cells.
    std::vector<std::uint8_t> quadrants =
        scalePicture(withoutText(screen.pixels(), screen.text()), GraphicsScreen::WIDTH,
                     GraphicsScreen::HEIGHT, layout_.pictureWidth, layout_.pictureHeight);
    cells_.resize(static_cast<std::size_t>(layout_.rows * layout_.columns));
    for (int row = 0; row < layout_.rows; ++row) {
        // Each cell takes two points from each of two picture rows. With 80 columns the picture is
        // 160 wide: cell row 3 starts at 960 and 1120, and its column 5 takes points 970, 971,
        // 1130 and 1131.
        const std::uint8_t* top =
            &quadrants[static_cast<std::size_t>(2 * row * layout_.pictureWidth)];
        const std::uint8_t* bottom = top + layout_.pictureWidth;
        for (int column = 0; column < layout_.columns; ++column) {
            cells_[indexOf(row, column)] = quadrantSymbol(
                {top[2 * column], top[2 * column + 1], bottom[2 * column], bottom[2 * column + 1]});
        }
    }
    for (const PlacedCharacter& placed : placeText(screen.text(), layout_)) {
        cells_[indexOf(placed.row, placed.column)] = {CP866_GLYPHS[placed.cell.character],
                                                      placed.cell.colour, 0};
    }
    shown_.resize(cells_.size());
    for (int row = 0; row < layout_.rows; ++row) {
        for (int column = 0; column < layout_.columns; ++column) {
            std::size_t index = indexOf(row, column);
            if (whole || cells_[index] != shown_[index]) {
                writeSymbol(layout_.row + row, layout_.column + column, cells_[index], out);
                shown_[index] = cells_[index];
            }
        }
    }
}

void PictureRenderer::writeSymbol(int row, int column, const SymbolCell& cell, std::string& out) {
    if (row != cursorRow_ || column != cursorColumn_) {
        appendMoveTo(out, row, column);
        cursorRow_ = row;
    }
    if (cell.background != background_) {
        out += backgrounds_[cell.background];
        background_ = cell.background;
    }
    // A space shows no foreground, so the colour change is put off until a visible symbol needs
    // it.
    if (cell.symbol != U' ' && cell.foreground != foreground_) {
        out += foregrounds_[cell.foreground];
        foreground_ = cell.foreground;
    }
    appendUtf8(out, cell.symbol);
    // After the picture's last column the cursor may wait at the terminal's edge to wrap.
    cursorColumn_ = column + 1 < layout_.column + layout_.columns ? column + 1 : 0;
}

void PictureRenderer::writeImage(const GraphicsScreen& screen, bool whole, std::string& out) {
    std::vector<std::uint8_t> picture =
        scalePicture(screen.pixels(), GraphicsScreen::WIDTH, GraphicsScreen::HEIGHT,
                     layout_.pictureWidth, layout_.pictureHeight);
    // A screen drawn again as it was: the terminal shows it already.
    if (!whole && picture == shownPicture_) {
        return;
    }
    if (mode_ == PictureMode::Kitty) {
        out += DELETE_KITTY_IMAGES;  // else every frame stays, under the next
    }
    appendMoveTo(out, layout_.row, layout_.column);
    const std::vector<std::uint8_t> rgba = rgbaImage(picture, layout_);
    if (mode_ == PictureMode::Kitty) {
        appendKittyImage(rgba, layout_, out);
    } else {
        std::string noModule;  // said at the start; the front end then shows symbols
        const SixelModule* module = sixelModule(noModule);
        // The encoder is opened at the first image and kept for later frames until the layout
        // changes.
        if (!sixels_ && module != nullptr) {
            sixels_ = module->openEncoder(layout_);
        }
        if (sixels_) {
            sixels_->appendImage(rgba, out);
        }
    }
    shownPicture_ = std::move(picture);
    // Where the cursor stands after an image is not tracked, so it counts as unknown.
    cursorRow_ = 0;
}

std::size_t PictureRenderer::indexOf(int row, int column) const {
    return static_cast<std::size_t>(row * layout_.columns + column);
}

}  // namespace platform::terminal
