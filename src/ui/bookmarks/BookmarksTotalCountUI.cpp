/*
 * Writes a bookmark count into a badge and fades it in or hides it at once. Both ways kill the
 * running fade first, or it would go on changing the alpha.
 */
#include "ui/bookmarks/BookmarksTotalCountUI.h"

#include "engine/ui/CanvasGroup.h"
#include "services/localization/TextLocalizationFixer.h"

namespace Velquor {
namespace {

constexpr float FADE_SECONDS = 0.2f;

}  // namespace

VQ_REGISTER(BookmarksTotalCountUI);

void BookmarksTotalCountUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, label, alphaGroup);
}

void BookmarksTotalCountUI::Initialize(int totalCount) {
    UpdateCount(totalCount);
    _fade.Kill();
    alphaGroup->SetTakesInput(true);
    _fade = Animate(alphaGroup, Prop::Alpha, 1, FADE_SECONDS);
}

void BookmarksTotalCountUI::UpdateCount(int totalCount) {
    // The first count is compared with an empty optional, so even 0 is written.
    if (std::exchange(_currentCount, totalCount) != totalCount) label->SetText(std::to_string(totalCount));
}

void BookmarksTotalCountUI::HideInstant() {
    _fade.Kill();
    alphaGroup->SetAlpha(0);
    alphaGroup->SetTakesInput(false);
}

}  // namespace Velquor
