/*
 * Gives each Lifetime a slot with a generation number, which its handles compare with their own
 * copy. Ending raises the number, so a handle holding 5 reads as dead once the slot says 6. The
 * slot then returns to a locked pool for reuse.
 */
#include "engine/flow/Lifetime.h"

#include <deque>
#include <mutex>

#include "engine/flow/TaskState.h"

namespace Velquor {
namespace {

struct SlotPool {
    std::mutex mutex;
    // A deque, because growing it at the end leaves the addresses in existing handles valid.
    std::deque<LifeHandle::Slot> slots;
    std::vector<LifeHandle::Slot*> unused;
};

SlotPool& Pool() {
    static auto* pool = new SlotPool;
    return *pool;
}

}  // namespace

Lifetime::Lifetime() {
    SlotPool& pool = Pool();
    const std::lock_guard lock(pool.mutex);
    if (pool.unused.empty()) pool.unused.push_back(&pool.slots.emplace_back());
    _handle = {pool.unused.back(), pool.unused.back()->generation.load()};
    pool.unused.pop_back();
}

Lifetime::~Lifetime() {
    EndLifetime();
}

Lifetime& Lifetime::Program() {
    static auto* program = new Lifetime;
    return *program;
}

void Lifetime::StopFlows() {
    // All are marked first, so that ending one cannot resume another.
    std::vector<std::shared_ptr<TaskState>> flows;
    for (FlowState* flow : std::exchange(_flows, {})) {
        flow->_mustEnd = true;
        flow->_owner = nullptr;
        // Holds the flow in memory until it has been abandoned.
        flows.push_back(flow->shared_from_this());
    }
    for (const auto& flow : flows) flow->Abandon();
}

void Lifetime::EndLifetime() {
    // The destructor calls this again after a subclass has; a second return of the slot would let
    // two lifetimes share it.
    if (!IsAlive()) return;
    ++_handle.slot->generation;
    StopFlows();
    const std::lock_guard lock(Pool().mutex);
    Pool().unused.push_back(_handle.slot);
}

}  // namespace Velquor
