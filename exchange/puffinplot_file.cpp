/*
 * Builds the whole file as one string: the two fixed heading lines, then one row per measurement
 * line, specimen after specimen in the order given. What holds for a whole specimen, its
 * orientation columns and its fit, is worked out once before its lines are walked. Each row then
 * joins the step's treatment, its moment divided by the volume, those shared columns and three fit
 * flags, in the order PUFFINPLOT_FIELDS names them.
 */
#include "exchange/puffinplot_file.h"

#include <algorithm>
#include <cmath>

#include "analysis/decay.h"
#include "exchange/exchange_text.h"

namespace exchange {
namespace {

constexpr std::string_view NOT_SET = "NaN";
constexpr double MT_PER_T = 1000;
constexpr double CM3_PER_M3 = 1000000;

}  // namespace

std::string puffinPlotFile(std::span<const specimens::Specimen> specimens,
                           std::span<const FitRecord> fits) {
    std::string out =
        std::string(PUFFINPLOT_FIRST_LINE) + "\n" + std::string(PUFFINPLOT_FIELDS) + "\n";
    const FitsBySpecimen fitsBySpecimen(fits);
    for (const specimens::Specimen& specimen : specimens) {
        const specimens::SpecimenHeader& h = specimen.header;
        const double v = storedValue(h.v);
        // The inner fmod keeps the sign of its operand, so 360 is added and the remainder taken
        // again to land in 0 to 360: -120 gives -30, then 330.
        const double formationAz = std::fmod(std::fmod(storedValue(h.s) + 90, 360) + 360, 360);
        const std::string orientation = derivedNumber(v * CM3_PER_M3) + "\t" + exactNumber(h.a) +
                                        "\t" + derivedNumber(90 - storedValue(h.b)) + "\t" +
                                        derivedNumber(formationAz) + "\t" + exactNumber(h.d);
        const std::string name = utf8Text(h.name);
        const auto kept = fitsBySpecimen.of(h.name);
        // Only the first fit found for the specimen marks its rows; further ones leave no trace
        // here.
        const FitRecord* fit = kept.empty() ? nullptr : kept.front();
        const std::vector<bool> fittedLine =
            fit ? fittedLines(*fit, specimen.lines.size()) : std::vector<bool>();
        for (std::size_t index = 0; index < specimen.lines.size(); ++index) {
            const specimens::MeasurementLine& line = specimen.lines[index];
            // The vector is empty without a fit, so `fit` has to be tested before it is indexed.
            const bool fitted = fit && fittedLine[index];
            const bool plane = fitted && fit->kind == analysis::FitKind::Plane;
            const analysis::Treatment treatment = analysis::treatmentOf(line.stepLabel);
            std::string kind = "NONE";
            std::string af(NOT_SET);
            std::string temperature(NOT_SET);
            if (treatment.kind == analysis::Treatment::Kind::Thermal) {
                kind = "THERMAL";
                temperature = exactNumber(treatment.value);
            } else if (treatment.kind == analysis::Treatment::Kind::AlternatingField) {
                kind = "DEGAUSS_XYZ";
                // The file takes tesla: 25 mT is written as 0.025, the same for all three axes.
                af = exactNumber(treatment.value / MT_PER_T);
            } else if (isAnhysteretic(line.stepLabel)) {
                kind = "ARM";
            } else if (!trimmedLabel(line.stepLabel).empty() &&
                       trimmedLabel(line.stepLabel) != "NRM") {
                kind = "UNKNOWN";  // a label from elsewhere that names no treatment
            }
            out += name + "\tDISCRETE\t" + kind + "\t" + af + "\t" + af + "\t" + af + "\t" +
                   temperature;
            const analysis::Vec3 moment = storedMoment(line);
            for (double component : {moment.x, moment.y, moment.z}) {
                out += "\t" + derivedNumber(component / v);
            }
            // An anchored line sets both of the first two flags, a plane only the third.
            out += "\t" + orientation + "\t" + (fitted && !plane ? "true" : "false") + "\t" +
                   (fitted && fit->kind == analysis::FitKind::AnchoredLine ? "true" : "false") +
                   "\t" + (plane ? "true" : "false") + "\n";
        }
    }
    return out + "\n";
}

}  // namespace exchange
