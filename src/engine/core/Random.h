#pragma once

// The program's one source of uniform random numbers. Any thread may draw from it. Not for secrets.

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace Velquor::Random {

/// The same seed gives the same draws on every platform. Unseeded, the source starts from the system's entropy.
void Seed(uint32_t seed);

/// From 0 to 1, both included.
float Value();
/// From 0 to 1, 1 excluded: scaled by a total, it always falls inside it.
double Fraction();
/// Both ends are included.
float Range(float min, float max);
/// `max` is excluded. Equal ends give that number.
int Range(int min, int max);

/// A copy of one element. Throws `std::out_of_range` when there is none.
template <class List>
auto Pick(const List& list) {
    if (std::empty(list)) throw std::out_of_range("Nothing to pick from");
    return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
}

template <class List>
void Shuffle(List& list) {
    using std::swap;
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) swap(list[last], list[Range(0, last + 1)]);
}

}  // namespace Velquor::Random
