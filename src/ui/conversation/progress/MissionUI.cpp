/*
 * Stores the latest mission that the conversation reports and shows it on a panel once the
 * character has finished a line. Updates before that are only stored, while later ones move the
 * bar. The update that reaches the goal starts the timed completion and enables the goodbye
 * button. If the goal is already reached when the panel opens, the same end state is set without
 * the animation. When the conversation prepares to finish, the panel fades out, and one that has
 * not opened yet never does.
 */
#include "ui/conversation/progress/MissionUI.h"

#include "app/GameManager.h"
#include "conversation/ConversationController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/badges/places/MissionInfoUI.h"
#include "ui/common/badges/progress/ProgressBarFillImageUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/conversation/progress/MissionGoodbyeTextAnimationUI.h"
#include "ui/conversation/progress/MissionProgressBarAnimationUI.h"
#include "ui/conversation/progress/ObjectiveCompletedEffectUI.h"

namespace Velquor {
namespace {

constexpr float PROGRESS_DURATION = 0.3f;
constexpr float INFO_FADE_DURATION = 0.25f;
constexpr float INFO_RISE_DURATION = 0.3f;
constexpr float INFO_RISE = 24;
/// The bar lies where the hint comes, so it is gone as the mission's words are.
constexpr float BAR_COLLAPSE_DURATION = INFO_FADE_DURATION;
constexpr float HINT_FADE_DURATION = 0.3f;

constexpr float PAUSE_BEFORE_BADGE = 0.75f;
constexpr float BEAT = 0.1f;

/// A reply without a mission reads as an empty record.
bool IsAbsent(const ConversationMissionGameInfoDto& mission) {
    // Both must be empty. A mission with id 0 but a name still counts.
    return mission.MissionId == 0 && mission.MissionName.empty();
}

}  // namespace

VQ_REGISTER(MissionUI);

void MissionUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, missionInfoUi, missionInfoCanvasGroup, missionProgressBar, objectiveCompletedEffectUi);
    VQ_REQUIRED(fields, missionProgressBarAnimationUi, missionGoodbyeTextAnimationUi, requestGoodbyeButton);
}

void MissionUI::Created() {
    _fadeUi = Find<FadeUI>();
    _conversation = FindInParents<ConversationController>();
    if (!_fadeUi || !Find<Canvas>() || !_conversation)
        throw std::runtime_error("MissionUI is missing required references");

    requestGoodbyeButton->SetInteractable(false);
    Listen(requestGoodbyeButton->OnButtonClicked, &MissionUI::RequestGoodbye);
    Listen(_conversation->OnMissionUpdated, &MissionUI::HandleMissionUpdated);
    Listen(_conversation->OnConversationResponseIndicatesFinish, &MissionUI::HandleIndicatesFinish);
    Listen(_conversation->CharacterController->OnCharacterFinishSpeaking, &MissionUI::HandleCharacterFinishSpeaking);
}

void MissionUI::HandleMissionUpdated(const ConversationMissionGameInfoDto& mission) {
    if (IsAbsent(mission)) return;
    _currentMission = mission;
    // The mission is stored by now, so the panel will open with the latest numbers.
    if (!_isInitialized) return;
    missionProgressBar->UpdateProgress(Progress(), PROGRESS_DURATION);
    // `MarkFinished` sets the flag before the first pause of the animation, so further updates at
    // full progress do not play it again.
    if (!_isFinished && Progress() >= 1) AnimateMissionComplete();
}

void MissionUI::HandleCharacterFinishSpeaking() {
    // Runs after every line. If no mission has arrived yet, the next finished line tries again.
    if (_isInitialized || _conversationPrepareFinish || !_currentMission) return;
    _isInitialized = true;
    missionInfoUi->Initialize(*_currentMission);
    // Before the first step the bar stays as the panel brings it, and a reached goal collapses it.
    const ConversationMissionGameInfoDto& mission = *_currentMission;
    // With 2 of 5 steps done, the bar is set to 0.4 with no animation. With 0 of 5 or 5 of 5 it is
    // left alone.
    if (mission.MissionProgressCurrent > 0 && mission.MissionProgressCurrent < mission.MissionProgressGoal)
        missionProgressBar->UpdateProgress(Progress(), 0);
    // Comes before the fade, so that a finished mission is already in its end state when the panel
    // appears.
    if (Progress() >= 1) ShowMissionCompleteInstant();
    _fadeUi->AnimateIn();
}

void MissionUI::HandleIndicatesFinish() {
    _conversationPrepareFinish = true;
    _fadeUi->AnimateOut();
}

void MissionUI::RequestGoodbye() {
    // Disabled before the request, so that a second tap cannot ask again. Nothing enables it
    // afterwards, as `MarkFinished` runs only once.
    requestGoodbyeButton->SetInteractable(false);
    _conversation->RequestGoodbyeFromCharacter();
}

float MissionUI::Progress() const {
    const auto goal = static_cast<float>(_currentMission->MissionProgressGoal);
    // Needs a stored mission. 3 of 4 gives 0.75 and 6 of 4 is clamped to 1. A goal of zero or less
    // counts as reached, which also avoids the division by zero.
    return goal > 0 ? Clamp01(static_cast<float>(_currentMission->MissionProgressCurrent) / goal) : 1;
}

void MissionUI::MarkFinished() {
    _isFinished = true;
    requestGoodbyeButton->SetInteractable(true);
}

Task<> MissionUI::AnimateMissionComplete() {
    MarkFinished();
    // Counted from the update, the badge comes at 0.75 s, the words and the bar start to leave at
    // 0.85 s, and the sound and haptics follow at 0.95 s. At 1.10 s the words have faded and the
    // hint begins.
    co_await Seconds(PAUSE_BEFORE_BADGE);
    objectiveCompletedEffectUi->AnimateIn();
    co_await Seconds(BEAT);
    AnimateInfoOut();
    missionProgressBarAnimationUi->AnimateOut(BAR_COLLAPSE_DURATION);
    co_await Seconds(BEAT);
    GameManager::Instance->AudioManager->PlayMissionComplete();
    GameManager::Instance->HapticsManager->TriggerMissionCompleted();
    // The hint takes the mission's place as soon as that has faded, so that the card never stands empty.
    co_await Seconds(INFO_FADE_DURATION - BEAT);
    missionGoodbyeTextAnimationUi->AnimateIn(HINT_FADE_DURATION);
}

void MissionUI::ShowMissionCompleteInstant() {
    MarkFinished();
    objectiveCompletedEffectUi->ShowInstant();
    // Uses the animated version and jumps to its end, so that both ways leave the words in the
    // same place.
    AnimateInfoOut().Complete();
    missionProgressBarAnimationUi->HideInstant();
    missionGoodbyeTextAnimationUi->ShowInstant();
}

Sequence MissionUI::AnimateInfoOut() {
    // The rise is measured from where the words are now, so a second run would lift them by
    // another 24. From -100 they end at -76.
    const Ref<Object> info = missionInfoCanvasGroup->Self();
    return NewSequence()
        .Append(Animate(missionInfoCanvasGroup, Prop::Alpha, 0, INFO_FADE_DURATION).SetEase(Ease::InCubic))
        .Join(Animate(info, Prop::AnchoredY, info->AnchoredY() + INFO_RISE, INFO_RISE_DURATION).SetEase(Ease::InCubic));
}

}  // namespace Velquor
