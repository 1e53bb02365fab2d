#include "platform/terminal/picture_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics_screen.h"

namespace platform::terminal {

namespace {

constexpr int WIDTH = GraphicsScreen::WIDTH;
constexpr int HEIGHT = GraphicsScreen::HEIGHT;
constexpr int CELL_WIDTH = GraphicsScreen::CELL_WIDTH;
constexpr int CELL_HEIGHT = GraphicsScreen::CELL_HEIGHT;
constexpr int SIXEL_BAND = 6;  // sixel images come in bands of six rows

int ceilDiv(int value, int divisor) {
    return (value + divisor - 1) / divisor;
}

TerminalSize withDefaults(TerminalSize size) {
    if (size.columns == 0 || size.rows == 0) {
        size = {TextScreen::COLUMNS, TextScreen::ROWS, 0, 0};
    }
    return size;
}

PictureLayout symbolLayout(TerminalSize size) {
    // 4:3 on cells of 8 x 16 pixels is 8 columns to 3 rows.
    int rows = std::min(size.rows, size.columns * 3 / 8);
    int columns = std::min(size.columns, (rows * 8 + 1) / 3);
    columns = std::clamp(columns, TextScreen::COLUMNS, size.columns);
    rows = std::clamp(rows, TextScreen::ROWS, size.rows);
    PictureLayout layout;
    layout.row = 1 + (size.rows - rows) / 2;
    layout.column = 1 + (size.columns - columns) / 2;
    layout.rows = rows;
    layout.columns = columns;
    layout.pictureWidth = 2 * columns;
    layout.pictureHeight = 2 * rows;
    layout.imageWidth = layout.pictureWidth;
    layout.imageHeight = layout.pictureHeight;
    return layout;
}

struct CellSize {
    int width;
    int height;
};

// A cell in the points the picture is fitted into: the terminal's pixels where it tells them,
// else 8 x 16; two by two quadrants in symbols.
CellSize cellPoints(PictureMode mode, TerminalSize size) {
    if (mode == PictureMode::Symbols) {
        return {2, 2};
    }
    bool toldPixels = size.pixelWidth >= size.columns && size.pixelHeight >= size.rows &&
                      size.pixelWidth > 0 && size.pixelHeight > 0;
    return {toldPixels ? size.pixelWidth / size.columns : CELL_WIDTH,
            toldPixels ? size.pixelHeight / size.rows : CELL_HEIGHT};
}

PictureLayout imageLayout(PictureMode mode, TerminalSize size) {
    const auto [cellWidth, cellHeight] = cellPoints(mode, size);
    int usableRows = size.rows - 1;
    int areaWidth = size.columns * cellWidth;
    int areaHeight = usableRows * cellHeight;

    // At its own size where it fits: every pixel as drawn; a larger image would cost more to
    // encode than a redraw may take.
    int width = WIDTH;
    int height = HEIGHT;
    if (areaWidth * HEIGHT < areaHeight * WIDTH && areaWidth < WIDTH) {
        width = areaWidth;
        height = areaWidth * HEIGHT / WIDTH;
    } else if (areaHeight < HEIGHT) {
        height = areaHeight;
        width = areaHeight * WIDTH / HEIGHT;
    }
    if (mode == PictureMode::Sixel) {
        height -= height % SIXEL_BAND;  // a whole multiple keeps its last band
    }

    PictureLayout layout;
    layout.rows = ceilDiv(height, cellHeight);
    layout.columns = ceilDiv(width, cellWidth);
    layout.row = 1 + (usableRows - layout.rows) / 2;
    layout.column = 1 + (size.columns - layout.columns) / 2;
    layout.pictureWidth = width;
    layout.pictureHeight = height;
    // Kitty shows the image over whole cells; a sixel image is as large as its pixels.
    layout.imageWidth = mode == PictureMode::Kitty ? layout.columns * cellWidth : width;
    layout.imageHeight = mode == PictureMode::Kitty ? layout.rows * cellHeight : height;
    return layout;
}

}  // namespace

PictureLayout pictureLayout(PictureMode mode, TerminalSize size) {
    size = withDefaults(size);
    return mode == PictureMode::Symbols ? symbolLayout(size) : imageLayout(mode, size);
}

std::optional<CellInPicture> cellInPicture(PictureMode mode, TerminalSize size, int row,
                                           int column) {
    size = withDefaults(size);
    const PictureLayout layout = pictureLayout(mode, size);
    const CellSize cell = cellPoints(mode, size);
    const int left = (column - layout.column) * cell.width;
    const int top = (row - layout.row) * cell.height;
    if (left < 0 || top < 0 || left >= layout.pictureWidth || top >= layout.pictureHeight) {
        return std::nullopt;
    }
    const double xScale = static_cast<double>(WIDTH) / layout.pictureWidth;
    const double yScale = static_cast<double>(HEIGHT) / layout.pictureHeight;
    const auto middle = [](int start, int length, int limit, double scale, int pixels) {
        const double point = std::min(start + length / 2.0, static_cast<double>(limit));
        return std::min(static_cast<int>(point * scale), pixels - 1);
    };
    CellInPicture shown;
    shown.x = middle(left, cell.width, layout.pictureWidth, xScale, WIDTH);
    shown.y = middle(top, cell.height, layout.pictureHeight, yScale, HEIGHT);
    shown.halfWidth = static_cast<int>(std::ceil(cell.width * xScale / 2));
    shown.halfHeight = static_cast<int>(std::ceil(cell.height * yScale / 2));
    return shown;
}

}  // namespace platform::terminal
