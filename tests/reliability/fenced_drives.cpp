/*
 * Builds a temporary tree in which fence/c and fence/d serve as drives C: and D:, and surrounds
 * them with specimens marked by another remark. The constructor writes both groups; afterwards
 * outside() records what surrounds the drives and driveFiles() lists what they hold. Both read the
 * disk anew at each call, so results from before and after a run can be compared.
 */
#include "reliability/fenced_drives.h"

namespace reliability_tests {
namespace {

// A specimen whose remark tells where it lies.
std::string specimen(std::string_view remark) {
    return std::string(remark) + "\r\n" +

           "12A       a=  0.0   b=   0.0  s=-90.0   d=  0.0   v= 8.0E-6m3  12-22-2026 09:30\r\n"
           "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n"
           "NRM   2.00E-05  0.00E+00 -1.00E-05  2.50E+00   0.0 -26.6  10.0 -30.0  0.0 \r\n"
           "T100  1.34E-05  1.91E-05  6.37E-06  3.02E+00  55.0  15.3  55.0  15.3  1.5 \r\n";
}

std::string folderOf(const testing_support::TemporaryFolder& root, std::string_view name) {
    return (root.path() / "fence" / name).string();
}

}  // namespace

// The folder names come from root_, which the class declares before files_ and which is therefore
// constructed first.
FencedDrives::FencedDrives() : files_({{'C', folderOf(root_, "c")}, {'D', folderOf(root_, "d")}}) {
    // 12A.pmd lies both in fence and at the root, so going up one or two folders from C: meets a
    // name the drive has too.
    for (std::string_view name :
         {"12A.pmd", "WALL.pmd", "fence/12A.pmd", "fence/12A.kly", "fence/WALL.pmd", "fence/CON",
          "fence/sub/12B.pmd", "fence/c.pmd", "fence/d.pmd"}) {
        root_.put(name, specimen(OUTSIDE_REMARK));
    }
    for (std::string_view name : {"fence/c/12A.pmd", "fence/c/12B.pmd", "fence/c/DATA/1A.pmd",
                                  "fence/c/DATA/1B.pmd", "fence/d/5C.pmd"}) {
        root_.put(name, specimen("SITE 7, 1997"));
    }
}

std::filesystem::path FencedDrives::drive(char letter) const {
    // Either case of the letter gives the same folder: 'C' and 'c' both lead to fence/c.
    return root() / "fence" / std::string(1, static_cast<char>(std::tolower(letter)));
}

std::map<std::string, std::string> FencedDrives::outside() const {
    std::map<std::string, std::string> found;
    for (auto entry = std::filesystem::recursive_directory_iterator(root());
         entry != std::filesystem::recursive_directory_iterator(); ++entry) {
        const std::string name = entry->path().lexically_relative(root()).string();
        if (entry->path() == drive('C') || entry->path() == drive('D')) {
            // Must come before the iterator moves on, or the walk would enter the drive, whose
            // contents may change.
            entry.disable_recursion_pending();
        } else if (entry->is_directory()) {
            found[name] = "<folder>";
        } else {
            found[name] = root_.bytes(name);
        }
    }
    return found;
}

std::vector<std::filesystem::path> FencedDrives::driveFiles() const {
    std::vector<std::filesystem::path> found;
    for (char letter : {'C', 'D'}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(drive(letter))) {
            if (entry.is_regular_file()) {
                found.push_back(entry.path());
            }
        }
    }
    return found;
}

}  // namespace reliability_tests
