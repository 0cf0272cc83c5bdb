/*
 * Settles tasks and drives the coroutines behind them. A flow that awaits a pending task registers
 * as its dependent and suspends; settling that task resumes the flow inside the same call, or
 * abandons it if the task was abandoned. The frame and its state refer to each other until the
 * frame is destroyed, which happens before the flow's own dependents hear of the outcome.
 */
#include "engine/flow/TaskState.h"

#include "engine/core/Log.h"
#include "engine/flow/Cancellation.h"

namespace Velquor {

TaskState::~TaskState() {
    if (!_failure || _failureObserved) return;
    try {
        std::rethrow_exception(_failure);
    } catch (const Cancelled&) {
    } catch (...) {
        Log::Exception();
    }
}

void TaskState::Fail(std::exception_ptr exception) {
    if (_status != TaskStatus::Pending) return;
    _failure = std::move(exception);
    Settle(TaskStatus::Failed);
}

std::exception_ptr TaskState::ObserveFailure() {
    _failureObserved = true;
    return _failure;
}

void TaskState::RequireCompleted() {
    if (_status == TaskStatus::Failed) std::rethrow_exception(ObserveFailure());
    if (_status != TaskStatus::Completed) throw std::logic_error("The task has no result");
}

void TaskState::Settle(TaskStatus status) {
    if (_status != TaskStatus::Pending) return;
    // A resumed dependent may drop the last outside reference to this task while the loop still
    // runs.
    const auto self = shared_from_this();
    _status = status;
    for (const auto& weak : std::exchange(_dependents, {})) {
        if (const auto dependent = weak.lock()) dependent->DependencySettled(*this);
    }
}

void FlowState::Begin(std::coroutine_handle<> frame, Lifetime& owner) {
    _frame = frame;
    SetOwner(owner);
}

void FlowState::SetOwner(Lifetime& owner) {
    if (!_frame) return;
    LeaveOwner();
    // A flow that is running is only marked here, and ends at its next wait.
    if (!owner.IsAlive()) return Abandon();
    _owner = &owner;
    owner._flows.push_back(this);
}

bool FlowState::WaitFor(TaskState* dependency) {
    const TaskStatus status = dependency ? dependency->Status() : TaskStatus::Completed;
    const bool mustEnd = _mustEnd || status == TaskStatus::Abandoned;
    if (!mustEnd && status != TaskStatus::Pending) return false;

    // This must precede `Abandon`, which merely marks a flow that still counts as running.
    _isRunning = false;
    if (mustEnd) {
        Abandon();
    } else {
        dependency->AddDependent(*this);
    }
    // After an abandonment the frame is gone, and perhaps this state with it, so no member may be
    // touched here.
    return true;
}

void FlowState::Finish(std::exception_ptr failure) {
    // The promise in the frame holds a reference to this state, and destroying the frame drops it.
    const auto self = shared_from_this();
    DestroyFrame();
    if (failure) {
        Fail(std::move(failure));
    } else {
        Complete();
    }
}

void FlowState::Abandon() {
    _mustEnd = true;
    if (_isRunning || !_frame) return;
    const auto self = shared_from_this();
    DestroyFrame();
    TaskState::Abandon();
}

void FlowState::DependencySettled(TaskState& dependency) {
    if (!_frame) return;
    if (_mustEnd || dependency.Status() == TaskStatus::Abandoned) return Abandon();
    _isRunning = true;
    _frame.resume();
}

void FlowState::DestroyFrame() {
    LeaveOwner();
    // The handle is cleared first, so that a scope guard in the dying frame that stops its own
    // flow finds nothing left to destroy.
    std::exchange(_frame, nullptr).destroy();
}

void FlowState::LeaveOwner() {
    if (_owner) std::erase(std::exchange(_owner, nullptr)->_flows, this);
}

std::shared_ptr<TaskState> PromiseBase::Begin(std::coroutine_handle<> frame) {
    _flow = std::make_shared<FlowState>();
    _flow->Begin(frame, _owner ? *_owner : Lifetime::Program());
    return _flow;
}

}  // namespace Velquor
