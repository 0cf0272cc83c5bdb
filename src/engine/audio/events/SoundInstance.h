#pragma once

#include <map>

#include "engine/audio/Audio.h"
#include "engine/core/Enum.h"
#include "engine/flow/Ref.h"

namespace Velquor {

class Object;
struct SoundEventDefinition;

VQ_ENUM(SoundState, Stopped, Playing, Stopping);

/// One run of an event, made by `SoundBanks::Create`. It can be started again and again. One that is running goes on to
/// its end when its last holder lets go of it.
class SoundInstance {
public:
    explicit SoundInstance(std::shared_ptr<const SoundEventDefinition> definition);

    /// It sounds from the end of this frame, so position and parameters may follow. During a fade-out, it fades back
    /// in.
    void Start();
    /// Fades out as the event is authored to.
    void Stop();
    SoundState State() const { return _state; }

    /// A name that the event does not use changes nothing.
    void SetParameter(const std::string& name, float value) { _parameters[name] = value; }
    void SetPosition(Vec3 position);
    /// Follows the object, and stays where that was last when it is destroyed.
    void AttachTo(Ref<Object> object);

    const SoundEventDefinition& Definition() const { return *_definition; }
    /// From 0 while stopped to 1 when faded in.
    float Strength() const;
    /// The frame loop's side.
    void Update(float seconds);

private:
    void StartLayers();
    void StopLayers();
    PlayOptions OptionsOf(size_t layerIndex) const;

    std::shared_ptr<const SoundEventDefinition> _definition;
    SoundState _state = SoundState::Stopped;
    float _fade = 0;
    float _pitch = 1;
    /// One for each layer once they have started.
    std::vector<AudioChannel> _channels;
    std::map<std::string, float> _parameters;
    std::optional<Vec3> _position;
    Ref<Object> _attachedTo;
};

}  // namespace Velquor
