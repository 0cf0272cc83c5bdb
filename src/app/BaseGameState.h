#pragma once

#include "app/GameManager.h"

namespace Velquor {

/// A state is created once and entered many times, so it resets what it needs on entering. Its flows and subscriptions
/// belong to it and go on after it is left, unless it ends them.
class BaseGameState : public Owner {
public:
    explicit BaseGameState(Ref<GameManager> context) : _context(context) {}

    /// The class name.
    std::string Name() const { return TypeNameOf(typeid(*this)); }
    bool IsCurrent() const { return _context->CurrentState.Get() == this; }

    virtual void OnEnterState() = 0;
    virtual void OnLeaveState() = 0;
    virtual void OnUpdateState() = 0;
    /// After each scene load but the loader's.
    virtual void OnSceneLoaded(const std::string& scene, SceneLoadMode mode) {}
    virtual void OnTrackingOriginUpdated() {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool pauseStatus) {}

protected:
    const Ref<GameManager> _context;
};

}  // namespace Velquor
