#pragma once

// What a speaker's events carry.

#include "engine/Engine.h"
#include "records/speech/Voices.h"

namespace Velquor {

class TextField;

/// Names one queued utterance among those of all speakers.
enum class UtteranceId : int64_t { None };

/// What a word means for the speaker's hands and head.
VQ_ENUM(SpeechTag, Me, You, Yes, No, Question);
VQ_ENUM(SentenceType, DEFAULT, QUESTION, EXCLAMATION);

struct SpeechPlaybackInfo {
    VelquorShared::VoiceProvider VoiceProvider{};
    std::string Text;
    /// A backend voice's includes a second of silence at the end.
    float LengthInSeconds = 0;
    Ref<Velquor::TextField> TextField;
    UtteranceId Utterance{};
};

/// When gesture cues fall in a sentence, in seconds from its first word.
using TagTimes = std::vector<std::pair<SpeechTag, float>>;

struct TalkingInfo {
    SentenceType Type = SentenceType::DEFAULT;
    bool IsLastSentence = false;
    /// This and the tags' times are in seconds from the sentence's first word.
    float Duration = 1;
    /// None when the sentence is not known.
    std::optional<TagTimes> TagTimings;
    /// A signed percentage for a cloud voice, a factor for a backend voice.
    float VoiceRate = 0;
};

struct WordSpeakInfo {
    std::string Text;
    /// In UTF-16 code units of the utterance's text.
    int StartIndex = 0;
    int DurationMs = 0;
    UtteranceId Utterance{};
};

}  // namespace Velquor
