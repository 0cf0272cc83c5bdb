/*
 * Shows one card of the mission list and reports clicks on it. One of the four initializers
 * decides what the card is, filling its texts and icon and turning off what does not apply. The
 * card stays invisible and lets clicks through until `AnimateIn`, and `AnimateOut` returns it to
 * that state. Both go through `Play`, which keeps a single running animation.
 */
#include "conversation/choosing/MissionButtonUI.h"

#include "app/GameManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "services/audio/AudioManager.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/animation/PulsatingEffect.h"
#include "ui/common/badges/progress/MissionButtonProgressionUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/images/EmojiIconContainer.h"

namespace Velquor {
namespace {

constexpr Color WARNING_TINT{1, 1, 1, 0.5f};
// Cards grow from half size to full size, and shrink to 0.4 when they leave.
constexpr float START_SCALE = 0.5f;
constexpr float END_SCALE = 0.4f;
constexpr float FADE_SECONDS = 0.25f;
constexpr float SCALE_SECONDS = 0.5f;
constexpr int BOTTOM_LEFT = 0;
constexpr int TOP_LEFT = 1;

}  // namespace

VQ_REGISTER(MissionButtonUI);

void MissionButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, alphaGroup, rectTransform, emojiIconContainer, missionNameText, missionDescriptionText);
    VQ_REQUIRED(fields, missionIconImage, missionButtonProgressionUI, pulsatingEffect);
    fields.SetMissingText("MissionButtonUI cannot find required components");
}

void MissionButtonUI::Created() {
    // The mission is read at the time of the click, so it may be set after this listener is added.
    Listen(Require<ButtonUI>()->OnButtonClicked, [this] { OnMissionSelected.Raise(_missionDto); });
    alphaGroup->SetAlpha(0);
    alphaGroup->SetBlocksRaycasts(false);
}

void MissionButtonUI::Initialize(std::optional<MissionGameDto> missionDto) {
    _missionDto = std::move(missionDto);
    _isInitialized = true;
    if (_missionDto) {
        ShowMission(*_missionDto);
        const std::optional<std::string>& localized = _missionDto->DescriptionLocalized;
        // The text type must match the text chosen on the next line: a localized description is
        // `Origin`, the plain one `Target`.
        missionDescriptionText->SetType(localized ? Localizor::TextType::Origin : Localizor::TextType::Target);
        missionDescriptionText->SetText(localized.value_or(_missionDto->Description));
        return;
    }
    Disable();
    missionNameText->Self()->SetActive(false);
    missionDescriptionText->Self()->SetActive(false);
    missionButtonProgressionUI->Self()->SetActive(false);
    emojiIconContainer->LoadEmojiIconIntoImage("warning", missionIconImage);
    missionIconImage->SetColor(WARNING_TINT);
}

// Leaves `_missionDto` empty, which is how the listener recognizes the random choice.
void MissionButtonUI::InitializeRandom(bool hasMissionsToPickFrom) {
    emojiIconContainer->LoadEmojiIconIntoImage("game-die-recolored", missionIconImage);
    if (!hasMissionsToPickFrom) Disable();
    _isInitialized = true;
}

void MissionButtonUI::InitializeStrangerLocked(const MissionGameDto& missionDto) {
    ShowMission(missionDto);
    ShowHowToUnlock(Localizor::Text("Session", "choose_mission.how_to_unlock_stranger"));
}

// Sets only the description; name, icon and progress stay as the template has them.
void MissionButtonUI::InitializeLocked(int levelRequirement) {
    const std::string level = std::to_string(levelRequirement);
    ShowHowToUnlock(Localizor::Text("Session", "choose_mission.how_to_unlock_level", {{"level", level}}));
}

// Clicks are accepted from the start of the animation. The card's top is measured after it has
// been set to half size, so visibility is judged by the small form. A top exactly on the
// viewport's lower edge counts as hidden.
bool MissionButtonUI::AnimateIn(Ref<ScrollView> scrollRect) {
    alphaGroup->SetBlocksRaycasts(true);
    rectTransform->SetLocalScale({START_SCALE, START_SCALE, 1});
    Play(1, 1, Ease::OutBack);

    const float top = rectTransform->WorldCorners()[TOP_LEFT].y;
    const bool isVisible = !scrollRect || top > scrollRect->Viewport()->WorldCorners()[BOTTOM_LEFT].y;
    if (isVisible) GameManager::Instance->AudioManager->PlayCardReveal();
    return isVisible;
}

void MissionButtonUI::AnimateOut() {
    // Takes effect at once, so a card that is still fading can no longer be clicked.
    alphaGroup->SetBlocksRaycasts(false);
    Play(0, END_SCALE, Ease::InCubic);
}

void MissionButtonUI::ShowMission(const MissionGameDto& mission) {
    missionNameText->SetText(mission.Name);
    emojiIconContainer->LoadEmojiIconIntoImage(mission.IconKey.value_or(""), missionIconImage);
    missionButtonProgressionUI->InitializeForMission(mission);
}

void MissionButtonUI::ShowHowToUnlock(std::string text) {
    pulsatingEffect->SetEnabled(false);
    missionDescriptionText->SetText(std::move(text));
    _isInitialized = true;
}

void MissionButtonUI::Disable() {
    Require<ButtonUI>()->SetInteractable(false);
    pulsatingEffect->SetEnabled(false);
}

// Kills the running sequence first, so that an exit during an entrance does not leave two
// animations pulling at the same values. Fade and scale start together: the fade is over after
// 0.25 seconds, the whole sequence after 0.5.
void MissionButtonUI::Play(float alpha, float scale, Ease ease) {
    _animationSequence.Kill();
    _animationSequence = NewSequence()
                             .Append(Animate(alphaGroup, Prop::Alpha, alpha, FADE_SECONDS).SetEase(Ease::Linear))
                             .Join(Animate(rectTransform, Prop::Scale, Vec3(scale), SCALE_SECONDS).SetEase(ease));
}

}  // namespace Velquor
