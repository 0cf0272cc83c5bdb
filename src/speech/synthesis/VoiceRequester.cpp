/*
 * Gets the sound for a request from the cache or the backend and decodes it into samples with
 * timed characters. RequestSpeech looks in the cache first and otherwise fetches the whole reply,
 * while RequestSpeechStreamed passes packets to its caller as they come. Both store replies under
 * the same key, so a text that was streamed can later be served by RequestSpeech without the
 * network. The cache keeps encoded replies, so a hit is decoded again, on a worker.
 */
#include "speech/synthesis/VoiceRequester.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "engine/audio/mixer/Resampler.h"
#include "engine/core/Base64.h"
#include "engine/core/Pcm.h"
#include "platform/ErrorReporting.h"
#include "speech/audio/OpusStreamDecoder.h"
#include "speech/synthesis/AudioSpeechCacheManager.h"

namespace Velquor::VoiceRequester {
namespace {

AudioSpeechCacheManager& Cache() {
    return *GameManager::Instance->AudioSpeechCacheManager;
}

TextToSpeechDto ToDto(const SpeechRequest& request) {
    return {.Text = request.text,
            .LanguageCode = request.languageCode,
            .VoiceId = request.voiceId,
            .Codec = AudioCodec::Opus,
            .VoiceRate = request.rate,
            .ExtraPausesMs = request.extraPausesMs};
}

/// Throws `std::invalid_argument`.
SpokenAudio DecodeAudio(const TextToSpeechResponse& response) {
    const auto bytes = Base64::Decode(response.audio_base64);
    if (!bytes) throw std::invalid_argument("The audio is not valid Base64");

    SpokenAudio audio;
    // The reply's own codec decides, although ToDto asks for Opus.
    if (response.codec == AudioCodec::Opus) {
        OpusStreamDecoder decoder(response.sample_rate);
        audio = {decoder.SampleRate(), decoder.Decode(*bytes)};
    } else if (response.codec == AudioCodec::Pcm) {
        audio = {Resampler::CheckedRate(response.sample_rate), Pcm::ToSamples(*bytes)};
    } else {
        throw std::invalid_argument(fmt::format("Unsupported codec in cache: {}", static_cast<int>(response.codec)));
    }
    // Silence by way of an empty reply counts as a failure, which also keeps RequestSpeech from
    // caching it.
    if (audio.audioSamples.empty()) throw std::invalid_argument("The reply holds no sound");
    return audio;
}

// Missing timing is only logged. The sound is still used, with an empty list.
std::vector<TimestampedTranscriptCharacter> TimedCharacters(const TextToSpeechResponse& response) {
    if (!response.normalized_alignment && !response.alignment)
        Log::Warning("[VoiceRequester] Both normalized_alignment and alignment are null in response");
    // Needs a name because PreferredTiming returns a reference to one of its arguments.
    const TimestampedTranscript none;
    auto characters = GetTimestampedTranscriptCharacters(
        PreferredTiming(response.normalized_alignment ? *response.normalized_alignment : none,
                        response.alignment ? *response.alignment : none));
    if (characters.empty()) {
        Log::Warning("[VoiceRequester] Timestamped characters list is empty – word boundaries may be missing");
    }
    return characters;
}

// The response is moved into the job, so the worker shares nothing with the cache or the caller.
Task<std::optional<SpokenAudio>> ProcessOnWorker(TextToSpeechResponse response) {
    return RunOnWorker([response = std::move(response)] { return ProcessResponse(response); });
}

}  // namespace

bool IsCached(const SpeechRequest& request) {
    return Cache().HasAudio(AudioSpeechCacheManager::GetKey(request));
}

Task<std::optional<SpokenAudio>> RequestSpeech(SpeechRequest request) {
    const std::string key = AudioSpeechCacheManager::GetKey(request);
    if (Cache().HasAudio(key)) co_return co_await ProcessOnWorker(*Cache().GetAudio(key));

    const auto response = co_await GameManager::Instance->NetworkManager->TextToSpeech(ToDto(request)).Start();
    if (!response.IsSuccess()) {
        Log::Error("Text To Speech request failed");
        co_return std::nullopt;
    }
    auto audio = co_await ProcessOnWorker(response.Body);
    // Stored only after it has been decoded, so a reply that cannot be used is not kept.
    if (audio) Cache().StoreAudio(key, response.Body);
    co_return audio;
}

// The result tells whether the request succeeded, not whether any sound came. The flag is shared
// with the packet callback and stays true once any packet has given sound; without it the reply is
// not cached.
Task<bool> RequestSpeechStreamed(SpeechRequest request, Ref<Lifetime> listener,
                                 std::function<bool(const SpeechPacket&)> onPacket) {
    const auto gaveSound = std::make_shared<bool>(false);
    const auto call = GameManager::Instance->NetworkManager->TextToSpeechStreamed(
        ToDto(request), *listener,
        [gaveSound, onPacket](const SpeechPacket& packet) { *gaveSound |= onPacket(packet); });

    const auto response = co_await call.Start();
    if (!response.IsSuccess()) {
        constexpr const char* FAILURE = "DownloadHandlerStreamedAudioJson failed";
        Log::Error("{}", FAILURE);
        ErrorReporting::AddBreadcrumb(FAILURE, "Audio");
    } else if (*gaveSound) {
        Cache().StoreAudio(AudioSpeechCacheManager::GetKey(request), response.Body);
    }
    co_return response.IsSuccess();
}

// Only invalid arguments become an empty result. Any other exception passes on to the caller.
std::optional<SpokenAudio> ProcessResponse(const TextToSpeechResponse& response) {
    try {
        SpokenAudio audio = DecodeAudio(response);
        audio.TimestampedCharacters = TimedCharacters(response);
        return audio;
    } catch (const std::invalid_argument& error) {
        Log::Error("[VoiceRequester] {}", error.what());
        return std::nullopt;
    }
}

// The plain timing is taken only if it has characters and the normalized one has none. If both are
// empty, the normalized one is returned.
const TimestampedTranscript& PreferredTiming(const TimestampedTranscript& normalized,
                                             const TimestampedTranscript& plain) {
    return normalized.characters.empty() && !plain.characters.empty() ? plain : normalized;
}

// Leaves out the first and last characters and each space that is followed by a period, along with
// that period. The characters " ", "H", "i", " ", ".", " " give just "H" and "i". If the time
// lists are shorter than the text, the shorter of them ends the result.
std::vector<TimestampedTranscriptCharacter> GetTimestampedTranscriptCharacters(
    const TimestampedTranscript& transcript) {
    const auto& characters = transcript.characters;
    const auto& starts = transcript.character_start_times_seconds;
    const auto& ends = transcript.character_end_times_seconds;
    const auto isSpacedPeriod = [&](size_t index) { return characters[index] == " " && characters[index + 1] == "."; };

    std::vector<TimestampedTranscriptCharacter> timed;
    // Starting at 1 and stopping before the last character keeps both lookups of isSpacedPeriod,
    // at index - 1 and index + 1, inside the list. Written as index + 1, the bound also holds for
    // an empty list.
    for (size_t index = 1; index + 1 < characters.size() && index < std::min(starts.size(), ends.size()); ++index) {
        if (isSpacedPeriod(index) || isSpacedPeriod(index - 1)) continue;
        timed.push_back({characters[index], starts[index], ends[index]});
    }
    return timed;
}

}  // namespace Velquor::VoiceRequester
