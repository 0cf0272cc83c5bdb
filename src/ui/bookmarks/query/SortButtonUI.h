#pragma once

#include "engine/Engine.h"
#include "records/vocabulary/Bookmarks.h"

namespace Velquor {

class ButtonUI;
class Icon;

constexpr SortDirection Opposite(SortDirection direction) {
    return direction == SortDirection::Ascending ? SortDirection::Descending : SortDirection::Ascending;
}

/// Turns an arrow that is authored for the ascending order.
void PointSortArrow(Object& arrow, SortDirection direction);

/// One entry of the sort dialog: a mode, and the direction that choosing it gives.
class SortButtonUI : public Component {
public:
    Event<Ref<SortButtonUI>> OnButtonClicked;

    VocabularySortMode Mode() const { return vocabularySortMode; }
    SortDirection Direction() const { return _sortDirection; }
    void SetDirection(SortDirection direction);
    const std::string& ModeGlyph() const;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<ButtonUI> sortButton;
    Ref<Object> sortDirectionImg;
    Ref<Icon> vocabularySortModeImg;
    VocabularySortMode vocabularySortMode{};

    SortDirection _sortDirection{};
};

}  // namespace Velquor
