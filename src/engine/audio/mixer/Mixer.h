#pragma once

// Sums voices into a tree of buses and the buses into stereo output.
//
// One thread, the main thread, owns the mixer and everything in it. One thread at a time, which may be the same,
// calls `Render` or `Simulate`. The two meet only in atomics: rendering never locks, allocates or frees.

#include <array>
#include <atomic>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioEffect.h"
#include "engine/audio/mixer/Voice.h"

namespace Velquor {

class Mixer {
public:
    static constexpr int MASTER_BUS = 0;
    static constexpr int MAX_BUSES = 48;
    static constexpr int MAX_VOICES = 128;
    static constexpr int MAX_EFFECTS_PER_BUS = 8;
    /// A low-pass frequency at which the filter is off.
    static constexpr float OPEN_FREQUENCY = 20000;

    /// Returns the new bus. Throws `std::length_error` when there is no room.
    int AddBus(int parent);
    void SetBus(int bus, float gain, float lowPassFrequency = OPEN_FREQUENCY);
    /// Returns false when there is no room. An effect that the bus has already is not added again.
    bool AddEffect(int bus, std::shared_ptr<AudioEffect> effect);
    /// When this returns, the effect is not running and will not run again.
    void RemoveEffect(int bus, const AudioEffect& effect);

    /// Returns false when there is no room.
    bool Start(std::shared_ptr<Voice> voice);
    /// Lets go of the voices that have ended.
    void ReleaseEndedVoices();
    /// The voices that have not been released.
    const std::vector<std::shared_ptr<Voice>>& Voices() const { return _owned; }
    /// Drops every voice and effect. Only while nothing renders.
    void Clear();

    /// Makes the next block from what has been decoded.
    void Render(std::span<float, AudioFormat::BLOCK_SAMPLES> output);
    /// Moves on by a block that nobody hears. Only voices that feed an effect are really mixed.
    void Simulate();

private:
    struct Bus {
        int parent = -1;
        std::atomic<float> gain = 1;
        std::atomic<float> filterCoefficient = 1;
        std::array<std::atomic<AudioEffect*>, MAX_EFFECTS_PER_BUS> effects{};
        std::atomic<int> effectCount = 0;
        std::array<std::shared_ptr<AudioEffect>, MAX_EFFECTS_PER_BUS> ownedEffects;

        bool hasSignal = false;
        std::array<float, AudioFormat::BLOCK_SAMPLES> block;
        Glide gainGlide;
        Glide filterGlide;
        std::array<std::array<float, 2>, AudioFormat::CHANNELS> filterState{};

        std::span<float> Input();
        void RunEffects();
        void ApplyFilterAndGain();
    };

    void MixBlock(bool isHeard);
    bool FeedsEffect(int bus) const;
    void Limit(std::span<float> output);

    std::array<Bus, MAX_BUSES> _buses;
    std::atomic<int> _busCount = 1;
    /// The main thread fills an empty slot; the mixer thread empties it when the voice has ended.
    std::array<std::atomic<Voice*>, MAX_VOICES> _slots{};
    std::atomic<int> _slotsInUse = 0;
    std::vector<std::shared_ptr<Voice>> _owned;
    /// Odd while a block is being mixed.
    std::atomic<unsigned> _epoch = 0;
    float _limiterGain = 1;
};

}  // namespace Velquor
