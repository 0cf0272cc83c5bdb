/*
 * Shows the points that the active conversation reports as a number counting up, then fades out
 * after a short time. An award that arrives while the last one is still visible restarts both the
 * count and the hide timer. Apart from that, each update checks the shape of the screen and fits
 * the wrapper to it.
 */
#include "ui/conversation/progress/PointsIndicatorUI.h"

#include "app/GameManager.h"
#include "app/managers/MultiplatformManager.h"
#include "conversation/ConversationController.h"
#include "progression/summary/ExcellenceIndicatorUI.h"
#include "services/audio/AudioManager.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/animation/FadeUI.h"

namespace Velquor {
namespace {

constexpr float HIDE_AFTER = 1.5f;
constexpr float ANIMATE_NUMBER_DURATION = 0.6f;
constexpr Vec3 TALL_SCREEN_SCALE{1.35f, 1.35f, 1};
constexpr float TALL_SCREEN_DROP = 10;

void ShowBadge(ExcellenceIndicatorUI& badge, bool isEarned) {
    // Switched on before it animates. A badge left over from the last award is switched off if it
    // was not earned again.
    badge.Self()->SetActive(isEarned);
    if (isEarned) badge.AnimateIn();
}

}  // namespace

VQ_REGISTER(PointsIndicatorUI);

void PointsIndicatorUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, pointsAmountText, excellenceContainer, fluencyExcellenceUI, vocabularyExcellenceUI, wrapper);
}

void PointsIndicatorUI::Created() {
    _fadeUi = Find<FadeUI>();
    if (!_fadeUi) throw std::runtime_error("PointsIndicatorUI is missing required components");
    // Saved before the first fit, because every later fit is worked out from these values.
    _wrapperScale = wrapper->LocalScale();
    _wrapperY = wrapper->AnchoredY();
    FitToScreen();
    FollowActiveConversation();
}

void PointsIndicatorUI::FitToScreen() {
    // The window may change shape at any time.
    const bool isTall = GameManager::Instance->MultiplatformManager->IsScreenTall();
    // The empty optional equals neither true nor false, so the first call always applies a layout.
    // Later calls do so only when the shape changes. A scale of 1 and a y of 50 become 1.35 and 40
    // on a tall screen, and return to exactly 1 and 50.
    if (std::exchange(_fitsTallScreen, isTall) == isTall) return;
    wrapper->SetLocalScale(isTall ? _wrapperScale * TALL_SCREEN_SCALE : _wrapperScale);
    wrapper->SetAnchoredY(_wrapperY - (isTall ? TALL_SCREEN_DROP : 0));
}

void PointsIndicatorUI::Bind(ConversationController& conversation) {
    Follow(conversation.OnPointsEarned, &PointsIndicatorUI::HandlePointsEarned);
}

void PointsIndicatorUI::HandlePointsEarned(const PointsEarnedEventDto& points) {
    // A reply without points reads as an empty record.
    if (points.AmountTotal == 0) return;
    _fadeUi->AnimateIn();
    excellenceContainer->SetActive(points.ExcellentFluency || points.ExcellentVocabulary);
    ShowBadge(*fluencyExcellenceUI, points.ExcellentFluency);
    ShowBadge(*vocabularyExcellenceUI, points.ExcellentVocabulary);

    ShowAmount(1);
    // Two counts running at once would both write to the same text.
    _count.Kill();
    _count = AnimateValue(1, points.AmountTotal, ANIMATE_NUMBER_DURATION, [this](int amount) { ShowAmount(amount); });
    _count.SetEase(Ease::OutCubic);

    AudioManager& audio = *GameManager::Instance->AudioManager;
    points.AmountObjectiveBonus > 0 ? audio.PlayPointsEarnedExtra() : audio.PlayPointsEarned();
    // With awards at 0 s and 1 s, the old timer would hide the second one at 1.5 s. Restarted, it
    // waits until 2.5 s, and unscaled time keeps it going while game time is slowed or paused.
    _timeout.Kill();
    _timeout = After(HIDE_AFTER, [this] { _fadeUi->AnimateOut(); }).UseUnscaledTime();
}

void PointsIndicatorUI::ShowAmount(int amount) {
    pointsAmountText->SetText(std::to_string(amount));
}

}  // namespace Velquor
