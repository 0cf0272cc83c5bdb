#pragma once

#include "ui/bookmarks/list/ListDialogUI.h"
#include "ui/bookmarks/query/SortButtonUI.h"

namespace Velquor {

/// The button of the query row that opens the sort dialog.
class ShowSortOptionsButtonUI : public Component {
public:
    static inline Event<> OnShowSortOptionsClicked;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<ButtonUI> showSortOptionsButton;
};

/// Offers the orders of the bookmarks. Choosing the current mode again reverses it; another keeps the direction.
class SortDialogUI : public ListDialogUI {
public:
    Event<VocabularySortMode, SortDirection> OnSortButtonClicked;

    void UpdateButtonsIconsDirection(VocabularySortMode selectedMode, SortDirection selectedDirection);
    /// Throws for a mode without an entry.
    const std::string& GetVocabularySortModeGlyph(VocabularySortMode mode) const;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandleSortButtonClicked(Ref<SortButtonUI> entry);

    std::vector<Ref<SortButtonUI>> sortButtons;
};

}  // namespace Velquor
