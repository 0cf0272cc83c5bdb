#pragma once

#include "engine/assets/Templates.h"
#include "engine/audio/Audio.h"
#include "engine/audio/mixer/Voice.h"

namespace Velquor {

/// A voice together with what the main thread makes its gains from.
class Playback : public Voice {
public:
    Playback(std::shared_ptr<Sound> sound, AudioBus bus, const PlayOptions& options);

    void UpdateGains(const Pose& listener);

    float volume;
    std::optional<Vec3> position;

private:
    std::optional<Vec2> _range;
};

}  // namespace Velquor
