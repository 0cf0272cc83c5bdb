#pragma once

#include "engine/Engine.h"
#include "records/vocabulary/Bookmarks.h"

namespace Velquor {

class FilterToggleItemUI;
class ScrollView;
class ToggleGroup;

/// A scrolling row of filters, of which at most one is on. Template: bookmarks/list/FilterRow.
class FilterRowUI : public Component {
public:
    /// With the id of the option that is now on, or none. A switch from one to another counts once, a frame later.
    Event<std::optional<int>> OnSelectionChanged;

    /// Makes a toggle for each option that has bookmarks, and gives the id of the selected one.
    std::optional<int> UpdateToggles(const std::vector<FilterOptionDto>& options, bool resetPosition);
    bool HasToggles() const;
    void AlignSelectedToggleToCenter();

private:
    void Describe(Fields& fields) override;
    Task<> ReportSelection(std::optional<int> id);

    Ref<FilterToggleItemUI> toggleTemplate;
    /// On the scroll view's content, and so the toggles' parent.
    Ref<ToggleGroup> toggleGroup;
    Ref<ScrollView> scrollRect;

    Task<> _pendingChange;
};

}  // namespace Velquor
