// Random numbers for the simulated instrument that depend only on a key: the same seed,
// specimen and placement give the same numbers on every machine and in every run.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform::instrument {

// A well-mixed 64-bit value of the key (the splitmix64 finaliser).
std::uint64_t mixBits(std::uint64_t key);
// The key combined with the bytes of a text.
std::uint64_t mixText(std::uint64_t key, std::string_view text);

class RandomStream {
  public:
    explicit RandomStream(std::uint64_t key) : state_(mixBits(key)) {}
    // Uniform in [0, 1).
    double uniform();
    double uniform(double low, double high) { return low + (high - low) * uniform(); }
    // Standard normal.
    double gaussian();

  private:
    std::uint64_t state_;
};

}  // namespace platform::instrument
