// The vector operations every result rests on: direction of a vector, its length, the
// three-angle rotation and the two orientation corrections built from it, and the
// recomputation of a stored line. Axes: x toward declination 0, y toward 90, z downward.
#pragma once

#include "specimens/specimen.h"

namespace measure {

// Degrees to radians, kept in double precision.
inline constexpr double RAD_PER_DEG = 0.0174532925199;

struct Vector3 {
    float x = 0, y = 0, z = 0;
};

struct Direction {
    float declination = 0;  // degrees, 0 up to 360
    float inclination = 0;  // degrees, positive downward
};

// The zero vector gives 0 / 0, a vertical one 0 / +-90.
Direction directionFromVector(const Vector3& v);
float vectorLength(const Vector3& v);
// Rz(C) Ry(B) Rz(A) applied to the vector, angles in degrees; every sine, cosine and angle in
// radians is rounded to 32 bits first.
Vector3 rotateByAngles(const Vector3& v, float A, float B, float C);
// Specimen co-ordinates to geographic ones by the specimen's azimuth a and angle b.
Vector3 toGeographic(const Vector3& specimenVector, const specimens::SpecimenHeader& header);
// Geographic co-ordinates to bedding-corrected ones by the strike s and dip d.
Vector3 toStratigraphic(const Vector3& geographic, const specimens::SpecimenHeader& header);

// The values of a measurement line that follow from its components and the header.
struct DerivedValues {
    float MAG = 0;
    Direction geographic;
    Direction stratigraphic;
};

// A header volume v of 0 leaves the magnetization at 0 rather than dividing by it.
DerivedValues deriveLineValues(const Vector3& components, const specimens::SpecimenHeader& header);

// Rewrites MAG, Dg, Ig, Ds and Is of line `lineNumber` (1 to lineCount) from its components
// and the header; a number outside the lines changes nothing.
void recomputeLineDerived(specimens::Specimen& specimen, int lineNumber);

}  // namespace measure
