#pragma once

// The ways between the main thread and the others.

#include <filesystem>
#include <functional>
#include <string>

#include "engine/flow/Task.h"

namespace Velquor {

/// All of these are safe on any thread.
namespace MainThread {

bool IsCurrent();
/// Runs the action at the start of a later frame. Actions run in the order posted.
void Post(std::function<void()> action);
/// The same, unless the owner has ended by then. Take the handle (`Handle()`) on the main thread.
void Post(LifeHandle owner, std::function<void()> action);

/// The frame loop's side.
void RunPosted();
void DropPosted();

}  // namespace MainThread

/// Marks work that goes on outside the frame loop and will end by itself, such as a transfer. Whoever drives a manual
/// clock holds time still while there is any. Post the result first, then let go of this. Safe on any thread.
class OutsideWork {
public:
    OutsideWork();
    OutsideWork(const OutsideWork&) : OutsideWork() {}
    OutsideWork& operator=(const OutsideWork&) = default;
    ~OutsideWork();

    static bool IsPending();
    /// Blocks until none is left, or for so many seconds. Returns whether none is left.
    static bool WaitUntilDone(double timeoutSeconds);
};

namespace Workers {

/// Runs a job on a pool thread, where it may block. It counts as `OutsideWork`. Safe on any thread.
void Run(std::function<void()> job);
/// The untyped form of `RunOnWorker`.
std::shared_ptr<TaskState> RunAsTask(std::function<std::shared_ptr<void>()> job);
/// Drops the jobs that have not begun and waits for the others.
void Stop();

}  // namespace Workers

/// Runs a job on a pool thread and gives its result or exception to the main thread. The job captures by value.
template <class Job, class T = std::invoke_result_t<Job&>>
Task<T> RunOnWorker(Job job) {
    return Task<T>(Workers::RunAsTask([job = std::move(job)]() mutable -> std::shared_ptr<void> {
        if constexpr (std::is_void_v<T>) {
            job();
            return nullptr;
        } else {
            return std::make_shared<T>(job());
        }
    }));
}

/// The file's bytes, or none when it cannot be read.
Task<std::optional<std::string>> ReadFileAsync(std::filesystem::path path);

}  // namespace Velquor
