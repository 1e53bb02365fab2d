// Two specimens of one site, as a lab's folder holds them: 12A heated, 12B demagnetised in
// alternating fields with an anhysteretic remanence at the end, a Cyrillic remark and a
// comment with a comma and quotes.
#pragma once

#include <vector>

#include "specimens/specimen.h"

namespace exchange_testing {

std::vector<specimens::Specimen> siteTwelve();

}  // namespace exchange_testing
