#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/audio/mixer/Mixer.h"
#include "engine/audio/mixer/Speakers.h"
#include "engine/flow/Event.h"

namespace Velquor {

class Playback;

/// The program's one mixer, and what drives it: the speakers or the clock. It is the audio module's own; everyone else
/// goes through engine/audio/Audio.h.
class AudioSystem {
public:
    static AudioSystem& Get();

    int BusAt(std::string_view path);
    int BusCount() const { return static_cast<int>(_buses.size()); }
    bool Start(const std::shared_ptr<Playback>& playback);

    void UseDevices();
    bool IsUsingDevices() const { return _isUsingDevices; }
    bool HasSpeakers() const { return _speakers.has_value(); }

    void Update();
    void Shutdown();

    Mixer mixer;
    /// While the clock drives the mixer, blocks are really mixed only if this has a listener.
    Event<std::span<const float>> OnBlockMixed;

private:
    void WatchSpeakers();
    void MixBlocksDue();

    std::map<std::string, int, std::less<>> _buses{{"bus:", Mixer::MASTER_BUS}};
    bool _isUsingDevices = false;
    std::optional<Speakers> _speakers;
    /// When to look again for speakers that are missing or were unplugged.
    std::optional<double> _reconnectTime;
    double _framesDue = 0;
};

}  // namespace Velquor
