/*
 * Runs the program as a loop of menu passes over one ProgramState. Each pass prints the menu,
 * takes a key and hands over to the operation behind it, which works on the same state.
 * state.menuKey carries the key both ways: it holds the default offered before the choice and the
 * typed key after it, and most operations then set the default for the next pass. The operations
 * on an existing specimen go through chooseListedSpecimen first and do their work only when one
 * was chosen.
 */
#include "menu/main_menu.h"

#include "editor/edit_specimen.h"
#include "measure/measure_specimen.h"
#include "measure/specimen_kind.h"
#include "menu/quit_confirmation.h"
#include "platform/cp866_literal.h"
#include "plots/stereogram.h"
#include "plots/zijderveld_diagram.h"
#include "shell/information_screens.h"
#include "shell/prompts.h"
#include "shell/title_screen.h"
#include "specimens/new_specimen.h"
#include "specimens/specimen_chooser.h"
#include "specimens/specimen_list.h"
#include "specimens/work_directory.h"

namespace menu {

using platform::DosColour;

namespace {

// Each key here has its case in the switch of runMenuPass; a key without one would only bring the
// menu up again.
constexpr std::string_view MENU_KEYS = "FZSEDC?QM";

void printMenu(platform::TextScreen& screen) {
    screen.newLine();
    screen.advanceToColumn(5);
    shell::printTwoColour(screen, "M", "-измерение, "_cp866, DosColour::LightGreen,
                          DosColour::LightBlue);
    shell::printTwoColour(screen, "Z", "-диагр., "_cp866, DosColour::LightGreen,
                          DosColour::LightBlue);
    shell::printTwoColour(screen, "S", "-стереогр., "_cp866, DosColour::LightGreen,
                          DosColour::LightBlue);
    shell::printTwoColour(screen, "E", "-редактор, "_cp866, DosColour::LightGreen,
                          DosColour::LightBlue);
    shell::printTwoColour(screen, "D", "-директорий, "_cp866, DosColour::LightGreen,
                          DosColour::LightBlue);
    screen.advanceToColumn(5);
    shell::printTwoColour(screen, "C", "-конфигурация, "_cp866, DosColour::LightGreen,
                          DosColour::LightBlue);
    shell::printTwoColour(screen, "?", "-информация, "_cp866, DosColour::LightGreen,
                          DosColour::LightBlue);
    shell::printTwoColour(screen, " F", "-создание файлов,"_cp866, DosColour::LightGreen,
                          DosColour::LightBlue);
    shell::printTwoColour(screen, " Q", "-выход"_cp866, DosColour::LightGreen,
                          DosColour::LightBlue);
    screen.setColour(DosColour::Brown);
    screen.newLine();
    screen.newLine();
    screen.advanceToColumn(5);
    screen.print("Введите нужную операцию - первую выделенную букву "_cp866);
}

// The directory check and the list, then the chooser; the chosen position, 0 for none.
std::int16_t chooseListedSpecimen(platform::Platform& platform, shell::ProgramState& state) {
    // The directory comes first, since the list is refreshed from it and the chooser then works on
    // that list.
    specimens::ensureWorkDirectory(platform, state);
    specimens::refreshSpecimenList(platform, state);
    return specimens::chooseSpecimen(platform, state, shell::LIST_EXTENSION);
}

void measure(platform::Platform& platform, shell::ProgramState& state) {
    // Zero means not asked yet. The answer stays in the state, so later measurements go on with
    // the same volume.
    if (state.standardVolume == 0) {
        state.standardVolume = ::measure::askSpecimenKind(platform);
    }
    if (chooseListedSpecimen(platform, state) != 0) {
        ::measure::measureSpecimen(platform, state);
    }
    // Set even when no specimen was chosen. With three or more lines the diagram is offered next,
    // with two or fewer another measurement.
    state.menuKey = state.specimen.lineCount() > 2 ? "Z" : "M";
}

// Z and S: the plot of the chosen specimen, then the other one for as long as the operator
// switches between them with X.
void plot(platform::Platform& platform, shell::ProgramState& state) {
    // Kept now because menuKey is read again after each plot as the key that ended it.
    const bool diagramFirst = state.menuKey == "Z";  // the key typed at the menu
    if (chooseListedSpecimen(platform, state) == 0) {
        state.menuKey = "M";
        return;
    }
    // An empty specimen name ends the loop before a plot is drawn.
    for (bool diagram = diagramFirst; !state.specimen.header.name.empty(); diagram = !diagram) {
        if (diagram) {
            plots::showZijderveldDiagram(platform, state);
        } else {
            plots::showStereogram(platform, state);
        }
        // Only the key of the other plot goes on. After the diagram, S flips to the stereogram;
        // after the stereogram, Z flips back; anything else leaves for the menu.
        if (state.menuKey != (diagram ? "S" : "Z")) {
            break;
        }
    }
    state.menuKey = "M";
}

void edit(platform::Platform& platform, shell::ProgramState& state) {
    if (chooseListedSpecimen(platform, state) != 0) {
        editor::editSpecimen(platform, state, state.currentStepLabel);
    }
    state.menuKey = "M";
}

void changeDirectory(platform::Platform& platform, shell::ProgramState& state) {
    // The drive must be set before the directory change, which works on this state.
    if (state.workDrive.empty()) {
        state.workDrive = "C";
        shell::showDiskNotDefined(platform);
    }
    specimens::changeWorkDirectory(platform, state);
    specimens::refreshSpecimenList(platform, state);
    // The old position counted in the list of the previous directory, so it is dropped once the
    // new list is in.
    state.listPosition = 0;
    state.menuKey = "M";
    specimens::offerToCreateWorkDirectory(platform, state);
}

// Leaves menuKey alone here, unlike the other operations.
void createFiles(platform::Platform& platform, shell::ProgramState& state) {
    specimens::ensureWorkDirectory(platform, state);
    specimens::refreshSpecimenList(platform, state);
    specimens::createSpecimenFiles(platform, state);
}

}  // namespace

bool runMenuPass(platform::Platform& platform, shell::ProgramState& state) {
    printMenu(platform.screen);
    // menuKey goes in as the default and comes out as the chosen key; front() below needs it
    // non-empty.
    shell::chooseKey(platform, MENU_KEYS, state.menuKey);
    switch (state.menuKey.front()) {
        case '?':
            shell::showInformation(platform);
            state.menuKey = "M";
            break;
        case 'C':
            shell::editConfiguration(platform, state.positionCount, state.musicOn);
            state.menuKey = "M";
            break;
        case 'M':
            measure(platform, state);
            break;
        case 'Z':
        case 'S':
            plot(platform, state);
            break;
        case 'E':
            edit(platform, state);
            break;
        case 'D':
            changeDirectory(platform, state);
            break;
        case 'F':
            createFiles(platform, state);
            break;
        case 'Q':
            // Turned round: a confirmed quit gives false, which ends the loop in runMainMenuFrom.
            return !confirmQuit(platform, state);
    }
    return true;
}

void runMainMenu(platform::Platform& platform) {
    runMainMenuFrom(platform, shell::ProgramState{});
}

// The state is the function's own copy and lives through all passes, so what one operation sets,
// the next one finds.
void runMainMenuFrom(platform::Platform& platform, shell::ProgramState state) {
    shell::showTitleScreen(platform);
    while (runMenuPass(platform, state)) {
    }
}

}  // namespace menu
