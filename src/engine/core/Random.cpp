/*
 * Draws random numbers from one generator shared by all threads behind a mutex. It starts from the
 * system's entropy until `Seed` makes the sequence repeatable.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <random>

namespace Velquor::Random {
namespace {

struct Source {
    std::mutex mutex;
    std::mt19937_64 engine{std::random_device{}()};
};

Source& TheSource() {
    static Source source;
    return source;
}

/// The bias of the remainder is below 2^-32 for every bound used here.
uint64_t Below(uint64_t bound) {
    const std::scoped_lock lock(TheSource().mutex);
    return TheSource().engine() % bound;
}

}  // namespace

void Seed(uint32_t seed) {
    const std::scoped_lock lock(TheSource().mutex);
    TheSource().engine.seed(seed);
}

float Value() {
    constexpr uint64_t STEPS = 1 << std::numeric_limits<float>::digits;
    // The extra step makes 1 itself possible.
    return static_cast<float>(Below(STEPS + 1)) / STEPS;
}

double Fraction() {
    constexpr int BITS = std::numeric_limits<double>::digits;
    uint64_t bits = 0;
    {
        const std::scoped_lock lock(TheSource().mutex);
        // Takes the top 53 bits, so the result stays below 1.
        bits = TheSource().engine() >> (64 - BITS);
    }
    return std::ldexp(static_cast<double>(bits), -BITS);
}

float Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int Range(int min, int max) {
    // Equal bounds would mean a remainder by zero.
    if (min == max) return min;
    // Subtracts in 64 bits to avoid overflow. `max` is excluded in both directions: from 5 to 2
    // gives 5, 4 or 3.
    const auto step = static_cast<int64_t>(Below(std::abs(int64_t{max} - min)));
    return static_cast<int>(min < max ? min + step : min - step);
}

}  // namespace Velquor::Random
