/*
 * Puts the picture of the text and graphics screens into an SDL window and reads it back for
 * screenshots. Opening starts SDL's video, then creates window, renderer and texture in that
 * order, since each needs the one before, and presents once before the object is handed out.
 * Drawing goes through one path: the picture's palette indices become ARGB pixels, these fill a
 * texture, and the texture is copied, fitted, to the renderer; presenting is a separate step. A
 * record of the last shown revisions, mode and size, together with a stale flag, lets repeated
 * presents return without drawing.
 */
#include "platform/window/window_presenter.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/vga_palette.h"
#include "platform/window/picture_fit.h"

namespace platform::window {
namespace {

constexpr int FLASH_MS = 100;
// Room for the window's frame and title bar beside the drawable area.
constexpr int DECORATION_ROOM = 48;
constexpr int MINIMUM_WIDTH = PICTURE_WIDTH / 2;
constexpr int MINIMUM_HEIGHT = PICTURE_HEIGHT / 2;

// Ends the video subsystem that open() has already started, so it must be created only after
// SDL_InitSubSystem has succeeded. Copying is deleted because a second copy would quit the
// subsystem twice.
struct VideoSubsystem {
    VideoSubsystem() = default;
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    // The last of SDL to go takes SDL's own helpers (D-Bus among them) along.
    ~VideoSubsystem() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
            SDL_Quit();
        }
    }
};

// unique_ptr does not call its deleter for a null pointer, so an Sdl that is only partly filled
// when open() gives up can be destroyed as it is.
struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

// SDL's offscreen and dummy drivers start successfully without showing anything, so a successful
// start alone does not prove that there is a display.
bool isRealDisplay(std::string_view driver) {
    return driver != "offscreen" && driver != "dummy";
}

// The largest whole multiple of the picture that the desktop has room for.
int initialScale() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return 1;
    }
    // Integer division rounds down to whole multiples. A usable area of 1920 x 1050 gives 1920 /
    // 640 = 3 across and (1050 - 48) / 480 = 2 down, hence 2; a desktop smaller than the picture
    // still gets 1.
    return std::max(
        1, std::min(usable.w / PICTURE_WIDTH, (usable.h - DECORATION_ROOM) / PICTURE_HEIGHT));
}

// Packs a colour as SDL_PIXELFORMAT_ARGB8888 expects it, with full alpha: red 170, green 85, blue
// 0 becomes 0xFFAA5500.
std::uint32_t argbOf(Rgb colour) {
    return 0xFF000000u | std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 |
           colour.blue;
}

}  // namespace

// Members are destroyed in reverse order: texture, renderer, window and last the video subsystem.
// Moving video down would shut SDL's video while the others still need it.
struct WindowPresenter::Sdl {
    VideoSubsystem video;
    std::unique_ptr<SDL_Window, WindowDeleter> window;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture;
};

std::unique_ptr<WindowPresenter> WindowPresenter::open(const TextScreen& text,
                                                       const GraphicsScreen& graphics,
                                                       const std::string& title,
                                                       bool realDisplayOnly, std::string& error) {
    // A program left open all day at the instrument should not keep the screen saver away,
    // nor turn the desktop's compositing off.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const std::string noDisplay =
        "there is no display to open the window on (DISPLAY or WAYLAND_DISPLAY is not set); "
        "start jr4lab on a desktop, or choose --frontend terminal or --frontend headless";
    // Without a desktop SDL would only print its own complaints before ours.
    if (realDisplayOnly && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
        error = noDisplay;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // From here on sdl owns the started subsystem, so each early return below also closes whatever
    // was opened so far.
    auto sdl = std::make_unique<Sdl>();
    const char* driver = SDL_GetCurrentVideoDriver();
    // Even with one of the variables set, SDL may have settled on a driver without a display, so
    // the driver it chose is checked too.
    if (realDisplayOnly && (driver == nullptr || !isRealDisplay(driver))) {
        error = noDisplay;
        return nullptr;
    }
    int scale = initialScale();
    sdl->window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, PICTURE_WIDTH * scale,
        PICTURE_HEIGHT * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!sdl->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(sdl->window.get(), MINIMUM_WIDTH, MINIMUM_HEIGHT);
    // Index -1 with no flags lets SDL pick a renderer; the software one is asked for by name only
    // when that fails.
    sdl->renderer.reset(SDL_CreateRenderer(sdl->window.get(), -1, 0));
    if (!sdl->renderer) {
        sdl->renderer.reset(SDL_CreateRenderer(sdl->window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (sdl->renderer) {
        sdl->texture.reset(SDL_CreateTexture(sdl->renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, PICTURE_WIDTH,
                                             PICTURE_HEIGHT));
    }
    // Without a renderer the texture was never created, so this one check covers both failures.
    if (!sdl->texture) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    // Nearest-pixel scaling keeps the picture's pixels sharp instead of blurring them when the
    // window enlarges it.
    SDL_SetTextureScaleMode(sdl->texture.get(), SDL_ScaleModeNearest);
    SDL_StartTextInput();
    auto presenter =
        std::unique_ptr<WindowPresenter>(new WindowPresenter(std::move(sdl), text, graphics));
    presenter->present();
    return presenter;
}

// The screens are kept as references, so they must outlive the presenter. The pixel buffer gets
// its full size here once and is reused by each draw.
WindowPresenter::WindowPresenter(std::unique_ptr<Sdl> sdl, const TextScreen& text,
                                 const GraphicsScreen& graphics)
    : sdl_(std::move(sdl)),
      text_(text),
      graphics_(graphics),
      argb_(static_cast<std::size_t>(PICTURE_WIDTH * PICTURE_HEIGHT)) {}

WindowPresenter::~WindowPresenter() {
    // Runs before sdl_ is destroyed, while the video subsystem is still up; it pairs with the
    // start of text input in open().
    SDL_StopTextInput();
}

void WindowPresenter::present() {
    Shown now = current();
    // An empty shown_ equals nothing, and stale_ starts true, so the first call draws.
    if (!stale_ && shown_ == now) {
        return;
    }
    draw(false);
    SDL_RenderPresent(sdl_->renderer.get());
    shown_ = now;
    stale_ = false;
}

void WindowPresenter::flash() {
    draw(true);
    SDL_RenderPresent(sdl_->renderer.get());
    SDL_Delay(FLASH_MS);
    // The record of what was shown knows nothing of inversion, so without this present() could
    // find nothing changed and leave the inverted picture standing.
    invalidate();
    present();
}

Screenshot WindowPresenter::screenshot() {
    // What was presented may be gone from the renderer's buffer: draw it once more to read it.
    draw(false);
    Screenshot shot;
    SDL_GetRendererOutputSize(sdl_->renderer.get(), &shot.width, &shot.height);
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(shot.width * shot.height));
    // The pitch is in bytes, four per pixel. Reading comes before SDL_RenderPresent, after which
    // the buffer's content is no longer defined. A failed read gives an empty screenshot.
    if (SDL_RenderReadPixels(sdl_->renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                             shot.width * 4) != 0) {
        return {};
    }
    SDL_RenderPresent(sdl_->renderer.get());
    shot.pixels.reserve(argb.size());
    for (std::uint32_t pixel : argb) {
        shot.pixels.push_back({static_cast<std::uint8_t>(pixel >> 16),
                               static_cast<std::uint8_t>(pixel >> 8),
                               static_cast<std::uint8_t>(pixel)});
    }
    return shot;
}

std::uint32_t WindowPresenter::windowId() const {
    return SDL_GetWindowID(sdl_->window.get());
}

std::optional<PicturePixel> WindowPresenter::picturePixelAt(int windowX, int windowY) const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(sdl_->window.get(), &windowWidth, &windowHeight);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdl_->renderer.get(), &width, &height);
    if (windowWidth <= 0 || windowHeight <= 0) {
        return std::nullopt;
    }
    // Multiplying before dividing keeps the precision of whole numbers: in a window 640 wide with
    // a drawable 1280 wide, x = 101 becomes 101 * 1280 / 640 = 202. The check above keeps the
    // divisors from being 0.
    return platform::window::picturePixelAt(
        fitPicture(width, height), windowX * width / windowWidth, windowY * height / windowHeight);
}

WindowPresenter::Shown WindowPresenter::current() const {
    Shown now{graphics_.mode(), text_.revision(), graphics_.revision(), 0, 0};
    // With the drawable's size in the comparison, a resize causes a redraw even if nobody calls
    // invalidate().
    SDL_GetRendererOutputSize(sdl_->renderer.get(), &now.width, &now.height);
    return now;
}

void WindowPresenter::draw(bool inverted) {
    // The mask flips red, green and blue and leaves alpha alone, so black 0xFF000000 turns into
    // white 0xFFFFFFFF.
    const std::uint32_t invert = inverted ? 0x00FFFFFFu : 0u;
    std::span<const std::uint8_t> indices = picture_.compose(text_, graphics_);
    // The output is not bounds-checked: compose() must not yield more indices than argb_ has
    // elements. Masking with 0x0F keeps the palette index within 0 to 15.
    std::transform(indices.begin(), indices.end(), argb_.begin(), [invert](std::uint8_t index) {
        return argbOf(VGA_PALETTE[index & 0x0F]) ^ invert;
    });
    SDL_Renderer* renderer = sdl_->renderer.get();
    SDL_UpdateTexture(sdl_->texture.get(), nullptr, argb_.data(),
                      PICTURE_WIDTH * static_cast<int>(sizeof(std::uint32_t)));
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    PictureRect fitted = fitPicture(width, height);
    SDL_Rect target{fitted.x, fitted.y, fitted.width, fitted.height};
    // Clearing to black first paints the margins that the fitted picture leaves free.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, sdl_->texture.get(), nullptr, &target);
}

}  // namespace platform::window
