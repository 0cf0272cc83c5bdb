#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace Velquor {

class FlowState;

/// Tells whether a `Lifetime` still lasts. Slots are reused but never freed, so a handle is always safe to ask.
struct LifeHandle {
    struct Slot {
        std::atomic<uint32_t> generation;
    };

    Slot* slot = nullptr;
    uint32_t generation = 0;

    bool IsAlive() const { return slot && slot->generation.load(std::memory_order_relaxed) == generation; }
    bool operator==(const LifeHandle&) const = default;
};

/// The base of everything that a `Ref` can point at. Its member coroutines, and the subscriptions, tweens and posted
/// actions made in its name, end with it.
class Lifetime {
public:
    Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime();

    /// Lasts until the engine shuts down, and owns whatever has no other owner.
    static Lifetime& Program();

    bool IsAlive() const { return _handle.IsAlive(); }
    LifeHandle Handle() const { return _handle; }

    /// Ends every flow that this owns. One that is running now ends at its next wait.
    void StopFlows();

protected:
    /// Stops the flows and empties every `Ref` to this. The destructor does it too, but only after a subclass's
    /// members are gone: a subclass whose flows hold scope guards over those members calls this in its own destructor.
    void EndLifetime();

private:
    friend class FlowState;

    LifeHandle _handle;
    std::vector<FlowState*> _flows;
};

}  // namespace Velquor
