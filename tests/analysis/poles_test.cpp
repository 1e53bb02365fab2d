#include "analysis/poles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using analysis::GeographicPoint;

// The tolerance of the comparison with PmagPy, in degrees.
constexpr double PMAGPY = 0.01;
constexpr double EXACT = 1e-9;

struct VgpCase {
    double dec, inc, a95, siteLat, siteLon;
    double poleLat, poleLon, dp, dm, palaeolatitude;
};

// The expected poles are PmagPy's pmag.dia_vgp(dec, inc, a95, lat, lon) on the same numbers
// (plat, plon, dp, dm), the palaeolatitude atan(tan I / 2); the rows reach both branches of
// the pole's longitude (the pole on the site's side of the geographic pole and beyond it),
// both hemispheres, longitudes that wrap past 360 and a pole on the geographic pole.
const std::vector<VgpCase> VGP_CASES = {
    {4, 41, 3.0, 33, -117, 79.862600, 41.686294, 2.215036, 3.645575, 23.491856},
    {350, 60, 5.0, 45, 10, 81.615547, 254.187432, 5.714286, 7.559289, 40.893395},
    {190, -30, 8.0, -20, 300, -52.584678, 135.937397, 4.923077, 8.875203, -16.102114},
    {120, 10, 4.0, 60, -150, -9.960966, 271.149578, 2.046277, 4.046012, 5.038369},
    {270, -75, 2.5, -75, 0, 58.361977, 244.221180, 4.163329, 4.562526, -61.813215},
    {30, 80, 6.0, 10, 100, 26.577613, 110.715815, 11.004519, 11.491485, 70.574600},
    {160, 45, 7.0, 70, 20, 7.630265, 37.977591, 5.600000, 8.854377, 26.565051},
    {10, 20, 4.0, 70, 30, 29.975396, 198.625403, 2.192341, 4.187927, 10.314105},
    {200, -89.5, 3.0, -60, 200, 59.058665, 20.665132, 5.998630, 5.999315, -89.000076},
};

TEST(VirtualGeomagneticPole, AgreesWithPmagPy) {
    for (const VgpCase& c : VGP_CASES) {
        const auto vgp =
            analysis::virtualGeomagneticPole({c.dec, c.inc}, c.a95, {c.siteLat, c.siteLon});
        const std::string row = "D " + std::to_string(c.dec) + " I " + std::to_string(c.inc);
        EXPECT_NEAR(vgp.position.latitudeDeg, c.poleLat, PMAGPY) << row;
        EXPECT_NEAR(vgp.position.longitudeDeg, c.poleLon, PMAGPY) << row;
        ASSERT_TRUE(vgp.dpDeg && vgp.dmDeg) << row;
        EXPECT_NEAR(*vgp.dpDeg, c.dp, PMAGPY) << row;
        EXPECT_NEAR(*vgp.dmDeg, c.dm, PMAGPY) << row;
        EXPECT_NEAR(vgp.palaeolatitudeDeg, c.palaeolatitude, PMAGPY) << row;
    }
}

TEST(VirtualGeomagneticPole, UndefinedOvals) {
    // A site of one specimen has no a95: the pole, no oval.
    const auto single = analysis::virtualGeomagneticPole({4, 41}, std::nullopt, {33, -117});
    EXPECT_NEAR(single.position.latitudeDeg, 79.862600, PMAGPY);
    EXPECT_NEAR(single.position.longitudeDeg, 41.686294, PMAGPY);
    EXPECT_FALSE(single.dpDeg);
    EXPECT_FALSE(single.dmDeg);

    // A vertical field: the pole is the site itself, dp = 2 a95, and dm (a95 sin p / cos I)
    // is undefined; PmagPy's rounding answers 2 a95 for it.
    const auto vertical = analysis::virtualGeomagneticPole({0, 90}, 5.0, {45, 10});
    EXPECT_NEAR(vertical.position.latitudeDeg, 45, EXACT);
    EXPECT_NEAR(vertical.position.longitudeDeg, 10, EXACT);
    ASSERT_TRUE(vertical.dpDeg);
    EXPECT_NEAR(*vertical.dpDeg, 10, EXACT);
    EXPECT_FALSE(vertical.dmDeg);
    EXPECT_NEAR(vertical.palaeolatitudeDeg, 90, EXACT);

    // A horizontal field northward on the equator: the pole is the geographic pole.
    const auto equator = analysis::virtualGeomagneticPole({0, 0}, 5.0, {0, 0});
    EXPECT_NEAR(equator.position.latitudeDeg, 90, EXACT);
    EXPECT_NEAR(*equator.dpDeg, 2.5, EXACT);
    EXPECT_NEAR(*equator.dmDeg, 5, EXACT);
}

TEST(Palaeopole, MinorityPolarityTakenAsAntipodes) {
    // The poles of five site means at 45 N 10 E (PmagPy's dia_vgp), two of them reversed;
    // PmagPy's fisher_mean of the five with the two southern ones turned to their antipodes
    // gives the expected pole.
    const std::vector<GeographicPoint> poles = {{74.520277, 148.994313},
                                                {84.501385, 233.437585},
                                                {-73.775229, 337.731201},
                                                {72.834341, 165.653219},
                                                {-82.654864, 42.160589}};
    const auto pole = analysis::palaeopole(poles);
    ASSERT_TRUE(pole.ok());
    EXPECT_NEAR(pole->position.latitudeDeg, 79.092681, PMAGPY);
    EXPECT_NEAR(pole->position.longitudeDeg, 170.565579, PMAGPY);
    EXPECT_NEAR(pole->a95Deg, 8.060210, PMAGPY);
    ASSERT_TRUE(pole->k);
    EXPECT_NEAR(*pole->k, 91.074163, 0.01);
    EXPECT_EQ(pole->n, 5);
    EXPECT_EQ(pole->antipodes, 2);

    // The same sites with the majority reversed: the same axis, the pole in the south.
    std::vector<GeographicPoint> reversed;
    for (const GeographicPoint& p : poles) {
        reversed.push_back({-p.latitudeDeg, std::fmod(p.longitudeDeg + 180, 360)});
    }
    const auto south = analysis::palaeopole(reversed);
    ASSERT_TRUE(south.ok());
    EXPECT_NEAR(south->position.latitudeDeg, -79.092681, PMAGPY);
    EXPECT_NEAR(south->position.longitudeDeg, 350.565579, PMAGPY);
    EXPECT_EQ(south->antipodes, 2);
}

TEST(Palaeopole, OnePolarityAndRefusals) {
    // PmagPy's fisher_mean of (lon, lat) = (10, 80), (200, 85), (100, 70).
    const std::vector<GeographicPoint> normal = {{80, 10}, {85, 200}, {70, 100}};
    const auto pole = analysis::palaeopole(normal);
    ASSERT_TRUE(pole.ok());
    EXPECT_NEAR(pole->position.latitudeDeg, 83.389546, PMAGPY);
    EXPECT_NEAR(pole->position.longitudeDeg, 84.962759, PMAGPY);
    EXPECT_NEAR(pole->a95Deg, 21.653515, PMAGPY);
    EXPECT_NEAR(*pole->k, 33.468579, PMAGPY);
    EXPECT_EQ(pole->antipodes, 0);

    // One site to each side: the southern one is turned, and the two agree exactly.
    const std::vector<GeographicPoint> opposite = {{60, 30}, {-60, 210}};
    const auto turned = analysis::palaeopole(opposite);
    ASSERT_TRUE(turned.ok());
    EXPECT_NEAR(turned->position.latitudeDeg, 60, EXACT);
    EXPECT_FALSE(turned->k) << "K is infinite";
    EXPECT_EQ(turned->antipodes, 1);

    const std::vector<GeographicPoint> one = {{60, 30}};
    EXPECT_EQ(analysis::palaeopole(one).refusal, analysis::Refusal::TooFewSteps);
    EXPECT_EQ(analysis::palaeopole({}).refusal, analysis::Refusal::TooFewSteps);
}

}  // namespace
