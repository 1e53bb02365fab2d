#include "specimens/specimen.h"

#include <gtest/gtest.h>

namespace {

// The bedding azimuth shown for a strike, and the strike each screen stores for a typed
// azimuth: the editor wraps at 360, the creation screen only past it, once.
TEST(SpecimenHeader, BeddingAzimuthAndStrike) {
    struct Case {
        float azimuth;
        float correction;
        float edited;   // the editor's strike
        float created;  // the creation screen's strike
    };
    const Case cases[] = {
        {0, 0, 270, 270},    {89, 0, 359, 359},  {90, 0, 0, 360},    {90.5f, 0, 0.5f, 0.5f},
        {200, 0, 110, 110},  {360, 0, 270, 270}, {45, 10, 315, 325}, {85, 10, 355, 5},
        {180, 300, 90, 390},  // a correction can leave the created strike past 360
    };
    for (const Case& c : cases) {
        EXPECT_EQ(specimens::strikeAsEdited(c.azimuth), c.edited) << c.azimuth;
        EXPECT_EQ(specimens::strikeAsCreated(c.azimuth, c.correction), c.created) << c.azimuth;
        const float shown = c.azimuth == 360 ? 0 : c.azimuth;
        EXPECT_EQ(specimens::shownBeddingAzimuth(specimens::strikeAsEdited(c.azimuth)), shown)
            << c.azimuth;
        EXPECT_EQ(specimens::shownBeddingAzimuth(specimens::strikeAsCreated(c.azimuth, 0)), shown)
            << c.azimuth;
    }
    EXPECT_EQ(specimens::shownBeddingAzimuth(-90), 0) << "the strike a program starts with";
    EXPECT_EQ(specimens::shownBeddingAzimuth(325, 10), 45) << "proposed as it was typed";
    EXPECT_EQ(specimens::shownBeddingAzimuth(5, 10), 85);
}

}  // namespace
