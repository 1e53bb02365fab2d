// What the operator does with his hands at the magnetometer: which specimen, cleaned by which
// step, lies in which position. A simulated read-out measures what lies there; a real one
// does not need to be told.
#pragma once

#include <string_view>

namespace platform {

// How the specimen was taken in the field, as the header of its file records it (degrees):
// specimen azimuth a and angle b, bedding strike s and dip d.
struct SpecimenOrientation {
    float a = 0;
    float b = 0;
    float s = -90;
    float d = 0;
};

class Bench {
  public:
    virtual ~Bench() = default;
    // The specimen (its number, code page 866) after the cleaning step ("NRM", "T580",
    // "M20") now lies in the position (1 to 6) of the magnetometer.
    virtual void place(std::string_view specimen, const SpecimenOrientation& orientation,
                       std::string_view stepLabel, int position) = 0;
};

}  // namespace platform
