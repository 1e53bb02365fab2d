// A fit of a specimen as the operator asks for it: the steps from the first to the last, some
// left out, the kind and the co-ordinates; and the interpretation it becomes when kept.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/fits.h"
#include "platform/clock.h"
#include "sites/interpretation.h"
#include "specimens/specimen.h"

namespace sites {

struct FitRequest {
    std::string firstStep;
    std::string lastStep;
    std::vector<std::string> excludedSteps;
    analysis::FitKind kind = analysis::FitKind::Line;
    specimens::CoordinateSystem coordinates = specimens::CoordinateSystem::Stratigraphic;
};

struct SpecimenFit {
    FitRequest request;  // its steps under the names that find their lines again
    std::vector<std::size_t> lines;
    std::optional<std::string> missingStep;  // a step that names no line, or is out of order
    analysis::Result<analysis::Fit> fit = analysis::Refusal::TooFewSteps;
    bool ok() const { return !missingStep && fit.ok(); }
};

SpecimenFit fitSpecimen(const specimens::Specimen& specimen, const FitRequest& request);

// The kept form of a fit that succeeded.
Interpretation interpretationOf(const specimens::Specimen& specimen, const SpecimenFit& fitted,
                                std::string component, const platform::DateTime& time);

// A kept fit in `coordinates`: its steps fitted again there (the fits commute with rotation),
// the record with that system's direction, MAD and DANG. Nothing when it is stale or its steps
// no longer make the fit.
std::optional<Interpretation> keptFitIn(const Interpretation& kept,
                                        const specimens::Specimen& specimen,
                                        specimens::CoordinateSystem coordinates);

}  // namespace sites
