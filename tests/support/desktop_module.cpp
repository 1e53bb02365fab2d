/*
 * Loads the desktop module from the one place the build gives in JR4LAB_DESKTOP_MODULE, and turns
 * a null result into an exception.
 */
#include "support/desktop_module.h"

#include <stdexcept>
#include <string>

#include "platform/desktop/desktop_module_loader.h"

namespace testing_support {

const platform::desktop::DesktopModule& desktopModule() {
    std::string error;
    const auto* module = platform::desktop::loadDesktopModule({JR4LAB_DESKTOP_MODULE}, error);
    if (module == nullptr) {
        throw std::runtime_error(error);
    }
    return *module;
}

}  // namespace testing_support
