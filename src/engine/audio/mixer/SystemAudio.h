#pragma once

// The system's sound devices, at the mixer's rate. Main thread.
//
// When a device cannot be opened while no other is open, SDL's audio starts again and chooses its driver anew before
// the second try, so a sound server that started late is found. A failure's text includes what ALSA said meanwhile.

#include <cstdint>
#include <string>
#include <vector>

namespace Velquor::SystemAudio {

using Device = uint32_t;
using FillCallback = void (*)(void* context, uint8_t* bytes, int size);

enum class Direction { Output, Input };

/// Starts the default output, which asks for whole stereo blocks. Throws `std::runtime_error`.
Device OpenOutput(FillCallback fill, void* context);
/// Starts the default input in mono. Throws `std::runtime_error`.
Device OpenInput();
/// Returns once the callback has run for the last time.
void Close(Device device);
/// False once the device has been unplugged.
bool IsRunning(Device device);
/// Appends what an input has recorded since the last call.
void TakeRecorded(Device device, std::vector<float>& samples);

std::string DriverName();
std::vector<std::string> DeviceNames(Direction direction);

}  // namespace Velquor::SystemAudio
