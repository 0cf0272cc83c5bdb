#pragma once

#include "services/audio/AudioManager.h"

namespace Velquor {

/// The latest sound of a thing in the town, from the request on: a sound that waits for its bank can be stopped too.
class AmbientSound {
public:
    AmbientSound() = default;
    AmbientSound(const AmbientSound&) = delete;
    /// A sound that has begun plays on; one that has not, never will.
    ~AmbientSound() { _start.Stop(); }

    /// Plays the event as ambience in the latest environment: at the origin's position, or following it. The previous
    /// sound is let go of as in the destructor.
    void Play(const SoundEventReference& event, Ref<Object> origin, bool attached);
    void Stop();

    bool IsStarting() const { return !_start.IsDone(); }
    /// Also while it fades out.
    bool IsPlaying() const;
    /// Starting or playing, and not told to stop.
    bool IsActive() const { return !_isStopped && (IsStarting() || IsPlaying()); }
    /// None until it has begun.
    std::shared_ptr<AudioEvent> Current() const;

private:
    AudioManager::StartingEvent _start;
    bool _isStopped = false;
};

}  // namespace Velquor
