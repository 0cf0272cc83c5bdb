/*
 * Runs the clicks of a bookmark button, one request at a time, and draws its state. A click starts
 * the derived class's task only when the last one is done. Reset stops that task before it takes
 * the new word's state, so a late reply cannot overwrite it. SetLoading redraws from the loading
 * flag and _isBookmarked, so _isBookmarked has to be set first.
 */
#include "ui/bookmarks/BookmarkButtonUI.h"

#include "engine/text/Icon.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

void BookmarkButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, button, backgroundImage, iconNotBookmarked, loadingSpinnerIcon, tierSettings,
                familiarityIconCanvasGroup, familiarityIconBackground, familiarityIcon);
    VQ_FIELDS(fields, loadingBackgroundColor, activeBackgroundColor);
}

void BookmarkButtonUI::Created() {
    Listen(button->OnButtonClicked, [this] {
        if (_request.IsDone()) _request = HandleButtonClicked();
    });
}

void BookmarkButtonUI::Reset(bool isBookmarked) {
    _request.Stop();
    _isBookmarked = isBookmarked;
    SetLoading(false);
}

void BookmarkButtonUI::SetLoading(bool loading) {
    button->SetInteractable(!loading);
    backgroundImage->SetColor(loading ? loadingBackgroundColor : activeBackgroundColor);
    loadingSpinnerIcon->SetActive(loading);
    iconNotBookmarked->SetActive(!loading && !_isBookmarked);
    familiarityIconCanvasGroup->SetAlpha(!loading && _isBookmarked ? 1 : 0);
    if (_familiarityTier) InitializeFamiliarityIcon(*_familiarityTier);
}

BookmarkUpdateEventArgs BookmarkButtonUI::UpdateOf(std::string bookmarkUuid, int totalCount) const {
    return {button->Self(), std::move(bookmarkUuid), totalCount};
}

void BookmarkButtonUI::InitializeFamiliarityIcon(FamiliarityTier tier) {
    // A saved word without a tier is drawn as Seen. A look without a glyph leaves the old icon in
    // place, though the background still changes.
    const FamiliarityTierSettings look =
        tierSettings->FindOrBlank(tier == FamiliarityTier::None ? FamiliarityTier::Seen : tier);
    familiarityIconBackground->SetColor(look.iconBackgroundColor);
    if (!look.icon.empty()) familiarityIcon->SetGlyph(look.icon);
}

}  // namespace Velquor
