#pragma once

// What stands behind a `Task`. Only the engine's own waits and combinators use this directly.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/flow/Ref.h"

namespace Velquor {

enum class TaskStatus { Pending, Completed, Failed, Abandoned };

class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    /// Logs a failure that nobody has looked at.
    virtual ~TaskState();

    TaskStatus Status() const { return _status; }

    /// The first of these three wins. Dependents continue inside the call.
    void Complete() { Settle(TaskStatus::Completed); }
    void Fail(std::exception_ptr exception);
    virtual void Abandon() { Settle(TaskStatus::Abandoned); }

    /// The exception, if any, which from now on is the caller's to report.
    std::exception_ptr ObserveFailure();
    /// Throws the failure, or a logic error when there is no outcome.
    void RequireCompleted();
    void AddDependent(TaskState& dependent) { _dependents.push_back(dependent.weak_from_this()); }

    std::shared_ptr<void> result;

private:
    virtual void DependencySettled(TaskState& dependency) {}
    void Settle(TaskStatus status);

    TaskStatus _status = TaskStatus::Pending;
    bool _failureObserved = false;
    std::exception_ptr _failure;
    std::vector<std::weak_ptr<TaskState>> _dependents;
};

/// The state of a coroutine, which it shares with its frame.
class FlowState final : public TaskState {
public:
    void Begin(std::coroutine_handle<> frame, Lifetime& owner);
    void SetOwner(Lifetime& owner);
    /// Returns whether the frame is left suspended or was destroyed, as `await_suspend` expects.
    bool WaitFor(TaskState* dependency);
    void Finish(std::exception_ptr failure);
    void Abandon() override;

private:
    friend class Lifetime;

    void DependencySettled(TaskState& dependency) override;
    void DestroyFrame();
    void LeaveOwner();

    std::coroutine_handle<> _frame;
    Lifetime* _owner = nullptr;
    bool _isRunning = true;
    bool _mustEnd = false;
};

class PromiseBase {
public:
    PromiseBase() = default;
    /// A member coroutine's promise receives its object first.
    template <std::derived_from<Lifetime> Self, class... Args>
    PromiseBase(Self& self, Args&...) : _owner(const_cast<std::remove_const_t<Self>*>(&self)) {}

    struct FinalWait : std::suspend_always {
        PromiseBase& promise;
        void await_suspend(std::coroutine_handle<>) noexcept { promise._flow->Finish(std::move(promise._failure)); }
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalWait final_suspend() noexcept { return {{}, *this}; }
    void unhandled_exception() noexcept { _failure = std::current_exception(); }

    FlowState& Flow() const { return *_flow; }

protected:
    std::shared_ptr<TaskState> Begin(std::coroutine_handle<> frame);

private:
    Lifetime* _owner = nullptr;
    std::shared_ptr<FlowState> _flow;
    std::exception_ptr _failure;
};

}  // namespace Velquor
