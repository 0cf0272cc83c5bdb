/*
 * Builds one row of toggles from the options of a reply, merges their changes into single
 * selection reports and scrolls the selected toggle to the middle.
 */
#include "ui/bookmarks/query/FilterRowUI.h"

#include "engine/ui/UiSpace.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "ui/bookmarks/query/FilterToggleItemUI.h"

namespace Velquor {

VQ_REGISTER(FilterRowUI);

void FilterRowUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, toggleTemplate, toggleGroup, scrollRect);
}

std::optional<int> FilterRowUI::UpdateToggles(const std::vector<FilterOptionDto>& options, bool resetPosition) {
    const Ref<Object> row = toggleGroup->Self();
    for (const Ref<Object>& toggle : row->Children()) toggle->DestroyNow();
    if (resetPosition) row->SetAnchoredX(0);

    std::optional<int> selected;
    for (const FilterOptionDto& option : options) {
        // A selected option with a count of 0 is skipped too, so its id is not returned.
        if (option.Count <= 0) continue;
        const Ref<FilterToggleItemUI> toggle = Instantiate(toggleTemplate, row);
        toggle->Initialize(option, toggleGroup);
        Listen(toggle->OnToggleValueChanged, [this](int id, bool isOn) {
            // If 3 turns off and then 5 turns on in the same frame, the second report replaces the
            // first, and listeners get 5 alone.
            _pendingChange.Stop();
            _pendingChange = ReportSelection(isOn ? std::optional(id) : std::nullopt);
        });
        if (!option.IsSelected) continue;
        toggle->SelectWithoutNotify();
        selected = option.Id;
    }
    return selected;
}

bool FilterRowUI::HasToggles() const {
    return toggleGroup->Self()->ChildCount() > 0;
}

void FilterRowUI::AlignSelectedToggleToCenter() {
    scrollRect->StopMovement();
    const Ref<Toggle> selected = toggleGroup->ActiveToggle();
    const float range = scrollRect->Range().x;
    if (!selected || range <= 0) return;

    const Object& row = *toggleGroup->Self();
    const Rect toggle = UiSpace::RectIn(*selected->Self(), row);
    const float centre = toggle.min.x + toggle.size.x / 2 - row.LocalRect().min.x;
    // With a centre at 500, a viewport 300 wide and a range of 700, this gives (500 - 150) / 700 =
    // 0.5. A centre at 100 would give less than 0 and is clamped to the start.
    scrollRect->SetNormalizedX(Clamp01((centre - scrollRect->Viewport()->Width() / 2) / range));
}

Task<> FilterRowUI::ReportSelection(std::optional<int> id) {
    co_await NextFrame();
    OnSelectionChanged.Raise(id);
}

}  // namespace Velquor
