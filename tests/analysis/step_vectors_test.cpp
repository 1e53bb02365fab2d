/*
 * Compares the analysis vectors in three coordinate systems with the values the measurement code
 * derives from the same lines and header. Directions are compared in the two rotated systems,
 * components in the specimen's own system, and lengths between the bedding and specimen systems,
 * since a rotation must not change them.
 */
#include "analysis/step_vectors.h"

#include <gtest/gtest.h>

#include "measure/direction_math.h"

namespace {

using specimens::CoordinateSystem;

specimens::Specimen specimenWith(float a, float b, float s, float d) {
    specimens::Specimen specimen;
    specimen.header.a = a;
    specimen.header.b = b;
    specimen.header.s = s;
    specimen.header.d = d;
    for (const measure::Vector3 v : {measure::Vector3{1, 1, 0.5f}, {-2e-9f, 3e-9f, -1e-9f}}) {
        specimens::MeasurementLine line;
        line.Xc = v.x;
        line.Yc = v.y;
        line.Zc = v.z;
        specimen.lines.push_back(line);
    }
    return specimen;
}

TEST(StepVectors, TheScreensRotationsInDoublePrecision) {
    // The directions of the screens (32-bit rotations, worked examples of the measurement
    // tests) agree with the analysis' double-precision ones to 32-bit rounding.
    const specimens::Specimen specimens[] = {
        specimenWith(30, -20, 0, 30), specimenWith(120, 15, 200, 40), specimenWith(0, 0, -90, 0)};
    for (const auto& specimen : specimens) {
        const auto geographic = analysis::stepVectors(specimen, CoordinateSystem::Geographic);
        const auto bedding = analysis::stepVectors(specimen, CoordinateSystem::Stratigraphic);
        const auto own = analysis::stepVectors(specimen, CoordinateSystem::Specimen);
        ASSERT_EQ(geographic.size(), 2u);
        for (std::size_t i = 0; i < specimen.lines.size(); ++i) {
            const auto& line = specimen.lines[i];
            const auto derived =
                measure::deriveLineValues({line.Xc, line.Yc, line.Zc}, specimen.header);
            const auto dg = *analysis::directionOf(geographic[i]);
            const auto ds = *analysis::directionOf(bedding[i]);
            // The tolerance is in degrees and leaves room for the 32-bit rounding of the derived
            // values.
            EXPECT_NEAR(dg.declination, derived.geographic.declination, 1e-4);
            EXPECT_NEAR(dg.inclination, derived.geographic.inclination, 1e-4);
            EXPECT_NEAR(ds.declination, derived.stratigraphic.declination, 1e-4);
            EXPECT_NEAR(ds.inclination, derived.stratigraphic.inclination, 1e-4);
            // Exact equality is right here: no rotation applies, and widening a float to double
            // loses nothing.
            EXPECT_EQ(own[i].x, static_cast<double>(line.Xc));
            // The allowance scales with the vector. A fixed 1e-12 would be a loose test for the
            // line of length 3.7e-9, where it is nearly 3e-4 of the length.
            EXPECT_NEAR(analysis::length(bedding[i]), analysis::length(own[i]),
                        1e-12 * analysis::length(own[i]));
        }
    }
}

}  // namespace
