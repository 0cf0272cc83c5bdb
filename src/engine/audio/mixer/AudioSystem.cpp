/*
 * Owns the mixer and decides what drives it: the speakers when they are open, otherwise the
 * unscaled clock. Each frame Update refreshes the voices' gains, looks after the speakers, mixes
 * the blocks that are due if there are none, and releases the voices that have ended. Missing
 * speakers are tried again at intervals once devices have been asked for.
 */
#include "engine/audio/mixer/AudioSystem.h"

#include "engine/Engine.h"
#include "engine/audio/mixer/Playback.h"
#include "engine/audio/mixer/SystemAudio.h"
#include "engine/render/Camera.h"

namespace Velquor {
namespace {

using namespace AudioFormat;

constexpr double RECONNECT_INTERVAL = 3;
/// After the sound events, which steer channels.
constexpr int HOOK_ORDER = 1;

const FrameHook UPDATE_HOOK(FramePhase::Audio, [] { AudioSystem::Get().Update(); }, HOOK_ORDER);
const FrameHook SHUTDOWN_HOOK(FramePhase::Shutdown, [] { AudioSystem::Get().Shutdown(); });

Pose ListenerPose() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? Pose{camera->Self()->Position(), camera->Self()->Rotation()} : Pose{};
}

}  // namespace

AudioSystem& AudioSystem::Get() {
    static AudioSystem system;
    return system;
}

int AudioSystem::BusAt(std::string_view path) {
    if (path.ends_with('/')) path.remove_suffix(1);
    if (const auto known = _buses.find(path); known != _buses.end()) return known->second;
    if (!path.starts_with("bus:/")) throw std::invalid_argument(fmt::format("\"{}\" is not a bus path", path));
    // Parents are made first, by recursion. "bus:/Music/Drums" asks for "bus:/Music", which asks
    // for "bus:", the master bus that is in the map from the start.
    const int bus = mixer.AddBus(BusAt(path.substr(0, path.rfind('/'))));
    _buses.emplace(path, bus);
    return bus;
}

bool AudioSystem::Start(const std::shared_ptr<Playback>& playback) {
    // Gains are set before the mixer gets the voice, so its first block does not have to wait for
    // the next Update.
    playback->UpdateGains(ListenerPose());
    return mixer.Start(playback);
}

void AudioSystem::UseDevices() {
    _isUsingDevices = true;
    try {
        _speakers.emplace(mixer);
    } catch (const std::runtime_error& error) {
        Log::Warning("No speakers, going on without sound: {}", error.what());
        _reconnectTime = Clock::UnscaledTime() + RECONNECT_INTERVAL;
    }
}

void AudioSystem::Update() {
    if (!mixer.Voices().empty()) {
        const Pose listener = ListenerPose();
        // The cast relies on every voice in the mixer being a Playback, which is the only kind
        // that Start accepts.
        for (const auto& voice : mixer.Voices()) static_cast<Playback&>(*voice).UpdateGains(listener);
    }
    WatchSpeakers();
    // Asked after WatchSpeakers, so the clock takes over in the same frame in which the speakers
    // are lost.
    if (!_speakers) MixBlocksDue();
    mixer.ReleaseEndedVoices();
    if (_speakers) _speakers->FollowVoices();
}

void AudioSystem::Shutdown() {
    _speakers.reset();
    // With a time left here, a later Update would open the speakers again.
    _reconnectTime.reset();
    _isUsingDevices = false;
    mixer.Clear();
}

void AudioSystem::WatchSpeakers() {
    if (_speakers && !_speakers->IsConnected()) {
        Log::Warning("The speakers were disconnected");
        _speakers.reset();
        // Being due now, the first attempt to reopen follows in this same call; only a failed one
        // waits for the interval.
        _reconnectTime = Clock::UnscaledTime();
        Audio::OnDeviceChanged.Raise();
    }
    // The time is empty while nothing is being looked for.
    if (!_reconnectTime || Clock::UnscaledTime() < *_reconnectTime) return;
    try {
        _speakers.emplace(mixer);
    } catch (const std::runtime_error&) {
        // Said once, when they went missing.
        _reconnectTime = Clock::UnscaledTime() + RECONNECT_INTERVAL;
        return;
    }
    Log::Info("Found speakers on {}", SystemAudio::DriverName());
    _reconnectTime.reset();
    Audio::OnDeviceChanged.Raise();
}

void AudioSystem::MixBlocksDue() {
    const bool isHeard = OnBlockMixed.HasListeners();
    // What does not fill a block is carried over: a frame worth 2.5 blocks runs two and leaves
    // half a block for the next.
    _framesDue += static_cast<double>(Clock::UnscaledDeltaTime()) * SAMPLE_RATE;
    for (; _framesDue >= BLOCK_FRAMES; _framesDue -= BLOCK_FRAMES) {
        if (!isHeard) {
            mixer.Simulate();
            continue;
        }
        std::array<float, BLOCK_SAMPLES> block;
        for (const auto& voice : mixer.Voices()) voice->DecodeAhead();
        mixer.Render(block);
        OnBlockMixed.Raise(block);
    }
}

}  // namespace Velquor
