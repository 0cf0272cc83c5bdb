#pragma once

#include "engine/ui/controls/ListCell.h"
#include "ui/bookmarks/query/SortDialogUI.h"

namespace Velquor {

class FilterRowUI;
class InputField;

/// The first row of the bookmarks: the search, the order and two rows of filters. Each choice is stored in the
/// preferences at once, and then announced.
class BookmarkQueryCellUI : public ListCell {
public:
    /// With true for a typed change, after which more may follow.
    static inline Event<bool> OnFiltersHasChanged;

    /// Rebuilds both rows, and stores as the filters just what the reply marks as selected.
    void UpdateToggles(const GetBookmarkListResponseDto& reply, bool resetPosition);
    Task<> AlignSelectedTogglesToCenter();
    void UpdateSearchInputTextWithoutNotify(const std::string& text);

    bool HasToggleInCategory() const;
    float GetViewHeightWithoutToggles() const { return searchBoxView->Height(); }

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandleSearchValueChanged(const std::string& text);
    void HandleCategoryChanged(std::optional<int> id);
    void HandleFamiliarityChanged(std::optional<int> id);
    void HandleSortButtonClicked(VocabularySortMode mode, SortDirection direction);
    void UpdateButtonIcons();

    Ref<InputField> searchInputField;
    Ref<ButtonUI> clearButton;
    Ref<FilterRowUI> categoryRow;
    Ref<FilterRowUI> familiarityRow;
    Ref<Object> sortDirectionImg;
    Ref<Icon> sortModeImg;
    Ref<SortDialogUI> sortDialog;
    Ref<Object> searchBoxView;
};

}  // namespace Velquor
