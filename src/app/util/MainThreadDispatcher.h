#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Runs actions from any thread on the main thread, in the order posted. One that is posted during a pass runs in the
/// next. An action has no owner here, so it reaches components only through a `Ref` that it tests.
class MainThreadDispatcher : public Component {
public:
    using Action = std::function<void()>;

    /// Creates the dispatcher unless it exists. What was posted before is kept.
    static void initMainThreadDispatcher(bool visible = false);

    static void executeInUpdate(Action action);
    static void executeInLateUpdate(Action action);
    static void executeInFixedUpdate(Action action);
    /// Starts a flow that belongs to the dispatcher. Does nothing while there is none.
    static void executeRoutine(std::function<Task<>()> routine);

private:
    void Created() override;
    void FixedStep() override;
    void Update() override;
    void LateUpdate() override;
    void Disabled() override;

    static inline Ref<MainThreadDispatcher> instance;
    /// For other threads, which cannot follow `instance`.
    static inline std::atomic<bool> exists = false;
};

}  // namespace Velquor
