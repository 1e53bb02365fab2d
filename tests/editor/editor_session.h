// A headless session of the editor on specimen files of drive C:, as the menu's key E starts
// it: the list built, the specimen read, then the editor with the keys given.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/program_state.h"
#include "support/headless_session.h"

namespace editor_tests {

// The column titles, line 3 of every PMD file.
inline constexpr std::string_view TITLES =
    "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n";

// Specimen 12A: a = 0, b = 0, AzT = 0 (s = 270), d = 0, 8 cm³, written in 1997; its lines
// lie along the specimen's x, y and z axes, so that every direction is known by hand.
inline constexpr std::string_view LINE_X =
    "NRM   8.00E-06  0.00E+00  0.00E+00  1.00E+00   0.0   0.0   0.0   0.0  1.5 FIRST\r\n";
inline constexpr std::string_view LINE_Y =
    "T100  0.00E+00  4.00E-06  0.00E+00  5.00E-01  90.0   0.0  90.0   0.0  2.0 \r\n";
inline constexpr std::string_view LINE_Z =
    "T200  0.00E+00  0.00E+00  2.00E-06  2.50E-01   0.0  90.0   0.0  90.0  3.0 \r\n";
// The same lines after B 30 (b = -30): the x axis dips 30 below north, z leans south.
inline constexpr std::string_view LINE_X_TILTED =
    "NRM   8.00E-06  0.00E+00  0.00E+00  1.00E+00   0.0  30.0   0.0  30.0  1.5 FIRST\r\n";
inline constexpr std::string_view LINE_Z_TILTED =
    "T200  0.00E+00  0.00E+00  2.00E-06  2.50E-01 180.0  60.0 180.0  60.0  3.0 \r\n";
inline constexpr std::string_view HEADER_12A =
    "12A       a=  0.0   b=   0.0  s=270.0   d=  0.0   v= 8.0E-6m3";

// The remark, the header line with its date, the titles and the data lines.
std::string pmdText(std::string_view remark, std::string_view header, std::string_view date,
                    const std::vector<std::string_view>& lines);
// 12A as written in 1997.
std::string specimen12A();
// As the session's clock (22 December 2026, 09:30) dates a rewrite.
std::string rewritten(std::string_view header, const std::vector<std::string_view>& lines,
                      std::string_view remark = "SITE 1");
// A specimen of `count` lines labelled T1, T2, ..., each with its number as comment.
std::string numberedLines(int count);

// The names of the files of a folder, sorted.
std::vector<std::string> namesIn(const testing_support::TemporaryFolder& folder);

class EditorSession {
  public:
    // The files of drive C: before the editor runs.
    std::vector<std::pair<std::string, std::string>> files = {{"12A.pmd", specimen12A()}};
    shell::ProgramState state;

    EditorSession();
    // The editor on `name` with the keys; true when it returned before the keys ran out.
    bool edit(const std::string& keys, std::string_view name = "12A", bool keepSnaps = false);
    std::vector<std::string> namesOnDisk() const { return namesIn(session->driveC); }
    std::string file(std::string_view name) const { return session->driveC.bytes(name); }
    // The whole screen, rows joined by line ends.
    std::string screen() const { return session->rows(1, platform::TextScreen::ROWS); }

    std::unique_ptr<testing_support::HeadlessSession> session;
    // The file service the editor is given, made around the session's; the session's own
    // when empty.
    std::function<platform::Files&(testing_support::HeadlessSession&)> fileService;
};

}  // namespace editor_tests
