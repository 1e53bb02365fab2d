/*
 * One 64-bit seed fills the four words of state, next() turns that state into the following 64-bit
 * number, and the uniform, bounded and Fisher draws are arithmetic on next(). All of them consume
 * the one sequence, so a simulation repeats exactly when the same calls come in the same order.
 */
#include "analysis/seeded_random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace analysis {
namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    x += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = x;
    z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31U);
}

std::uint64_t rotl(std::uint64_t x, unsigned k) {
    return (x << k) | (x >> (64U - k));
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    // The seed moves on with each call, and splitmix64 maps different inputs to different outputs.
    // The four words therefore differ, and the state cannot be all zeros, from which next() would
    // never leave.
    for (std::uint64_t& word : state_) {
        word = splitmix64(seed);
    }
}

std::uint64_t SeededRandom::next() {
    auto& s = state_;
    const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17U;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

double SeededRandom::uniform() {
    return static_cast<double>(next() >> 11U) * 0x1.0p-53;
}

std::uint64_t SeededRandom::below(std::uint64_t count) {
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    // The largest x that completes a whole block of `count` values. For count 3 the remainder is
    // 1, so the top value alone is drawn again; for a power of two it is 0 and nothing is.
    const std::uint64_t limit = max - (max - count + 1) % count;
    std::uint64_t x = next();
    while (x > limit) {
        x = next();
    }
    return x % count;
}

Vec3 fisherDeviate(double kappa, SeededRandom& random) {
    // a = exp(-2 kappa) + u (1 - exp(-2 kappa)) with u in (0, 1], so that ln(a) is finite;
    // sin^2(theta / 2) = -ln(a) / (2 kappa) keeps the small angles of a large kappa exact.
    const double u = 1 - random.uniform();
    // expm1 keeps the digits of 1 - exp(-2 kappa) that a plain subtraction would lose for a small
    // kappa.
    const double a = std::exp(-2 * kappa) - u * std::expm1(-2 * kappa);
    const double halfSine2 = std::clamp(-std::log(a) / (2 * kappa), 0.0, 1.0);
    const double cosTheta = 1 - 2 * halfSine2;
    const double sinTheta = 2 * std::sqrt(halfSine2 * (1 - halfSine2));
    const double phi = 2 * std::numbers::pi * random.uniform();
    return {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
}

}  // namespace analysis
