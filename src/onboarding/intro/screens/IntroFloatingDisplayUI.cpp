/*
 * Drives a panel that unfolds on the first confirmed answer or graph request and folds away when
 * the robot teleports out. Initialize puts it in its hidden starting state and fills in stored
 * answers; the step events then update one answer each. The ambition option is kept because the
 * graph page later takes its image and formula from it. What can be seen inside the panel is
 * governed by the alpha of several groups, which CrossFade swaps in pairs.
 */
#include "onboarding/intro/screens/IntroFloatingDisplayUI.h"

#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "onboarding/intro/IntroController.h"
#include "onboarding/intro/steps/InputIntroSteps.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/images/ImageFromUrlEnv.h"

namespace Velquor {
namespace {

using Display = IntroFloatingDisplayUI;

// Full width but no height, so the panel opens and closes vertically.
constexpr Vec3 FOLDED(1, 0, 1);
constexpr float FOLD_SECONDS = 0.5f;
constexpr float PANEL_FADE_SECONDS = 0.4f;
constexpr float CHOICE_FADE_SECONDS = 0.3f;
constexpr float PAGE_FADE_SECONDS = 0.4f;
constexpr float PAGE_SECONDS = 1.5f;
constexpr float CROSS_FADE_OUT_SECONDS = 0.25f;
constexpr float CROSS_FADE_IN_DELAY = 0.1f;

}  // namespace

VQ_REGISTER(IntroFloatingDisplayUI);

void IntroFloatingDisplayUI::Choice::Describe(Fields& fields) {
    VQ_FIELDS(fields, alphaGroup, text, emojiImage);
}

// An empty key hides the emoji object and skips loading, so no earlier picture shows beside the
// new name.
void IntroFloatingDisplayUI::Choice::Show(std::string name, const std::string& emojiKey) const {
    text->SetText(std::move(name));
    emojiImage->Self()->SetActive(!emojiKey.empty());
    if (emojiKey.empty()) return;
    emojiImage->assetFileName = emojiKey;
    emojiImage->LoadImage();
}

void IntroFloatingDisplayUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, introConfiguration, titleText, overallAlphaGroup, loadingSpinnerAlphaGroup);
    VQ_REQUIRED(fields, containerAlphaGroup, motivation, ambition, ambitionEmptyIndicatorAlphaGroup);
    VQ_REQUIRED(fields, graphAlphaGroup, graphImage, formulaText);
}

void IntroFloatingDisplayUI::Created() {
    Listen(IntroController::OnRobotTeleportOut, &Display::Hide);
    Listen(IntroController::OnGraphRequested, &Display::HandleGraphRequested);
    Listen(InputLanguageMotivationIntroStep::OnConfirmLanguageMotivation, &Display::HandleMotivationConfirmed);
    Listen(InputLanguageAmbitionIntroStep::OnConfirmLanguageAmbition, &Display::HandleAmbitionConfirmed);
}

void IntroFloatingDisplayUI::Initialize(const StartIntroResponseDto& startIntroDto,
                                        const std::string& targetLngTranslated) {
    _isShown = false;
    overallAlphaGroup->SetAlpha(0);
    Self()->SetLocalScale(FOLDED);
    titleText->SetText(
        Localizor::Text("Tutorial", "intro.floatingDisplay.title", {{"targetLanguageName", targetLngTranslated}}));

    // An answer whose option is not in the configuration counts as missing: its group stays
    // transparent, and for the ambition the empty indicator shows instead.
    const bool hasMotivation = startIntroDto.ExistingMotivation && ApplyMotivation(*startIntroDto.ExistingMotivation);
    const bool hasAmbition = startIntroDto.ExistingAmbition && ApplyAmbition(*startIntroDto.ExistingAmbition);
    motivation.alphaGroup->SetAlpha(hasMotivation ? 1 : 0);
    ambition.alphaGroup->SetAlpha(hasAmbition ? 1 : 0);
    ambitionEmptyIndicatorAlphaGroup->SetAlpha(hasAmbition ? 0 : 1);
    containerAlphaGroup->SetAlpha(1);
    graphAlphaGroup->SetAlpha(0);
}

bool IntroFloatingDisplayUI::ApplyMotivation(LearningMotivation value) {
    const auto option = introConfiguration->GetMotivationOption(value);
    if (!option) return false;
    motivation.Show(Localizor::Text(option->LocalizationTable, option->localizedNameKey), option->emojiKey);
    return true;
}

bool IntroFloatingDisplayUI::ApplyAmbition(LearningAmbition value) {
    const auto option = introConfiguration->GetAmbitionOption(value);
    if (!option) return false;
    // Kept for HandleGraphRequested. A value without an option leaves the previous one in place.
    _ambitionOption = option;
    ambition.Show(Localizor::Text(option->LocalizationTable, option->localizedNameKey), option->emojiKey);
    return true;
}

void IntroFloatingDisplayUI::HandleMotivationConfirmed(LearningMotivation value) {
    Show();
    if (ApplyMotivation(value)) Animate(motivation.alphaGroup, Prop::Alpha, 1, CHOICE_FADE_SECONDS);
}

void IntroFloatingDisplayUI::HandleAmbitionConfirmed(LearningAmbition value) {
    Show();
    if (ApplyAmbition(value)) CrossFade(ambitionEmptyIndicatorAlphaGroup, ambition.alphaGroup, CHOICE_FADE_SECONDS);
}

// The answers give way to the spinner at 1.5 s, and the spinner to the graph at 3 s. The graph is
// fully visible 0.1 + 0.4 s later, at 3.5 s. Without a stored ambition option the pages still
// change, but the image and formula are not set here.
Task<> IntroFloatingDisplayUI::HandleGraphRequested() {
    Show();
    if (_ambitionOption) {
        graphImage->assetFileName = _ambitionOption->graphKey;
        graphImage->LoadImage();
        formulaText->SetText(_ambitionOption->formulaText);
    }
    co_await Seconds(PAGE_SECONDS);
    CrossFade(containerAlphaGroup, loadingSpinnerAlphaGroup, PAGE_FADE_SECONDS);
    co_await Seconds(PAGE_SECONDS);
    CrossFade(loadingSpinnerAlphaGroup, graphAlphaGroup, PAGE_FADE_SECONDS);
}

// The fades overlap: the old group is gone after 0.25 s while the new one starts at 0.1 s, so both
// are partly visible for 0.15 s.
void IntroFloatingDisplayUI::CrossFade(Ref<CanvasGroup> from, Ref<CanvasGroup> to, float fadeInSeconds) {
    Animate(from, Prop::Alpha, 0, CROSS_FADE_OUT_SECONDS);
    Animate(to, Prop::Alpha, 1, fadeInSeconds).SetDelay(CROSS_FADE_IN_DELAY);
}

void IntroFloatingDisplayUI::Show() {
    // The exchange returns the former state, so a second confirmed answer does not restart the
    // unfolding.
    if (std::exchange(_isShown, true)) return;
    Self()->SetLocalScale(FOLDED);
    Animate(overallAlphaGroup, Prop::Alpha, 1, PANEL_FADE_SECONDS);
    Animate(Self(), Prop::Scale, Vec3(1), FOLD_SECONDS).SetEase(Ease::OutBack);
}

void IntroFloatingDisplayUI::Hide() {
    if (!std::exchange(_isShown, false)) return;
    Animate(overallAlphaGroup, Prop::Alpha, 0, PANEL_FADE_SECONDS);
    Animate(Self(), Prop::Scale, FOLDED, FOLD_SECONDS).SetEase(Ease::InBack);
}

}  // namespace Velquor
