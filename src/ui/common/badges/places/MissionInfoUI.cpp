/*
 * Shows a mission's name and emoji, and can drop and reload the emoji while the name stays. The
 * icon key is remembered for this, so a reload works only after the content has been set once.
 */
#include "ui/common/badges/places/MissionInfoUI.h"

#include "engine/net/ImageDownloader.h"
#include "engine/text/TextField.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LineLayout.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/images/EmojiIconContainer.h"
#include "ui/common/layout/TextSizer.h"

namespace Velquor {

VQ_REGISTER(MissionInfoUI);

void MissionInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, emojiIconContainer, missionNameLabel, missionIconImage);
    VQ_FIELDS(fields, autoAdaptTextWidth, autoAdaptTextWidthV2, containerTransform, layoutGroup, textSizer);
}

void MissionInfoUI::Created() {
    // Only the direct way of fitting uses these two, so they are not required otherwise.
    if (autoAdaptTextWidth && !(containerTransform && layoutGroup))
        throw std::runtime_error("MissionInfoUI is missing required references");
}

void MissionInfoUI::RemoveCurrentImageFromMemory() {
    if (missionIconImage->GetSprite()) ImageDownloader::Release(missionIconImage);
}

void MissionInfoUI::ReloadMissionIcon() {
    // An icon that is still present is not loaded again.
    if (_cachedMissionIconKey && !missionIconImage->GetSprite())
        emojiIconContainer->LoadEmojiIconIntoImage(*_cachedMissionIconKey, missionIconImage);
}

Task<> MissionInfoUI::InitializeContent(std::string text, std::string iconKey) {
    missionNameLabel->SetText(std::move(text));
    emojiIconContainer->LoadEmojiIconIntoImage(iconKey, missionIconImage);
    // Moved only after the load above, which still needs the key.
    _cachedMissionIconKey = std::move(iconKey);
    if (autoAdaptTextWidth) FitToLabel();
    if (autoAdaptTextWidthV2) {
        co_await NextFrame();
        textSizer->RefreshImmediately();
    }
}

void MissionInfoUI::FitToLabel() {
    const float width = missionNameLabel->GetText()->PreferredWidth();
    missionNameLabel->Self()->SetWidth(width);
    // The container must hold the icon, the gap and the label: a spacing of 8, a label of 100 and
    // an icon of 40 make 148.
    containerTransform->SetWidth(layoutGroup->Spacing() + width + missionIconImage->Self()->SizeDelta().x);
    Layout::Rebuild(*containerTransform);
}

}  // namespace Velquor
