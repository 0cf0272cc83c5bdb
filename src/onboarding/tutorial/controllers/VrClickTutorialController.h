#pragma once

#include "onboarding/tutorial/controllers/BaseVrTutorialController.h"

namespace Velquor {

class ButtonUI;

/// Points out the trigger to a learner who tries to click with the talk button.
class VrClickTutorialController : public BaseVrTutorialController {
public:
    static constexpr float HIDE_AGAIN_AFTER_SPEECH_CLICK = 4;

    using BaseVrTutorialController::BaseVrTutorialController;

    void OnAwake() override;
    void OnUpdate() override;
    TutorialHintType GetTutorialType() const override { return TutorialHintType::VrControlsClick; }

private:
    void Bind(ConversationController& conversation) override;

    bool IsButtonHovered() const { return !activeOnHoverButtons.empty(); }

    Timer _shown;
    std::vector<Ref<ButtonUI>> activeOnHoverButtons;
    bool activeHoverWord = false;
};

}  // namespace Velquor
