/*
 * Holds three queues, one per engine callback, that any thread may fill and that the dispatcher
 * component empties on the main thread. A post appends under a lock; the matching callback swaps
 * the batch out and runs it unlocked. The queues live apart from the component, so posts made
 * before it is created wait for its first pass.
 */
#include "app/util/MainThreadDispatcher.h"

namespace Velquor {
namespace {

class ActionQueue {
public:
    void Post(MainThreadDispatcher::Action action) {
        if (!action) throw std::invalid_argument("action");
        const std::lock_guard lock(_mutex);
        _pending.push_back(std::move(action));
        _isIdle = false;
    }

    void Run() {
        // Read without the lock, so a pass with nothing posted costs one atomic load. A post that
        // it just misses is found in the next pass.
        if (_isIdle) return;
        {
            // The lock covers only the swap, so an action may itself post here without deadlock.
            const std::lock_guard lock(_mutex);
            _running.swap(_pending);
            _isIdle = true;
        }
        for (const auto& action : _running) Guarded(action);
        _running.clear();
    }

private:
    std::mutex _mutex;
    std::atomic<bool> _isIdle = true;
    std::vector<MainThreadDispatcher::Action> _pending;
    std::vector<MainThreadDispatcher::Action> _running;
};

// Never destroyed, since other threads may post while the program exits.
ActionQueue& updateQueue = *new ActionQueue;
ActionQueue& lateUpdateQueue = *new ActionQueue;
ActionQueue& fixedUpdateQueue = *new ActionQueue;

}  // namespace

void MainThreadDispatcher::initMainThreadDispatcher(bool visible) {
    if (instance) return;
    const Ref<Object> object = Object::Create("MainThreadExecuter");
    object->SetHidden(!visible);
    instance = object->Add<MainThreadDispatcher>();
    exists = true;
}

void MainThreadDispatcher::executeInUpdate(Action action) {
    updateQueue.Post(std::move(action));
}

void MainThreadDispatcher::executeInLateUpdate(Action action) {
    lateUpdateQueue.Post(std::move(action));
}

void MainThreadDispatcher::executeInFixedUpdate(Action action) {
    fixedUpdateQueue.Post(std::move(action));
}

// The routine is called inside the update pass, so `instance` is followed on the main thread only.
void MainThreadDispatcher::executeRoutine(std::function<Task<>()> routine) {
    if (exists) executeInUpdate([routine = std::move(routine)] { routine().SetOwner(*instance); });
}

void MainThreadDispatcher::Created() {
    Self()->KeepAcrossScenes();
}

void MainThreadDispatcher::FixedStep() {
    fixedUpdateQueue.Run();
}

void MainThreadDispatcher::Update() {
    updateQueue.Run();
}

void MainThreadDispatcher::LateUpdate() {
    lateUpdateQueue.Run();
}

void MainThreadDispatcher::Disabled() {
    if (instance.Get() != this) return;
    instance = nullptr;
    exists = false;
}

}  // namespace Velquor
