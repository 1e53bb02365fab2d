/*
 * Loads the sixel module on the first call and gives every later call the same outcome.
 */
#include "platform/run_time_module.h"
#include "platform/terminal/sixel_module.h"

namespace platform::terminal {

const SixelModule* sixelModule(std::string& error) {
    struct Loaded {
        const SixelModule* module = nullptr;
        std::string error;
    };
    // A failed load is kept too, with its message, and not tried again.
    static const Loaded loaded = [] {
        constexpr ModuleName SIXEL{SIXEL_MODULE_FILE, SIXEL_MODULE_ENTRY, "sixel module"};
        Loaded once;
        once.module = static_cast<const SixelModule*>(loadModule(SIXEL, once.error));
        return once;
    }();
    error = loaded.error;
    return loaded.module;
}

}  // namespace platform::terminal
