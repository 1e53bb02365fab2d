/*
 * Changes the view that both plots draw from, one key at a time, and maps letters to co-ordinate
 * systems. A key works on the PlotView in place, with PlotHome deciding between zoom and net size.
 * Leaving is reported through the same two structs: the zeros written there are what the plot
 * loops test afterwards.
 */
#include "plots/plot_view.h"

namespace plots {
namespace {

constexpr std::int16_t PAN_STEP = 400;
constexpr std::int16_t RADIUS_STEP = 500;
constexpr float ZOOM_FACTOR = 1.3f;

// The sum is an int and the cast brings it back to 16 bits: 32700 + 400 = 33100 becomes -32436.
std::int16_t wrappingAdd(std::int16_t value, int step) {
    return static_cast<std::int16_t>(value + step);  // modulo 2^16, as the old integers did
}

// The net is drawn with a positive radius only: a step that would leave none is not taken.
void resizeNet(PlotView& view, int step) {
    // From 2600 five steps down reach 100 and the sixth, -400, is dropped; a sum wrapped past
    // 32767 is negative and dropped too.
    std::int16_t radius = wrappingAdd(view.netRadius, step);
    if (radius > 0) {
        view.netRadius = radius;
    }
}

}  // namespace

void handlePlotKey(PlotView& view, platform::Key key, PlotHome& home) {
    using platform::ScanCode;
    // Letters can equal scan codes, so callers pass on code 0, Enter and Esc and no other
    // characters.
    const unsigned char code = key.isExtended() ? key.scan : key.code;
    switch (code) {
        case static_cast<unsigned char>(ScanCode::Home):
            view.scale = home.homeScale;
            view.originX = home.homeOriginX;
            view.originY = home.homeOriginY;
            view.netRadius = home.homeRadius;
            break;
        case static_cast<unsigned char>(ScanCode::Up):
            view.originY = wrappingAdd(view.originY, PAN_STEP);
            break;
        case static_cast<unsigned char>(ScanCode::Down):
            view.originY = wrappingAdd(view.originY, -PAN_STEP);
            break;
        case static_cast<unsigned char>(ScanCode::Left):
            view.originX = wrappingAdd(view.originX, -PAN_STEP);
            break;
        case static_cast<unsigned char>(ScanCode::Right):
            view.originX = wrappingAdd(view.originX, PAN_STEP);
            break;
        case static_cast<unsigned char>(ScanCode::PgUp):
            if (home.homeScale != 0) {
                // The origin stays, so the picture grows about the crossing of the axes.
                view.scale = view.scale * ZOOM_FACTOR;
            } else {
                resizeNet(view, RADIUS_STEP);
            }
            break;
        case static_cast<unsigned char>(ScanCode::PgDn):
            if (home.homeScale != 0) {
                view.scale = view.scale / ZOOM_FACTOR;
            } else {
                resizeNet(view, -RADIUS_STEP);
            }
            break;
        case static_cast<unsigned char>(ScanCode::End):
        case platform::KEY_ENTER:
        case platform::KEY_ESC:
            home.homeScale = 0;
            view.netRadius = 0;
            break;
        default:
            break;
    }
}

std::optional<specimens::CoordinateSystem> coordinateSystemOfKey(platform::Key key) {
    switch (key.code) {
        case 'c':
            return specimens::CoordinateSystem::Specimen;
        case 'g':
            return specimens::CoordinateSystem::Geographic;
        case 's':
            return specimens::CoordinateSystem::Stratigraphic;
        default:
            return std::nullopt;
    }
}

}  // namespace plots
