#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CameraMobileTarget;

/// A place in a level from which the learner looks at the characters or at a summary.
class View : public Component {
public:
    VQ_MEMBER_ENUM(ViewEnvironmentType, Indoor, Outdoor);
    VQ_MEMBER_ENUM(ViewType, SessionStart, SessionEnd, SessionChooseCharacter);

    ViewEnvironmentType Environment = ViewEnvironmentType::Outdoor;
    std::string Key;
    ViewType Type = ViewType::SessionStart;
    Ref<CameraMobileTarget> CameraTarget;
    /// How high above a group of characters the camera aims: the lowest from above, the highest from eye level.
    float cameraTargetMinY = 1.6f;
    float cameraTargetMaxY = 7;

    bool HasCameraTarget() const { return static_cast<bool>(CameraTarget); }
    /// Puts the target straight ahead, at the distance that it has now.
    void MoveCameraTargetToMatchCurrentView();

private:
    void Describe(Fields& fields) override;
};

}  // namespace Velquor
