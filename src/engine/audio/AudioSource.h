#pragma once

#include "engine/Engine.h"
#include "engine/audio/Audio.h"

namespace Velquor {

class AudioClip;

/// Plays one clip at a time, without a sound bank. It stops when it is disabled.
class AudioSource : public Component {
public:
    /// Starts the clip from its beginning. Does nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const { return _channel.IsPlaying(); }

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// The clip and the loop flag count from the next `Play`.
    void SetClip(std::shared_ptr<AudioClip> value) { clip = std::move(value); }
    bool IsLooping() const { return loop; }
    void SetLooping(bool value) { loop = value; }
    float Volume() const { return volume; }
    void SetVolume(float value);

private:
    void Describe(Fields& fields) override;
    void Disabled() override { Stop(); }

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    std::string bus = "bus:/Effects";
    /// See `PlayOptions::range`.
    std::optional<Vec2> range;

    AudioChannel _channel;
};

}  // namespace Velquor
