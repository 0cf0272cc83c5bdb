#pragma once

// The microphone. Everything here, the events included, is on the main thread.
//
// It is open while `OnBlock` has a listener. `VoiceCapture` adds Opus packets to it, and `MicrophoneRing` a ring of the
// last second. Until the program calls `Audio::UseDevices` it is a simulated one, which follows the engine's unscaled
// clock and hears only silence and what it is fed.
//
// Microphones come and go. While it is open and has none, it looks for one every few seconds, and takes the first that
// opens; the sound driver is chosen again when no device at all could be opened, so a sound server that starts late is
// found. Whether one is there:
//
//   if (!Microphone::IsAvailable()) ...                 asks the system now; cheap while the microphone is open
//   Listen(Microphone::OnAvailabilityChanged, [](bool isAvailable) { ... });
//   Listen(voiceCapture->OnDeviceLost, ...);            the one it was recording from went away
//
// A failure is logged once when the microphone goes missing, not at every look, and once again when it comes back.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioFormat.h"
#include "engine/flow/Event.h"

namespace Velquor::Microphone {

constexpr int SAMPLE_RATE = AudioFormat::SAMPLE_RATE;
constexpr int CHANNELS = 1;
constexpr int BLOCK_SAMPLES = SAMPLE_RATE / 50;

/// The next 20 ms, valid during the call. Nothing arrives while there is no microphone and nothing is fed.
inline Event<std::span<const float>> OnBlock;

std::vector<std::string> Devices();
/// The name of the one in use, or empty when there is none.
std::string Name();

/// Whether a capture device can be opened now. While the microphone is open, whether it has one; while it is closed,
/// this opens the system's default input and closes it again. The simulated one is available while plugged in.
bool IsAvailable();
/// Raised with false when the microphone is found missing (lost while open, or not opened when tried) and with true
/// when one is found again. Closing the microphone raises nothing. `Audio::OnDeviceChanged` is raised as well.
inline Event<bool> OnAvailabilityChanged;

/// Queues mono samples that are heard at their own pace, in place of the device's. They wait while it is closed.
void Feed(std::span<const float> samples, int sampleRate);
/// The same for a WAV file. Throws `AssetError`.
void FeedFile(const std::filesystem::path& path);
/// True until everything that was fed has been heard.
bool IsFeeding();
/// Plugs the simulated microphone in or out. It starts plugged in. Unplugging it while open is the loss of a device.
void SetSimulatedConnected(bool connected);

}  // namespace Velquor::Microphone
