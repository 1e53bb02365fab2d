/*
 * Runs program code against a scripted keyboard and an in-memory screen, then gives the screen
 * back as text and colours for comparison. The constructors parse the key script and, where asked,
 * set up an instrument. run() plays an action until it returns or the keys end, and the screen
 * stays readable either way. A faulty script or unusable readings throw from the constructor.
 */
#include "support/headless_session.h"

#include <stdexcept>
#include <variant>

#include "platform/cp866.h"

namespace testing_support {
namespace {

std::unique_ptr<platform::headless::ScriptKeyboard> keyboardFor(std::string_view script,
                                                                std::function<void()> snap = {}) {
    auto parsed = platform::headless::parseKeyScript(script);
    if (auto* error = std::get_if<platform::headless::KeyScriptError>(&parsed)) {
        throw std::invalid_argument(error->message);
    }
    return std::make_unique<platform::headless::ScriptKeyboard>(
        std::get<std::vector<platform::headless::ScriptItem>>(std::move(parsed)), std::move(snap));
}

// Gives 0 for a blank row, which makes row() and colours() return empty strings. Blanks at the end
// of a row are dropped whatever their colour.
int lastUsedColumn(const platform::TextScreen& screen, int row) {
    int last = platform::TextScreen::COLUMNS;
    while (last > 0 && screen.cellAt(row, last).character == ' ') {
        --last;
    }
    return last;
}

}  // namespace

HeadlessSession::HeadlessSession(std::string_view keyScript) : keyboard(keyboardFor(keyScript)) {}

HeadlessSession::HeadlessSession(std::string_view keyScript, bool keepSnaps)
    : keyboard(keyboardFor(keyScript, snapKeeper(keepSnaps))) {}

// The readings are written into driveC while instrument is being initialised, so driveC must be
// declared before instrument in the class.
HeadlessSession::HeadlessSession(std::string_view keyScript, ReplayReadings readings,
                                 bool keepSnaps)
    : keyboard(keyboardFor(keyScript, snapKeeper(keepSnaps))),
      instrument(replayInstrument(driveC, readings.text)) {}

HeadlessSession::HeadlessSession(std::string_view keyScript,
                                 platform::instrument::Instrument readout, bool keepSnaps)
    : keyboard(keyboardFor(keyScript, snapKeeper(keepSnaps))), instrument(std::move(readout)) {}

// The function only captures `this`, so it can be made while members are still being built; the
// screen is read when a snap is taken. The session must stay at its address as long as the
// keyboard holds the function.
std::function<void()> HeadlessSession::snapKeeper(bool keepSnaps) {
    return [this, keepSnaps] {
        if (keepSnaps) {
            snaps.push_back(rows(1, platform::TextScreen::ROWS));
        }
    };
}

// If the simulator did not open, std::get would throw std::bad_variant_access.
platform::instrument::Instrument HeadlessSession::simulatedInstrument() {
    return std::get<platform::instrument::Instrument>(
        platform::instrument::openInstrument("sim", 0));
}

// The file must exist before the instrument is opened on it. It stays in the folder afterwards, so
// a session with replayed readings has replay.txt on its drive C.
platform::instrument::Instrument HeadlessSession::replayInstrument(const TemporaryFolder& folder,
                                                                   std::string_view readings) {
    folder.put("replay.txt", readings);
    auto opened = platform::instrument::openInstrument(
        "replay:" + (folder.path() / "replay.txt").string(), 0);
    if (auto* error = std::get_if<platform::instrument::InstrumentError>(&opened)) {
        throw std::invalid_argument(error->message);
    }
    return std::get<platform::instrument::Instrument>(std::move(opened));
}

// Only the end of the key script is caught; any other exception reaches the test.
bool HeadlessSession::run(const std::function<void(platform::Platform&)>& action) {
    try {
        action(platform);
        return true;
    } catch (const platform::headless::KeyScriptEnded&) {
        return false;
    }
}

// The text is UTF-8, so its length can differ from the number of columns: "Б1" fills 2 columns but
// gives 3 bytes here and 2 digits in colours().
std::string HeadlessSession::row(int row) const {
    std::string bytes;
    for (int column = 1; column <= lastUsedColumn(screen, row); ++column) {
        bytes += static_cast<char>(screen.cellAt(row, column).character);
    }
    return platform::cp866ToUtf8(bytes);
}

// One hexadecimal digit stands for one column, so colour 10 shows as 'a'. Colours must lie between
// 0 and 15 to stay inside HEX.
std::string HeadlessSession::colours(int row) const {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (int column = 1; column <= lastUsedColumn(screen, row); ++column) {
        out += HEX[screen.cellAt(row, column).colour];
    }
    return out;
}

// Both ends are included and no newline follows the last row, so four blank rows give three
// newlines.
std::string HeadlessSession::rows(int from, int to) const {
    std::string out;
    for (int r = from; r <= to; ++r) {
        out += row(r);
        if (r < to) {
            out += '\n';
        }
    }
    return out;
}

}  // namespace testing_support
