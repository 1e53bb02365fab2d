// The program's orientation corrections as one rotation, Rz(C) Ry(B) Rz(A): specimen
// co-ordinates to geographic ones by the specimen's azimuth a and angle b, geographic ones to
// bedding-corrected ones by the strike s and dip d. The screens round every sine and cosine
// to 32 bits before rotating (measure/); the analysis rotates in double precision.
#pragma once

#include "analysis/vector3.h"
#include "specimens/specimen.h"

namespace analysis {

struct RotationAngles {
    double A = 0, B = 0, C = 0;  // degrees
};

// The sines and cosines of the three angles, as the caller has rounded them.
struct RotationTrig {
    double cA = 1, sA = 0, cB = 1, sB = 0, cC = 1, sC = 0;
};

RotationAngles specimenToGeographicAngles(const specimens::SpecimenHeader& header);
RotationAngles geographicToBeddingAngles(const specimens::SpecimenHeader& header);
// A bed of that dip direction and dip turned about its strike back to the horizontal; a part
// of the dip untilts it partly (the fold test).
RotationAngles untiltingAngles(double dipDirectionDeg, double dipDeg);

RotationTrig trigOf(const RotationAngles& angles);
Vec3 rotateByTrig(const Vec3& v, const RotationTrig& trig);

Vec3 geographicFromSpecimen(const Vec3& v, const specimens::SpecimenHeader& header);
Vec3 beddingFromGeographic(const Vec3& v, const specimens::SpecimenHeader& header);

}  // namespace analysis
