/*
 * Builds PMD texts byte for byte and runs the editor on them without a real screen. The text
 * helpers all go through pmdText, so input and expected files share one layout. An edit makes a
 * fresh session, copies the files to its drive and follows the steps of the menu; the session is
 * kept afterwards so that tests can read its screen and folder.
 */
#include "editor/editor_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "editor/edit_specimen.h"
#include "specimens/pmd_file.h"
#include "specimens/specimen_list.h"

namespace editor_tests {

std::string pmdText(std::string_view remark, std::string_view header, std::string_view date,
                    const std::vector<std::string_view>& lines) {
    std::string text = std::string(remark) + "\r\n" + std::string(header) + "  " +
                       std::string(date) + "\r\n" + std::string(TITLES);
    for (std::string_view line : lines) {
        text += line;
    }
    return text;
}

std::string specimen12A() {
    return pmdText("SITE 1", HEADER_12A, "01-15-1997 10:00", {LINE_X, LINE_Y, LINE_Z});
}

std::string rewritten(std::string_view header, const std::vector<std::string_view>& lines,
                      std::string_view remark) {
    return pmdText(remark, header, "12-22-2026 09:30", lines);
}

std::string numberedLines(int count) {
    std::string text = pmdText("", HEADER_12A, "01-15-1997 10:00", {});
    for (int n = 1; n <= count; ++n) {
        std::string label = "T" + std::to_string(n);
        // Pads T1 to four characters to keep the columns in place. It also cuts longer labels, so
        // T1000 would become T100: counts up to 999 keep labels distinct.
        label.resize(4, ' ');
        text += label + "  8.00E-06  0.00E+00  0.00E+00  1.00E+00   0.0   0.0   0.0   0.0  1.0 " +
                std::to_string(n) + "\r\n";
    }
    return text;
}

EditorSession::EditorSession() {
    state.workDrive = "C:";
    state.workPath = "\\";
}

bool EditorSession::edit(const std::string& keys, std::string_view name, bool keepSnaps) {
    // Replaces the session of an earlier call, so its drive starts again from files; state,
    // however, carries over.
    session = std::make_unique<testing_support::HeadlessSession>(keys, keepSnaps);
    for (const auto& [fileName, bytes] : files) {
        session->driveC.put(fileName, bytes);
    }
    testing_support::HeadlessSession& s = *session;
    // A second Platform over the session's parts, so that a test can exchange the file service
    // alone.
    platform::Platform p{s.screen,
                         s.graphics,
                         *s.keyboard,
                         s.speaker,
                         s.clock,
                         fileService ? fileService(s) : s.files,
                         *s.instrument.ports,
                         *s.instrument.bench};
    return session->run([&](platform::Platform&) {
        // The list and the specimen must be in state before the editor starts. A failed read is
        // reported, but the editor still runs.
        specimens::buildSpecimenList(p, state, shell::LIST_EXTENSION);
        state.specimen.header.name = std::string(name);
        EXPECT_TRUE(specimens::readPmdFile(p, state, name).ok) << name;
        editor::editSpecimen(p, state, state.currentStepLabel);
    });
}

std::vector<std::string> namesIn(const testing_support::TemporaryFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, so sorting makes the names comparable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace editor_tests
