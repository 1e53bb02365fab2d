#include "analysis/rotation.h"

namespace analysis {

RotationAngles specimenToGeographicAngles(const specimens::SpecimenHeader& header) {
    return {0, -static_cast<double>(header.b), -static_cast<double>(header.a)};
}

RotationAngles geographicToBeddingAngles(const specimens::SpecimenHeader& header) {
    // The file's s is the strike, 90 degrees before the dip direction.
    return untiltingAngles(static_cast<double>(header.s) + 90, header.d);
}

RotationAngles untiltingAngles(double dipDirectionDeg, double dipDeg) {
    return {dipDirectionDeg - 180, dipDeg, 180 - dipDirectionDeg};
}

RotationTrig trigOf(const RotationAngles& angles) {
    const double a = angles.A * DEGREE, b = angles.B * DEGREE, c = angles.C * DEGREE;
    return {std::cos(a), std::sin(a), std::cos(b), std::sin(b), std::cos(c), std::sin(c)};
}

Vec3 rotateByTrig(const Vec3& v, const RotationTrig& t) {
    // The order of the products is the screens' own, so that their 32-bit results stay
    // exactly as they were.
    const double x = v.x, y = v.y, z = v.z;
    // With A 90 and B and C 0, (1, 0, 0) becomes (0, -1, 0).
    return {
        (t.cC * t.cB * t.cA - t.sC * t.sA) * x + (t.cC * t.cB * t.sA + t.sC * t.cA) * y -
            z * t.sB * t.cC,
        -x * (t.sC * t.cB * t.cA + t.cC * t.sA) - (t.sC * t.cB * t.sA - t.cC * t.cA) * y +
            z * t.sB * t.sC,
        x * t.cA * t.sB + y * t.sA * t.sB + z * t.cB,
    };
}

Vec3 geographicFromSpecimen(const Vec3& v, const specimens::SpecimenHeader& header) {
    return rotateByTrig(v, trigOf(specimenToGeographicAngles(header)));
}

Vec3 beddingFromGeographic(const Vec3& v, const specimens::SpecimenHeader& header) {
    return rotateByTrig(v, trigOf(geographicToBeddingAngles(header)));
}

}  // namespace analysis
