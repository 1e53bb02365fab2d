/*
 * Fits a line or plane to a range of one specimen's steps, prints the result as text or JSON, and
 * keeps it when asked. fitCommand checks the arguments, reads the specimen, makes the fit, saves
 * it and prints it, in that order, and a failure ends the command before the later stages start.
 * Step names are turned into code page 866 on the way in, to match the labels, and back into UTF-8
 * for output. The median destructive field is an addition to the output and does not depend on the
 * range asked for.
 */
#include "app/fit_command.h"

#include <iostream>

#include "analysis/decay.h"
#include "analysis/step_vectors.h"
#include "app/command_arguments.h"
#include "app/command_text.h"
#include "app/host_folder.h"
#include "app/json_object.h"
#include "platform/cp866.h"
#include "sites/specimen_fit.h"
#include "sites/step_selection.h"

namespace app {
namespace {

constexpr std::string_view COMMAND = "fit";

// Empty parts are dropped: "A,,B," gives A and B, and an empty text gives no parts.
std::vector<std::string> splitAtCommas(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= text.size()) {
        // With no comma left, find gives npos and the end of the text is taken instead. Then at
        // becomes size + 1, which ends the loop.
        const std::size_t end = std::min(text.find(',', at), text.size());
        if (end > at) {
            parts.emplace_back(text.substr(at, end - at));
        }
        at = end + 1;
    }
    return parts;
}

// A step typed in UTF-8, in the code page of the labels; a character outside it names no step.
std::string stepOption(const std::string& step) {
    return platform::utf8ToCp866(step).value_or(step);
}

// Gives nothing for a missing --from or --to and for an unknown kind or coordinate system alike;
// fitCommand answers them all with one message.
std::optional<sites::FitRequest> requestFrom(const ParsedArguments& parsed) {
    sites::FitRequest request;
    const auto from = parsed.value("--from");
    const auto to = parsed.value("--to");
    const auto kind = sites::fitKindNamed(parsed.value("--kind").value_or("line"));
    const auto coordinates = coordinatesOption(parsed.value("--coords"));
    if (!from || !to || !kind || !coordinates) {
        return std::nullopt;
    }
    request.firstStep = stepOption(*from);
    request.lastStep = stepOption(*to);
    // Split while still in UTF-8, then each name converted by itself, so one name outside the code
    // page leaves the others converted.
    for (const std::string& step : splitAtCommas(parsed.value("--exclude").value_or(""))) {
        request.excludedSteps.push_back(stepOption(step));
    }
    request.kind = *kind;
    request.coordinates = *coordinates;
    return request;
}

// The lines are indexes into the specimen's lines, counted from 0. The names come from StepIndex,
// which stepProblem also uses to find steps.
std::vector<std::string> stepNames(const specimens::Specimen& specimen,
                                   const std::vector<std::size_t>& lines) {
    const sites::StepIndex steps(specimen);
    std::vector<std::string> names;
    names.reserve(lines.size());
    for (std::size_t line : lines) {
        names.push_back(platform::cp866ToUtf8(steps.name(line)));
    }
    return names;
}

// Takes every line of the specimen, not only the fitted range, so --from, --to and --exclude do
// not change the result. The treatments are gathered in the order of the lines, to go with the
// step vectors by position.
analysis::Result<analysis::Mdf> mdfOf(const specimens::Specimen& specimen) {
    std::vector<analysis::Treatment> treatments;
    for (const specimens::MeasurementLine& line : specimen.lines) {
        treatments.push_back(analysis::treatmentOf(line.stepLabel));
    }
    return analysis::medianDestructiveField(
        analysis::stepVectors(specimen, specimens::CoordinateSystem::Specimen), treatments);
}

std::string jsonOf(const specimens::Specimen& specimen, const sites::SpecimenFit& fitted,
                   const analysis::Result<analysis::Mdf>& mdf) {
    // The fit must have succeeded; fitCommand returns earlier for a refused one.
    const analysis::Fit& fit = *fitted.fit;
    const auto steps = stepNames(specimen, fitted.lines);
    JsonObject json;
    json.text("specimen", platform::cp866ToUtf8(specimen.header.name))
        .text("kind", sites::fitKindName(fit.kind))
        .text("coords", sites::coordinateSystemName(fitted.request.coordinates))
        .text("from", platform::cp866ToUtf8(fitted.request.firstStep))
        .text("to", platform::cp866ToUtf8(fitted.request.lastStep))
        .integer("n", fit.n)
        .texts("steps", steps)
        .number("dec", fit.direction.declination)
        .number("inc", fit.direction.inclination)
        .number("mad", fit.madDeg);
    // A plane has no "dang" key at all.
    if (fit.kind != analysis::FitKind::Plane) {
        json.number("dang", fit.dangDeg);
    }
    // A refused median destructive field leaves the "mdf" key out, so a reader of the JSON must
    // allow for its absence.
    if (mdf.ok()) {
        json.object("mdf", JsonObject()
                               .number("value", mdf->value)
                               .text("unit", analysis::treatmentUnit(mdf->kind)));
    }
    return json.str();
}

std::string textOf(const specimens::Specimen& specimen, const sites::SpecimenFit& fitted,
                   const analysis::Result<analysis::Mdf>& mdf) {
    const analysis::Fit& fit = *fitted.fit;
    const sites::FitRequest& request = fitted.request;
    std::string text = platform::cp866ToUtf8(specimen.header.name) + "  " +
                       std::string(sites::fitKindName(fit.kind)) + " " +
                       platform::cp866ToUtf8(request.firstStep) + ".." +
                       platform::cp866ToUtf8(request.lastStep);
    // The word goes before the first excluded step and a comma before each later one: B and C give
    // " without B,C".
    for (std::size_t i = 0; i < request.excludedSteps.size(); ++i) {
        text += (i == 0 ? " without " : ",") + platform::cp866ToUtf8(request.excludedSteps[i]);
    }
    // For a plane the direction is that of its pole, and the text says so; the JSON tells it by
    // "kind" alone.
    text += " (" + std::to_string(fit.n) + " steps, " +
            std::string(sites::coordinateSystemName(request.coordinates)) +
            "): " + (fit.kind == analysis::FitKind::Plane ? "pole " : "") + "D " +
            fixed(fit.direction.declination) + "  I " + fixed(fit.direction.inclination) +
            "  MAD " + fixed(fit.madDeg);
    if (fit.kind != analysis::FitKind::Plane) {
        // A line fit without this angle shows a dash, so the column stays in place.
        text += "  DANG " + (fit.dangDeg ? fixed(*fit.dangDeg) : std::string("-"));
    }
    if (mdf.ok()) {
        text += "  " + std::string(analysis::mdfName(mdf->kind)) + " " + fixed(mdf->value) + " " +
                std::string(analysis::treatmentUnit(mdf->kind));
    }
    return text;
}

// Why the steps asked for make no range: a step that names no line, a range whose last step
// comes before its first, an excluded step outside the range.
std::string stepProblem(const specimens::Specimen& specimen, const sites::FitRequest& request,
                        const std::string& failed) {
    // The order of the tests matters. The failed step is looked up first, since a step that names
    // no line has no place to compare. Then a reversed range is told, and what remains is a step
    // that exists but lies outside the range.
    const sites::StepIndex steps(specimen);
    const auto first = steps.find(request.firstStep);
    const auto last = steps.find(request.lastStep);
    const std::string step = platform::cp866ToUtf8(failed);
    if (!steps.find(failed)) {
        return "step " + step + " names no line";
    }
    if (first && last && *last < *first) {
        return "the range " + platform::cp866ToUtf8(request.firstStep) + ".." +
               platform::cp866ToUtf8(request.lastStep) +
               " is reversed: " + platform::cp866ToUtf8(request.lastStep) + " is line " +
               std::to_string(*last + 1) + ", before " + platform::cp866ToUtf8(request.firstStep) +
               " on line " + std::to_string(*first + 1) + "; give the earlier step to --from";
    }
    return "step " + step + " lies outside the range";
}

// Keeps the fit in the interpretation file of the specimen's folder.
int save(HostFolder& folder, const specimens::Specimen& specimen, const sites::SpecimenFit& fitted,
         const std::string& component) {
    const platform::SystemClock clock;
    const auto record = sites::interpretationOf(specimen, fitted, component, clock.now());
    const auto kept = sites::keepInterpretation(folder.files(), HostFolder::DOS_FOLDER, record);
    // Tested ahead of the general failure, so that the message can name the row of the
    // interpretation file that stopped it.
    if (kept.badLine > 0) {
        return commandFailure(COMMAND,
                              folder.interpretationFile() + ":" + std::to_string(kept.badLine) +
                                  ": a row that cannot be read; nothing kept",
                              COMMAND_UNUSABLE_INPUT);
    }
    // The exit code tells whether the file failed in reading or in writing.
    if (!kept.ok()) {
        return commandFailure(COMMAND,
                              folder.interpretationFile() + ": " +
                                  writeFailureText(folder.interpretationFile(), kept.error) +
                                  "; nothing kept",
                              kept.reading ? COMMAND_UNUSABLE_INPUT : COMMAND_WRITE_FAILED);
    }
    // Replacing an earlier fit is no failure: the user gets a note with the old fit's kind, range
    // and coordinates, enough to make it again apart from any excluded steps.
    if (const auto& earlier = kept.replaced) {
        commandNote(COMMAND, platform::cp866ToUtf8(specimen.header.name) + ": its " +
                                 platform::cp866ToUtf8(component) + " fit kept before (" +
                                 std::string(sites::fitKindName(earlier->kind)) + " " +
                                 platform::cp866ToUtf8(earlier->firstStep) + " to " +
                                 platform::cp866ToUtf8(earlier->lastStep) + " in " +
                                 std::string(sites::coordinateSystemName(earlier->coordinates)) +
                                 " co-ordinates) replaced");
    }
    return COMMAND_DONE;
}

}  // namespace

// Every check of the arguments comes before the file is read, so a mistyped command neither reads
// nor changes anything.
int fitCommand(CommandArguments arguments) {
    auto parsed = parseArguments(
        arguments, {"--from", "--to", "--kind", "--coords", "--exclude", "--component"},
        {"--save", "--json"});
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_ARGUMENTS);
    }
    const auto& options = std::get<ParsedArguments>(parsed);
    if (options.names.size() != 1) {
        return commandFailure(COMMAND, "give one FILE.pmd", COMMAND_UNUSABLE_ARGUMENTS);
    }
    const auto request = requestFrom(options);
    if (!request) {
        return commandFailure(COMMAND,
                              "give --from STEP and --to STEP; --kind is line, anchored or "
                              "plane; --coords specimen, geographic or bedding",
                              COMMAND_UNUSABLE_ARGUMENTS);
    }
    const auto component = componentOption(options.value("--component"));
    // Without --save the name would have no effect, so it is refused rather than ignored. This
    // comes before the test of the name itself.
    if (options.value("--component") && !options.has("--save")) {
        return commandFailure(COMMAND, "--component NAME goes with --save",
                              COMMAND_UNUSABLE_ARGUMENTS);
    }
    if (!component) {
        return commandFailure(COMMAND, componentRefusal(options.value("--component")),
                              COMMAND_UNUSABLE_ARGUMENTS);
    }
    const std::string& path = options.names.front();
    auto read = namedSpecimen(path);
    if (const auto* error = std::get_if<std::string>(&read)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_INPUT);
    }
    const auto& specimen = std::get<specimens::Specimen>(read);
    const sites::SpecimenFit fitted = sites::fitSpecimen(specimen, *request);
    // Comes before the test of the fit, so that a wrong step is named instead of a general
    // refusal.
    if (fitted.missingStep) {
        return commandFailure(COMMAND,
                              path + ": " + stepProblem(specimen, *request, *fitted.missingStep),
                              COMMAND_UNUSABLE_INPUT);
    }
    // Too few steps get their own text because the minimum depends on the kind of fit; other
    // refusals have a fixed one.
    if (!fitted.fit.ok()) {
        const std::string why =
            fitted.fit.refusal == analysis::Refusal::TooFewSteps
                ? "a " + std::string(sites::fitKindName(request->kind)) + " fit needs " +
                      std::to_string(analysis::minimumSteps(request->kind)) + " at least"
                : std::string(analysis::refusalText(fitted.fit.refusal));
        return commandFailure(COMMAND,
                              path + ": " + std::to_string(fitted.lines.size()) + " steps: " + why,
                              COMMAND_UNUSABLE_INPUT);
    }
    // Only a fit that passed the checks above is kept. Saving precedes printing, so when it fails
    // no result appears on standard output.
    if (options.has("--save")) {
        HostFolder folder(hostFileOf(path).folder);
        if (const int status = save(folder, specimen, fitted, *component); status != COMMAND_DONE) {
            return status;
        }
    }
    // A specimen that gives no such field still has its fit printed, and the command still
    // succeeds.
    const auto mdf = mdfOf(specimen);
    std::cout << (options.has("--json") ? jsonOf(specimen, fitted, mdf)
                                        : textOf(specimen, fitted, mdf))
              << '\n';
    return COMMAND_DONE;
}

}  // namespace app
