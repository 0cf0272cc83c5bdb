#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace Velquor::Server {

/// From 0 up to 1, and always the same for the same three numbers: for what must look drawn but stay put.
inline double Chance(int first, int second, int third) {
    uint32_t bits = 0;
    std::seed_seq({first, second, third}).generate(&bits, &bits + 1);
    return std::ldexp(bits, -32);
}

}  // namespace Velquor::Server
