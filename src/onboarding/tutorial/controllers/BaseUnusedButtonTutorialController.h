#pragma once

#include "onboarding/tutorial/controllers/BaseTutorialHintController.h"

namespace Velquor {

/// Points out, without a sound, a button on a panel that the learner has never pressed. It waits longer the more often
/// the panel has been shown, and holds back while the learner is talking.
class BaseUnusedButtonTutorialController : public BaseTutorialHintController {
public:
    using BaseTutorialHintController::BaseTutorialHintController;

    void OnAwake() override { WatchConversations(); }

protected:
    void FollowTalking(ConversationController& conversation);
    void SetPanelVisible(bool visible);
    Task<> ShowAfterDelay();

    int _panelShownCounter = 0;
    bool _wasButtonPressed = false;
    bool _interruptedByTalking = false;

private:
    virtual float DelaySeconds() const = 0;

    void Reset() override;

    bool _isPanelVisible = false;
    bool _isTalking = false;
};

}  // namespace Velquor
