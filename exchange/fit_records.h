// The kept interpretations as the exports carry them: one fit of one specimen's component,
// and the mean of a site's fits of one component in one co-ordinate system.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/decay.h"
#include "analysis/fits.h"
#include "analysis/means.h"
#include "specimens/specimen.h"

namespace exchange {

struct FitRecord {
    std::string specimen;   // code page 866
    std::string component;  // code page 866, "ChRM"
    analysis::FitKind kind = analysis::FitKind::Line;
    specimens::CoordinateSystem coordinates = specimens::CoordinateSystem::Stratigraphic;
    analysis::Direction direction;  // a line's direction, a plane's pole (lower hemisphere)
    double madDeg = 0;
    std::optional<double> dangDeg;
    int n = 0;
    analysis::Treatment first, last;  // of the first and the last step of the fit
    std::vector<std::size_t> lines;   // the lines fitted, indices from 0 in file order
    bool kept = true;    // in the system it was kept in; otherwise made again in another
    std::string site{};  // code page 866; empty for the specimen's by its number (siteOfSpecimen)
};

struct SiteMean {
    std::string site;       // code page 866
    std::string component;  // code page 866
    specimens::CoordinateSystem coordinates = specimens::CoordinateSystem::Stratigraphic;
    analysis::MeanDirection mean;
    // The planes' best-fit directions: the point of each plane nearest the mean, in the order
    // of the fits.
    std::vector<std::pair<std::string, analysis::Direction>> planeDirections;
};

// The fits of each specimen (its name exactly), in their order, found at once, so that an
// export of thousands of specimens matches them with their fits in one pass.
class FitsBySpecimen {
  public:
    // The fits must outlive the index.
    explicit FitsBySpecimen(std::span<const FitRecord> fits);
    std::span<const FitRecord* const> of(const std::string& specimen) const;

  private:
    std::unordered_map<std::string, std::vector<const FitRecord*>> bySpecimen_;
};

// Whether each line of a specimen of `lineCount` lines is one of the fit's.
std::vector<bool> fittedLines(const FitRecord& fit, std::size_t lineCount);

// The site of each fit is its own (`FitRecord::site`, else its specimen's by number) unless
// `site` names one for all.
// A mean for every site, component and co-ordinate system with enough fits for one.
std::vector<SiteMean> siteMeans(std::span<const FitRecord> fits, const std::string& site);

}  // namespace exchange
