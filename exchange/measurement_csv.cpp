/*
 * Turns specimens into one CSV text. The header fields of a specimen are formatted once as a
 * prefix and repeated before each of its measurement lines, so that a row can be read without its
 * neighbours. A specimen without lines leaves no row.
 */
#include "exchange/measurement_csv.h"

#include "exchange/exchange_text.h"

namespace exchange {

std::string measurementCsv(std::span<const specimens::Specimen> specimens) {
    std::string out(MEASUREMENT_CSV_COLUMNS);
    out += "\r\n";
    for (const specimens::Specimen& specimen : specimens) {
        const specimens::SpecimenHeader& h = specimen.header;
        const std::string header = csvField(utf8Text(h.name)) + "," + csvField(utf8Text(h.remark)) +
                                   "," + exactNumber(h.a) + "," + exactNumber(h.b) + "," +
                                   exactNumber(h.s) + "," + exactNumber(h.d) + "," +
                                   exactNumber(h.v) + ",";
        // Counts from 1 and starts again with the next specimen.
        int number = 0;
        for (const specimens::MeasurementLine& line : specimen.lines) {
            out += header + std::to_string(++number) + "," +
                   csvField(utf8Text(trimmedLabel(line.stepLabel)));
            // The order is that of x_am2 to a95_deg in MEASUREMENT_CSV_COLUMNS.
            for (float value : {line.Xc, line.Yc, line.Zc, line.MAG, line.Dg, line.Ig, line.Ds,
                                line.Is, line.a95}) {
                out += "," + exactNumber(value);
            }
            out += "," + csvField(utf8Text(line.comment)) + "\r\n";
        }
    }
    return out;
}

}  // namespace exchange
