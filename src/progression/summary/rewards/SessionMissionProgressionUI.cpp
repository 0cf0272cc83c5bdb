/*
 * Prepares the mission panel when the summary event arrives, and later plays its progress as a
 * coroutine. Initialize stores the update and sets the standing from before the session, so it has
 * to run before AnimateIn. AnimateIn then shows the points and fills the bar, and a level rise
 * during the fill triggers the jolt and, if any were earned, the coins. The points badge is faded
 * out either by the coin hand-over or at the end, depending on whether coins follow a level rise.
 */
#include "progression/summary/rewards/SessionMissionProgressionUI.h"

#include "app/GameManager.h"
#include "conversation/session/SessionSummaryState.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "progression/summary/rewards/SessionCoinsEarnedUI.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"
#include "ui/common/images/EmojiIconContainer.h"
#include "ui/common/util/LabelWithShadowUI.h"

namespace Velquor {
namespace {

constexpr float START_DELAY = 0.5f;
constexpr float PROGRESS_DURATION = 1.2f;
constexpr float POP_DURATION = 0.25f;
constexpr float LEVEL_HIGHLIGHT_SCALE = 1.1f;
constexpr float COIN_HAND_OVER_DELAY = 0.75f;
constexpr float COINS_SECONDS = 1.25f;
constexpr float CLOSING_SECONDS = 0.2f;
const Shake LEVEL_JOLT{.strength = Vec3(1.5f)};
const Shake LEVEL_SWELL{.strength = Vec3(0.6f)};

// Turns a percentage into the bar's fill, so 35 becomes 0.35.
float FillFor(int percent) {
    return static_cast<float>(percent) / 100;
}

/// A record that the backend left out reads as an empty one.
bool IsComplete(const FinishSessionResponseDto::MissionProgressionUpdateDto& update) {
    // Id and level must both be 0 for a record to count as empty, and both records have to be
    // filled.
    return (update.Mission.Id != 0 || update.Mission.PlayerLevel != 0) &&
           (update.ProgressBefore.MissionId != 0 || update.ProgressBefore.PlayerLevel != 0);
}

}  // namespace

VQ_REGISTER(SessionMissionProgressionUI);

void SessionMissionProgressionUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, emojiIconContainer, missionNameText, missionIcon, missionPointsText, missionPointsGroup,
                missionLevelContainer, missionLevelText, missionProgressBar, sessionCoinsEarnedUi);
}

void SessionMissionProgressionUI::Created() {
    SummaryBlockUI::Created();
    Listen(SessionSummaryState::OnShowSessionSummary,
           [this](const SessionGameDto&, const FinishSessionResponseDto& results) { Initialize(results); });
}

void SessionMissionProgressionUI::Initialize(const FinishSessionResponseDto& results) {
    _update = results.MissionProgressionUpdate;
    _coinsEarned = results.CoinsEarnedMissionProgression;
    // Clearing the update is what makes AnimateIn finish at once, so a half-filled update is
    // dropped as well.
    if (!_update || !IsComplete(*_update)) return _update.reset();

    const auto& [mission, before] = *_update;
    missionNameText->SetText(mission.Name);
    emojiIconContainer->LoadEmojiIconIntoImage(mission.IconKey.value_or(""), missionIcon);
    missionPointsText->SetText(fmt::format("+{}", results.SessionSummary.Score));
    missionPointsGroup->SetAlpha(0);
    missionLevelText->SetText(std::to_string(before.PlayerLevel));
    missionProgressBar->SetFill(FillFor(before.PlayerLevelProgressPercent));
}

Task<> SessionMissionProgressionUI::AnimateIn() {
    // FadeIn is not reached without an update, which leaves the panel hidden.
    if (!_update || !FadeIn()) co_return;
    co_await Seconds(START_DELAY);

    FadeInMissionPointsEarned();
    ScaleLevelTo(LEVEL_HIGHLIGHT_SCALE);
    GameManager::Instance->AudioManager->PlayMissionLevelProgress();
    // Has to be cleared before the bar moves, because the first step past a full bar sets it.
    _hasLeveledUp = false;
    co_await AnimateProgress().SetEase(Ease::OutCubic);

    // With a level rise and coins, FadeInCoinsEarnedDelayed has already taken charge of hiding the
    // points, so this branch only leaves time for the coins.
    if (_hasLeveledUp && _coinsEarned > 0) {
        co_await Seconds(COINS_SECONDS);
    } else {
        FadeOutMissionPointsEarned();
    }
    ScaleLevelTo(1);
    co_await Seconds(CLOSING_SECONDS);
}

// Needs a stored update, which AnimateIn has checked.
Tween SessionMissionProgressionUI::AnimateProgress() {
    const auto& [mission, before] = *_update;
    const float fill = FillFor(mission.PlayerLevelProgressPercent);
    if (mission.PlayerLevel <= before.PlayerLevel) {
        return Animate(missionProgressBar, Prop::Fill, fill, PROGRESS_DURATION);
    }
    // The counter runs one whole bar further than the new fill. From 80 to 30 percent it goes from
    // 0.8 to 1.3: the bar fills up, starts again from empty and stops at 0.3. A rise of several
    // levels also wraps just once.
    return AnimateValue(FillFor(before.PlayerLevelProgressPercent), fill + 1, PROGRESS_DURATION, [this](float counter) {
        missionProgressBar->SetFill(counter < 1 ? counter : counter - 1);
        // The flag limits this to the first step at or past 1. Reaching exactly 1 counts too,
        // which covers a new level that stands at 0 percent.
        if (counter >= 1 && !_hasLeveledUp) LevelUp();
    });
}

void SessionMissionProgressionUI::LevelUp() {
    _hasLeveledUp = true;
    GameManager::Instance->AudioManager->PlayMissionLevelUp();
    GameManager::Instance->HapticsManager->TriggerMissionLevelUp();

    // Goes straight to the final level, even if several were gained.
    missionLevelText->SetText(std::to_string(_update->Mission.PlayerLevel));
    ShakePosition(missionLevelText->Self(), LEVEL_JOLT);
    ShakeScale(missionLevelText->Self(), LEVEL_SWELL);
    ShakeRotation(missionLevelText->Self(), LEVEL_JOLT);
    if (_coinsEarned > 0) FadeInCoinsEarnedDelayed();
}

// Runs beside the bar animation, as LevelUp does not wait for it. The points start to leave after
// 0.75 seconds and the coins appear 0.25 seconds later, when the badge has shrunk away.
Task<> SessionMissionProgressionUI::FadeInCoinsEarnedDelayed() {
    co_await Seconds(COIN_HAND_OVER_DELAY);
    FadeOutMissionPointsEarned();
    co_await Seconds(POP_DURATION);
    sessionCoinsEarnedUi->AnimateIn(_coinsEarned);
}

void SessionMissionProgressionUI::FadeInMissionPointsEarned() {
    // The scale is reset so that the badge grows from nothing.
    missionPointsGroup->Self()->SetLocalScale(0);
    Animate(missionPointsGroup, Prop::Alpha, 1, POP_DURATION);
    Animate(missionPointsGroup->Self(), Prop::Scale, Vec3(1), POP_DURATION).SetEase(Ease::OutBack);
}

void SessionMissionProgressionUI::FadeOutMissionPointsEarned() {
    Animate(missionPointsGroup, Prop::Alpha, 0, POP_DURATION);
    Animate(missionPointsGroup->Self(), Prop::Scale, Vec3(0), POP_DURATION).SetEase(Ease::InBack);
}

void SessionMissionProgressionUI::ScaleLevelTo(float scale) {
    Animate(missionLevelContainer, Prop::Scale, Vec3(scale), POP_DURATION).SetEase(Ease::OutCubic);
}

}  // namespace Velquor
