#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/Sound.h"

namespace Velquor {

/// An Ogg Opus file, kept compressed in memory. A short clip is decoded once, when it is first heard; a long one is
/// decoded a little ahead of each playback. Neither happens on the main thread while a device plays.
///
/// Lossy coding would leave a click at a loop's seam. A loop therefore carries the tag LOOPLENGTH, in frames, and runs
/// on a little beyond that length; the overhang is blended into its beginning.
class AudioClip : public Sound {
public:
    /// The clip behind a name such as "ui/hover" (audio/ui/hover.opus), shared with whoever else holds it. Main
    /// thread. Throws `AssetError`.
    static std::shared_ptr<AudioClip> LoadAsset(std::string_view assetName);

    /// Throws `AssetError`.
    AudioClip(std::string name, std::string bytes);

    const std::string& Name() const { return _name; }
    int SampleRate() const override { return AudioFormat::SAMPLE_RATE; }
    int Channels() const override { return _channels; }
    int64_t FrameCount() const override { return _frameCount; }
    std::unique_ptr<SoundReader> Open(bool loop, int64_t firstFrame) override;

private:
    class Decoder;
    class WholeReader;
    class RingReader;

    std::string _name;
    std::string _bytes;
    int _channels = 0;
    int64_t _frameCount = 0;
    int64_t _overhangFrames = 0;
    std::vector<float> _decoded;
    std::atomic<bool> _isDecoded = false;
};

}  // namespace Velquor
