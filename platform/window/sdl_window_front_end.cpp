/*
 * Joins the presenter, the keyboard and the visual bell into one front end. openSdlWindow opens
 * the presenter first and builds the rest only when that succeeded. Both stopRequested and present
 * take the waiting events before they draw, so a program that keeps calling either one goes on
 * handling its window.
 */
#include "platform/window/sdl_window_front_end.h"

#include "platform/window/visual_bell.h"
#include "platform/window/window_keyboard.h"
#include "platform/window/window_presenter.h"

namespace platform::window {
namespace {

class SdlWindowFrontEnd : public WindowFrontEnd {
  public:
    // The presenter must not be null, as the keyboard and the bell are built from it at once.
    explicit SdlWindowFrontEnd(std::unique_ptr<WindowPresenter> presenter)
        : presenter_(std::move(presenter)), keyboard_(*presenter_), bell_(*presenter_) {}

    Keyboard& keyboard() override { return keyboard_; }
    SoundSink& visualBell() override { return bell_; }

    bool stopRequested() override {
        bool closed = keyboard_.takeEvents();
        presenter_->present();
        // Asking for a waiting key takes it, so the key that stops the program is not read again
        // later. When the window was closed, the keys are left alone.
        return closed || keyboard_.takeWaitingKey().has_value();
    }

    void present() override {
        keyboard_.takeEvents();
        presenter_->present();
    }

    Screenshot screenshot() override { return presenter_->screenshot(); }
    std::uint32_t windowId() const override { return presenter_->windowId(); }

  private:
    // Must stay declared before the other two: members are built in this order and destroyed in
    // reverse, so the presenter outlives both.
    std::unique_ptr<WindowPresenter> presenter_;
    WindowKeyboard keyboard_;
    VisualBell bell_;
};

}  // namespace

std::unique_ptr<WindowFrontEnd> openSdlWindow(const TextScreen& text,
                                              const GraphicsScreen& graphics,
                                              const std::string& title, std::string& error,
                                              DisplayNeed need) {
    auto presenter =
        WindowPresenter::open(text, graphics, title, need == DisplayNeed::RealDisplay, error);
    if (!presenter) {
        return nullptr;
    }
    return std::make_unique<SdlWindowFrontEnd>(std::move(presenter));
}

}  // namespace platform::window
