/*
 * Supplies the hint type and a delay that grows with each showing of the panel.
 */
#pragma once

#include "onboarding/tutorial/controllers/BaseUnusedButtonTutorialController.h"

namespace Velquor {

/// Points out that a suggestion can be read aloud.
class ReadAloudHintTutorialController : public BaseUnusedButtonTutorialController {
public:
    static constexpr float SHOW_DELAY_MAX = 26;
    static constexpr int SHOW_DELAY_COUNTER_MAX = 6;

    using BaseUnusedButtonTutorialController::BaseUnusedButtonTutorialController;

    TutorialHintType GetTutorialType() const override { return TutorialHintType::ReadAloudHint; }

private:
    void Bind(ConversationController& conversation) override;
    float DelaySeconds() const override {
        // The count already includes the current showing: the first waits 26 * 1/6, about 4.3
        // seconds, and the sixth 26.
        return SHOW_DELAY_MAX * InverseLerp(0, SHOW_DELAY_COUNTER_MAX, _panelShownCounter);
    }
};

}  // namespace Velquor
