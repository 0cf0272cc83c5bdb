#pragma once

#include "engine/Engine.h"
#include "engine/core/Random.h"

namespace Velquor {

/// The spots or the views of a scene: those that are active below this object when it is created, in their order.
template <class Item>
class StageRegistry : public Component {
public:
    const std::vector<Ref<Item>>& All() const { return _items; }

protected:
    void Register(Ref<Item> item) {
        _items.push_back(item);
        item->Self()->SetActive(false);
    }

    template <class Predicate>
    std::vector<Ref<Item>> Where(Predicate matches) const {
        std::vector<Ref<Item>> found;
        std::ranges::copy_if(_items, std::back_inserter(found), [&](const Ref<Item>& item) { return matches(*item); });
        return found;
    }

    static Ref<Item> FirstOf(const std::vector<Ref<Item>>& items) {
        return items.empty() ? Ref<Item>() : items.front();
    }
    static Ref<Item> AnyOf(const std::vector<Ref<Item>>& items) {
        return items.empty() ? Ref<Item>() : Random::Pick(items);
    }

private:
    std::vector<Ref<Item>> _items;
};

}  // namespace Velquor
