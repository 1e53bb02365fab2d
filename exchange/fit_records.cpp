/*
 * Groups fits and averages them into site means, and finds the fits of a specimen by its name. The
 * groups and the index hold pointers into the caller's fits, whereas the means returned carry
 * their own copies.
 */
#include "exchange/fit_records.h"

#include <map>
#include <tuple>

#include "sites/site_name.h"

namespace exchange {

std::vector<SiteMean> siteMeans(std::span<const FitRecord> fits, const std::string& site) {
    using Key = std::tuple<std::string, std::string, specimens::CoordinateSystem>;
    // The ordered key also sets the order of the means: by site, then component, then co-ordinate
    // system.
    std::map<Key, std::vector<const FitRecord*>> groups;
    for (const FitRecord& fit : fits) {
        const std::string siteName = !site.empty() ? site
                                     : !fit.site.empty()
                                         ? fit.site
                                         : std::string(sites::siteOfSpecimen(fit.specimen));
        groups[{siteName, fit.component, fit.coordinates}].push_back(&fit);
    }
    std::vector<SiteMean> means;
    for (const auto& [key, members] : groups) {
        std::vector<analysis::Direction> lines;
        std::vector<analysis::Direction> poles;
        for (const FitRecord* fit : members) {
            (fit->kind == analysis::FitKind::Plane ? poles : lines).push_back(fit->direction);
        }
        const auto mean = analysis::combinedMean(lines, poles);
        // A group that combinedMean can't average gives no entry, and the others go on.
        if (!mean.ok()) {
            continue;
        }
        SiteMean result{std::get<0>(key), std::get<1>(key), std::get<2>(key), *mean, {}};
        const analysis::Vec3 v = analysis::unitVector(mean->direction);
        for (const FitRecord* fit : members) {
            if (fit->kind != analysis::FitKind::Plane) {
                continue;
            }
            const analysis::Vec3 pole = analysis::unitVector(fit->direction);
            // Taking away the part along the pole leaves the plane's point nearest the mean: with
            // the pole (0,0,1), a mean of (0.6,0,0.8) leaves (0.6,0,0). A mean along the pole
            // leaves no direction, and the mean's own is used.
            const auto nearest = analysis::directionOf(v - analysis::dot(v, pole) * pole);
            result.planeDirections.emplace_back(fit->specimen, nearest.value_or(mean->direction));
        }
        means.push_back(std::move(result));
    }
    return means;
}

FitsBySpecimen::FitsBySpecimen(std::span<const FitRecord> fits) {
    for (const FitRecord& fit : fits) {
        bySpecimen_[fit.specimen].push_back(&fit);
    }
}

// The span looks into the index, so it must not outlive it.
std::span<const FitRecord* const> FitsBySpecimen::of(const std::string& specimen) const {
    const auto found = bySpecimen_.find(specimen);
    if (found == bySpecimen_.end()) {
        return {};
    }
    return found->second;
}

std::vector<bool> fittedLines(const FitRecord& fit, std::size_t lineCount) {
    std::vector<bool> fitted(lineCount, false);
    for (std::size_t line : fit.lines) {
        // An index past the specimen's lines is passed over.
        if (line < lineCount) {
            fitted[line] = true;
        }
    }
    return fitted;
}

}  // namespace exchange
