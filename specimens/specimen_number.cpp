/*
 * Decides whether a number may name a new specimen's files and tells the operator when it may not.
 * checkSpecimenNumber reaches its verdict from the name and the specimen list in ProgramState,
 * without searching the directory, so the list must be up to date by then. showNumberRefusal puts
 * the verdict into words, and its result tells the caller whether the number was refused.
 */
#include "specimens/specimen_number.h"

#include <algorithm>

#include "platform/cp866_literal.h"
#include "specimens/specimen_name.h"

namespace specimens {

using platform::DosColour;

namespace {

void refuseTooLong(platform::TextScreen& screen) {
    screen.advanceToColumn(5);
    screen.print("Число знаков в имени файла не может быть больше 8"_cp866);
    screen.newLine();
}

void refuseNotFileName(platform::TextScreen& screen) {
    screen.setColour(DosColour::LightGreen);
    screen.newLine();
    screen.advanceToColumn(10);
    screen.print("НЕДОПУСТИМЫЙ НОМЕР ОБРАЗЦА !!!"_cp866);
    screen.newLine();
    screen.advanceToColumn(5);
    screen.print("В номере нельзя пробел, точку и знаки \\ / : * ? \" < > | + = ; , [ ]"_cp866);
    screen.newLine();
    screen.advanceToColumn(5);
    screen.print("и нельзя имена устройств CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9"_cp866);
    screen.newLine();
}

void refuseTaken(platform::TextScreen& screen) {
    screen.setColour(DosColour::LightGreen);
    screen.newLine();
    screen.advanceToColumn(10);
    screen.print("ТАКОЙ НОМЕР УЖЕ СУЩЕСТВУЕТ !!!"_cp866);
    screen.newLine();
}

}  // namespace

// The first test that fails decides: a name of nine characters with a blank in it is TooLong, not
// NotFileName.
NumberCheck checkSpecimenNumber(const shell::ProgramState& state, std::string_view name) {
    if (name.size() > LONGEST_SPECIMEN_NUMBER) {
        return NumberCheck::TooLong;
    }
    // Refused before any file is looked at, so that a number never becomes another path.
    if (!isPlainFileName(name)) {
        return NumberCheck::NotFileName;
    }
    return isNameTaken(state, name) ? NumberCheck::Taken : NumberCheck::Fresh;
}

bool showNumberRefusal(platform::TextScreen& screen, NumberCheck check) {
    switch (check) {
        case NumberCheck::TooLong:
            refuseTooLong(screen);
            return true;
        case NumberCheck::NotFileName:
            refuseNotFileName(screen);
            return true;
        case NumberCheck::Taken:
            refuseTaken(screen);
            return true;
        default:
            return false;
    }
}

bool isNameTaken(const shell::ProgramState& state, std::string_view name) {
    // Names past specimenCount are left over from an earlier list and must not count as taken; max
    // keeps a negative count from putting the end before the beginning. The comparison is exact,
    // so the name has to be in the same case as the list.
    auto end = state.specimenList.begin() + std::max<std::int16_t>(state.specimenCount, 0);
    return std::find(state.specimenList.begin(), end, name) != end;
}

}  // namespace specimens
