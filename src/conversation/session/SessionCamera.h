#pragma once

#include "conversation/session/SessionCharacterPlacementHelper.h"

namespace Velquor {

class CameraMobileTarget;

/// The session's camera work: wide on the group, close on the chosen character, and in between for the conversation.
/// Each call ends the turn before it. Targets are announced through the events of `SessionState`.
class SessionCamera : public Owner {
public:
    void PrepareCameraForChooseCharacter(const SessionCharacterPlacementHelper::Placements& placements, Ref<View> view);
    void AnimateCameraToFaceCharacter(Ref<Object> character, float duration);
    void AnimateCameraBackToChooseCharacter(float duration);
    void PrepareCameraForConversation();

    void StopTurning() { _cameraAnimationSequence.Kill(); }
    void DestroyGroupTarget();

private:
    void Turn(Vec3 point, float fieldOfView, float duration, std::function<void()> onComplete);

    Sequence _cameraAnimationSequence;
    Ref<CameraMobileTarget> _cameraTargetChooseCharacter;
};

}  // namespace Velquor
