// The one symbol the sixel module exports: everything else in it is hidden.
#include "platform/terminal/sixel/chafa_encoder.h"
#include "platform/terminal/sixel/chafa_terminals.h"
#include "platform/terminal/sixel_module.h"

namespace {

std::unique_ptr<platform::terminal::SixelEncoder> openChafaEncoder(
    const platform::terminal::PictureLayout& layout) {
    return std::make_unique<platform::terminal::ChafaEncoder>(layout);
}

constexpr platform::terminal::SixelModule CHAFA_SIXELS{platform::terminal::chafaPictureMode,
                                                       openChafaEncoder};

}  // namespace

extern "C" __attribute__((visibility("default"))) const platform::terminal::SixelModule*
jr4lab_sixel_module() {
    return &CHAFA_SIXELS;
}
