/*
 * Leads the operator through creating specimen files: the folder is checked, the kinds of file are
 * chosen, and then each specimen goes through number, orientation, writing and duplicates. The
 * header in the program state is what ties the steps together: the questions fill it, the files
 * are written from that state, and a duplicate is the same header under another number. On the
 * ways out a key is left in state.menuKey for the caller.
 */
#include "specimens/new_specimen.h"

#include "platform/cp866_literal.h"
#include "shell/prompts.h"
#include "shell/yes_no_question.h"
#include "specimens/file_outcome.h"
#include "specimens/kly_file.h"
#include "specimens/pmd_file.h"
#include "specimens/specimen_list.h"
#include "specimens/specimen_number.h"

namespace specimens {

using platform::DosColour;

namespace {

// Asks until a number is typed; an empty one is asked again.
void enterSpecimenNumber(platform::Platform& platform, std::string_view question,
                         std::string& name) {
    do {
        shell::enterText(platform, question, name, 4);
    } while (name.empty());
}

// The answer "Q" was typed into the header's name itself, so it is cleared lest it stay there as a
// specimen number.
void leave(shell::ProgramState& state) {
    state.specimen.header.name.clear();
    state.menuKey = "F";
}

// The files of the specimen `name` as the operator asked for them. A failure is shown and
// stays on the screen; the list is built again so that a file that was written counts.
bool writeSpecimenFiles(platform::Platform& platform, shell::ProgramState& state,
                        const std::string& name) {
    // Starts as a success, so with both kinds of file switched off nothing is written and the
    // result is still true. The KLY file is tried only when the PMD file did not fail.
    FileOutcome outcome;
    if (state.createPmd != 0) {
        outcome = writePmdHeader(platform, state, name);
    }
    if (outcome.ok && state.createKly != 0) {
        outcome = writeKlyFile(platform, state, name);
    }
    if (!outcome.ok) {
        showFileFailure(platform, outcome);
        buildSpecimenList(platform, state, shell::LIST_EXTENSION);
    }
    return outcome.ok;
}

// "question[Y/N] ? ": the questions after a specimen is entered.
constexpr shell::YesNoLayout CREATION_QUESTION = {
    .keys = "Y/N", .keysColour = DosColour::Yellow, .closing = "] ? "};

// Left means that leave() has already set the state and the caller has only to return; NewSpecimen
// sends it on to the next number.
enum class DuplicatesEnd { NewSpecimen, Left };

// The list, and duplicates of the specimen just written until the operator wants none.
DuplicatesEnd makeDuplicates(platform::Platform& platform, shell::ProgramState& state) {
    // A reference into the header: a duplicate's number replaces the previous one, while the
    // orientation, volume and remark stay for the new files.
    std::string& name = state.specimen.header.name;
    for (;;) {
        platform.screen.clear();
        buildSpecimenList(platform, state, shell::LIST_EXTENSION);
        showSpecimenList(platform, state, shell::LIST_EXTENSION);
        if (!shell::askYesNo(platform, "     Создать дубль ["_cp866, CREATION_QUESTION,
                             shell::YesNoDefault::No)) {
            return DuplicatesEnd::NewSpecimen;
        }
        // Repeats the number question until a duplicate is written. The break then returns to the
        // outer loop, which rebuilds the list with the new file and asks about another.
        for (;;) {
            enterSpecimenNumber(platform, " Введите номер дубля [Q - выход] "_cp866, name);
            // Tested before the number is checked, so "Q" cannot be used as a specimen number.
            if (name == "Q") {
                leave(state);
                return DuplicatesEnd::Left;
            }
            NumberCheck check = checkSpecimenNumber(state, name);
            if (showNumberRefusal(platform.screen, check)) {
                // A number that is too long ends the duplicates and goes back to the question for
                // a new specimen; after the other refusals the duplicate's number is asked again.
                if (check == NumberCheck::TooLong) {
                    return DuplicatesEnd::NewSpecimen;
                }
                continue;
            }
            if (writeSpecimenFiles(platform, state, name)) {
                break;
            }
        }
    }
}

}  // namespace

// Asks for the remark, angles, correction and volume until the operator confirms them. The header
// is updated on each round, before the confirmation, and the working values live outside the loop,
// so after a "no" the questions propose what was just typed.
void enterOrientation(platform::Platform& platform, shell::ProgramState& state) {
    specimens::SpecimenHeader& header = state.specimen.header;
    // The stored azimuths hold the correction, which has a question of its own: they are
    // proposed as typed, so that Enter through the questions stores the same header again.
    const double storedCorrection = state.declinationCorrection;
    // With 100 stored and a correction of 7 the proposal is 93, and accepting both stores 93 + 7 =
    // 100 again.
    auto specimenAzimuth = static_cast<float>(header.a - storedCorrection);
    float specimenAngle = shownSpecimenAngle(header.b);
    float beddingAzimuth = shownBeddingAzimuth(header.s, storedCorrection);
    std::int16_t changed = 0;  // the creation screen stores the values whether changed or not
    for (;;) {
        platform::TextScreen& screen = platform.screen;
        shell::printTwoColour(screen, "    Введите какое-нибуть описание своих образцов ("_cp866,
                              " место отбора, год "_cp866, DosColour::LightCyan,
                              DosColour::LightMagenta);
        screen.setColour(DosColour::LightCyan);
        screen.print(")");
        screen.newLine();
        shell::enterText(platform, "", header.remark, 4);

        shell::enterBoundedNumber(platform, specimenAzimuth, "Азимут обр.          [°] "_cp866, 0,
                                  360, changed);
        shell::enterBoundedNumber(platform, specimenAngle, "Угол обр.            [°] "_cp866, -180,
                                  180, changed);
        shell::enterBoundedNumber(platform, beddingAzimuth, "Азимут толщи         [°] "_cp866, 0,
                                  360, changed);
        // Edited directly in the header, unlike the other angles, because it is stored just as it
        // is typed.
        shell::enterBoundedNumber(platform, header.d, "Угол толщи           [°] "_cp866, -180, 180,
                                  changed);
        shell::enterBoundedNumber(platform, state.declinationCorrection,
                                  "Магнитная поправка   [°] "_cp866, -180, 180, changed);
        // Taken from the header on each round, as header.v keeps the volume in another form than
        // the cubic centimetres typed; volumeOfTypedCm3 converts it back below.
        auto volume = static_cast<float>(volumeCm3(header.v));
        shell::enterBoundedNumber(platform, volume, "Объем          [см.куб.] "_cp866, 1, 100,
                                  changed);

        // Read after its question, so the azimuths are stored with the correction just typed and
        // not with storedCorrection: 93 typed and a correction changed from 7 to 10 store 103.
        const float correction = state.declinationCorrection;
        header.v = volumeOfTypedCm3(volume);
        header.a = specimenAzimuth + correction;
        header.b = storedSpecimenAngle(specimenAngle);
        header.s = strikeAsCreated(beddingAzimuth, correction);

        screen.newLine();
        if (shell::askYesNo(platform, "    Все правильно ["_cp866, CREATION_QUESTION,
                            shell::YesNoDefault::Yes)) {
            return;
        }
    }
}

void createSpecimenFiles(platform::Platform& platform, shell::ProgramState& state) {
    platform::TextScreen& screen = platform.screen;
    // Said before the questions, so that nothing is typed for files that cannot be written.
    const std::string folder = state.workDrive + state.workPath;
    // Only a missing folder or drive ends the screen here. Any other status lets the questions go
    // on, and a failing write then reports itself.
    if (platform::FileError error = platform.files.folderStatus(folder);
        error == platform::FileError::NotFound || error == platform::FileError::NoDrive) {
        showFileFailure(platform, folderUnwritable(folder, error));
        state.menuKey = "D";
        return;
    }
    shell::printTwoColour(screen, "             С О З Д А Н И Е    Ф А Й Л О В"_cp866, "   PMD",
                          DosColour::LightGreen, DosColour::LightMagenta);
    shell::printTwoColour(screen, "   И"_cp866, "   KLY", DosColour::LightGreen,
                          DosColour::LightMagenta);
    screen.newLine();
    screen.newLine();
    screen.setColour(DosColour::Brown);
    // Both answers stay in the program state and are asked once, before the loop, so they hold for
    // all the specimens and duplicates entered during this visit.
    shell::askYesNoFlag(platform, "При вводе элементов залегания создавать файл PMD? "_cp866,
                        state.createPmd);
    shell::askYesNoFlag(platform, "При вводе элементов залегания создавать файл KLY? "_cp866,
                        state.createKly);

    // The number is typed straight into the header, which enterOrientation goes on to fill.
    std::string& name = state.specimen.header.name;
    for (;;) {
        enterSpecimenNumber(platform, " Введите номер нового образца [Q - выход] "_cp866, name);
        if (name == "Q") {
            leave(state);
            return;
        }
        // Here every refusal asks again, a number that is too long included, unlike in
        // makeDuplicates.
        if (showNumberRefusal(screen, checkSpecimenNumber(state, name))) {
            continue;
        }
        enterOrientation(platform, state);
        // The order of the two calls counts: duplicates are offered only for a specimen whose
        // files were written. After a failure, or when no more duplicates are wanted, the loop
        // asks for the next number.
        if (writeSpecimenFiles(platform, state, name) &&
            makeDuplicates(platform, state) == DuplicatesEnd::Left) {
            return;
        }
    }
}

}  // namespace specimens
