/*
 * Turns the step advisor's findings into coloured screen rows and into a default step label. Both
 * entry points go through adviceFor, which computes the advice anew from the program state, so a
 * line just added to the specimen already counts. For the screen, the advice becomes a list of
 * coloured parts that printRow writes as one row, and each warning follows as a row of its own.
 */
#include "measure/advice_rows.h"

#include "analysis/step_advisor.h"
#include "platform/cp866_literal.h"
#include "shell/output_template.h"
#include "sites/step_selection.h"

namespace measure {

using platform::DosColour;

namespace {

constexpr DosColour ADVICE_COLOUR = DosColour::Brown;
constexpr DosColour VALUE_COLOUR = DosColour::Yellow;
constexpr DosColour WARNING_COLOUR = DosColour::LightRed;
// The advisor speaks once the series can hold a component.
constexpr int LINES_ADVISED = 3;
// The row ends before the last column, so that it never wraps onto the row below; the widest
// advice ("ОСТАТОК 100%  #999-T500 НЕ ВЫДЕЛЕНА (MAD 90.0, DANG 180.0)  СЛЕДУЮЩИЙ ШАГ: T550")
// just fits.
constexpr std::size_t WIDEST_ROW = 79;

// The one gate for both entry points: no advice while the advisor is off or the specimen has fewer
// than three lines.
std::optional<analysis::Advice> adviceFor(const shell::ProgramState& state) {
    if (!state.adviseSteps || state.specimen.lineCount() < LINES_ADVISED) {
        return std::nullopt;
    }
    return analysis::adviseSpecimen(state.specimen, specimens::CoordinateSystem::Stratigraphic,
                                    state.advice);
}

// A number with one decimal and no blanks before it.
std::string compact(double value, std::string_view pattern = "####.#") {
    // The template pads on the left, so 5.2 in "####.#" comes out as three blanks and "5.2"; the
    // blanks are cut to keep the row short.
    std::string text = shell::formatWithTemplate(pattern, {value});
    return text.substr(text.find_first_not_of(' '));
}

struct Part {
    // Copies the text, so a part may be built from a temporary such as a number with "%" added.
    Part(std::string_view shown, DosColour in) : text(shown), colour(in) {}
    std::string text;
    DosColour colour;
};

std::vector<Part> adviceParts(const analysis::Advice& advice, const specimens::Specimen& specimen) {
    const sites::StepIndex steps(specimen);
    // The remaining share is a fraction shown in percent: 0.25 gives "25%".
    std::vector<Part> parts = {{"ОСТАТОК "_cp866, ADVICE_COLOUR},
                               {compact(advice.remaining * 100, "####") + "%", VALUE_COLOUR},
                               {"  ", ADVICE_COLOUR}};
    if (advice.components.empty()) {
        parts.push_back({"КОМПОНЕНТЫ НЕТ"_cp866, ADVICE_COLOUR});
    } else {
        // The front of the list is the component shown as the last one; the check above keeps
        // front() off an empty list.
        const analysis::AdvisedComponent& last = advice.components.front();
        const analysis::Fit& fit = last.fit;
        parts.push_back({steps.name(static_cast<std::size_t>(last.first)) + "-" +
                             steps.name(static_cast<std::size_t>(last.last)),
                         VALUE_COLOUR});
        parts.push_back({advice.isolated ? " ВЫДЕЛЕНА (MAD "_cp866 : " НЕ ВЫДЕЛЕНА (MAD "_cp866,
                         ADVICE_COLOUR});
        parts.push_back({compact(fit.madDeg), VALUE_COLOUR});
        parts.push_back({", DANG ", ADVICE_COLOUR});
        // A fit without a DANG shows "-" in its place.
        parts.push_back({fit.dangDeg ? compact(*fit.dangDeg) : "-", VALUE_COLOUR});
        parts.push_back({")", ADVICE_COLOUR});
    }
    // A stop goes before a proposed step, so the row never shows both; with neither it ends after
    // the component.
    if (analysis::stops(advice.nextRule)) {
        parts.push_back({"  СТОП"_cp866, VALUE_COLOUR});
    } else if (advice.nextStep) {
        parts.push_back({"  СЛЕДУЮЩИЙ ШАГ: "_cp866, ADVICE_COLOUR});
        parts.push_back({analysis::treatmentLabel(*advice.nextStep), VALUE_COLOUR});
    }
    return parts;
}

std::string warningText(const analysis::AdvisorWarning& warning,
                        const specimens::Specimen& specimen) {
    switch (warning.rule) {
        case analysis::WarningRule::Alteration:
            return std::string("РОСТ МОМЕНТА ПРИ НАГРЕВЕ ДО "_cp866) +
                   sites::stepName(specimen, static_cast<std::size_t>(warning.line)) +
                   std::string(": ИЗМЕРЬТЕ ВОСПРИИМЧИВОСТЬ !!!"_cp866);
        case analysis::WarningRule::Noise:
            return std::string(
                "РАЗНОСТИ ПОСЛЕДНИХ ШАГОВ ПОВОРАЧИВАЮТ БОЛЕЕ ЧЕМ НА 45°: ШУМ !!!"_cp866);
        case analysis::WarningRule::NoiseLevel:
            return std::string("МОМЕНТ НА УРОВНЕ ШУМА !!!"_cp866);
    }
    // A rule without a case above gives an empty text, which still takes up a row and is counted
    // by showAdvice.
    return "";
}

// The parts one after the other, cut before the last column.
void printRow(platform::TextScreen& screen, const std::vector<Part>& parts) {
    std::size_t width = 0;
    for (const Part& part : parts) {
        // The subtraction cannot wrap below zero, because no text is longer than the room left:
        // after 70 characters a part of 12 is cut to 9, and later parts come out empty. One byte
        // is one column in CP866.
        const std::string text = part.text.substr(0, WIDEST_ROW - width);
        screen.setColour(part.colour);
        screen.print(text);
        width += text.size();
    }
    screen.newLine();
}

}  // namespace

int showAdvice(platform::TextScreen& screen, const shell::ProgramState& state) {
    const auto advice = adviceFor(state);
    if (!advice) {
        return 0;
    }
    printRow(screen, adviceParts(*advice, state.specimen));
    for (const analysis::AdvisorWarning& warning : advice->warnings) {
        printRow(screen, {{warningText(warning, state.specimen), WARNING_COLOUR}});
    }
    // The advice row plus one for each warning. measureSpecimen hands the count to writeNewLine,
    // which fills up to two rows: 1 leaves one empty row to add, 2 or more none.
    return 1 + static_cast<int>(advice->warnings.size());
}

std::optional<std::string> advisedStep(const shell::ProgramState& state) {
    const auto advice = adviceFor(state);
    if (!advice || !advice->nextStep) {
        return std::nullopt;
    }
    // The same label function as in the printed row, so the default offered reads like the step
    // shown there.
    return analysis::treatmentLabel(*advice->nextStep);
}

}  // namespace measure
