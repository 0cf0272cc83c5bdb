/*
 * Runs one event as a small state machine that Update advances once a frame. Start and Stop only
 * change the state; Update moves the fade, starts the layers when there are no channels yet, ends
 * the run, and passes volume, pitch and position on to the channels. Each channel has the index of
 * its layer, which OptionsOf relies on.
 */
#include "engine/audio/events/SoundInstance.h"

#include <random>

#include "engine/audio/AudioClip.h"
#include "engine/audio/events/SoundBank.h"

namespace Velquor {
namespace {

/// From 0 up to 1. Sounds have their own source, so that they do not change what a seeded run draws.
double Draw() {
    static std::minstd_rand source;
    // Dividing by one more than the maximum keeps the result below 1, so a draw scaled by a list's
    // size and cut to a whole number stays inside the list.
    return static_cast<double>(source()) / (std::minstd_rand::max() + 1.0);
}

float Evaluate(const SoundLayer::Curves& curves, const std::map<std::string, float>& parameters) {
    float product = 1;
    for (const auto& [name, curve] : curves) {
        const auto parameter = parameters.find(name);
        product *= curve.Evaluate(parameter == parameters.end() ? 0 : parameter->second);
    }
    return product;
}

}  // namespace

SoundInstance::SoundInstance(std::shared_ptr<const SoundEventDefinition> definition)
    : _definition(std::move(definition)) {}

void SoundInstance::Start() {
    // The fade and the channels are left as they are, so starting during a fade-out carries on
    // with the same sounds.
    _state = SoundState::Playing;
}

void SoundInstance::Stop() {
    if (_state == SoundState::Playing) _state = SoundState::Stopping;
}

void SoundInstance::SetPosition(Vec3 position) {
    // Otherwise the next Update would overwrite the position with the object's.
    _attachedTo = nullptr;
    _position = position;
}

void SoundInstance::AttachTo(Ref<Object> object) {
    _attachedTo = object;
    if (object) _position = object->Position();
}

float SoundInstance::Strength() const {
    return glm::smoothstep(0.0f, 1.0f, _fade);
}

void SoundInstance::Update(float seconds) {
    if (_state == SoundState::Stopped) return;
    const bool isPlaying = _state == SoundState::Playing;
    const float fadeTime = isPlaying ? _definition->fadeIn : _definition->fadeOut;
    // With a fadeIn of 0.5, a frame of 0.1 seconds moves the fade by 0.2. Without a fade time the
    // step is 1, the whole way at once.
    _fade = MoveTowards(_fade, isPlaying ? 1.0f : 0.0f, fadeTime > 0 ? seconds / fadeTime : 1);
    if (_attachedTo) _position = _attachedTo->Position();
    if (isPlaying && _channels.empty()) StartLayers();

    // Channels that have ended stay in the list, so the layers of a mix state do not start a
    // second time while it runs on.
    const bool hasRunOut = _definition->mix.empty() && std::ranges::none_of(_channels, &AudioChannel::IsPlaying);
    if (hasRunOut || (!isPlaying && _fade == 0)) StopLayers();

    for (size_t i = 0; i < _channels.size(); ++i) {
        const PlayOptions options = OptionsOf(i);
        _channels[i].SetVolume(options.volume);
        _channels[i].SetPitch(options.pitch);
        if (_position) _channels[i].SetPosition(*_position);
    }
}

void SoundInstance::StartLayers() {
    // Drawn once and before OptionsOf reads it, so all layers shift together. A variation of 0.1
    // gives 0.9 up to 1.1.
    _pitch = 1 + _definition->pitchVariation * static_cast<float>(2 * Draw() - 1);
    for (const SoundLayer& layer : _definition->layers) {
        const auto& clip = layer.clips[static_cast<size_t>(Draw() * static_cast<double>(layer.clips.size()))];
        // One channel is added per layer, so the count so far is this layer's index.
        PlayOptions options = OptionsOf(_channels.size());
        if (layer.loop && _definition->randomStart) {
            options.firstFrame = static_cast<int64_t>(Draw() * static_cast<double>(clip->FrameCount()));
        }
        _channels.push_back(Audio::Play(clip, _definition->bus, options));
    }
}

void SoundInstance::StopLayers() {
    for (const AudioChannel& channel : _channels) channel.Stop();
    _channels.clear();
    _state = SoundState::Stopped;
    // The next start fades in from the beginning, and a mix state's Strength drops to 0.
    _fade = 0;
}

PlayOptions SoundInstance::OptionsOf(size_t layerIndex) const {
    const SoundLayer& layer = _definition->layers[layerIndex];
    return {.volume = _definition->volume * layer.volume * Strength() * Evaluate(layer.volumeBy, _parameters),
            .pitch = _pitch * Evaluate(layer.pitchBy, _parameters),
            .loop = layer.loop,
            .range = _definition->range,
            .position = _position};
}

}  // namespace Velquor
