#pragma once

#include "engine/Engine.h"
#include "records/speech/TextToSpeech.h"

namespace Velquor {

struct SpeechRequest;

/// Keeps the backend's latest spoken lines, so that a repeated one plays without a call.
class AudioSpeechCacheManager : public Component {
public:
    static constexpr size_t MAX_CACHE_SIZE = 20;
    static constexpr int MAX_CACHE_DURATION_MINUTES = 10;
    static constexpr double CHECK_EXPIRED_ENTRIES_INTERVAL_SECONDS = 30;

    /// Leaves out the pitch and the extra rate modifier, which do not change the reply.
    static std::string GetKey(const SpeechRequest& request);

    bool HasAudio(std::string_view key) const;
    /// A hit keeps the entry for longer.
    std::optional<TextToSpeechResponse> GetAudio(std::string_view key);
    /// A full cache drops the entry that was used longest ago.
    void StoreAudio(std::string key, TextToSpeechResponse response);
    /// Stores the packets of a stream as one reply, once a worker has joined them.
    Task<> StoreAudio(std::string key, std::vector<TextToSpeechResponse> packets);
    void ClearCache();

private:
    struct CachedSpeech {
        std::string Key;
        TextToSpeechResponse Response;
        int64_t AccessedAtMs = 0;
    };

    void Update() override;
    void Destroyed() override { ClearCache(); }

    std::vector<CachedSpeech> _cache;
    double _lastCheckExpiredEntriesTime = 0;
};

}  // namespace Velquor
