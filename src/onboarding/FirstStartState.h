#pragma once

#include "app/BaseGameState.h"

namespace Velquor {

/// The start screen, for someone without a usable account: they get started anonymously, or log in.
class FirstStartState : public BaseGameState {
public:
    static inline Event<> OnInitialSceneLoaded;
    /// These three follow the making of the anonymous account.
    static inline Event<> OnAuthStart;
    static inline Event<> OnAuthComplete;
    static inline Event<> OnAuthFailed;
    static inline Event<> OnStateStarted;
    static inline Event<> OnStateEnded;
    static inline Event<> OnLoginClicked;

    using BaseGameState::BaseGameState;

    /// Always begins with an empty account.
    Task<> HandleGetStartedClicked();
    void HandleLoginClicked();
    /// The next entry opens the login by itself.
    void RequestAuthLogin(bool expired);

    void OnEnterState() override { Enter(); }
    void OnLeaveState() override { OnStateEnded.Raise(); }
    void OnUpdateState() override {}
    void OnSceneLoaded(const std::string& scene, SceneLoadMode mode) override { RevealScene(); }

private:
    Task<> Enter();
    Task<> OpenRequestedLogin();
    Task<> RevealScene();

    bool _authLoginRequested = false;
    bool _authLoginExpired = false;
    bool _isGettingStarted = false;
};

}  // namespace Velquor
