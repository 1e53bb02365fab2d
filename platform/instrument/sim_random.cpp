/*
 * Makes repeatable random numbers by mixing integers. Each uniform draw moves the stream's counter
 * on by a fixed step and mixes it, so the order of draws decides which number a caller gets.
 */
#include "platform/instrument/sim_random.h"

#include <cmath>
#include <numbers>

namespace platform::instrument {

std::uint64_t mixBits(std::uint64_t key) {
    key += 0x9E3779B97F4A7C15u;
    key = (key ^ (key >> 30)) * 0xBF58476D1CE4E5B9u;
    key = (key ^ (key >> 27)) * 0x94D049BB133111EBu;
    return key ^ (key >> 31);
}

std::uint64_t mixText(std::uint64_t key, std::string_view text) {
    // FNV-1a over the bytes, started from the key.
    std::uint64_t hash = mixBits(key) ^ 0xCBF29CE484222325u;
    for (char c : text) {
        // The cast gives bytes above 127 one value whether char is signed or not.
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
    }
    return mixBits(hash ^ text.size());
}

double RandomStream::uniform() {
    state_ += 0x9E3779B97F4A7C15u;
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53, still below 1.
    return static_cast<double>(mixBits(state_) >> 11) * 0x1.0p-53;
}

double RandomStream::gaussian() {
    // Box-Muller; 1 - uniform() is never 0.
    double radius = std::sqrt(-2.0 * std::log(1.0 - uniform()));
    return radius * std::cos(2.0 * std::numbers::pi * uniform());
}

}  // namespace platform::instrument
