#pragma once

// Asynchronous flows, for the main thread.
//
//   Task<> Toast::Show(std::string text) {     parameters by value; never a lambda with captures
//       fade->AnimateIn();
//       co_await Seconds(2);                   never resumes on a destroyed toast
//       fade->AnimateOut();
//   }
//
// A flow starts at once and runs to its first real wait inside the call. Dropping its `Task` leaves it running, and an
// exception that nobody awaits is logged.
//
// A member coroutine of a `Lifetime` belongs to that object, any other to the program. When the owner ends, the flow is
// abandoned: its frame is destroyed, so scope guards run, and whoever awaits it is abandoned too, unless through
// `Settled`. Awaiting a task does not own it.

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/flow/TaskState.h"

namespace Velquor {

template <class T = void>
class Task;

/// A task whose result does not matter. Every `Task<T>` is one. By default it is already complete.
template <>
class Task<void> {
public:
    struct promise_type : PromiseBase {
        using PromiseBase::PromiseBase;
        Task get_return_object() { return Task(Begin(std::coroutine_handle<promise_type>::from_promise(*this))); }
        void return_void() {}
    };

    Task() = default;
    explicit Task(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}

    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Completed; }
    /// True once it has completed, failed or been abandoned.
    bool IsDone() const { return Status() != TaskStatus::Pending; }

    /// Abandons the task. A flow that stops itself ends at its next wait. Harmless once it is done.
    void Stop() const;
    /// Hands a flow to another owner, for work that must outlast the object that began it.
    void SetOwner(Lifetime& owner) const;

    const std::shared_ptr<TaskState>& State() const { return _state; }

    struct Awaiter : std::suspend_always {
        std::shared_ptr<TaskState> state;

        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> frame) {
            return frame.promise().Flow().WaitFor(state.get());
        }
        void await_resume() const {
            if (state) state->RequireCompleted();
        }
    };
    Awaiter operator co_await() const { return {{}, _state}; }

private:
    std::shared_ptr<TaskState> _state;
};

/// May be awaited later, twice or by several flows; each gets a copy of the result.
template <class T>
class Task : public Task<void> {
public:
    struct promise_type : PromiseBase {
        using PromiseBase::PromiseBase;
        Task get_return_object() { return Task(Begin(std::coroutine_handle<promise_type>::from_promise(*this))); }
        void return_value(T value) { Flow().result = std::make_shared<T>(std::move(value)); }
    };

    using Task<void>::Task;

    /// The result of a completed task. Throws what the task threw.
    T& Result() const { return ResultOf(State().get()); }

    struct Awaiter : Task<void>::Awaiter {
        T await_resume() const {
            if constexpr (std::is_copy_constructible_v<T>) {
                return ResultOf(state.get());
            } else {
                return std::move(ResultOf(state.get()));
            }
        }
    };
    Awaiter operator co_await() const { return {{{}, State()}}; }

private:
    static T& ResultOf(TaskState* state) {
        if (!state) throw std::logic_error("The task was never started");
        state->RequireCompleted();
        return *static_cast<T*>(state->result.get());
    }
};

/// Makes a task that is completed by hand. Copies share the task; when the last one goes, it is abandoned.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_shared->state); }
    bool IsDone() const { return _shared->state->Status() != TaskStatus::Pending; }

    /// Takes the result, unless `T` is void. Waiting flows resume inside this call. Only the first outcome counts.
    template <class... Value>
    void Complete(Value&&... value) const {
        if (IsDone()) return;
        if constexpr (!std::is_void_v<T>) _shared->state->result = std::make_shared<T>(std::forward<Value>(value)...);
        _shared->state->Complete();
    }
    void Fail(std::exception_ptr exception) const { _shared->state->Fail(std::move(exception)); }

private:
    struct Shared {
        std::shared_ptr<TaskState> state = std::make_shared<TaskState>();
        ~Shared() { state->Abandon(); }
    };

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

template <class T>
Task<T> CompletedTask(T value) {
    co_return std::move(value);
}

/// Ends when all have ended, with the first failure if there is one. Results are read with `Task::Result`.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class... Tasks>
Task<> WhenAll(Task<> first, Tasks... others) {
    return WhenAll(std::vector<Task<>>{std::move(first), std::move(others)...});
}

/// The index of the first task to complete or fail. It is abandoned only when all of them are.
Task<int> WhenAny(std::vector<Task<>> tasks);

template <class... Tasks>
Task<int> WhenAny(Task<> first, Tasks... others) {
    return WhenAny(std::vector<Task<>>{std::move(first), std::move(others)...});
}

/// Resumes however the task ends, and tells whether it completed. A failure is logged, not thrown.
Task<bool> Settled(Task<> task);

/// Runs a callback when the scope is left, also when the flow that holds it is abandoned.
template <class Callback>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Callback callback) : _callback(std::move(callback)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ~ScopeGuard() {
        if (_isArmed) Guarded(_callback);
    }

    void Dismiss() { _isArmed = false; }

private:
    Callback _callback;
    bool _isArmed = true;
};

}  // namespace Velquor
