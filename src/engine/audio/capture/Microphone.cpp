/*
 * Gathers samples in the frame's input phase, from the real device or as silence timed by the
 * clock, and raises OnBlock for each full block. Samples queued by Feed replace what was gathered.
 * One Input object holds the device handle, the retry time and the leftovers, and the free
 * functions act on it. Between updates the device stays open just while OnBlock has listeners.
 */
#include "engine/audio/capture/Microphone.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Wav.h"
#include "engine/audio/mixer/Resampler.h"
#include "engine/audio/mixer/SystemAudio.h"

namespace Velquor::Microphone {
namespace {

constexpr double RECONNECT_INTERVAL = 3;

class Input {
public:
    std::deque<float> fed;
    bool isSimulatedConnected = true;

    bool IsConnected() const { return Audio::IsUsingDevices() ? _device != 0 : isSimulatedConnected; }

    void Update() {
        if (!OnBlock.HasListeners()) return Close();
        if (Audio::IsUsingDevices()) WatchDevice();
        if (_device != 0) {
            SystemAudio::TakeRecorded(_device, _pending);
        } else if (IsConnected() || !fed.empty()) {
            // Also runs while disconnected if fed samples are left, since they leave the queue
            // only inside a block.
            AddSilenceDue();
        }
        DeliverBlocks();
    }

    void Close() {
        if (_device != 0) SystemAudio::Close(std::exchange(_device, 0));
        _pending.clear();
    }

    bool IsAvailable() {
        if (!Audio::IsUsingDevices()) return isSimulatedConnected;
        // Drops a dead handle first, or the check below would take it for a working microphone.
        NoteDisconnection();
        if (_device != 0) return true;
        const bool isOpen = TryOpen();
        // Opening was just a test when nobody listens, so the device is released again.
        if (!OnBlock.HasListeners()) Close();
        return isOpen;
    }

private:
    void WatchDevice() {
        NoteDisconnection();
        // _reconnectTime begins at 0, so the first try is not held back; each failure or loss then
        // sets it 3 seconds ahead.
        if (_device == 0 && Clock::UnscaledTime() >= _reconnectTime) TryOpen();
    }

    void NoteDisconnection() {
        if (_device == 0 || SystemAudio::IsRunning(_device)) return;
        Close();
        NoteMissing("it was disconnected");
    }

    bool TryOpen() {
        try {
            _device = SystemAudio::OpenInput();
        } catch (const std::runtime_error& error) {
            NoteMissing(error.what());
            return false;
        }
        // True just after a reported absence, so a first successful opening announces nothing.
        if (std::exchange(_isMissing, false)) {
            Log::Info("Found a microphone");
            Audio::OnDeviceChanged.Raise();
            OnAvailabilityChanged.Raise(true);
        }
        return true;
    }

    void NoteMissing(std::string_view cause) {
        _reconnectTime = Clock::UnscaledTime() + RECONNECT_INTERVAL;
        // The retry time above moves with each failure, but only the first in a row is logged and
        // raised.
        if (std::exchange(_isMissing, true)) return;
        Log::Warning("No microphone: {}", cause);
        Audio::OnDeviceChanged.Raise();
        OnAvailabilityChanged.Raise(false);
    }

    void AddSilenceDue() {
        _samplesDue += static_cast<double>(Clock::UnscaledDeltaTime()) * SAMPLE_RATE;
        // The remainder is carried over: 2.5 blocks due add two now and leave half a block for
        // later frames.
        for (; _samplesDue >= BLOCK_SAMPLES; _samplesDue -= BLOCK_SAMPLES) {
            _pending.resize(_pending.size() + BLOCK_SAMPLES);
        }
    }

    void DeliverBlocks() {
        auto start = _pending.begin();
        for (; _pending.end() - start >= BLOCK_SAMPLES; start += BLOCK_SAMPLES) {
            // Fed samples overwrite the block rather than mix with it; when fewer than a block are
            // left, its tail keeps what was gathered.
            const auto fedEnd = fed.begin() + std::min<ptrdiff_t>(std::ssize(fed), BLOCK_SAMPLES);
            std::copy(fed.begin(), fedEnd, start);
            fed.erase(fed.begin(), fedEnd);
            OnBlock.Raise(std::span(start, BLOCK_SAMPLES));
        }
        _pending.erase(_pending.begin(), start);
    }

    SystemAudio::Device _device = 0;
    bool _isMissing = false;
    double _reconnectTime = 0;
    double _samplesDue = 0;
    std::vector<float> _pending;
};

Input input;

const FrameHook UPDATE_HOOK(FramePhase::Input, [] { input.Update(); });
const FrameHook SHUTDOWN_HOOK(FramePhase::Shutdown, [] {
    // Closed before the reset, which would otherwise lose the handle of an open device.
    input.Close();
    input = {};
});

}  // namespace

std::vector<std::string> Devices() {
    if (Audio::IsUsingDevices()) return SystemAudio::DeviceNames(SystemAudio::Direction::Input);
    return input.IsConnected() ? std::vector{Name()} : std::vector<std::string>();
}

bool IsAvailable() {
    return input.IsAvailable();
}

std::string Name() {
    if (!input.IsConnected()) return "";
    return Audio::IsUsingDevices() ? "Default microphone" : "Simulated microphone";
}

void Feed(std::span<const float> samples, int sampleRate) {
    const std::vector<float> converted = Resampler::ToMixerRate(samples, sampleRate);
    input.fed.insert(input.fed.end(), converted.begin(), converted.end());
}

void FeedFile(const std::filesystem::path& path) {
    const Wav::Mono sound = Wav::Read(path);
    Feed(sound.samples, sound.sampleRate);
}

bool IsFeeding() {
    return !input.fed.empty();
}

void SetSimulatedConnected(bool connected) {
    // Setting the same state again raises nothing.
    if (std::exchange(input.isSimulatedConnected, connected) == connected) return;
    Audio::OnDeviceChanged.Raise();
    OnAvailabilityChanged.Raise(connected);
}

}  // namespace Velquor::Microphone
