// The moment of every step of a specimen as a vector in double precision, in the co-ordinate
// system the analysis works in.
#pragma once

#include <vector>

#include "analysis/vector3.h"
#include "specimens/specimen.h"

namespace analysis {

Vec3 stepVector(const specimens::MeasurementLine& line, const specimens::SpecimenHeader& header,
                specimens::CoordinateSystem system);

// One vector per line, in file order.
std::vector<Vec3> stepVectors(const specimens::Specimen& specimen,
                              specimens::CoordinateSystem system);

}  // namespace analysis
