#include "platform/terminal/sixel/chafa_encoder.h"

#include <chafa.h>

namespace platform::terminal {

struct ChafaEncoder::Handles {
    ChafaCanvas* canvas = nullptr;
    // Has every sequence: printing must not leave the image out for a terminal it does not know.
    ChafaTermInfo* termInfo = nullptr;
    int imageWidth = 0;
    int imageHeight = 0;

    ~Handles() {
        chafa_canvas_unref(canvas);
        chafa_term_info_unref(termInfo);
    }
};

ChafaEncoder::ChafaEncoder(const PictureLayout& layout) : handles_(std::make_unique<Handles>()) {
    // Worker threads make these encodings no faster (measured), and leave threads behind.
    chafa_set_n_threads(1);
    ChafaCanvasConfig* config = chafa_canvas_config_new();
    chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_TRUECOLOR);
    chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
    chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
    // One pixel a cell, so that the sixel image has exactly the image's size.
    chafa_canvas_config_set_pixel_mode(config, CHAFA_PIXEL_MODE_SIXELS);
    chafa_canvas_config_set_geometry(config, layout.imageWidth, layout.imageHeight);
    chafa_canvas_config_set_cell_geometry(config, 1, 1);
    handles_->canvas = chafa_canvas_new(config);
    chafa_canvas_config_unref(config);
    handles_->termInfo = chafa_term_db_get_fallback_info(chafa_term_db_get_default());
    handles_->imageWidth = layout.imageWidth;
    handles_->imageHeight = layout.imageHeight;
}

ChafaEncoder::~ChafaEncoder() = default;

void ChafaEncoder::appendImage(std::span<const std::uint8_t> rgba, std::string& out) {
    chafa_canvas_draw_all_pixels(handles_->canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(),
                                 handles_->imageWidth, handles_->imageHeight,
                                 handles_->imageWidth * 4);
    GString* printed = chafa_canvas_print(handles_->canvas, handles_->termInfo);
    out.append(printed->str, printed->len);
    g_string_free(printed, TRUE);
}

}  // namespace platform::terminal
