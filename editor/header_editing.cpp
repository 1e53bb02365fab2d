/*
 * Shows a specimen's header and lets the operator correct it in memory. editHeader asks first,
 * then hands over to runCommands, which loops over single-key commands until R and only notes in
 * the flags what kind of change was made. After the loop editHeader acts on those notes once: it
 * recomputes the lines if an angle or the volume changed, and raises `save` for the caller.
 */
#include "editor/header_editing.h"

#include <cstdint>
#include <string>

#include "editor/editor_question.h"
#include "editor/new_number.h"
#include "measure/direction_math.h"
#include "platform/cp866_literal.h"
#include "shell/output_template.h"
#include "shell/prompts.h"
#include "shell/screen_rows.h"
#include "specimens/file_outcome.h"

namespace editor {

using platform::DosColour;

namespace {

// The letters offered here must match the key list and the cases in runCommands.
void printCommands(platform::TextScreen& screen) {
    shell::printTwoColour(screen, "N", "-номер, "_cp866, DosColour::Yellow, DosColour::LightGreen);
    shell::printTwoColour(screen, "M", "-ремарка, "_cp866, DosColour::Yellow,
                          DosColour::LightGreen);
    shell::printTwoColour(screen, "A", "-АзМ, "_cp866, DosColour::Yellow, DosColour::LightGreen);
    shell::printTwoColour(screen, "B", "-<M, ", DosColour::Yellow, DosColour::LightGreen);
    shell::printTwoColour(screen, "S", "-AzT, ", DosColour::Yellow, DosColour::LightGreen);
    shell::printTwoColour(screen, "D", "-<T, ", DosColour::Yellow, DosColour::LightGreen);
    shell::printTwoColour(screen, "V", "-объем, "_cp866, DosColour::Yellow, DosColour::LightGreen);
    shell::printTwoColour(screen, "R", "-запомнить "_cp866, DosColour::Yellow,
                          DosColour::LightGreen);
    screen.newLine();
}

// Asks until the number is kept or a number that may name the specimen's file is typed.
void enterNewNumber(platform::Platform& platform, shell::ProgramState& state,
                    std::string_view readName, EditFlags& flags) {
    std::string& name = state.specimen.header.name;
    for (;;) {
        // Each round starts again from the current name, so a refused number is dropped and leaves
        // the header as it was.
        std::string answer = name;
        shell::enterText(platform, "Новый номер образца "_cp866, answer, 4);
        // The comparison is exact, so a change of case alone counts as new: with 12a read from the
        // file, typing 12A goes on to acceptNewNumber, which accepts it as the file's own number.
        if (answer == name) {
            return;
        }
        if (acceptNewNumber(platform.screen, state, answer, readName)) {
            name = answer;
            flags.edited = true;
            return;
        }
    }
}

void enterRemark(platform::Platform& platform, specimens::SpecimenHeader& header,
                 EditFlags& flags) {
    shell::printOwnLine(platform.screen, 5, "Введите ремарку (место отбора, год) :"_cp866);
    std::string answer = header.remark;
    shell::enterText(platform, "", answer, 4);
    if (answer != header.remark) {
        header.remark = answer;
        flags.edited = true;
    }
}

void runCommands(platform::Platform& platform, shell::ProgramState& state,
                 std::string_view readName, EditFlags& flags) {
    specimens::SpecimenHeader& header = state.specimen.header;
    // Working copies in the operator's form. They live outside the loop, so a second B or S starts
    // from the value the first one left; `a` and `d` need no conversion and are edited in place.
    float specimenAngle = specimens::shownSpecimenAngle(header.b);
    float beddingAzimuth = specimens::shownBeddingAzimuth(header.s);
    platform.screen.newLine();
    for (;;) {
        printCommands(platform.screen);
        std::string key = "R";
        // Starts at 0 on each pass, and only the numeric commands pass it on to be raised; N and M
        // report through flags.edited instead.
        std::int16_t changed = 0;
        switch (shell::chooseKey(platform, "NMABSDVR", key).front()) {
            case 'N':
                enterNewNumber(platform, state, readName, flags);
                break;
            case 'M':
                enterRemark(platform, header, flags);
                break;
            case 'A':
                shell::enterBoundedNumber(platform, header.a, "AzM [°]"_cp866, 0, 360, changed);
                break;
            case 'B':
                shell::enterBoundedNumber(platform, specimenAngle, "<M [°]"_cp866, -180, 180,
                                          changed);
                if (changed != 0) {
                    header.b = specimens::storedSpecimenAngle(specimenAngle);
                }
                break;
            case 'S':
                // Only a changed answer is stored: a strike kept as written, -90 or 380, stays.
                shell::enterBoundedNumber(platform, beddingAzimuth, "AzT [°]"_cp866, 0, 360,
                                          changed);
                if (changed != 0) {
                    header.s = specimens::strikeAsEdited(beddingAzimuth);
                }
                break;
            case 'D':
                shell::enterBoundedNumber(platform, header.d, "<T [°]"_cp866, -180, 180, changed);
                break;
            case 'V': {
                // Taken from the header each time, unlike the two angles above. `v` is written
                // only after a change, so a kept answer does not put it through the rounding to
                // float and back.
                auto volume = static_cast<float>(specimens::volumeCm3(header.v));
                shell::enterBoundedNumber(platform, volume, "volume [10-6 m3]", 1, 100, changed);
                if (changed != 0) {
                    header.v = specimens::volumeOfTypedCm3(volume);
                }
                break;
            }
            // Of the offered keys only R has no case of its own, so it ends the loop here.
            default:
                return;
        }
        if (changed != 0) {
            flags.recompute = true;
        }
    }
}

}  // namespace

void showHeader(platform::TextScreen& screen, const specimens::SpecimenHeader& header) {
    shell::startOwnLine(screen);
    screen.print(std::string(58, '-'));
    screen.newLine();
    shell::printTwoColour(screen, "Образец - "_cp866, header.name, DosColour::Brown,
                          DosColour::Yellow);
    shell::printTwoColour(screen, "     Ремарка - "_cp866, header.remark, DosColour::Brown,
                          DosColour::Yellow);
    screen.newLine();
    shell::printLabelValue(screen, "AzM=", "###.#", header.a, DosColour::LightGreen,
                           DosColour::LightMagenta);
    shell::printLabelValue(screen, "  <M=", "###.#", specimens::shownSpecimenAngle(header.b),
                           DosColour::LightGreen, DosColour::LightMagenta);
    shell::printLabelValue(screen, "  AzT=", "###.#", specimens::shownBeddingAzimuth(header.s),
                           DosColour::LightGreen, DosColour::LightMagenta);
    shell::printLabelValue(screen, "  <T=", "###.#", header.d, DosColour::LightGreen,
                           DosColour::LightMagenta);
    shell::printLabelValue(screen, "  v=", "##.#", specimens::volumeCm3(header.v),
                           DosColour::LightGreen, DosColour::LightMagenta);
    screen.setColour(DosColour::Yellow);
    screen.print(" cм.куб."_cp866);
    screen.newLine();
}

void editHeader(platform::Platform& platform, shell::ProgramState& state, std::string_view readName,
                EditFlags& flags) {
    // A no returns with the flags as they came, and editSpecimen still goes on to the lines.
    if (!shell::askYesNo(platform, "Изменить какой-нибудь параметр ["_cp866, EDITOR_QUESTION,
                         shell::YesNoDefault::No)) {
        return;
    }
    runCommands(platform, state, readName, flags);
    // Both marks are lowered once acted upon, because editLines gets the same flags and finishLine
    // would take a leftover mark for a change to the line picked there.
    if (flags.edited) {
        flags.save = true;
        flags.edited = false;
    }
    if (flags.recompute) {
        specimens::Specimen& specimen = state.specimen;
        // The header's angles and volume bear on every line, so all are recomputed, counted from
        // 1. Several changes, say A, D and V, cost one pass because this runs after the command
        // loop.
        for (int line = 1; line <= specimen.lineCount(); ++line) {
            measure::recomputeLineDerived(specimen, line);
        }
        flags.save = true;
        flags.recompute = false;
    }
}

}  // namespace editor
