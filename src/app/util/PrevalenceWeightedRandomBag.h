#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"

namespace Velquor {

/// Draws items by weight. An item weighs the base weight plus its `GetPrevalence()`, as the modifier changes that; one
/// that weighs nothing is left out. `T` may also be a pointer or a `Ref` to such an item.
template <class T>
class PrevalenceWeightedRandomBag {
public:
    using WeightModifier = std::function<int(const T& item, int weight)>;
    using Predicate = std::function<bool(const T& item)>;

    explicit PrevalenceWeightedRandomBag(int baseWeight) : _baseWeight(baseWeight) {}
    PrevalenceWeightedRandomBag(WeightModifier itemWeightModifier, int baseWeight)
        : _itemWeightModifier(std::move(itemWeightModifier)), _baseWeight(baseWeight) {}

    void AddItem(T item) {
        int weight = _baseWeight + PrevalenceOf(item);
        if (_itemWeightModifier) weight = _itemWeightModifier(item, weight);
        if (weight > 0) _entries.push_back({TotalWeight() + weight, std::move(item)});
    }

    template <class Items>
    void AddAll(const Items& items) {
        for (const auto& item : items) AddItem(item);
    }

    /// Removes the first equal item. Throws when there is none, and then changes nothing.
    void RemoveItem(const T& item) {
        const auto found = std::ranges::find(_entries, item, &Entry::item);
        if (found == _entries.end()) throw std::invalid_argument("The item is not in the bag");
        _entries.erase(found);
        *this = Where([](const T&) { return true; });
    }

    bool HasItem(const T& item) const { return std::ranges::find(_entries, item, &Entry::item) != _entries.end(); }
    bool HasItemWhere(const Predicate& predicate) const { return CountWhere(predicate) > 0; }
    int Count() const { return static_cast<int>(_entries.size()); }
    int CountWhere(const Predicate& predicate) const {
        return static_cast<int>(std::ranges::count_if(_entries, predicate, &Entry::item));
    }

    /// The item stays in the bag. Both throw when there is nothing to draw.
    T GetRandom() const {
        if (_entries.empty()) throw std::out_of_range("No entries in bag");
        const double target = Random::Fraction() * TotalWeight();
        return std::ranges::lower_bound(_entries, target, {}, &Entry::accumulatedWeight)->item;
    }
    T GetRandomWhere(const Predicate& predicate) const { return Where(predicate).GetRandom(); }

private:
    struct Entry {
        double accumulatedWeight;
        T item;
    };

    static int PrevalenceOf(const T& item) {
        if constexpr (requires { item->GetPrevalence(); }) {
            return item->GetPrevalence();
        } else {
            return item.GetPrevalence();
        }
    }

    double TotalWeight() const { return _entries.empty() ? 0 : _entries.back().accumulatedWeight; }

    /// A bag of some of the items, weighed anew.
    PrevalenceWeightedRandomBag Where(const Predicate& predicate) const {
        PrevalenceWeightedRandomBag bag(_itemWeightModifier, _baseWeight);
        for (const Entry& entry : _entries) {
            if (predicate(entry.item)) bag.AddItem(entry.item);
        }
        return bag;
    }

    std::vector<Entry> _entries;
    WeightModifier _itemWeightModifier;
    int _baseWeight;
};

}  // namespace Velquor
