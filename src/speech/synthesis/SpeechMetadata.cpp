/*
 * Keeps the word and punctuation boundaries of an utterance sorted by the time at which they are
 * heard, with no two at the same millisecond. Boundaries may be added in any order and while the
 * sound plays. The binary searches here rely on that sorting.
 */
#include "speech/synthesis/SpeechMetadata.h"

namespace Velquor {
namespace {

constexpr int SEARCH_WINDOW_MS = 1000;
constexpr double DAY_MS = 24 * 60 * 60 * 1000;

}  // namespace

std::string SpeechMetadata::WordBoundaryInfo::ToString() const {
    return fmt::format("audioOffsetMs: {}; boundaryType: {}; text: {}; duration:{}; textOffset: {}; wordLength: {}",
                       AudioOffsetMs, BoundaryType, Text, DurationMs, TextOffset, WordLength);
}

SpeechMetadata::SpeechMetadata(VelquorShared::VoiceProvider provider, std::string text, float voiceRate)
    : VoiceProvider(provider), Text(std::move(text)), VoiceRate(voiceRate) {}

// NaN is caught first because `clamp` would pass it on, and the clamping comes before the cast
// because converting an out-of-range value to `int` is undefined. The cast cuts toward zero, so
// 1234.9 becomes 1234. The limit of a day is 86,400,000 ms, so adding two such values stays far
// below the `int` maximum.
int SpeechMetadata::WholeMs(double milliseconds) {
    return std::isnan(milliseconds) ? 0 : static_cast<int>(std::clamp(milliseconds, -DAY_MS, DAY_MS));
}

void SpeechMetadata::AddWordBoundary(WordBoundaryInfo boundary) {
    // Finds the first boundary that is not earlier, which is either the duplicate or the place
    // that keeps the list sorted.
    const auto place =
        std::ranges::lower_bound(_boundaries, boundary.AudioOffsetMs, {}, &WordBoundaryInfo::AudioOffsetMs);
    if (place != _boundaries.end() && place->AudioOffsetMs == boundary.AudioOffsetMs) {
        return Log::Warning("Tried to add word boundary [{}], but [{}] has already been added at {}", boundary.Text,
                            place->Text, boundary.AudioOffsetMs);
    }
    _boundaries.insert(place, std::move(boundary));
}

int SpeechMetadata::GetWordStartTime(size_t index) const {
    return _boundaries.empty() ? 0 : _boundaries[std::min(index, _boundaries.size() - 1)].AudioOffsetMs;
}

// Steps back from the first boundary after the given time. With boundaries at 0, 400 and 900, a
// time of 500 gives the one at 400, 1900 still gives the one at 900, and 1901 gives none. The
// result is a copy, so later insertions do not affect it.
std::optional<SpeechMetadata::WordBoundaryInfo> SpeechMetadata::GetWordBoundaryAtPlaybackTimeMs(int timeMs) const {
    const auto next = std::ranges::upper_bound(_boundaries, timeMs, {}, &WordBoundaryInfo::AudioOffsetMs);
    if (next == _boundaries.begin() || std::prev(next)->AudioOffsetMs < timeMs - SEARCH_WINDOW_MS) return std::nullopt;
    return *std::prev(next);
}

std::string SpeechMetadata::ToString() const {
    std::string dump = fmt::format("Text: {}\nVoiceRate: {}\nWord Boundaries:\n", Text, VoiceRate);
    for (const WordBoundaryInfo& boundary : _boundaries) dump += boundary.ToString() + '\n';
    return dump;
}

}  // namespace Velquor
