/*
 * Models what a simulated specimen still carries after a cleaning step. A seed fixes a site, and
 * the seed with a name fixes a specimen of three parts, scattered about that site's directions.
 * Each part fades by its own spectrum; the parts are then summed in geographic co-ordinates and
 * read along the specimen's axes. Nothing is stored between calls, so the same arguments give the
 * same vector again.
 */
#include "platform/instrument/specimen_model.h"

#include <cmath>
#include <numbers>

#include "platform/instrument/sim_random.h"

namespace platform::instrument {
namespace {

constexpr double ROOM_TEMPERATURE = 20;  // °C

// The present field at the site: north, steeply down, as at a mid-northern latitude.
constexpr double PRESENT_DECLINATION = 0;
constexpr double PRESENT_INCLINATION = 65;

// Scatter of the specimens' directions about their means (Fisher precision): the
// characteristic directions of one site agree to a few degrees, the overprints less so.
constexpr double CHARACTERISTIC_PRECISION = 150;
constexpr double OVERPRINT_PRECISION = 40;

// Characteristic remanence between 5.0E-8 and 5.0E-7 read-out units (about 0.04 to
// 0.4 A/m in a standard cube).
constexpr double WEAKEST_CHARACTERISTIC = 5e-8;
constexpr double STRONGEST_CHARACTERISTIC = 5e-7;

constexpr std::uint64_t SITE_KEY = 0x5173;

// The share of a standard normal distribution that lies below z; 0 gives 0.5.
double normalShare(double z) {
    return 0.5 * std::erfc(-z / std::numbers::sqrt2);
}

// Even in the logarithm, so both bounds must be above 0: half the draws between 5E-8 and 5E-7 fall
// below about 1.6E-7.
double logUniform(RandomStream& random, double low, double high) {
    return std::exp(random.uniform(std::log(low), std::log(high)));
}

// A direction drawn from the Fisher distribution of that precision about the mean.
Vec3 fisherAbout(RandomStream& random, Vec3 mean, double precision) {
    double u = random.uniform();
    // Inverts the distribution of the cosine. At precision 150, u = 0.5 gives 1 + ln(0.5) / 150 =
    // 0.9954, so half the draws lie within about 5.5 degrees of the mean.
    double cosAngle = 1 + std::log(1 - u + u * std::exp(-2 * precision)) / precision;
    double sinAngle = std::sqrt(std::fmax(0.0, 1 - cosAngle * cosAngle));
    double azimuth = 2 * std::numbers::pi * random.uniform();
    // The helper must not lie along the mean, or the cross product would vanish and leave no
    // length to divide by.
    Vec3 helper = std::fabs(mean.z) < 0.9 ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    Vec3 across = cross(mean, helper);
    across = (1 / std::sqrt(dot(across, across))) * across;
    Vec3 third = cross(mean, across);
    return cosAngle * mean + (sinAngle * std::cos(azimuth)) * across +
           (sinAngle * std::sin(azimuth)) * third;
}

// The geographic vector of one in bedding-corrected co-ordinates: the bed is tilted back by
// its dip about its strike line.
Vec3 tilted(Vec3 bedding, const SpecimenOrientation& orientation) {
    return rotatedAbout(bedding, unitVector(orientation.s, 0), orientation.d);
}

// The components along the specimen's axes: x toward declination a, inclination -b; y
// horizontal toward a + 90; z toward a, inclination 90 - b.
Vec3 inSpecimenAxes(Vec3 geographic, const SpecimenOrientation& orientation) {
    // The three axes are at right angles and of length 1, so the vector keeps its length; a = b =
    // 0 returns it unchanged.
    return {dot(geographic, unitVector(orientation.a, -orientation.b)),
            dot(geographic, unitVector(orientation.a + 90, 0)),
            dot(geographic, unitVector(orientation.a, 90 - orientation.b))};
}

}  // namespace

CleaningStep cleaningStepOf(std::string_view label) {
    if (label.size() < 2 || label.size() > 4 || (label[0] != 'T' && label[0] != 'M')) {
        // A letter and one to three digits, so T580 is thermal at 580 and the value is at most
        // 999; other labels count as no cleaning.
        return {};
    }
    double value = 0;
    for (char c : label.substr(1)) {
        if (c < '0' || c > '9') {
            return {};
        }
        value = value * 10 + (c - '0');
    }
    return {label[0] == 'T' ? CleaningStep::Kind::Thermal : CleaningStep::Kind::AlternatingField,
            value};
}

double remainingShare(const Spectrum& spectrum, CleaningStep step) {
    switch (step.kind) {
        case CleaningStep::Kind::None:
            return 1;
        case CleaningStep::Kind::Thermal: {
            double t = step.value;
            if (t <= ROOM_TEMPERATURE) {
                return 1;
            }
            if (t >= spectrum.highestTemperature) {
                return 0;
            }
            double even = (spectrum.highestTemperature - t) /
                          (spectrum.highestTemperature - ROOM_TEMPERATURE);
            auto below = [&](double temperature) {
                return normalShare((temperature - spectrum.peakTemperature) / spectrum.peakWidth);
            };
            double top = below(spectrum.highestTemperature);
            // Rescaled between room temperature and the highest, so that the share runs from 1 to
            // 0 and meets the two early returns without a jump.
            double peak = (top - below(t)) / (top - below(ROOM_TEMPERATURE));
            // At 580 the hematite spectrum set below gives 0.25 * 0.15 + 0.75 * 1, about 0.79,
            // while the magnetite has nothing left.
            return spectrum.evenShare * even + (1 - spectrum.evenShare) * peak;
        }
        case CleaningStep::Kind::AlternatingField:
            if (step.value <= 0) {
                return 1;
            }
            // Half remains at the median. With a median of 6 and a spread of 0.3 decades, a step
            // of 12 lies one spread higher and leaves about 16 %.
            return 1 - normalShare(std::log10(step.value / spectrum.medianCoercivity) /
                                   spectrum.coercivitySpreadDecades);
    }
    return 1;
}

SimulatedSite siteFor(std::uint64_t seed) {
    RandomStream random(mixBits(seed) ^ SITE_KEY);
    double declination = random.uniform(-60, 60);
    double inclination = random.uniform(30, 60);
    return {unitVector(declination, inclination),
            unitVector(PRESENT_DECLINATION, PRESENT_INCLINATION)};
}

SimulatedSpecimen specimenFor(std::uint64_t seed, std::string_view name) {
    SimulatedSite site = siteFor(seed);
    // The stream depends on seed and name alone, so specimens can be asked for in any order. A
    // draw added or moved below changes the specimens of an existing seed.
    RandomStream random(mixText(seed, name));
    double characteristic = logUniform(random, WEAKEST_CHARACTERISTIC, STRONGEST_CHARACTERISTIC);
    Vec3 direction = fisherAbout(random, site.characteristic, CHARACTERISTIC_PRECISION);
    double hematiteShare = random.uniform(0.15, 0.4);

    SimulatedSpecimen specimen;
    specimen.magnetite.moment = ((1 - hematiteShare) * characteristic) * direction;
    // Filled by position, so the values must keep the order of Spectrum's members.
    specimen.magnetite.spectrum = {
        0.3, 530 + random.uniform(-20, 20), 35, 580, 30 * std::exp(random.uniform(-0.3, 0.3)),
        0.35};
    // Shares the magnetite's direction, so cleaning shortens the sum of the two without turning
    // it.
    specimen.hematite.moment = (hematiteShare * characteristic) * direction;
    specimen.hematite.spectrum = {0.25, 655, 15, 680, 800, 0.3};
    specimen.overprint.moment = (characteristic * random.uniform(0.15, 0.6)) *
                                fisherAbout(random, site.presentField, OVERPRINT_PRECISION);
    specimen.overprint.spectrum = {0.2, 150 + random.uniform(-20, 20),           60,
                                   350, 6 * std::exp(random.uniform(-0.2, 0.2)), 0.3};
    return specimen;
}

Vec3 remanenceAfter(const SimulatedSpecimen& specimen, const SpecimenOrientation& orientation,
                    CleaningStep step) {
    Vec3 characteristic =
        remainingShare(specimen.magnetite.spectrum, step) * specimen.magnetite.moment +
        remainingShare(specimen.hematite.spectrum, step) * specimen.hematite.moment;
    // Only the characteristic part is tilted with the bed; the overprint follows the present field
    // and is already geographic.
    Vec3 geographic = tilted(characteristic, orientation) +
                      remainingShare(specimen.overprint.spectrum, step) * specimen.overprint.moment;
    return inSpecimenAxes(geographic, orientation);
}

}  // namespace platform::instrument
