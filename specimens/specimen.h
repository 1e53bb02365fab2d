// The specimen in memory: the header of its PMD file and one line per cleaning step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace specimens {

// The co-ordinates a specimen's directions are shown in, numbered as the program always has.
enum class CoordinateSystem : std::int16_t { Specimen = 1, Geographic = 2, Stratigraphic = 3 };

// How a run of a specimen's steps is interpreted: a line through their centre of mass, a line
// through the origin, or a plane (great circle) through the origin.
enum class FitKind { Line, AnchoredLine, Plane };

// The specimen number is also the name of its files, a DOS name of at most 8 characters.
inline constexpr std::size_t LONGEST_SPECIMEN_NUMBER = 8;

struct SpecimenHeader {
    std::string name;    // specimen number; also the file name
    std::string remark;  // line 1 of the file
    float a = 0;         // specimen azimuth, degrees
    float b = 0;         // the negative of the specimen angle "<M", degrees
    float s = -90;       // bedding strike, degrees
    float d = 0;         // bedding dip, degrees
    float v = 8.0e-6f;   // volume, cubic metres
};

// The header keeps what the instrument's orientation formulas take; the operator sees and
// types the values that he measured in the field. These convert between the two.

// The specimen angle "<M" for b, and b for a typed angle.
inline float shownSpecimenAngle(float b) {
    return -b;
}
inline float storedSpecimenAngle(float angle) {
    return -angle;
}

// The bedding azimuth "AzT" (the direction of dip) for the strike s: s - 270, plus 360 when
// negative. `correction` is the declination correction that s was stored with, taken off
// first where the azimuth is proposed as it was typed.
inline float shownBeddingAzimuth(float s, double correction = 0) {
    auto azimuth = static_cast<float>(static_cast<double>(s) - 270.0 - correction);
    return azimuth < 0 ? azimuth + 360.0f : azimuth;
}

// Two screens store a typed bedding azimuth, and each keeps the rule its files were always
// written with; both strikes show the same azimuth again. The editor's strike stays below
// 360: azimuth + 270, less 360 from 360 on (90 gives 0).
inline float strikeAsEdited(float beddingAzimuth) {
    const float s = beddingAzimuth + 270.0f;
    return s >= 360.0f ? s - 360.0f : s;
}
// The creation screen adds the declination correction, and takes 360 off once, only past 360
// (90 gives 360; with a correction the strike may still pass 360).
inline float strikeAsCreated(float beddingAzimuth, float correction) {
    const float s = beddingAzimuth + 270.0f + correction;
    return s > 360.0f ? s - 360.0f : s;
}

// The screens and the files give the volume in cm³. Shown and written: v times a million in
// double precision. Typed: the cm³ times the single-precision 0.000001, as the screens
// always stored them.
inline constexpr double CM3_PER_M3 = 1000000.0;
inline double volumeCm3(float v) {
    return static_cast<double>(v) * CM3_PER_M3;
}
inline float volumeOfTypedCm3(float cm3) {
    return cm3 * 0.000001f;
}

struct MeasurementLine {
    std::string stepLabel;
    float Xc = 0, Yc = 0, Zc = 0;  // moment, A·m², specimen co-ordinates
    float MAG = 0;                 // magnetization, A/m
    float Dg = 0, Ig = 0;          // geographic direction, degrees
    float Ds = 0, Is = 0;          // stratigraphic direction, degrees
    float a95 = 0;                 // degrees
    std::string comment;
};

struct Specimen {
    SpecimenHeader header;
    std::vector<MeasurementLine> lines;  // line n of the file is lines[n - 1]
    int lineCount() const { return static_cast<int>(lines.size()); }
};

}  // namespace specimens
