/*
 * Turns a requested range of steps into a fit, a fit into a record to keep, and a kept record into
 * the same fit in other co-ordinates. Steps are resolved to line indices first, and only those
 * lines' vectors reach the fitting. Re-fitting a kept record goes through the same path, so both
 * obey the same selection rules.
 */
#include "sites/specimen_fit.h"

#include "analysis/step_vectors.h"
#include "sites/step_selection.h"

namespace sites {

SpecimenFit fitSpecimen(const specimens::Specimen& specimen, const FitRequest& request) {
    SpecimenFit fitted;
    fitted.request = request;
    const StepIndex index(specimen);
    const StepSelection selection =
        index.select(request.firstStep, request.lastStep, request.excludedSteps);
    if (!selection.ok()) {
        // The fit keeps its default refusal and the step names stay as they were asked for.
        fitted.missingStep = selection.missingStep;
        return fitted;
    }
    fitted.lines = selection.lines;
    // The selection succeeded, so each look-up here finds its line and the optionals can be
    // dereferenced.
    fitted.request.firstStep = index.name(*index.find(request.firstStep));
    fitted.request.lastStep = index.name(*index.find(request.lastStep));
    for (std::string& step : fitted.request.excludedSteps) {
        step = index.name(*index.find(step));
    }
    const std::vector<analysis::Vec3> all = analysis::stepVectors(specimen, request.coordinates);
    std::vector<analysis::Vec3> steps;
    steps.reserve(selection.lines.size());
    for (std::size_t line : selection.lines) {
        // Indexed by line number, so the vectors must stand one for each specimen line, in file
        // order.
        steps.push_back(all[line]);
    }
    fitted.fit = analysis::fitSteps(steps, request.kind);
    return fitted;
}

Interpretation interpretationOf(const specimens::Specimen& specimen, const SpecimenFit& fitted,
                                std::string component, const platform::DateTime& time) {
    // Call only when `fitted.ok()`: the result is dereferenced unchecked.
    const analysis::Fit& fit = *fitted.fit;
    return {specimen.header.name,
            std::move(component),
            fit.kind,
            fitted.request.coordinates,
            fitted.request.firstStep,
            fitted.request.lastStep,
            fitted.request.excludedSteps,
            fit.direction.declination,
            fit.direction.inclination,
            fit.madDeg,
            fit.dangDeg,
            fit.n,
            time};
}

std::optional<Interpretation> keptFitIn(const Interpretation& kept,
                                        const specimens::Specimen& specimen,
                                        specimens::CoordinateSystem coordinates) {
    if (isStale(kept, specimen)) {
        return std::nullopt;
    }
    const SpecimenFit fitted = fitSpecimen(
        specimen, {kept.firstStep, kept.lastStep, kept.excludedSteps, kept.kind, coordinates});
    if (!fitted.ok()) {
        return std::nullopt;
    }
    // Copied so that the component, the time and the step names stay; only what depends on the
    // co-ordinates is replaced.
    Interpretation rotated = kept;
    rotated.coordinates = coordinates;
    rotated.dec = fitted.fit->direction.declination;
    rotated.inc = fitted.fit->direction.inclination;
    rotated.mad = fitted.fit->madDeg;
    rotated.dang = fitted.fit->dangDeg;
    rotated.n = fitted.fit->n;
    return rotated;
}

}  // namespace sites
