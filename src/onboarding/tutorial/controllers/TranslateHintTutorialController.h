#pragma once

#include "onboarding/tutorial/controllers/BaseUnusedButtonTutorialController.h"

namespace Velquor {

/// Points out that a reply can be translated, from the second reply on.
class TranslateHintTutorialController : public BaseUnusedButtonTutorialController {
public:
    static constexpr float SHOW_DELAY_MAX = 14;
    static constexpr int SHOW_DELAY_RESPONSE_COUNTER_MAX = 6;

    using BaseUnusedButtonTutorialController::BaseUnusedButtonTutorialController;

    TutorialHintType GetTutorialType() const override { return TutorialHintType::TranslateHint; }

private:
    void Bind(ConversationController& conversation) override;
    float DelaySeconds() const override {
        return SHOW_DELAY_MAX * InverseLerp(0, SHOW_DELAY_RESPONSE_COUNTER_MAX, _panelShownCounter);
    }
};

}  // namespace Velquor
