/*
 * Hands runMainMenu to run() and passes on its result.
 */
#include "menu/main_menu.h"
#include "support/headless_session.h"

namespace testing_support {

bool HeadlessSession::runProgram() {
    return run(menu::runMainMenu);
}

}  // namespace testing_support
