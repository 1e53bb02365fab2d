#include "plots/analysis_number.h"

#include "shell/output_template.h"
#include "shell/prompts.h"

namespace plots {
namespace {

constexpr int MOST_WIDENING = 3;
constexpr std::string_view EXPONENTIAL = "##.##^^^^";

// A minus before nothing but zeros: a negative value rounded to zero.
bool isRoundedNegativeZero(std::string_view shown) {
    return shown.find('-') != std::string_view::npos &&
           shown.find_first_not_of(" -0.") == std::string_view::npos;
}

}  // namespace

std::string analysisNumber(std::string_view pattern, double value) {
    std::string field(pattern);
    for (int widening = 0; widening <= MOST_WIDENING; ++widening) {
        const std::string shown = shell::formatWithTemplate(field, {value});
        if (!shown.starts_with('%')) {
            return isRoundedNegativeZero(shown) ? shell::formatWithTemplate(field, {0.0}) : shown;
        }
        field.insert(0, 1, '#');
    }
    // In single precision, so that the exponent has the letter E of the other screens.
    return shell::formatWithTemplate(EXPONENTIAL, {static_cast<float>(value)});
}

void printAnalysisValue(platform::TextScreen& text, std::string_view label,
                        std::string_view pattern, double value, platform::DosColour labelColour,
                        platform::DosColour valueColour) {
    shell::printTwoColour(text, label, analysisNumber(pattern, value), labelColour, valueColour);
}

}  // namespace plots
