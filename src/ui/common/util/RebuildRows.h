#pragma once

#include <ranges>
#include "engine/Engine.h"

namespace Velquor {

/// Replaces a container's rows with one copy of an inactive template for each item. `fill(row, item)` runs before the
/// row is activated. The template may lie in the container, and stays.
template <class Row>
void RebuildRows(Ref<Row> rowTemplate, Ref<Object> container, std::ranges::range auto&& items, auto fill) {
    for (const Ref<Object>& child : container->Children()) {
        if (child != rowTemplate->Self()) child->DestroyNow();
    }
    for (const auto& item : items) {
        const Ref<Row> row = Instantiate(rowTemplate, container);
        std::invoke(fill, *row, item);
        row->Self()->SetActive(true);
    }
}

}  // namespace Velquor
