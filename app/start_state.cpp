/*
 * Copies the launch options into a fresh program state; an option held as an optional replaces the
 * state's own start value only when it was given.
 */
#include "app/start_state.h"

#include "measure/specimen_kind.h"
#include "platform/cp866.h"
#include "specimens/work_directory.h"

namespace app {

shell::ProgramState startStateFor(const LaunchOptions& options) {
    shell::ProgramState state;
    state.keepJournal = options.journal != "off";
    state.adviseSteps = options.advisor != "off";
    state.advice = options.advice;
    // Keeps what stands before the first colon: "a:b" gives "a", and text without a colon stays
    // whole, since find then returns npos.
    state.instrumentKind = options.instrument.substr(0, options.instrument.find(':'));
    state.programVersion = JR4LAB_VERSION;
    if (options.workDir) {
        // Checked when it was read: a drive letter, a colon and code page 866 characters.
        std::string folder = platform::utf8ToCp866(*options.workDir).value_or("C:");
        // "d:\data" gives the drive "D:" and hands "\data" to workPathFrom; both steps rely on the
        // letter and colon being there.
        char letter = folder[0];
        state.workDrive =
            std::string(1, letter >= 'a' ? static_cast<char>(letter - 'a' + 'A') : letter) + ":";
        state.workPath = specimens::workPathFrom(std::string_view(folder).substr(2), "\\");
    }
    if (options.specimenKind) {
        state.standardVolume =
            *options.specimenKind == "cores" ? measure::CORE_VOLUME_M3 : measure::CUBE_VOLUME_M3;
    }
    if (options.positions) {
        state.positionCount = static_cast<std::int16_t>(*options.positions);
    }
    if (options.music) {
        state.musicOn = *options.music == "on" ? -1 : 0;
    }
    return state;
}

}  // namespace app
