/*
 * Checks the path from a measured vector to the directions stored with it: the vector becomes a
 * declination and an inclination, is turned by the specimen's orientation into geographic
 * co-ordinates, and from there by the bedding into stratigraphic ones. The second turn takes the
 * result of the first, so their order matters. Single axes and worked examples pin down the signs,
 * and the last tests check that recomputeLineDerived puts these steps together for one line of a
 * specimen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "measure/direction_math.h"

namespace {

using measure::Direction;
using measure::Vector3;
using specimens::SpecimenHeader;

// The directions below are quoted to 0.1 degree.
constexpr double QUOTED = 0.05 + 1e-3;

void expectDirection(const Direction& actual, double declination, double inclination,
                     const char* what, double tolerance = QUOTED) {
    EXPECT_NEAR(actual.declination, declination, tolerance) << what;
    EXPECT_NEAR(actual.inclination, inclination, tolerance) << what;
}

SpecimenHeader headerWith(float a, float b, float s, float d) {
    SpecimenHeader header;
    header.a = a;
    header.b = b;
    header.s = s;
    header.d = d;
    return header;
}

// A unit vector with x north, y east and z down, so a positive inclination points down: (90, 30)
// becomes (0, 0.866, 0.5).
Vector3 vectorAt(double declination, double inclination) {
    double d = declination * measure::RAD_PER_DEG;
    double i = inclination * measure::RAD_PER_DEG;
    return {static_cast<float>(std::cos(i) * std::cos(d)),
            static_cast<float>(std::cos(i) * std::sin(d)), static_cast<float>(std::sin(i))};
}

// Declinations run from 0 up to 360, so west is 270 and not -90. Where the horizontal part is zero
// the declination is 0, and the zero vector gives 0 for both angles.
TEST(DirectionFromVector, QuadrantsAxesAndTheZeroVector) {
    struct Case {
        Vector3 v;
        double declination, inclination;
    };
    const Case rows[] = {
        {{0, 0, 0}, 0, 0},          {{0, 0, 2}, 0, 90},   {{0, 0, -2}, 0, -90},
        {{0, 3, 4}, 90, 53.13},     {{0, -1, 0}, 270, 0}, {{1, 0, 0}, 0, 0},
        {{-1, 0, 0}, 180, 0},       {{1, -1, 0}, 315, 0}, {{-1, -1, 1}, 225, 35.26},
        {{-1, 1, -1}, 135, -35.26}, {{1, 1, 0}, 45, 0},   {{2, 0, -2}, 0, -45},
    };
    for (const Case& row : rows) {
        // These rows are quoted to 0.01 degree, hence the narrower tolerance.
        expectDirection(measure::directionFromVector(row.v), row.declination, row.inclination,
                        "vector", 0.005);
    }
}

TEST(VectorLength, IsTheEuclideanLength) {
    EXPECT_EQ(measure::vectorLength({0, 3, 4}), 5.0f);
    EXPECT_EQ(measure::vectorLength({0, 0, 0}), 0.0f);
    EXPECT_FLOAT_EQ(measure::vectorLength({-1, 1, -1}), std::sqrt(3.0f));
}

TEST(OrientationCorrections, WorkedExamples) {
    struct Case {
        const char* what;
        SpecimenHeader header;
        Vector3 v;
        double Dg, Ig, Ds, Is;
    };
    // In the first row the specimen vector turns into about (0.166, 1.250, 0.812) with its length
    // of 1.5 unchanged, so Dg = atan2(1.250, 0.166) = 82.5 and Ig = asin(0.812 / 1.5) = 32.8.
    const Case rows[] = {
        {"a 30, b -20, s 0, d 30", headerWith(30, -20, 0, 30), {1, 1, 0.5f}, 82.5, 32.8, 83.6, 3.0},
        {"a 120, b 15, s 200, d 40",
         headerWith(120, 15, 200, 40),
         {1, 1, 0.5f},
         162.4,
         8.6,
         174.9,
         30.2},
        {"default header", SpecimenHeader{}, {1, 1, 0.5f}, 45.0, 19.5, 45.0, 19.5},
    };
    for (const Case& row : rows) {
        expectDirection(measure::directionFromVector(row.v), 45.0, 19.5, row.what);
        Vector3 geographic = measure::toGeographic(row.v, row.header);
        expectDirection(measure::directionFromVector(geographic), row.Dg, row.Ig, row.what);
        expectDirection(
            measure::directionFromVector(measure::toStratigraphic(geographic, row.header)), row.Ds,
            row.Is, row.what);
    }
}

// The images of the three axes fix the whole rotation: x points to azimuth a and rises by b, y
// lies level at a + 90, and z plunges at 90 - b. A wrong sign of a or b shows in at least one of
// them.
TEST(OrientationCorrections, SpecimenAxesPointWhereTheHeaderSays) {
    SpecimenHeader header = headerWith(30, 20, -90, 0);
    auto geographic = [&](Vector3 v) {
        return measure::directionFromVector(measure::toGeographic(v, header));
    };
    expectDirection(geographic({1, 0, 0}), 30, -20, "x axis");
    expectDirection(geographic({0, 1, 0}), 120, 0, "y axis");
    expectDirection(geographic({0, 0, 1}), 30, 70, "z axis");
}

// With strike 0 the beds dip towards 90. Turning them back by 30 degrees brings a vector lying
// down the dip to the horizontal, and moves the vertical to an inclination of 60.
TEST(OrientationCorrections, BeddingIsTurnedBackAboutItsStrike) {
    SpecimenHeader header = headerWith(0, 0, 0, 30);
    auto stratigraphic = [&](Vector3 v) {
        return measure::directionFromVector(measure::toStratigraphic(v, header));
    };
    expectDirection(stratigraphic(vectorAt(90, 30)), 90, 0, "down the dip");
    expectDirection(stratigraphic({0, 0, 1}), 90, 60, "vertical");
}

TEST(OrientationCorrections, TheDefaultHeaderChangesNothing) {
    const Vector3 vectors[] = {{1, 2, 3}, {-0.5f, 0.25f, -2}, {3e-6f, -1e-6f, 2e-6f}};
    for (const Vector3& v : vectors) {
        Vector3 geographic = measure::toGeographic(v, SpecimenHeader{});
        Vector3 stratigraphic = measure::toStratigraphic(geographic, SpecimenHeader{});
        for (const Vector3& w : {geographic, stratigraphic}) {
            // The tolerance is relative to the component. A fixed 1e-6 would hide large errors in
            // the third vector, whose values are themselves about 1e-6.
            EXPECT_NEAR(w.x, v.x, std::fabs(v.x) * 1e-6);
            EXPECT_NEAR(w.y, v.y, std::fabs(v.y) * 1e-6);
            EXPECT_NEAR(w.z, v.z, std::fabs(v.z) * 1e-6);
        }
    }
}

TEST(RecomputeLineDerived, RewritesOnlyTheDerivedValuesOfThatLine) {
    specimens::Specimen specimen;
    specimen.header = headerWith(30, -20, 0, 30);
    specimen.header.v = 10.0e-6f;
    // The nines are markers: a derived value that still reads 9 was not rewritten.
    specimens::MeasurementLine line{"T250", 1e-5f, 1e-5f, 0.5e-5f, 9, 9, 9, 9, 9, 2.5f, "NOTE"};
    specimen.lines = {line, line};
    // Lines are numbered from 1, so 2 means lines[1].
    measure::recomputeLineDerived(specimen, 2);

    const specimens::MeasurementLine& changed = specimen.lines[1];
    EXPECT_FLOAT_EQ(changed.MAG, 1.5e-5f / 10.0e-6f);
    expectDirection({changed.Dg, changed.Ig}, 82.5, 32.8, "geographic");
    expectDirection({changed.Ds, changed.Is}, 83.6, 3.0, "stratigraphic");
    EXPECT_EQ(changed.stepLabel, "T250");
    EXPECT_EQ(changed.Xc, 1e-5f);
    EXPECT_EQ(changed.a95, 2.5f);
    EXPECT_EQ(changed.comment, "NOTE");
    EXPECT_EQ(specimen.lines[0].MAG, 9.0f);
}

TEST(RecomputeLineDerived, LinesOutsideTheSpecimenAndAZeroVolume) {
    specimens::Specimen specimen;
    specimen.header.v = 0;
    specimens::MeasurementLine line{"NRM", 1e-5f, 0, 0, 9, 9, 9, 9, 9, 0, ""};
    specimen.lines = {line};
    // The specimen has one line, so 0 and 2 both lie outside it and leave it untouched.
    measure::recomputeLineDerived(specimen, 0);
    measure::recomputeLineDerived(specimen, 2);
    EXPECT_EQ(specimen.lines[0].MAG, 9.0f);
    measure::recomputeLineDerived(specimen, 1);
    // A zero volume gives a magnitude of 0 instead of a division by zero, and the directions are
    // still computed: Dg goes from 9 to 0.
    EXPECT_EQ(specimen.lines[0].MAG, 0.0f);
    EXPECT_EQ(specimen.lines[0].Dg, 0.0f);
}

}  // namespace
