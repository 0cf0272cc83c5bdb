/*
 * Builds one task out of several, and passes stop and owner requests on to a task's state. The
 * combining functions share one state type and differ in the rule they give it. That state
 * subscribes to its pending parts and runs the rule over the whole list whenever one settles,
 * until the rule settles the combination.
 */
#include "engine/flow/Task.h"

#include <algorithm>

namespace Velquor {
namespace {

/// Holds its parts, which know it only weakly: when nobody holds the combination, the waits in it end too.
class Combination : public TaskState {
public:
    /// Looks at the parts whenever one has ended, and settles the combination once its outcome is known.
    using Rule = void (*)(TaskState& combination, const std::vector<Task<>>& parts);

    static std::shared_ptr<TaskState> Start(std::vector<Task<>> parts, Rule rule) {
        const auto combination = std::make_shared<Combination>();
        combination->_parts = std::move(parts);
        combination->_rule = rule;
        for (const Task<>& part : combination->_parts) {
            if (!part.IsDone()) part.State()->AddDependent(*combination);
        }
        // Parts that were done beforehand send no notice, so the rule runs once here. With an
        // empty list `WhenAll` completes at once and `WhenAny` is abandoned.
        combination->Decide();
        return combination;
    }

private:
    void DependencySettled(TaskState&) override { Decide(); }

    void Decide() {
        if (Status() != TaskStatus::Pending) return;
        _rule(*this, _parts);
        // Lets go of the parts, so that a losing wait held only here ends even while the
        // combination is still held.
        if (Status() != TaskStatus::Pending) _parts.clear();
    }

    std::vector<Task<>> _parts;
    Rule _rule = nullptr;
};

auto FirstWith(TaskStatus status, const std::vector<Task<>>& tasks) {
    return std::ranges::find(tasks, status, &Task<>::Status);
}

void DecideAll(TaskState& all, const std::vector<Task<>>& parts) {
    // One abandoned part settles this at once, whereas a failure waits until no part is pending.
    if (FirstWith(TaskStatus::Abandoned, parts) != parts.end()) return all.Abandon();
    if (FirstWith(TaskStatus::Pending, parts) != parts.end()) return;
    const auto failed = FirstWith(TaskStatus::Failed, parts);
    if (failed != parts.end()) return all.Fail(failed->State()->ObserveFailure());
    all.Complete();
}

void DecideAny(TaskState& any, const std::vector<Task<>>& parts) {
    // A status that is not found gives the end position, so the smaller iterator is the earliest
    // in the list: a failure at 1 and a completion at 2 give 1.
    const auto first = std::min(FirstWith(TaskStatus::Completed, parts), FirstWith(TaskStatus::Failed, parts));
    if (first != parts.end()) {
        any.result = std::make_shared<int>(first - parts.begin());
        any.Complete();
    } else if (FirstWith(TaskStatus::Pending, parts) == parts.end()) {
        any.Abandon();
    }
}

void DecideSettled(TaskState& settled, const std::vector<Task<>>& parts) {
    if (!parts.front().IsDone()) return;
    settled.result = std::make_shared<bool>(parts.front().Status() == TaskStatus::Completed);
    settled.Complete();
}

}  // namespace

void Task<>::Stop() const {
    if (_state) _state->Abandon();
}

void Task<>::SetOwner(Lifetime& owner) const {
    // Only a coroutine's state has an owner; for a plain wait, a combination or an empty task this
    // does nothing.
    if (auto* flow = dynamic_cast<FlowState*>(_state.get())) flow->SetOwner(owner);
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    return Task<>(Combination::Start(std::move(tasks), DecideAll));
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    return Task<int>(Combination::Start(std::move(tasks), DecideAny));
}

Task<bool> Settled(Task<> task) {
    return Task<bool>(Combination::Start({std::move(task)}, DecideSettled));
}

}  // namespace Velquor
