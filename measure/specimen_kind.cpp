/*
 * Prints the question once, then repeats only the number entry until the answer is in range, and
 * maps it to a volume.
 */
#include "measure/specimen_kind.h"

#include "platform/cp866_literal.h"
#include "shell/prompts.h"

namespace measure {

using platform::DosColour;

float askSpecimenKind(platform::Platform& platform) {
    platform::TextScreen& screen = platform.screen;
    screen.newLine();
    screen.setColour(DosColour::Brown);
    screen.advanceToColumn(5);
    screen.print("Какие образцы Вы будете измерять ?"_cp866);
    shell::printTwoColour(screen, " 1 - ", "кубики,"_cp866, DosColour::LightMagenta,
                          DosColour::Brown);
    shell::printTwoColour(screen, " 2 - ", "керны "_cp866, DosColour::LightMagenta,
                          DosColour::Brown);
    float kind = 1;
    do {
        shell::enterNumber(platform, "", kind);
    } while (!(kind >= 1 && kind <= 2));
    return kind == 1 ? CUBE_VOLUME_M3 : CORE_VOLUME_M3;
}

}  // namespace measure
