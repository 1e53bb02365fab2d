/*
 * Builds one shell line that enters the folder and runs the program with both output streams sent
 * to files there, then reads those files back into the result.
 */
#include "command_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace app_tests {

Ran runCommand(const std::filesystem::path& folder, const std::string& arguments) {
    const std::filesystem::path out = folder / "out.txt", err = folder / "err.txt";
    // The arguments go into the line unquoted, so a caller quotes values that hold spaces.
    const std::string command = "cd " + folder.string() +
                                " && XDG_CONFIG_HOME=" + (folder / "no-settings").string() +
                                " timeout 60 " + JR4LAB_BINARY + " " + arguments + " </dev/null >" +
                                out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    // Reads both files before they are removed below; without a normal exit the status is -1.
    Ran result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, fileBytes(out), fileBytes(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
}

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace app_tests
