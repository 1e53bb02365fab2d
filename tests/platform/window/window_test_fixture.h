// A window front end on SDL's dummy video driver, which needs no display, on a text screen and
// a graphics screen of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/graphics_screen.h"
#include "platform/text_screen.h"
#include "platform/window/window_front_end.h"
#include "support/desktop_module.h"
#include "support/scoped_environment.h"

namespace testing_support {

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        front = desktopModule().openWindow(text, graphics, "jr4lab test", error,
                                           platform::window::DisplayNeed::AnyVideoDriver);
        ASSERT_NE(front, nullptr) << error;
    }

    ScopedEnvironment driver{"SDL_VIDEODRIVER", "dummy"};
    platform::TextScreen text;
    platform::GraphicsScreen graphics{text};
    std::unique_ptr<platform::window::WindowFrontEnd> front;
};

}  // namespace testing_support
