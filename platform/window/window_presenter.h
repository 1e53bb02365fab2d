// The SDL window and what it shows: the picture of the screens, fitted to the window's size
// and drawn afresh only when a screen, the size or the window's state asks for it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics_screen.h"
#include "platform/text_screen.h"
#include "platform/window/picture_fit.h"
#include "platform/window/screenshot.h"
#include "platform/window/window_picture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform::window {

class WindowPresenter {
  public:
    // Starts SDL's video and opens the window, shown at once. Nothing, with a message for the
    // operator, when that fails or, with `realDisplayOnly`, when SDL found no display but only
    // its offscreen or dummy driver.
    static std::unique_ptr<WindowPresenter> open(const TextScreen& text,
                                                 const GraphicsScreen& graphics,
                                                 const std::string& title, bool realDisplayOnly,
                                                 std::string& error);
    ~WindowPresenter();
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    // Draws the picture when something changed since it was last drawn.
    void present();
    // The window's content was lost (uncovered, resized, restored): the next present() draws.
    void invalidate() { stale_ = true; }
    // The picture in inverted colours for a moment, then as it is: the beep one can see.
    void flash();
    Screenshot screenshot();
    // The pixel of the 640 x 480 picture under a point of the window (in SDL's window
    // co-ordinates, which differ from the drawable's pixels on a display that scales);
    // nothing beside the picture.
    std::optional<PicturePixel> picturePixelAt(int windowX, int windowY) const;
    std::uint32_t windowId() const;

  private:
    struct Sdl;
    struct Shown {
        ScreenMode mode;
        std::uint64_t textRevision;
        std::uint64_t graphicsRevision;
        int width;
        int height;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    WindowPresenter(std::unique_ptr<Sdl> sdl, const TextScreen& text,
                    const GraphicsScreen& graphics);
    Shown current() const;
    // Draws into the renderer without showing it yet.
    void draw(bool inverted);

    std::unique_ptr<Sdl> sdl_;
    const TextScreen& text_;
    const GraphicsScreen& graphics_;
    WindowPicture picture_;
    std::vector<std::uint32_t> argb_;
    std::optional<Shown> shown_;
    bool stale_ = true;
};

}  // namespace platform::window
