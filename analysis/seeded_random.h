// The random numbers of the Monte Carlo tests, fixed by their seed on every machine and with
// every library: xoshiro256** (Blackman and Vigna 2018) seeded through splitmix64, and the
// deviates made from it by written-out formulas, because the distributions of <random> may
// differ between library versions.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/vector3.h"

namespace analysis {

class SeededRandom {
  public:
    explicit SeededRandom(std::uint64_t seed);

    std::uint64_t next();
    // [0, 1): the top 53 bits of next() times 2^-53.
    double uniform();
    // 0 .. count - 1 without bias (rejection of the incomplete last block); count > 0.
    std::uint64_t below(std::uint64_t count);

  private:
    std::array<std::uint64_t, 4> state_{};
};

// A unit vector drawn from the Fisher distribution of precision `kappa` (> 0) about the z
// axis: cos(theta) = 1 + ln(a) / kappa with a uniform in [exp(-2 kappa), 1], the exact
// inversion of its distribution (Fisher, Lewis and Embleton 1987), and the azimuth uniform.
Vec3 fisherDeviate(double kappa, SeededRandom& random);

}  // namespace analysis
