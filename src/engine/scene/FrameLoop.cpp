/*
 * Drives one frame in a fixed order, alternating the scene's own callbacks with hooks that modules
 * registered for each phase. Log entries are queued by the sink and raised as events from `Step`,
 * `Shutdown` or a direct `RaiseLog`. `Shutdown` takes things down from the scene to the workers
 * and then the assets. Focus, pause and quit requests are kept as flags, and the first two are
 * passed to the scene when they change.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/assets/DataAsset.h"
#include "engine/assets/Templates.h"
#include "engine/flow/Clock.h"
#include "engine/flow/Threads.h"
#include "engine/flow/Waits.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"

namespace Velquor {
namespace {

using HookList = std::multimap<int, std::function<void()>>;

HookList& HooksOf(FramePhase phase) {
    // Created on first use, because `FrameHook` objects in other .cpp files register during static
    // initialisation. `Shutdown` must stay the last phase, as it sets the array's size.
    static std::array<HookList, static_cast<size_t>(FramePhase::Shutdown) + 1> hooks;
    return hooks[static_cast<size_t>(phase)];
}

void RunHooks(FramePhase phase) {
    // Hooks of equal order run in the order they were registered.
    for (const auto& [order, callback] : HooksOf(phase)) Guarded(callback);
}

struct LogQueue {
    std::mutex mutex;
    std::vector<LogEntry> entries;
};

// Never destroyed, since the log outlives every other static.
LogQueue& logQueue = *new LogQueue;

bool isFocused = true;
bool ignoresFocusChanges = false;
bool isPaused = false;
std::atomic<bool> isQuitRequested = false;

}  // namespace

FrameHook::FrameHook(FramePhase phase, std::function<void()> callback, int order) {
    HooksOf(phase).emplace(order, std::move(callback));
}

void FrameLoop::Start() {
    Log::SetSink([](const LogEntry& entry) {
        // Entries can come from worker threads, hence the lock.
        const std::lock_guard lock(logQueue.mutex);
        logQueue.entries.push_back(entry);
    });
}

void FrameLoop::Step() {
    SceneGraph& scene = SceneGraph::Get();

    Clock::BeginFrame();
    RunHooks(FramePhase::Input);
    MainThread::RunPosted();
    RaiseLog();
    Scenes::AdvanceLoads();
    RunHooks(FramePhase::Pointer);

    scene.RunFirstFrames();
    Scenes::CompleteLoads();
    // Runs as often as the clock demands, which may be not at all in a given frame.
    while (Clock::NextFixedStep()) {
        scene.RunFixedStep();
        RunHooks(FramePhase::Physics);
    }
    scene.RunUpdate();
    Tween::AdvanceAll();
    Waits::RunDue();

    // Components that began running since the first pass get `FirstFrame` here, ahead of their
    // first `LateUpdate`.
    scene.RunFirstFrames();
    RunHooks(FramePhase::Animation);
    scene.RunLateUpdate();
    RunHooks(FramePhase::Constraints);
    RunHooks(FramePhase::Audio);

    RunHooks(FramePhase::Layout);
    RunHooks(FramePhase::Draw);
    Waits::RunEndOfFrame();
    // Comes last, so that what was removed during the frame still exists for the hooks and waits
    // above.
    scene.CollectDestroyed();
}

void FrameLoop::Shutdown() {
    SceneGraph& scene = SceneGraph::Get();
    scene.TellQuitting();
    Scenes::DropLoads();
    // Scene objects go first and the newest first, since they may call those that were there before them.
    for (const Ref<Object>& root : Scenes::Roots()) {
        // Destroying one root may have destroyed another, so the reference is tested first. Roots
        // kept across scenes are left for the loop below.
        if (root && !root->IsKeptAcrossScenes()) root->DestroyNow();
    }
    while (!scene.roots.empty()) scene.roots.back()->DestroyNow();
    Lifetime::Program().StopFlows();
    Tween::KillAll();
    scene.CollectDestroyed();

    RunHooks(FramePhase::Shutdown);
    Workers::Stop();
    // Comes after the workers have stopped, so that they cannot post anything more.
    MainThread::DropPosted();
    Templates::UnloadAll();
    DataAsset::UnloadAll();
    // Delivers what was logged during the shutdown, as no later frame will.
    RaiseLog();
}

void FrameLoop::RaiseLog() {
    std::unique_lock lock(logQueue.mutex);
    const std::vector<LogEntry> entries = std::exchange(logQueue.entries, {});
    // Unlocked before raising: a handler that logs enters the sink, which takes this same mutex.
    // Its entry waits for the next call.
    lock.unlock();
    for (const LogEntry& entry : entries) OnLog.Raise(entry);
}

void FrameLoop::SetFocused(bool focused) {
    if (ignoresFocusChanges && !focused) return;
    if (std::exchange(isFocused, focused) != focused) SceneGraph::Get().TellFocus(focused);
}

bool FrameLoop::IsFocused() {
    return isFocused;
}

void FrameLoop::IgnoreFocusChanges(bool ignore) {
    ignoresFocusChanges = ignore;
    // The flag blocks only the loss of focus, so this call still gets through and restores a focus
    // lost earlier.
    if (ignore) SetFocused(true);
}

void FrameLoop::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) != paused) SceneGraph::Get().TellPause(paused);
}

void FrameLoop::RequestQuit() {
    isQuitRequested = true;
}

bool FrameLoop::IsQuitRequested() {
    return isQuitRequested;
}

}  // namespace Velquor
