/*
 * Turns measured components into directions and a magnetization, in 32-bit results with
 * double-precision steps between. A line's vector is first rotated to geographic co-ordinates, and
 * that result is rotated again for the bedding. Both rotations share rotateByAngles, and
 * recomputeLineDerived stores the outcome in the specimen's line.
 */
#include "measure/direction_math.h"

#include <cmath>

#include "analysis/rotation.h"

namespace measure {
namespace {

float toRadians32(float degrees) {
    // The product is formed in double and rounded once.
    return static_cast<float>(degrees * RAD_PER_DEG);
}

float rounded32(double value) {
    return static_cast<float>(value);
}

}  // namespace

Direction directionFromVector(const Vector3& v) {
    // Vertical and zero vectors are settled first, because their horizontal length of 0 would be
    // the divisor for the inclination below.
    if (v.x == 0 && v.y == 0) {
        if (v.z == 0) {
            return {0, 0};
        }
        return {0, v.z > 0 ? 90.0f : -90.0f};
    }
    double declination = 0;
    if (v.x == 0) {
        declination = v.y > 0 ? 90 : 270;
    } else {
        // atan yields -90 to 90 and cannot tell opposite quadrants apart, so the signs of x and y
        // decide the correction. For x = -1, y = 1 it gives -45, then 135; for x = 1, y = -1 it
        // gives -45, then 315.
        declination = std::atan(static_cast<double>(v.y) / v.x) / RAD_PER_DEG;
        if (v.x < 0) {
            declination += 180;
        } else if (v.y < 0) {
            declination += 360;
        }
    }
    // Rounded to 32 bits before it divides z; keeping it in double could change the last digits of
    // the inclination.
    float horizontal =
        rounded32(std::sqrt(static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y));
    double inclination = std::atan(v.z / static_cast<double>(horizontal)) / RAD_PER_DEG;
    return {rounded32(declination), rounded32(inclination)};
}

float vectorLength(const Vector3& v) {
    double x = v.x, y = v.y, z = v.z;
    return rounded32(std::sqrt(x * x + y * y + z * z));
}

Vector3 rotateByAngles(const Vector3& v, float A, float B, float C) {
    float a = toRadians32(A), b = toRadians32(B), c = toRadians32(C);
    analysis::RotationTrig trig{rounded32(std::cos(a)), rounded32(std::sin(a)),
                                rounded32(std::cos(b)), rounded32(std::sin(b)),
                                rounded32(std::cos(c)), rounded32(std::sin(c))};
    analysis::Vec3 rotated = analysis::rotateByTrig({v.x, v.y, v.z}, trig);
    return {rounded32(rotated.x), rounded32(rotated.y), rounded32(rotated.z)};
}

namespace {

// Narrows the angles to float before handing them to the public overload.
Vector3 rotateByAngles(const Vector3& v, const analysis::RotationAngles& angles) {
    return rotateByAngles(v, static_cast<float>(angles.A), static_cast<float>(angles.B),
                          static_cast<float>(angles.C));
}

}  // namespace

Vector3 toGeographic(const Vector3& specimenVector, const specimens::SpecimenHeader& header) {
    return rotateByAngles(specimenVector, analysis::specimenToGeographicAngles(header));
}

Vector3 toStratigraphic(const Vector3& geographic, const specimens::SpecimenHeader& header) {
    return rotateByAngles(geographic, analysis::geographicToBeddingAngles(header));
}

DerivedValues deriveLineValues(const Vector3& components, const specimens::SpecimenHeader& header) {
    Vector3 geographic = toGeographic(components, header);
    // Takes the geographic vector, not the components: the bedding angles apply to geographic
    // axes.
    Vector3 stratigraphic = toStratigraphic(geographic, header);
    float length = vectorLength(components);
    // The length comes from the unrotated components, as rotation does not change it. Components
    // 3, 4, 0 with a volume of 2 give 2.5.
    return {header.v != 0 ? length / header.v : 0.0f, directionFromVector(geographic),
            directionFromVector(stratigraphic)};
}

void recomputeLineDerived(specimens::Specimen& specimen, int lineNumber) {
    if (lineNumber < 1 || lineNumber > specimen.lineCount()) {
        return;
    }
    // Line numbers start at 1, the vector at 0.
    specimens::MeasurementLine& line = specimen.lines[static_cast<std::size_t>(lineNumber - 1)];
    DerivedValues derived = deriveLineValues({line.Xc, line.Yc, line.Zc}, specimen.header);
    line.MAG = derived.MAG;
    line.Dg = derived.geographic.declination;
    line.Ig = derived.geographic.inclination;
    line.Ds = derived.stratigraphic.declination;
    line.Is = derived.stratigraphic.inclination;
}

}  // namespace measure
