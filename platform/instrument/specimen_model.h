// The rocks in the simulated instrument. Every specimen of a site carries a characteristic
// remanence near the site's direction, held by magnetite and hematite, and a viscous
// overprint along the present field; cleaning steps remove each along its own spectrum.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/bench.h"
#include "platform/instrument/sim_geometry.h"

namespace platform::instrument {

struct CleaningStep {
    enum class Kind { None, Thermal, AlternatingField };
    Kind kind = Kind::None;
    double value = 0;  // °C or mT
};

// "T580" heats to 580 °C, "M20" treats in a peak field of 20 mT; "NRM", "ARN" and labels
// of any other form leave the specimen as it came from the field.
CleaningStep cleaningStepOf(std::string_view label);

// Where a carrier's grains lose their remanence: on heating, a share spread evenly from room
// temperature to the carrier's highest blocking temperature and the rest in a truncated
// normal peak; in alternating fields, a log-normal distribution of coercivities.
struct Spectrum {
    double evenShare;
    double peakTemperature, peakWidth, highestTemperature;  // °C
    double medianCoercivity, coercivitySpreadDecades;       // mT
};

// The share of a carrier's remanence that the step leaves, from 1 down to 0.
double remainingShare(const Spectrum& spectrum, CleaningStep step);

// The mean characteristic direction of the site, bedding-corrected, and the present field at
// the site, in geographic co-ordinates; unit vectors.
struct SimulatedSite {
    Vec3 characteristic;
    Vec3 presentField;
};

SimulatedSite siteFor(std::uint64_t seed);

struct Component {
    Vec3 moment;  // read-out units; direction times intensity
    Spectrum spectrum;
};

// One specimen: the characteristic remanence (bedding-corrected co-ordinates) in its magnetite
// and its hematite part, and the overprint (geographic co-ordinates).
struct SimulatedSpecimen {
    Component magnetite;
    Component hematite;
    Component overprint;
};

// The specimen of that number at the site of that seed.
SimulatedSpecimen specimenFor(std::uint64_t seed, std::string_view name);

// What remains of the specimen's remanence after the step, in the specimen's own
// co-ordinates as its orientation in the field gives them (read-out units).
Vec3 remanenceAfter(const SimulatedSpecimen& specimen, const SpecimenOrientation& orientation,
                    CleaningStep step);

}  // namespace platform::instrument
