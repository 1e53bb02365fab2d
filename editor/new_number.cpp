#include "editor/new_number.h"

#include "platform/cp866_literal.h"
#include "platform/dos_names.h"
#include "specimens/file_outcome.h"
#include "specimens/new_specimen.h"
#include "specimens/specimen_name.h"

namespace editor {
namespace {

constexpr std::size_t LONGEST_NUMBER = 8;

// A heading in colour 10 after an empty line, as the creation screen answers refused numbers.
void refuse(platform::TextScreen& screen, std::string_view heading) {
    screen.setColour(10);
    screen.newLine();
    specimens::printOwnLine(screen, 10, heading);
}

}  // namespace

bool acceptNewNumber(platform::TextScreen& screen, const shell::ProgramState& state,
                     std::string_view number, std::string_view readName) {
    // Back to the number of its own file: that file is the one the save writes again.
    if (platform::sameIgnoringCase(number, readName)) {
        return true;
    }
    if (number.size() > LONGEST_NUMBER) {
        specimens::printOwnLine(screen, 5,
                                "Число знаков в имени файла не может быть больше 8"_cp866);
        return false;
    }
    if (!specimens::isPlainFileName(number)) {
        refuse(screen, "НЕДОПУСТИМЫЙ НОМЕР ОБРАЗЦА !!!"_cp866);
        specimens::printOwnLine(
            screen, 5,
            "В номере нельзя пробел, точку и знаки \\ / : * ? \" < > | + = ; , [ ]"_cp866);
        specimens::printOwnLine(
            screen, 5, "и нельзя имена устройств CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9"_cp866);
        return false;
    }
    // The save would write over that specimen's file.
    if (specimens::isNameTaken(state, number)) {
        refuse(screen, "ТАКОЙ НОМЕР УЖЕ СУЩЕСТВУЕТ !!!"_cp866);
        return false;
    }
    return true;
}

}  // namespace editor
