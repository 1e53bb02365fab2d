/*
 * Runs the step advisor on one specimen file and prints the advice as a JSON object or as lines of
 * text. Arguments, settings, co-ordinate system and file are checked in that order, and the first
 * failure ends the command with its exit code before the advice is computed. Both forms of output
 * take their step names, next step and warning sentences from the same helpers, so a change of
 * wording there reaches both.
 */
#include "app/advise_command.h"

#include <iostream>

#include "analysis/step_advisor.h"
#include "app/command_arguments.h"
#include "app/command_text.h"
#include "app/host_folder.h"
#include "app/json_object.h"
#include "app/settings_file.h"
#include "platform/cp866.h"
#include "sites/interpretation.h"
#include "sites/step_selection.h"

namespace app {
namespace {

constexpr std::string_view COMMAND = "advise";

// The next step as the JSON gives it: a label, "stop", or nothing to propose.
std::optional<std::string> nextStepText(const analysis::Advice& advice) {
    // The stops are asked first because they leave nextStep empty, just as `None` does; without
    // this test a finished series would read as one with nothing to propose.
    if (analysis::stops(advice.nextRule)) {
        return "stop";
    }
    if (advice.nextStep) {
        return analysis::treatmentLabel(*advice.nextStep);
    }
    return std::nullopt;
}

// The 10% and the 45 degrees are written out here, while the limits that trigger the warnings are
// constants in step_advisor.cpp; a change of one needs the other. `step` matters to the alteration
// sentence alone.
std::string warningText(const analysis::AdvisorWarning& warning, const std::string& step) {
    switch (warning.rule) {
        case analysis::WarningRule::Alteration:
            return "the moment rose by more than 10% on heating to " + step +
                   ": measure the susceptibility";
        case analysis::WarningRule::Noise:
            return "the last three differences turn by more than 45 degrees each: noise";
        case analysis::WarningRule::NoiseLevel:
            return "the last moment is at the noise level";
    }
    return "";
}

// Holds a reference, so the specimen must outlive it. `specimen` has to stay declared before
// `steps`, whose initialiser reads it. Step names are converted from code page 866 to UTF-8 here,
// so both outputs receive them ready to print.
struct Named {
    const specimens::Specimen& specimen;
    sites::StepIndex steps{specimen};
    std::string step(int line) const {
        return platform::cp866ToUtf8(steps.name(static_cast<std::size_t>(line)));
    }
};

std::string jsonOf(const Named& named, const analysis::Advice& advice) {
    std::vector<JsonObject> components;
    for (const analysis::AdvisedComponent& component : advice.components) {
        const analysis::Fit& fit = component.fit;
        components.push_back(JsonObject()
                                 .text("from", named.step(component.first))
                                 .text("to", named.step(component.last))
                                 .text("kind", sites::fitKindName(fit.kind))
                                 .number("dec", fit.direction.declination)
                                 .number("inc", fit.direction.inclination)
                                 .number("mad", fit.madDeg)
                                 .number("dang", fit.dangDeg)
                                 .integer("n", fit.n));
    }
    std::vector<JsonObject> warnings;
    for (const analysis::AdvisorWarning& warning : advice.warnings) {
        warnings.push_back(JsonObject()
                               .text("rule", analysis::warningRuleName(warning.rule))
                               .text("text", warningText(warning, named.step(warning.line))));
    }
    // `None` has an empty name, which becomes a null next_rule; next_step is then null too. With a
    // stop, next_step is "stop" and next_rule tells which stop it was.
    const std::string_view rule = analysis::nextRuleName(advice.nextRule);
    return JsonObject()
        .text("specimen", platform::cp866ToUtf8(named.specimen.header.name))
        .text("last_step", named.step(named.specimen.lineCount() - 1))
        .number("remaining", advice.remaining)
        .objects("components", components)
        .boolean("isolated", advice.isolated)
        .textOrNull("next_step", nextStepText(advice))
        .textOrNull("next_rule", rule.empty() ? std::nullopt : std::optional<std::string>(rule))
        .objects("warnings", warnings)
        .str();
}

// Expects at least one line, since it names the step at lineCount() - 1. The share becomes a
// percentage here, 0.42 giving 42%, whereas the JSON keeps the fraction.
std::string textOf(const Named& named, const analysis::Advice& advice,
                   specimens::CoordinateSystem coordinates) {
    std::string text = platform::cp866ToUtf8(named.specimen.header.name) + " after " +
                       named.step(named.specimen.lineCount() - 1) + ": remaining " +
                       fixed(advice.remaining * 100, 0) + "%\n";
    // The advisor searches backwards from the last step and gives up at the first end without a
    // fit, so an empty list does not mean that the earlier steps lie on no line.
    if (advice.components.empty()) {
        text += "  no component ends at the last step\n";
    }
    for (std::size_t i = 0; i < advice.components.size(); ++i) {
        const analysis::AdvisedComponent& component = advice.components[i];
        const analysis::Fit& fit = component.fit;
        text += "  component " + named.step(component.first) + ".." + named.step(component.last) +
                " (" + std::to_string(fit.n) + " steps, " +
                std::string(sites::coordinateSystemName(coordinates)) + "): D " +
                fixed(fit.direction.declination) + "  I " + fixed(fit.direction.inclination) +
                "  MAD " + fixed(fit.madDeg) + "  DANG " +
                (fit.dangDeg ? fixed(*fit.dangDeg) : std::string("-"));
        // Components come last first, and `isolated` is judged on the front one, so the remark
        // belongs to index 0 and to no other.
        if (i == 0) {
            text += advice.isolated ? "  isolated" : "  not isolated";
        }
        text += "\n";
    }
    const auto next = nextStepText(advice);
    // After T200 and T250 with a tenth of the moment removed, and no stop applying, the increment
    // stays 50 and this reads "next step: T300 (same)". A stop reads, for example, "next step:
    // stop (end)".
    text += "next step: " + next.value_or("none proposed") +
            (advice.nextRule == analysis::NextRule::None
                 ? std::string(" (the last step is no T or M step)")
                 : " (" + std::string(analysis::nextRuleName(advice.nextRule)) + ")");
    for (const analysis::AdvisorWarning& warning : advice.warnings) {
        // The line break leads each warning because the caller adds the final one.
        text += "\nwarning (" + std::string(analysis::warningRuleName(warning.rule)) +
                "): " + warningText(warning, named.step(warning.line));
    }
    return text;
}

}  // namespace

int adviseCommand(CommandArguments arguments) {
    auto parsed = parseArguments(arguments, {"--coords"}, {"--json"});
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_ARGUMENTS);
    }
    const auto& options = std::get<ParsedArguments>(parsed);
    if (options.names.size() != 1) {
        return commandFailure(COMMAND, "give one FILE.pmd", COMMAND_UNUSABLE_ARGUMENTS);
    }
    auto launched = settingsOfTheFile();
    if (const auto* error = std::get_if<LaunchError>(&launched)) {
        std::cerr << error->message << '\n';
        // Settings that cannot be used share the exit code of bad arguments; the code for unusable
        // input is kept for the specimen file.
        return COMMAND_UNUSABLE_ARGUMENTS;
    }
    const auto coordinates = coordinatesOption(options.value("--coords"));
    if (!coordinates) {
        return commandFailure(COMMAND, "--coords is specimen, geographic or bedding",
                              COMMAND_UNUSABLE_ARGUMENTS);
    }
    const std::string& path = options.names.front();
    auto read = namedSpecimen(path);
    if (const auto* error = std::get_if<std::string>(&read)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_INPUT);
    }
    const auto& specimen = std::get<specimens::Specimen>(read);
    // Both outputs name the last step, and without lines its index would be -1, which Named::step
    // turns into a huge unsigned number.
    if (specimen.lines.empty()) {
        return commandFailure(COMMAND, path + ": no measured step to advise on",
                              COMMAND_UNUSABLE_INPUT);
    }
    const analysis::Advice advice =
        analysis::adviseSpecimen(specimen, *coordinates, std::get<Launch>(launched).options.advice);
    // The reference inside stays valid because `read`, which owns the specimen, lives until the
    // function returns.
    const Named named{specimen};
    std::cout << (options.has("--json") ? jsonOf(named, advice)
                                        : textOf(named, advice, *coordinates))
              << '\n';
    return COMMAND_DONE;
}

}  // namespace app
