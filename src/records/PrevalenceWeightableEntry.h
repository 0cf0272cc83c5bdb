#pragma once

#include <utility>

#include "records/wire/Record.h"

namespace VelquorShared {

/// Something that a weighted bag draws in proportion to its prevalence.
class IPrevalenceWeightable {
public:
    virtual ~IPrevalenceWeightable() = default;
    virtual int GetPrevalence() const = 0;
};

/// Gives a weight to a value that has none of its own.
template <class T>
struct PrevalenceWeightableEntry : IPrevalenceWeightable {
    PrevalenceWeightableEntry(T entry, int prevalence) : Entry(std::move(entry)), Prevalence(prevalence) {}

    int GetPrevalence() const override { return Prevalence; }

    T Entry;
    int Prevalence;
};

}  // namespace VelquorShared
