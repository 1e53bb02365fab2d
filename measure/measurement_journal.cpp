/*
 * Turns the current specimen's last line into journal records: one with the readings behind the
 * line, one with the name of the file the line went to. Both functions take the line from the back
 * of specimen.lines, so it has to be pushed before either is called; on an empty list back() is
 * undefined. The readings go in as a ready-made JSON array, which is why their text is built here
 * piece by piece.
 */
#include "measure/measurement_journal.h"

#include <string>

#include "measure/specimen_kind.h"
#include "specimens/journal.h"
#include "specimens/pmd_file.h"
#include "specimens/pmd_layout.h"

namespace measure {
namespace {

// The read-outs whose status bytes are the instrument's own: a real one, or one replayed.
bool keepsStatusBytes(std::string_view instrumentKind) {
    return instrumentKind == "ppdev" || instrumentKind == "replay";
}

// Unread positions are skipped, so each entry carries its own number: with positions 1 and 3 read
// the list has two entries, numbered 1 and 3. With none read it is [].
std::string positionsJson(const PositionReadings& readings, bool withStatus) {
    std::string list = "[";
    for (std::size_t k = 0; k < readings.size(); ++k) {
        if (!readings[k]) {
            continue;
        }
        const ProbedPass& pass = *readings[k];
        const InstrumentReading& reading = pass.checked.reading;
        // The opening bracket makes the length 1, so the comma comes from the second entry on; a
        // test of k would put one first when position 1 was not read.
        list += list.size() > 1 ? "," : "";
        list += "{\"position\":" + std::to_string(k + 1) +
                ",\"first\":" + specimens::jsonNumber(reading.first) +
                ",\"second\":" + specimens::jsonNumber(reading.second);
        // A pass through a failing port read nothing of the read-out: no bytes of it.
        if (withStatus && !pass.checked.fault) {
            std::string bytes;
            for (std::uint8_t byte : pass.status) {
                bytes += (bytes.empty() ? "" : ",") + std::to_string(byte);
            }
            list += ",\"status\":[" + bytes + "]";
        }
        list += "}";
    }
    return list + "]";
}

// An exact comparison of floats: a volume that differs from the constant in its last bit counts as
// cubes.
std::string_view specimenKind(float standardVolume) {
    return standardVolume == CORE_VOLUME_M3 ? "cores" : "cubes";
}

}  // namespace

void journalMeasurement(platform::Platform& platform, shell::ProgramState& state,
                        const PositionReadings& readings) {
    const specimens::Specimen& specimen = state.specimen;
    specimens::JournalRecord record("measurement", platform.clock.now());
    record.text("specimen", specimen.header.name)
        .text("step", specimen.lines.back().stepLabel)
        .json("positions", positionsJson(readings, keepsStatusBytes(state.instrumentKind)))
        .text("specimen_kind", specimenKind(state.standardVolume))
        .number("standard_volume_m3", state.standardVolume)
        .text("line", specimens::pmdDataLine(specimen.lines.back()))
        .text("instrument", state.instrumentKind)
        .text("version", state.programVersion);
    specimens::writeJournal(platform, state, record);
}

void journalWrittenLine(platform::Platform& platform, shell::ProgramState& state) {
    const specimens::Specimen& specimen = state.specimen;
    specimens::JournalRecord record("written", platform.clock.now());
    record.text("specimen", specimen.header.name)
        .text("file", specimens::pmdFileName(state, specimen.header.name))
        .text("line", specimens::pmdDataLine(specimen.lines.back()))
        .text("version", state.programVersion);
    specimens::writeJournal(platform, state, record);
}

}  // namespace measure
