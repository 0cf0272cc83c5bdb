/*
 * Mixes one block at a time. Voices add themselves into the blocks of their buses, then the buses,
 * from the last to the master, run their effects, filter and gain and add the result to their
 * parent. A heard block is then limited and copied out, while a simulated one does this work just
 * where an effect takes the sound. The main thread changes slots and settings through atomics, and
 * the epoch tells it when a block that may still use an effect is over.
 */
#include "engine/audio/mixer/Mixer.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>
#include <thread>

namespace Velquor {
namespace {

using namespace AudioFormat;

constexpr float LIMITER_CEILING = 0.99f;
// The gain would climb from 0 to 1 in 0.2 seconds.
constexpr float LIMITER_RELEASE_PER_FRAME = 1.0f / (0.2f * SAMPLE_RATE);
/// Keeps a decaying filter out of the denormal numbers, which are very slow.
constexpr float SILENCE = 1e-9f;

// A coefficient of exactly 1 means no filtering, and ApplyFilterAndGain tests for it.
float FilterCoefficient(float frequency) {
    if (frequency >= Mixer::OPEN_FREQUENCY) return 1;
    return 1 - std::exp(-2 * std::numbers::pi_v<float> * frequency / SAMPLE_RATE);
}

}  // namespace

int Mixer::AddBus(int parent) {
    if (_busCount == MAX_BUSES) throw std::length_error("The mixer has no room for another bus");
    // The parent is in place before the count rises, so a block that sees the new bus also sees
    // where it leads. The parent's index must be the lower one, because MixBlock walks the buses
    // backwards.
    _buses[_busCount].parent = parent;
    return _busCount++;
}

void Mixer::SetBus(int bus, float gain, float lowPassFrequency) {
    _buses[bus].gain = gain;
    _buses[bus].filterCoefficient = FilterCoefficient(lowPassFrequency);
}

bool Mixer::AddEffect(int bus, std::shared_ptr<AudioEffect> effect) {
    Bus& target = _buses[bus];
    if (std::ranges::find(target.ownedEffects, effect) != target.ownedEffects.end()) return true;
    for (int slot = 0; slot < MAX_EFFECTS_PER_BUS; ++slot) {
        if (target.ownedEffects[slot]) continue;
        // The raw pointer has to be taken before the move empties the shared one.
        target.effects[slot] = effect.get();
        target.ownedEffects[slot] = std::move(effect);
        ++target.effectCount;
        return true;
    }
    return false;
}

void Mixer::RemoveEffect(int bus, const AudioEffect& effect) {
    Bus& target = _buses[bus];
    for (int slot = 0; slot < MAX_EFFECTS_PER_BUS; ++slot) {
        if (target.ownedEffects[slot].get() != &effect) continue;
        // The pointer goes before the epoch is read, so a block that starts later cannot pick the
        // effect up. If the epoch reads 7, a block is under way and the wait ends once it is 8; if
        // it is even, there is nothing to wait for.
        target.effects[slot] = nullptr;
        --target.effectCount;
        // A block under way may still use the effect. It ends within microseconds.
        const unsigned epoch = _epoch;
        while (epoch % 2 == 1 && _epoch == epoch) std::this_thread::yield();
        target.ownedEffects[slot].reset();
    }
}

bool Mixer::Start(std::shared_ptr<Voice> voice) {
    const auto slot = std::ranges::find(_slots, nullptr, [](const auto& entry) { return entry.load(); });
    if (slot == _slots.end()) return false;
    *slot = _owned.emplace_back(std::move(voice)).get();
    // Rendering looks at the slots below this count, so it covers the highest one taken: slot 5
    // makes it at least 6. The voice is owned before its slot points to it.
    _slotsInUse = std::max(_slotsInUse.load(), static_cast<int>(slot - _slots.begin()) + 1);
    return true;
}

void Mixer::ReleaseEndedVoices() {
    const auto slots = std::span(_slots).first(_slotsInUse);
    // A voice has ended when no slot points to it any more. The mixer thread just empties the
    // slot; the voice is let go here, on the main thread.
    std::erase_if(_owned, [&](const auto& voice) {
        return std::ranges::none_of(slots, [&](const auto& slot) { return slot == voice.get(); });
    });
    while (_slotsInUse > 0 && !_slots[_slotsInUse - 1]) --_slotsInUse;
}

void Mixer::Clear() {
    for (auto& slot : _slots) slot = nullptr;
    ReleaseEndedVoices();
    for (int bus = 0; bus < _busCount; ++bus) {
        for (const auto& effect : _buses[bus].ownedEffects) {
            if (effect) RemoveEffect(bus, *effect);
        }
    }
}

void Mixer::Render(std::span<float, BLOCK_SAMPLES> output) {
    MixBlock(true);
    // Without any signal, Input clears the block first, so the output is silence and not an
    // earlier block.
    std::ranges::copy(_buses[MASTER_BUS].Input(), output.begin());
    Limit(output);
}

void Mixer::Simulate() {
    if (_slotsInUse > 0) MixBlock(false);
}

void Mixer::MixBlock(bool isHeard) {
    ++_epoch;
    // Old samples stay in the blocks until Input is first called, which clears them. Buses that
    // get no sound cost no clearing.
    for (Bus& bus : std::span(_buses).first(_busCount)) bus.hasSignal = false;

    for (auto& slot : std::span(_slots).first(_slotsInUse)) {
        Voice* voice = slot;
        if (!voice) continue;
        const bool isMixed = isHeard || FeedsEffect(voice->Bus());
        // An unheard block decodes on the spot, so that the voice has frames to read.
        if (isMixed && !isHeard) voice->DecodeAhead();
        // An empty span makes the voice move on without mixing. The slot is emptied after Mix has
        // returned, since from then on ReleaseEndedVoices may drop the voice.
        if (!voice->Mix(isMixed ? _buses[voice->Bus()].Input() : std::span<float>())) slot = nullptr;
    }

    // Children come after their parents, so going backwards finishes each bus before it is passed on.
    for (int index = _busCount - 1; index >= 0; --index) {
        Bus& bus = _buses[index];
        // In a heard block effects run even on a bus without signal. They get silence and can
        // still add sound of their own.
        if (bus.effectCount > 0 && (isHeard || bus.hasSignal)) bus.RunEffects();
        bus.ApplyFilterAndGain();
        if (!bus.hasSignal || bus.parent < 0 || !(isHeard || FeedsEffect(bus.parent))) continue;
        const std::span<float> parent = _buses[bus.parent].Input();
        std::ranges::transform(bus.block, parent, parent.begin(), std::plus());
    }
    ++_epoch;
}

bool Mixer::FeedsEffect(int bus) const {
    for (; bus >= 0; bus = _buses[bus].parent) {
        if (_buses[bus].effectCount > 0) return true;
    }
    return false;
}

void Mixer::Limit(std::span<float> output) {
    // This comes first because an infinite peak would bring the gain to 0, and infinity times 0 is
    // not a number.
    for (float& sample : output) sample = std::isfinite(sample) ? sample : 0;
    for (size_t i = 0; i < output.size(); i += CHANNELS) {
        const float peak = std::max(std::abs(output[i]), std::abs(output[i + 1]));
        _limiterGain = std::min(1.0f, _limiterGain + LIMITER_RELEASE_PER_FRAME);
        // The gain drops at once but recovers slowly. A peak of 1.98 at full gain brings it to
        // 0.5, and the way back to 1 takes 0.1 seconds. Both channels share it, which keeps the
        // stereo balance.
        if (peak * _limiterGain > LIMITER_CEILING) _limiterGain = LIMITER_CEILING / peak;
        output[i] *= _limiterGain;
        output[i + 1] *= _limiterGain;
    }
}

std::span<float> Mixer::Bus::Input() {
    if (!std::exchange(hasSignal, true)) block.fill(0);
    return block;
}

void Mixer::Bus::RunEffects() {
    for (AudioEffect* effect : effects) {
        if (effect) effect->Process(Input(), CHANNELS);
    }
}

void Mixer::Bus::ApplyFilterAndGain() {
    // After a silent block the next sound starts right at the set gain and filter, with nothing
    // left over from the last one.
    if (!hasSignal) {
        gainGlide.JumpTo(gain);
        filterGlide.JumpTo(filterCoefficient);
        filterState = {};
        return;
    }
    const Ramp level = gainGlide.Towards(gain);
    // The filter keeps one coefficient for the whole block, whereas the gain runs along its ramp
    // frame by frame.
    const float coefficient = filterGlide.Towards(filterCoefficient).to;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        auto [first, second] = filterState[channel];
        // With the filter open, both stages follow the last sample of the block, so that closing
        // it later starts from the current signal without a jump. The glide snaps to its target,
        // so it does reach exactly 1.
        if (coefficient == 1) first = second = block[BLOCK_SAMPLES - CHANNELS + channel];
        for (int i = channel; coefficient < 1 && i < BLOCK_SAMPLES; i += CHANNELS) {
            first += coefficient * (block[i] + SILENCE - first);
            // The second stage filters the output of the first, which makes the slope steeper.
            block[i] = second += coefficient * (first - second);
        }
        filterState[channel] = {first, second};
    }
    for (int i = 0; i < BLOCK_SAMPLES; ++i) block[i] *= level.At(i / CHANNELS);
}

}  // namespace Velquor
