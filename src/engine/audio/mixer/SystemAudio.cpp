#include "engine/audio/mixer/SystemAudio.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <cstdarg>
#include <mutex>
#include <set>
#include <stdexcept>

#include "engine/audio/AudioFormat.h"
#include "engine/core/Log.h"

namespace Velquor::SystemAudio {
namespace {

constexpr int MAX_ALSA_LINE = 512;

int openDevices = 0;
/// The sound library's complaints while the main thread opens a device, so that they join the failure's text.
thread_local std::vector<std::string>* openingComplaints = nullptr;

/// What the sound library has said since a device last opened. It says the same at every look for a device, also from
/// SDL's thread that watches for new ones.
std::mutex heardMutex;
std::set<std::string, std::less<>> heardComplaints;

void KeepAlsaComplaint(const char* file, int line, const char* function, int error, const char* format, ...) {
    std::array<char, MAX_ALSA_LINE> text;
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    std::string complaint = function ? fmt::format("{}: {}", function, text.data()) : std::string(text.data());
    if (error != 0) complaint += fmt::format(": {}", snd_strerror(error));

    const std::scoped_lock lock(heardMutex);
    const bool isNew = heardComplaints.insert(complaint).second;
    if (openingComplaints) {
        if (std::ranges::find(*openingComplaints, complaint) == openingComplaints->end()) {
            openingComplaints->push_back(std::move(complaint));
        }
    } else if (isNew) {
        Log::Info("ALSA: {}", complaint);
    }
}

bool Initialize() {
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) return true;
    // Left alone, the sound library writes its own lines to standard error at every attempt to open a device.
    snd_lib_error_set_handler(&KeepAlsaComplaint);
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

/// With no device open, nothing holds the driver that SDL chose when it started. Choosing again finds a sound server
/// that has started since.
void ChooseDriverAgain() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Initialize();
}

Device TryOpen(Direction direction, const SDL_AudioSpec& format) {
    const bool isInput = direction == Direction::Input;
    return Initialize() ? SDL_OpenAudioDevice(nullptr, isInput, &format, nullptr, 0) : 0;
}

Device Open(Direction direction, SDL_AudioSpec format) {
    format.freq = AudioFormat::SAMPLE_RATE;
    format.format = AUDIO_F32SYS;
    format.samples = AudioFormat::BLOCK_FRAMES * AudioFormat::DEVICE_BLOCKS;
    std::vector<std::string> complaints;
    openingComplaints = &complaints;
    Device device = TryOpen(direction, format);
    if (device == 0 && openDevices == 0) {
        ChooseDriverAgain();
        device = TryOpen(direction, format);
    }
    openingComplaints = nullptr;
    if (device == 0) {
        std::string reason = SDL_GetError();
        if (!complaints.empty()) reason += fmt::format(" ({})", fmt::join(complaints, "; "));
        throw std::runtime_error(reason);
    }
    ++openDevices;
    {
        const std::scoped_lock lock(heardMutex);
        heardComplaints.clear();
    }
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
    --openDevices;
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
