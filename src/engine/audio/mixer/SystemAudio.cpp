#include "engine/audio/mixer/SystemAudio.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/audio/AudioFormat.h"

namespace Velquor::SystemAudio {
namespace {

bool Initialize() {
    return SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

Device Open(Direction direction, SDL_AudioSpec format) {
    format.freq = AudioFormat::SAMPLE_RATE;
    format.format = AUDIO_F32SYS;
    format.samples = AudioFormat::BLOCK_FRAMES * AudioFormat::DEVICE_BLOCKS;
    const bool isInput = direction == Direction::Input;
    const Device device = Initialize() ? SDL_OpenAudioDevice(nullptr, isInput, &format, nullptr, 0) : 0;
    if (device == 0) throw std::runtime_error(SDL_GetError());
    SDL_PauseAudioDevice(device, 0);
    return device;
}

}  // namespace

Device OpenOutput(FillCallback fill, void* context) {
    return Open(Direction::Output, {.channels = AudioFormat::CHANNELS, .callback = fill, .userdata = context});
}

Device OpenInput() {
    return Open(Direction::Input, {.channels = 1});
}

void Close(Device device) {
    SDL_CloseAudioDevice(device);
}

bool IsRunning(Device device) {
    return SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING;
}

void TakeRecorded(Device device, std::vector<float>& samples) {
    const size_t start = samples.size();
    const size_t available = SDL_GetQueuedAudioSize(device) / sizeof(float);
    samples.resize(start + available);
    const size_t bytes = SDL_DequeueAudio(device, samples.data() + start, available * sizeof(float));
    samples.resize(start + bytes / sizeof(float));
}

std::string DriverName() {
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "none";
}

std::vector<std::string> DeviceNames(Direction direction) {
    const bool isInput = direction == Direction::Input;
    const int count = Initialize() ? SDL_GetNumAudioDevices(isInput) : 0;
    std::vector<std::string> names;
    for (int index = 0; index < count; ++index) {
        if (const char* name = SDL_GetAudioDeviceName(index, isInput)) names.emplace_back(name);
    }
    return names;
}

}  // namespace Velquor::SystemAudio
