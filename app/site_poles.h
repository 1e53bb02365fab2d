// What `pole` and `plot pole` share: their options, and the virtual geomagnetic poles of the
// sites of their specimens with the palaeopole of those sites.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "analysis/poles.h"
#include "app/command_arguments.h"
#include "app/kept_fit_sources.h"
#include "sites/site_pole.h"

namespace app {

struct PoleOptions {
    analysis::GeographicPoint position;  // the sites'
    specimens::CoordinateSystem coordinates = specimens::CoordinateSystem::Stratigraphic;
    std::string component;  // code page 866
};

// --lat and --lon (both needed), --coords (geographic or bedding) and --component; or the line
// for the user.
std::variant<PoleOptions, std::string> poleOptions(const ParsedArguments& options);

struct SitePoles {
    std::vector<sites::SitePole> sites;  // in the order of their first fits
    analysis::Result<analysis::Palaeopole> pole = analysis::Refusal::TooFewSteps;
    KeptFitNotes said;  // also the sites left out, and why
};

// Each kept fit in the co-ordinates asked for (keptFitAt), grouped by its site as the means
// of sites are (fitsBySite); the pole of each site with a direction, and the palaeopole of two
// or more. A stale fit, and a site whose fits give no direction, are left out with a note.
SitePoles sitePolesOf(const SourcesOfCommand& sources, const PoleOptions& options);

// Why no pole can be given when no site has a direction.
std::string noSitePoleText(const PoleOptions& options);

}  // namespace app
