/*
 * Runs blocking jobs on a pool of threads and carries their outcomes back to the main thread. A
 * job waits in the pool's queue until a worker takes it; for a task, the worker then posts an
 * action to the mailbox, and the task settles when `RunPosted` runs that action. Tasks have no
 * lock of their own, so workers leave settling to the main thread. A separate count tells how much
 * outside work is still unfinished.
 */
#include "engine/flow/Threads.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Files.h"

namespace Velquor {
namespace {

// Jobs may block, so the pool grows with demand and not with the number of cores.
constexpr size_t MOST_WORKERS = 16;

// Set during static initialisation, which therefore has to happen on the main thread.
const std::thread::id mainThreadId = std::this_thread::get_id();

struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

struct WorkCount {
    std::mutex mutex;
    std::condition_variable becameZero;
    int count = 0;
};

struct Pool {
    struct Job {
        // Counts the job from queueing until its destruction. Members are destroyed in reverse
        // order, so what `run` captured is gone before the count falls.
        OutsideWork work;
        std::function<void()> run;
    };

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::vector<std::thread> threads;
    size_t idleThreads = 0;
    bool isStopping = false;
};

// Never destroyed, since other threads may still use them while the program exits.
template <class T>
T& The() {
    static T* instance = new T;
    return *instance;
}

// Empties the mailbox under the lock but leaves running to the caller, so an action may post again
// without a deadlock. What it posts waits for the next round.
std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(The<Mailbox>().mutex);
    return std::exchange(The<Mailbox>().actions, {});
}

std::optional<Pool::Job> WaitForJob(Pool& pool) {
    std::unique_lock lock(pool.mutex);
    ++pool.idleThreads;
    pool.wake.wait(lock, [&] { return pool.isStopping || !pool.jobs.empty(); });
    --pool.idleThreads;
    if (pool.isStopping) return std::nullopt;
    Pool::Job job = std::move(pool.jobs.front());
    pool.jobs.pop_front();
    return job;
}

// The job is destroyed at the end of each pass, before the wait for the next one, so an idle
// worker keeps no outside work pending.
void Work(Pool& pool) {
    while (const auto job = WaitForJob(pool)) Guarded(job->run);
}

}  // namespace

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == mainThreadId;
}

void MainThread::Post(std::function<void()> action) {
    const std::lock_guard lock(The<Mailbox>().mutex);
    The<Mailbox>().actions.push_back(std::move(action));
}

void MainThread::Post(LifeHandle owner, std::function<void()> action) {
    Post([owner, action = std::move(action)] {
        // Tested when the action is due, not when it is posted.
        if (owner.IsAlive()) action();
    });
}

void MainThread::RunPosted() {
    for (const auto& action : TakePosted()) Guarded(action);
}

void MainThread::DropPosted() {
    TakePosted();
}

OutsideWork::OutsideWork() {
    const std::lock_guard lock(The<WorkCount>().mutex);
    ++The<WorkCount>().count;
}

OutsideWork::~OutsideWork() {
    WorkCount& work = The<WorkCount>();
    const std::lock_guard lock(work.mutex);
    if (--work.count == 0) work.becameZero.notify_all();
}

bool OutsideWork::IsPending() {
    const std::lock_guard lock(The<WorkCount>().mutex);
    return The<WorkCount>().count > 0;
}

bool OutsideWork::WaitUntilDone(double timeoutSeconds) {
    WorkCount& work = The<WorkCount>();
    std::unique_lock lock(work.mutex);
    return work.becameZero.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                                    [&] { return work.count == 0; });
}

void Workers::Run(std::function<void()> job) {
    Pool& pool = The<Pool>();
    const std::lock_guard lock(pool.mutex);
    if (pool.isStopping) return;
    pool.jobs.push_back({{}, std::move(job)});
    // A woken worker counts as idle until it takes its job, which stays queued just as long, so
    // the two numbers match. With one idle thread, a second queued job starts another thread.
    if (pool.jobs.size() > pool.idleThreads && pool.threads.size() < MOST_WORKERS) {
        pool.threads.emplace_back(Work, std::ref(pool));
    }
    pool.wake.notify_one();
}

std::shared_ptr<TaskState> Workers::RunAsTask(std::function<std::shared_ptr<void>()> job) {
    const auto task = std::make_shared<TaskState>();
    // The init capture drops the `const` of the local, so that the pointer can be moved on into
    // the posted action and the worker keeps no reference.
    Run([task = task, job = std::move(job)]() mutable {
        std::shared_ptr<void> result;
        std::exception_ptr failure;
        try {
            result = job();
        } catch (...) {
            failure = std::current_exception();
        }
        MainThread::Post([task = std::move(task), result = std::move(result), failure = std::move(failure)] {
            if (failure) return task->Fail(failure);
            task->result = result;
            task->Complete();
        });
    });
    return task;
}

void Workers::Stop() {
    Pool& pool = The<Pool>();
    std::unique_lock lock(pool.mutex);
    pool.isStopping = true;
    const auto dropped = std::exchange(pool.jobs, {});
    auto threads = std::exchange(pool.threads, {});
    // Workers need this mutex to see the flag and leave, so joining them with it locked would
    // never end.
    lock.unlock();

    pool.wake.notify_all();
    for (std::thread& thread : threads) thread.join();
    lock.lock();
    // The pool can be used again: the next job finds no threads and starts one.
    pool.isStopping = false;
    lock.unlock();
}

Task<std::optional<std::string>> ReadFileAsync(std::filesystem::path path) {
    return RunOnWorker([path = std::move(path)] { return Files::Read(path); });
}

}  // namespace Velquor
