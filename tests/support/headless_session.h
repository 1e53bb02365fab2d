// A headless platform driven by a key script, for tests of whole screens and sessions. Its
// drive C: is a temporary folder of its own, removed at the end; the files go through a
// layer that a test can make fail.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/headless/script_keyboard.h"
#include "platform/host_files.h"
#include "platform/instrument/instrument.h"
#include "platform/platform.h"
#include "platform/recorded_sound.h"
#include "platform/speaker.h"
#include "platform/text_screen.h"
#include "support/faulty_files.h"
#include "support/temporary_folder.h"

namespace testing_support {

// Readings for a replay read-out, in the form of a replay file: "FIRST SECOND" a line.
struct ReplayReadings {
    std::string_view text;
};

class HeadlessSession {
  public:
    explicit HeadlessSession(std::string_view keyScript);
    // Every {Snap} of the script keeps the whole screen's rows in `snaps`.
    HeadlessSession(std::string_view keyScript, bool keepSnaps);
    // The read-out replays the readings from a file in the session's folder.
    HeadlessSession(std::string_view keyScript, ReplayReadings readings, bool keepSnaps = false);
    // The read-out is the one given.
    HeadlessSession(std::string_view keyScript, platform::instrument::Instrument readout,
                    bool keepSnaps);

    // Runs the action until it returns (true) or the keys run out (false).
    bool run(const std::function<void(platform::Platform&)>& action);
    // The whole program until the quit confirmation (true) or the end of the keys (false);
    // in the library jr4lab_test_program, which links the menu.
    bool runProgram();

    // Row `row` of the screen in UTF-8 with trailing blanks removed.
    std::string row(int row) const;
    // The foreground colours of the row as hexadecimal digits, trailing blanks' colours removed.
    std::string colours(int row) const;
    // The screen rows from..to joined with line ends, each without trailing blanks.
    std::string rows(int from, int to) const;

    std::vector<std::string> snaps;

    platform::TextScreen screen;
    platform::RecordedSound sound;
    platform::Speaker speaker{sound};
    platform::FixedClock clock{{2026, 12, 22, 9, 30}};
    std::unique_ptr<platform::headless::ScriptKeyboard> keyboard;
    TemporaryFolder driveC;
    platform::HostFiles hostFiles{{{'C', driveC.path().string()}}};
    FaultyFiles files{hostFiles};
    platform::GraphicsScreen graphics{screen};
    // The simulated read-out with seed 0, so that measurements are the same on every run.
    platform::instrument::Instrument instrument = simulatedInstrument();
    platform::Platform platform{screen, graphics, *keyboard,         speaker,
                                clock,  files,    *instrument.ports, *instrument.bench};

  private:
    std::function<void()> snapKeeper(bool keepSnaps);
    static platform::instrument::Instrument simulatedInstrument();
    static platform::instrument::Instrument replayInstrument(const TemporaryFolder& folder,
                                                             std::string_view readings);
};

}  // namespace testing_support
