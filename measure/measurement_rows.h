// Rows shared by the screens of a measurement: the specimen's orientation and volume, and a
// measured line in the layout of the position dialog.
#pragma once

#include <string_view>

#include "platform/text_screen.h"
#include "specimens/specimen.h"

namespace measure {

// "АзМ=", "<М=", "АзТ=", "<Т=" and "Объем=" with their values and the unit, from the cursor,
// then the end of the line.
void printHeaderValues(platform::TextScreen& screen, const specimens::SpecimenHeader& header);

// A moment in A·m² as the mean reading of the read-out it came from.
float readoutUnits(float moment, float standardVolume);

// The line on the row: its step without the kind letter, a95, MAG, the components in
// read-out units and the two directions, then the end of the line.
void printDialogLine(platform::TextScreen& screen, int row, const specimens::MeasurementLine& line,
                     float standardVolume);

}  // namespace measure
