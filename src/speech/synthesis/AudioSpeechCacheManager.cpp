/*
 * Keeps spoken replies in a small unsorted list that is searched by key. The time of last access
 * drives both ways out: a full list drops the entry with the oldest one, and a periodic sweep
 * drops those unused for too long. `HasAudio` leaves that time alone, while `GetAudio` renews it.
 */
#include "speech/synthesis/AudioSpeechCacheManager.h"

#include "engine/core/WallClock.h"
#include "speech/synthesis/SpeechRequest.h"

namespace Velquor {
namespace {

constexpr int64_t MINUTE_MS = 60'000;

}  // namespace

VQ_REGISTER(AudioSpeechCacheManager);

std::string AudioSpeechCacheManager::GetKey(const SpeechRequest& request) {
    return fmt::format("{}_{}_{}_{}_{}", request.text, request.languageCode, request.voiceId, request.rate,
                       request.extraPausesMs);
}

bool AudioSpeechCacheManager::HasAudio(std::string_view key) const {
    return std::ranges::find(_cache, key, &CachedSpeech::Key) != _cache.end();
}

std::optional<TextToSpeechResponse> AudioSpeechCacheManager::GetAudio(std::string_view key) {
    const auto entry = std::ranges::find(_cache, key, &CachedSpeech::Key);
    if (entry == _cache.end()) {
        Log::Warning("AudioSpeechCacheManager: Audio not found in cache: {}", key);
        return std::nullopt;
    }
    entry->AccessedAtMs = WallClock::UnixMilliseconds();
    Log::Info("AudioSpeechCacheManager: Found audio in cache: {}", key);
    return entry->Response;
}

void AudioSpeechCacheManager::StoreAudio(std::string key, TextToSpeechResponse response) {
    Log::Info("AudioSpeechCacheManager: Storing audio in cache: {}", key);
    // Goes first, so that keys stay unique and replacing an entry in a full cache doesn't push out
    // another one.
    std::erase_if(_cache, [&](const CachedSpeech& entry) { return entry.Key == key; });
    if (_cache.size() >= MAX_CACHE_SIZE) {
        const auto oldest = std::ranges::min_element(_cache, {}, &CachedSpeech::AccessedAtMs);
        Log::Info("AudioSpeechCacheManager: Cache full. Removed least recently used entry: {}", oldest->Key);
        _cache.erase(oldest);
    }
    _cache.push_back({std::move(key), std::move(response), WallClock::UnixMilliseconds()});
}

// The entry appears only after the worker has finished, so a lookup before that misses. If the
// merge yields nothing, nothing is stored.
Task<> AudioSpeechCacheManager::StoreAudio(std::string key, std::vector<TextToSpeechResponse> packets) {
    if (packets.empty()) co_return Log::Error("Streaming responses list is empty. Cannot merge.");
    Log::Info("Merging {} streaming responses into one.", packets.size());
    auto merged = co_await RunOnWorker([packets = std::move(packets)] { return TextToSpeechResponse::Merge(packets); });
    if (merged) StoreAudio(std::move(key), std::move(*merged));
}

void AudioSpeechCacheManager::ClearCache() {
    Log::Info("AudioSpeechCacheManager: Clearing cache, {} entries", _cache.size());
    _cache.clear();
}

void AudioSpeechCacheManager::Update() {
    // Sweeps at most once in 30 seconds, so an entry can outlive its limit by about that long and
    // still be found.
    if (Clock::RealTime() - _lastCheckExpiredEntriesTime <= CHECK_EXPIRED_ENTRIES_INTERVAL_SECONDS) return;
    _lastCheckExpiredEntriesTime = Clock::RealTime();

    // The limit is 10 * 60,000 = 600,000 ms. An entry last used exactly that long ago is kept, and
    // one a millisecond older goes.
    const int64_t oldestKeptMs = WallClock::UnixMilliseconds() - MAX_CACHE_DURATION_MINUTES * MINUTE_MS;
    std::erase_if(_cache, [oldestKeptMs](const CachedSpeech& entry) {
        if (entry.AccessedAtMs >= oldestKeptMs) return false;
        Log::Info("AudioSpeechCacheManager: Removed expired cache entry: {}", entry.Key);
        return true;
    });
}

}  // namespace Velquor
