#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Velquor {

class Mixer;
class Voice;

/// Plays a mixer on the system's default output, with a thread that decodes ahead of it. While it lives, nobody else
/// may render that mixer. Main thread.
class Speakers {
public:
    /// Throws `std::runtime_error` when there is no output.
    explicit Speakers(Mixer& mixer);
    ~Speakers();

    /// False once the device has been unplugged.
    bool IsConnected() const;
    /// Tells the decoding thread which voices there are now.
    void FollowVoices();

private:
    static void Fill(void* mixer, uint8_t* bytes, int size);
    void DecodeUntilStopped(const std::stop_token& stop);

    Mixer& _mixer;
    uint32_t _device = 0;
    std::mutex _mutex;
    std::condition_variable_any _voicesChanged;
    std::vector<std::shared_ptr<Voice>> _voices;
    bool _hasNewVoices = false;
    std::jthread _decoder;
};

}  // namespace Velquor
