#pragma once

#include "engine/Engine.h"
#include "records/session/Mission.h"

namespace Velquor {

class ButtonUI;
class CanvasGroup;
class ConversationController;
class FadeUI;
class MissionGoodbyeTextAnimationUI;
class MissionInfoUI;
class MissionProgressBarAnimationUI;
class ObjectiveCompletedEffectUI;
class ProgressBarFillImageUI;

/// The mission and its progress, from the end of the first line until the conversation is about to finish. Once the
/// goal is reached it celebrates, and becomes the button that asks the character to say goodbye.
class MissionUI : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandleMissionUpdated(const ConversationMissionGameInfoDto& mission);
    void HandleCharacterFinishSpeaking();
    void HandleIndicatesFinish();
    void RequestGoodbye();

    float Progress() const;
    void MarkFinished();
    Task<> AnimateMissionComplete();
    void ShowMissionCompleteInstant();
    Sequence AnimateInfoOut();

    Ref<MissionInfoUI> missionInfoUi;
    Ref<CanvasGroup> missionInfoCanvasGroup;
    Ref<ProgressBarFillImageUI> missionProgressBar;
    Ref<ObjectiveCompletedEffectUI> objectiveCompletedEffectUi;
    Ref<MissionProgressBarAnimationUI> missionProgressBarAnimationUi;
    Ref<MissionGoodbyeTextAnimationUI> missionGoodbyeTextAnimationUi;
    Ref<ButtonUI> requestGoodbyeButton;

    Ref<ConversationController> _conversation;
    Ref<FadeUI> _fadeUi;
    std::optional<ConversationMissionGameInfoDto> _currentMission;
    bool _isInitialized = false;
    bool _isFinished = false;
    bool _conversationPrepareFinish = false;
};

}  // namespace Velquor
