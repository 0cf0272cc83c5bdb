/*
 * Builds a list from an asset, acts as its delegate, and keeps count of what the list asks for.
 * The list calls back for the number, size and content of its rows.
 */
#pragma once

#include "engine/text/TextField.h"
#include "engine/ui/controls/VirtualList.h"

namespace Velquor {

/// A virtual list on a canvas of its own, whose rows say "Row 0", "Row 1" and so on.
class NumberedList : public Owner, public ListDelegate {
public:
    static constexpr float ROW_SIZE = 90;
    static constexpr float SPACING = 10;

    NumberedList(int rows, bool horizontal = false) : rows(rows) {
        const Ref<Object> root = Instantiate(horizontal ? "NumberedRow" : "NumberedList");
        list = root->FindInChildren<VirtualList>();
        // The search takes in inactive objects, so the template is found even if it is switched
        // off.
        _template = root->FindInChildren<ListCell>(Inactive::Include);
        list->SetDelegate(this);
        Listen(list->OnCellViewInstantiated, [this] { ++cellsMade; });
    }

    int GetNumberOfCells(VirtualList&) override { return rows; }
    float GetCellViewSize(VirtualList&, int) override { return ROW_SIZE; }
    Ref<ListCell> GetCellView(VirtualList&, int dataIndex, int) override {
        const Ref<ListCell> cell = list->GetCellView(_template);
        cell->FindInChildren<TextField>()->SetText(fmt::format("Row {}", dataIndex));
        // Notes every filling in order, so a row that is filled twice appears twice.
        filled.push_back(dataIndex);
        return cell;
    }

    Ref<VirtualList> list;
    int rows;
    int cellsMade = 0;
    std::vector<int> filled;

private:
    Ref<ListCell> _template;
};

}  // namespace Velquor
