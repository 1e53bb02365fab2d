// The screen of the position dialog: the specimen and its last three lines, the table with a
// row per position, the prompts, the acceptance question and the result row.
#pragma once

#include <optional>
#include <string_view>

#include "measure/vector_reduction.h"
#include "platform/platform.h"
#include "shell/program_state.h"

namespace measure {

// Rows of the prompts and of the acceptance question.
inline constexpr int FIRST_PROMPT_ROW = 20;
inline constexpr int LAST_PROMPT_ROW = 23;

// The row of position 1 in the table; position k is on the row k further down.
inline constexpr int TABLE_ROW = 10;

// The whole screen for N positions (1 to 6) of the current specimen, measured after the step.
void drawPositionScreen(platform::TextScreen& screen, const shell::ProgramState& state,
                        std::string_view name, std::string_view stepLabel, int N);

// How to go on with the position p.
void showPrompt(platform::TextScreen& screen, int p);
// The prompt rows blank again after the acceptance question.
void clearPromptRows(platform::TextScreen& screen);
// "Вас устраивают это измерение ?" over the prompt rows; the cursor is left where the answer
// is asked for.
void showAcceptance(platform::TextScreen& screen);

// Plays the tune (none when empty), then the raw readings of position p on its table row, a
// line of dashes for a value that is exactly 0.
void showPositionReading(platform::Platform& platform, int p, float x, float y, float z,
                         std::string_view tune);

// Beeps and names the port that failed under the table: the pass gave no reading.
void showPortFault(platform::Platform& platform, const platform::PortFault& fault);
// The row of that message blank again.
void clearPortFault(platform::TextScreen& screen);

// The latest result under the table, in the layout of the lines above it; without a result the
// row is blank.
void showResultRow(platform::TextScreen& screen, int N, std::string_view stepLabel,
                   const std::optional<MeasurementResult>& result, float standardVolume);

}  // namespace measure
