/*
 * Keeps a pixel canvas and a text grid in step. Drawing calls turn window co-ordinates into pixels
 * through mapping_ and paint inside the viewport, while text goes to text_, which paints itself by
 * calling back into cellWritten, scrolledUp and cleared. The mapping is derived from viewport_ and
 * window_, so code that changes either must rebuild it. Code that changes the picture or the mode
 * must call touch(), or presenters miss the change.
 */
#include "platform/graphics_screen.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr DosColour GRAPHICS_TEXT_COLOUR = DosColour::White;
constexpr DosColour TEXT_MODE_COLOUR = DosColour::LightGray;

bool isNumber(WindowPoint point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

PixelPoint cellOrigin(int row, int column) {
    return {(column - 1) * GraphicsScreen::CELL_WIDTH, (row - 1) * GraphicsScreen::CELL_HEIGHT};
}

}  // namespace

GraphicsScreen::GraphicsScreen(TextScreen& textMode)
    : textMode_(textMode), text_(TEXT_ROWS, *this) {}

void GraphicsScreen::enterGraphicsMode() {
    mode_ = ScreenMode::Graphics;
    viewport_ = PixelCanvas::WHOLE;
    // The old window must go before the mapping is rebuilt, or it would live on in the new
    // mapping.
    window_.reset();
    mapping_ = LogicalWindowMapping(viewport_, window_);
    text_.setColour(GRAPHICS_TEXT_COLOUR);
    text_.clear();
    touch();
}

void GraphicsScreen::enterTextMode() {
    mode_ = ScreenMode::Text;
    textMode_.setColour(TEXT_MODE_COLOUR);
    textMode_.clear();
    touch();
}

void GraphicsScreen::setViewport(PixelRect viewport) {
    // Sorting comes before clamping: left 700 and right 20 become 20 to 639. A viewport wholly off
    // the screen shrinks to the nearest edge, never to nothing.
    viewport_ = {std::clamp(std::min(viewport.left, viewport.right), 0, WIDTH - 1),
                 std::clamp(std::min(viewport.top, viewport.bottom), 0, HEIGHT - 1),
                 std::clamp(std::max(viewport.left, viewport.right), 0, WIDTH - 1),
                 std::clamp(std::max(viewport.top, viewport.bottom), 0, HEIGHT - 1)};
    mapping_ = LogicalWindowMapping(viewport_, window_);
}

void GraphicsScreen::setWindow(LogicalWindow window) {
    // NaN differs from everything, itself included, so it passes the != tests and needs the finite
    // check beside them.
    if (!(window.x1 != window.x2 && window.y1 != window.y2 && isNumber({window.x1, window.y1}) &&
          isNumber({window.x2, window.y2}))) {
        return;
    }
    window_ = window;
    mapping_ = LogicalWindowMapping(viewport_, window_);
}

void GraphicsScreen::clearViewport() {
    canvas_.fill(viewport_, 0);
    for (int row = 1; row <= TEXT_ROWS; ++row) {
        for (int column = 1; column <= TextScreen::COLUMNS; ++column) {
            PixelPoint origin = cellOrigin(row, column);
            // The cell at row 2, column 3 starts at (16, 16) and has its middle at (20, 24).
            PixelPoint middle{origin.x + CELL_WIDTH / 2, origin.y + CELL_HEIGHT / 2};
            if (viewport_.contains(middle) && text_.cellAt(row, column).character != ' ') {
                // The character goes to the cursor's place, so the cursor is moved for each cell
                // and sent home after the loop.
                text_.locate(row, column);
                text_.putCharacter(' ');
            }
        }
    }
    text_.locate(1, 1);
    touch();
}

void GraphicsScreen::clearScreen() {
    text_.clear();  // clears the picture too, through cleared()
}

void GraphicsScreen::drawLine(WindowPoint from, WindowPoint to, DosColour colour,
                              std::uint16_t pattern) {
    if (!isNumber(from) || !isNumber(to)) {
        return;
    }
    // End points may lie outside the viewport; the canvas gets the viewport to clip against.
    canvas_.drawLine(toPixel(from), toPixel(to), colourNumber(colour), pattern, viewport_);
    touch();
}

void GraphicsScreen::drawCircle(WindowPoint centre, float radius, DosColour colour) {
    if (!isNumber(centre) || !std::isfinite(radius)) {
        return;
    }
    canvas_.drawCircle(toPixel(centre), mapping_.xLengthToPixels(radius), colourNumber(colour),
                       viewport_);
    touch();
}

void GraphicsScreen::floodFill(WindowPoint seed, DosColour colour, DosColour border) {
    if (!isNumber(seed)) {
        return;
    }
    floodFill_.fill(canvas_, toPixel(seed), colourNumber(colour), colourNumber(border), viewport_);
    touch();
}

void GraphicsScreen::setPoint(WindowPoint point, DosColour colour) {
    if (!isNumber(point)) {
        return;
    }
    PixelPoint pixel = toPixel(point);
    // Unlike the line, circle and fill calls, set() is given no clip, so the viewport is tested
    // here, and the revision moves only if the pixel is drawn.
    if (viewport_.contains(pixel)) {
        canvas_.set(pixel, colourNumber(colour));
        touch();
    }
}

void GraphicsScreen::cellWritten(int row, int column, const Cell& cell) {
    canvas_.drawGlyph(cellOrigin(row, column), FONT_8X16[cell.character], cell.colour, 0);
    touch();
}

void GraphicsScreen::scrolledUp() {
    // The whole canvas moves up by one text row, drawings included, whatever the viewport is.
    canvas_.scrollUp(CELL_HEIGHT);
    touch();
}

void GraphicsScreen::cleared() {
    canvas_.fill(PixelCanvas::WHOLE, 0);
    touch();
}

}  // namespace platform
