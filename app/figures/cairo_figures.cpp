// The figure module: publication figures drawn with cairo.
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

#include "app/figures/figure_module.h"
#include "exchange/figure_font.h"

namespace app::figures {
namespace {

constexpr double PNG_DOTS_PER_POINT = exchange::FINEST_DOTS_PER_POINT;

// Cairo hands over its output in pieces; each is appended to the string that closure points to,
// which must outlive the surface.
cairo_status_t collect(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// 300 dots an inch in dots a metre, as PNG records a resolution.
constexpr std::uint32_t PNG_DOTS_PER_METRE = 11811;

// PNG stores its integers with the highest byte first: 11811 is 0x2E23 and goes out as 00 00 2E
// 23.
void appendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

// Cairo writes no resolution: a pHYs chunk after the header (the signature and IHDR, 33 bytes)
// tells a page layout the picture is 300 dots an inch, one column wide as drawn.
void recordResolution(std::string& png) {
    // 8 bytes of signature, then IHDR with 4 of length, 4 of type, 13 of data and 4 of checksum.
    // The place also keeps pHYs before the image data, as PNG requires.
    constexpr std::size_t AFTER_HEADER = 33;
    std::string chunk;
    // The length counts the data alone: two resolutions of 4 bytes and 1 byte of unit.
    appendBigEndian(chunk, 9);
    chunk += "pHYs";
    appendBigEndian(chunk, PNG_DOTS_PER_METRE);
    appendBigEndian(chunk, PNG_DOTS_PER_METRE);
    chunk.push_back(1);  // the unit is the metre
    // The checksum covers type and data but not the length, hence the skip of 4 bytes. The pointer
    // is used up before the append below can move the string's buffer.
    const auto* typeAndData = reinterpret_cast<const Bytef*>(chunk.data() + 4);
    appendBigEndian(chunk,
                    static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), typeAndData, 4 + 9)));
    png.insert(AFTER_HEADER, chunk);
}

void drawPath(cairo_t* cr, const exchange::FigurePath& path) {
    // One point makes no line, and points[0] below needs a point to exist.
    if (path.points.size() < 2) {
        return;
    }
    cairo_new_path(cr);
    cairo_move_to(cr, path.points[0].x, path.points[0].y);
    for (std::size_t i = 1; i < path.points.size(); ++i) {
        cairo_line_to(cr, path.points[i].x, path.points[i].y);
    }
    if (path.closed) {
        cairo_close_path(cr);
    }
    const double dash[] = {2.5, 1.5};
    // A count of 0 turns dashing off, so a solid path does not inherit the dashes of the path
    // before it. The lengths are in points, and the round caps set in draw lengthen each dash by
    // half the line width at both ends.
    cairo_set_dash(cr, dash, path.dashed ? 2 : 0, 0);
    cairo_set_line_width(cr, path.widthPt);
    cairo_stroke(cr);
}

// Expects a black source colour and leaves it black, which the next marks, and the texts after
// them, rely on.
void drawMark(cairo_t* cr, const exchange::FigureMark& mark) {
    using exchange::MarkShape;
    const double r = mark.sizePt / 2;
    cairo_new_path(cr);
    // The last path drawn may have left its dashes on.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_width(cr, 0.5);
    switch (mark.shape) {
        case MarkShape::FilledCircle:
        case MarkShape::OpenCircle:
        case MarkShape::Ring:
            cairo_arc(cr, mark.at.x, mark.at.y, r, 0, 2 * std::numbers::pi);
            break;
        case MarkShape::FilledSquare:
        case MarkShape::OpenSquare:
            cairo_rectangle(cr, mark.at.x - r, mark.at.y - r, 2 * r, 2 * r);
            break;
        case MarkShape::Star:
        case MarkShape::OpenStar:
            // Ten corners 36 degrees apart, alternating between the outer radius and 0.45 of it,
            // with the first straight up because y grows downwards. A mark of 6 points has corners
            // at 3 and 1.35 points from its centre. The path is empty at the start, so the first
            // cairo_line_to only sets the starting point.
            for (int i = 0; i < 10; ++i) {
                const double angle = i * std::numbers::pi / 5;
                const double radius = i % 2 == 0 ? r : r * 0.45;
                cairo_line_to(cr, mark.at.x + radius * std::sin(angle),
                              mark.at.y - radius * std::cos(angle));
            }
            cairo_close_path(cr);
            break;
    }
    // A ring is outlined without a fill, so what lies beneath shows through it.
    if (mark.shape == MarkShape::Ring) {
        cairo_stroke(cr);
        return;
    }
    const bool open = mark.shape == MarkShape::OpenCircle || mark.shape == MarkShape::OpenSquare ||
                      mark.shape == MarkShape::OpenStar;
    // The white fill hides the paths under an open mark. Each fill preserves the path, because the
    // later fill and the outline need it again.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    if (!open) {
        cairo_fill_preserve(cr);
    }
    cairo_stroke(cr);
}

void drawText(cairo_t* cr, const exchange::FigureText& text) {
    cairo_set_font_size(cr, text.sizePt);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.text.c_str(), &extents);
    // The place given is on the baseline, at the text's left, centre or right. For an advance of
    // 40 and a place at x = 100, centred text starts at 80 and right-aligned text at 60.
    double x = text.at.x;
    if (text.anchor == exchange::TextAnchor::Centre) {
        x -= extents.x_advance / 2;
    } else if (text.anchor == exchange::TextAnchor::Right) {
        x -= extents.x_advance;
    }
    cairo_move_to(cr, x, text.at.y);
    cairo_show_text(cr, text.text.c_str());
}

// Colour, line ends and font belong to the context, so they are set anew for every page. Paths
// come first, then marks, then texts: what is drawn later covers what is already there.
void draw(cairo_t* cr, const exchange::Figure& figure) {
    // A new RGB24 image is all black, so the page has to be painted white first.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_select_font_face(cr, exchange::FIGURE_FONT, CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    // Advances as the font gives them, not rounded to the PNG's dots: the words take the widths
    // their places were found for (exchange/figure_font.h), as in a PDF.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    for (const exchange::FigurePath& path : figure.paths) {
        drawPath(cr, path);
    }
    for (const exchange::FigureMark& mark : figure.marks) {
        drawMark(cr, mark);
    }
    for (const exchange::FigureText& text : figure.texts) {
        drawText(cr, text);
    }
}

bool drawFigure(std::span<const exchange::Figure> pages, FigureFormat format, std::string& bytes,
                std::string& error) {
    // There must be one page at least: front() of an empty span is undefined.
    const exchange::Figure& figure = pages.front();
    cairo_surface_t* surface = nullptr;
    switch (format) {
        case FigureFormat::Svg:
            surface = cairo_svg_surface_create_for_stream(collect, &bytes, figure.widthPt,
                                                          figure.heightPt);
            break;
        case FigureFormat::Pdf:
            surface = cairo_pdf_surface_create_for_stream(collect, &bytes, figure.widthPt,
                                                          figure.heightPt);
            break;
        case FigureFormat::Png:
            // Sizes are rounded up so that a part of a dot at the edge is kept: at 300 dots an
            // inch, 241 points make 1004.17 dots and take 1005.
            surface = cairo_image_surface_create(
                CAIRO_FORMAT_RGB24,
                static_cast<int>(std::ceil(figure.widthPt * PNG_DOTS_PER_POINT)),
                static_cast<int>(std::ceil(figure.heightPt * PNG_DOTS_PER_POINT)));
            break;
    }
    if (format == FigureFormat::Pdf) {
        for (const exchange::Figure& page : pages) {
            // The size has to be set before anything is drawn on the page. Pages may differ in
            // size, and the surface was made with the first one's.
            cairo_pdf_surface_set_size(surface, page.widthPt, page.heightPt);
            cairo_t* cr = cairo_create(surface);
            draw(cr, page);
            // Ends the page; without it the next figure would be painted over this one.
            cairo_show_page(cr);
            cairo_destroy(cr);
        }
    } else {
        cairo_t* cr = cairo_create(surface);
        if (format == FigureFormat::Png) {
            // Lets draw work in points for every format.
            cairo_scale(cr, PNG_DOTS_PER_POINT, PNG_DOTS_PER_POINT);
        }
        draw(cr, figure);
        cairo_destroy(cr);
    }
    cairo_surface_flush(surface);
    if (format == FigureFormat::Png) {
        // Only a stream written to its end gets the resolution, as recordResolution counts on the
        // header being there.
        if (cairo_surface_write_to_png_stream(surface, collect, &bytes) == CAIRO_STATUS_SUCCESS) {
            recordResolution(bytes);
        }
    }
    // Finishing writes out what an SVG or PDF still holds back, through collect, so bytes is
    // complete only from here on. The status is read afterwards to include errors of that last
    // writing, and before the surface is destroyed.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    // The contexts were destroyed above; the surface has to go too, since cairo's static data may
    // be reset only when none of its objects is left.
    cairo_surface_destroy(surface);
    // A command draws one figure: the font caches of cairo and fontconfig are given back, so
    // that a leak checker of the process sees none (both start again if drawn once more).
    cairo_debug_reset_static_data();
    FcFini();
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("cairo: ") + cairo_status_to_string(status);
        return false;
    }
    return true;
}

constexpr FigureModule CAIRO_FIGURES{drawFigure};

}  // namespace
}  // namespace app::figures

// The one symbol the figure module exports: everything else in it is hidden.
extern "C" __attribute__((visibility("default"))) const app::figures::FigureModule*
jr4lab_figure_module() {
    // The table has static storage, so the pointer holds for as long as the module stays loaded.
    return &app::figures::CAIRO_FIGURES;
}
