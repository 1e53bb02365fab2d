/*
 * Turns measurement lines into vectors in the chosen co-ordinate system. Orientation holds the
 * rotations for one header, and both public functions go through its apply, so a single step and a
 * whole specimen agree. stepVectors builds it once and reuses it for each line.
 */
#include "analysis/step_vectors.h"

#include "analysis/rotation.h"

namespace analysis {
namespace {

// The specimen's two rotations, their sines and cosines computed once for all its lines.
class Orientation {
  public:
    // Both rotations are prepared whatever the system; apply uses neither, the first or both.
    Orientation(const specimens::SpecimenHeader& header, specimens::CoordinateSystem system)
        : system_(system),
          toGeographic_(trigOf(specimenToGeographicAngles(header))),
          toBedding_(trigOf(geographicToBeddingAngles(header))) {}

    Vec3 apply(const specimens::MeasurementLine& line) const {
        const Vec3 specimenAxes{line.Xc, line.Yc, line.Zc};
        switch (system_) {
            case specimens::CoordinateSystem::Specimen:
                return specimenAxes;
            case specimens::CoordinateSystem::Geographic:
                return rotateByTrig(specimenAxes, toGeographic_);
            case specimens::CoordinateSystem::Stratigraphic:
                // The order matters: the bedding angles refer to geographic axes, so the inner
                // rotation must come first.
                return rotateByTrig(rotateByTrig(specimenAxes, toGeographic_), toBedding_);
        }
        return specimenAxes;
    }

  private:
    specimens::CoordinateSystem system_;
    RotationTrig toGeographic_;
    RotationTrig toBedding_;
};

}  // namespace

Vec3 stepVector(const specimens::MeasurementLine& line, const specimens::SpecimenHeader& header,
                specimens::CoordinateSystem system) {
    // Recomputes the sines and cosines on each call; for many lines of one specimen stepVectors
    // does so once.
    return Orientation(header, system).apply(line);
}

std::vector<Vec3> stepVectors(const specimens::Specimen& specimen,
                              specimens::CoordinateSystem system) {
    const Orientation orientation(specimen.header, system);
    std::vector<Vec3> vectors;
    vectors.reserve(specimen.lines.size());
    for (const specimens::MeasurementLine& line : specimen.lines) {
        vectors.push_back(orientation.apply(line));
    }
    return vectors;
}

}  // namespace analysis
