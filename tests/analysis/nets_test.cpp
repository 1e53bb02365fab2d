/*
 * Checks the placing of directions on a net and the generation of points on a circle about a
 * direction. The net is compared with known coordinates; the circle is tested by properties its
 * points must have, namely their number, their angle from the centre and their spacing, so neither
 * its starting point nor its sense of turning is fixed.
 */
#include "analysis/nets.h"

#include <gtest/gtest.h>

namespace {

using analysis::NetProjection;

// The vertical falls on the centre and the horizontal on the rim, where it counts as lower
// hemisphere. Declination runs from +y toward +x, so 90 gives x = 100. Upward directions are
// placed by the size of their inclination: {180, -45} lands at y = -54.12 and differs from a
// downward one only in the flag.
TEST(ProjectOnNet, BothNetsAtKnownPlaces) {
    struct Case {
        analysis::Direction direction;
        NetProjection projection;
        double x, y;
        bool lower;
    };
    // tan(22.5) = 0.414214 and sqrt(1 - sin 45) = 0.541196 for |I| = 45.
    const Case rows[] = {
        {{0, 90}, NetProjection::EqualAngle, 0, 0, true},
        {{0, 90}, NetProjection::EqualArea, 0, 0, true},
        {{90, 0}, NetProjection::EqualAngle, 100, 0, true},
        {{90, 0}, NetProjection::EqualArea, 100, 0, true},
        {{0, 45}, NetProjection::EqualAngle, 0, 41.42135623730950, true},
        {{0, 45}, NetProjection::EqualArea, 0, 54.1196100146197, true},
        {{180, -45}, NetProjection::EqualArea, 0, -54.1196100146197, false},
        {{270, -45}, NetProjection::EqualAngle, -41.42135623730950, 0, false},
        {{0, -90}, NetProjection::EqualArea, 0, 0, false},
    };
    for (const Case& row : rows) {
        // With radius 100 the factors above become coordinates: 0.414214 gives 41.42.
        const auto point = analysis::projectOnNet(row.direction, row.projection, 100);
        EXPECT_NEAR(point.x, row.x, 1e-9)
            << row.direction.declination << " " << row.direction.inclination;
        EXPECT_NEAR(point.y, row.y, 1e-9)
            << row.direction.declination << " " << row.direction.inclination;
        EXPECT_EQ(point.lowerHemisphere, row.lower) << row.direction.declination;
    }
}

TEST(CircleAbout, EveryPointAtTheCircleAngle) {
    struct Case {
        analysis::Direction centre;
        double angle;
    };
    // The rows include a vertical centre, where declination is undefined, and angles of 90, where
    // the circle is a great circle.
    const Case rows[] = {{{30, 50}, 7.5}, {{0, 90}, 12}, {{200, -10}, 90}, {{0, 0}, 90}};
    for (const Case& row : rows) {
        const auto points = analysis::circleAbout(row.centre, row.angle, 36);
        // Fatal, because fixed indices up to 18 are read below.
        ASSERT_EQ(points.size(), 36u);
        for (const auto& p : points) {
            EXPECT_NEAR(
                *analysis::angleBetween(analysis::unitVector(p), analysis::unitVector(row.centre)),
                row.angle, 1e-9);
        }
        // Evenly spread: neighbours are equally far apart.
        const auto a = analysis::angleBetween(analysis::unitVector(points[0]),
                                              analysis::unitVector(points[1]));
        // With 36 points these two lie half a turn from the first pair, so a spacing that varied
        // round the circle would tend to show.
        const auto b = analysis::angleBetween(analysis::unitVector(points[17]),
                                              analysis::unitVector(points[18]));
        EXPECT_NEAR(*a, *b, 1e-9);
    }
}

}  // namespace
