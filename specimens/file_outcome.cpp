/*
 * Builds the two lines the operator sees when a file operation fails, what happened and why, and
 * puts them on the screen. The builders differ in their first line; the reason comes from one
 * shared table that depends on the error and on whether the program was reading or writing. The
 * texts are in code page 866, and nothing here touches the disk.
 */
#include "specimens/file_outcome.h"

#include "platform/cp866_literal.h"
#include "shell/screen_rows.h"

namespace specimens {

using platform::DosColour;

namespace {

constexpr int MESSAGE_COLUMN = 10;
constexpr DosColour MESSAGE_COLOUR = DosColour::LightGreen;

std::string driveOf(std::string_view path) {
    // Expects a path that begins with its drive, so "C:\DATA\A1.pmd" gives "C:".
    return std::string(path.substr(0, 2));
}

std::string fileSays(std::string_view path, std::string_view what) {
    return std::string("ФАЙЛ "_cp866) + std::string(path) + std::string(what);
}

// Why a file could not be read or written, in the operator's words.
std::string reasonFor(std::string_view path, platform::FileError error, bool writing) {
    using platform::FileError;
    // A case that breaks out, or has no text of its own, ends in the general reason below the
    // switch.
    switch (error) {
        case FileError::NoDrive:
            return std::string("ДИСК "_cp866) + driveOf(path) + std::string(" НЕ ПОДКЛЮЧЕН"_cp866);
        case FileError::BadName:
            return std::string("НЕДОПУСТИМОЕ ИМЯ ФАЙЛА"_cp866);
        case FileError::NotFound:
            // A write that finds nothing is missing its folder, a read its file.
            return std::string(writing ? "ДИРЕКТОРИЙ ОТСУТСТВУЕТ"_cp866 : "ФАЙЛ ОТСУТСТВУЕТ"_cp866);
        case FileError::AlreadyExists:
            if (writing) {
                return std::string("ФАЙЛ С ТАКИМ ИМЕНЕМ УЖЕ ЕСТЬ И ОСТАЛСЯ КАК БЫЛ"_cp866);
            }
            break;
        case FileError::Linked:
            return std::string("ЭТО ССЫЛКА ИЛИ У ФАЙЛА ЕСТЬ ВТОРОЕ ИМЯ"_cp866);
        case FileError::Locked:
            return std::string("ФАЙЛ ЗАНЯТ ДРУГОЙ ПРОГРАММОЙ ИЛИ ДИСК БЕЗ БЛОКИРОВОК"_cp866);
        case FileError::TooLarge:
            // The size reason speaks of reading a specimen file; a write gets the general reason.
            if (!writing) {
                return std::string("ФАЙЛ СЛИШКОМ ВЕЛИК ДЛЯ ФАЙЛА ОБРАЗЦА"_cp866);
            }
            break;
        case FileError::NotRegular:
            return std::string("ЭТО НЕ ФАЙЛ, А КАНАЛ ИЛИ УСТРОЙСТВО"_cp866);
        default:
            break;
    }
    return std::string(writing ? "ДИСК ЗАЩИЩЕН ОТ ЗАПИСИ ИЛИ ПЕРЕПОЛНЕН"_cp866
                               : "НЕТ ДОСТУПА К ФАЙЛУ ИЛИ ОШИБКА ЧТЕНИЯ"_cp866);
}

}  // namespace

FileOutcome readFailure(std::string_view path, platform::FileError error) {
    return {false, fileSays(path, " НЕ ПРОЧИТАН !!!"_cp866), reasonFor(path, error, false)};
}

FileOutcome notSpecimenFile(std::string_view path, std::string_view reason) {
    // The reason is taken as given, because the file service reported no error here: the content
    // was refused.
    return {false, fileSays(path, " НЕ ПРОЧИТАН !!!"_cp866), std::string(reason)};
}

FileOutcome writeFailure(std::string_view path, platform::FileError error) {
    return {false, fileSays(path, " НЕ ЗАПИСАН !!!"_cp866), reasonFor(path, error, true)};
}

FileOutcome folderUnwritable(std::string_view folder, platform::FileError error) {
    return {false,
            std::string("ФАЙЛЫ В "_cp866) + std::string(folder) +
                std::string(" НЕ МОГУТ БЫТЬ ЗАПИСАНЫ !!!"_cp866),
            reasonFor(folder, error, true)};
}

FileOutcome folderNotCreated(std::string_view folder, platform::FileError error) {
    return {false,
            std::string("ДИРЕКТОРИЙ "_cp866) + std::string(folder) +
                std::string(" НЕ СОЗДАН !!!"_cp866),
            reasonFor(folder, error, true)};
}

void printFileFailure(platform::TextScreen& screen, const FileOutcome& outcome) {
    // The colour stays set afterwards; a caller that prints more in another colour must set it.
    screen.setColour(MESSAGE_COLOUR);
    shell::printOwnLine(screen, MESSAGE_COLUMN, outcome.message);
    // Without a reason no second line is printed.
    if (!outcome.reason.empty()) {
        shell::printOwnLine(screen, MESSAGE_COLUMN, outcome.reason);
    }
}

void showFileFailure(platform::Platform& platform, const FileOutcome& outcome) {
    platform.speaker.beep();
    printFileFailure(platform.screen, outcome);
}

}  // namespace specimens
