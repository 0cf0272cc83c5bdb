#pragma once

#include "app/BaseGameState.h"

namespace Velquor {

/// Decides from the stored account and city, and from the backend, which screen the learner sees first.
class InitState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    void OnEnterState() override;
    void OnLeaveState() override;
    void OnUpdateState() override {}

private:
    Task<> ChooseFirstState();
    bool HasActiveUser() const;
    bool HasSelectedCity() const;
    /// An account that was made before this device chose its interface language keeps the language that it was made
    /// with, and the backend's texts would come in that one.
    Task<> StoreOriginLanguageFromDevice();
    /// Each of these tells whether it has seen to the next state.
    Task<bool> HandlePotentialClickedNotification();
    Task<bool> HandlePotentialActiveIntro();
};

}  // namespace Velquor
