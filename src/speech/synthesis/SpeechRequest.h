#pragma once

#include "engine/Engine.h"
#include "records/vocabulary/TextWithTokenInfoGameDto.h"

namespace Velquor {

class Sound;
class SpeechMetadata;
class TextField;

/// Something to say, and how.
struct SpeechRequest {
    std::string text;
    /// Factors. Only cloud voices change their pitch.
    float pitch = 1;
    float rate = 1;
    /// After every word.
    int extraPausesMs = 0;
    /// Runs once, just before `OnSpeechPlaybackFinished`.
    std::function<void()> onFinished;
    /// A backend voice needs the tokens for its word events.
    std::optional<TextWithTokenInfoGameDto> textWithTokenInfo;
    /// Stretches a backend voice while it plays, unless it is streamed.
    std::optional<float> extraRateModifier;
    /// The earliest start, counted from when the request's turn comes. A backend voice waits half of it.
    std::optional<int> initialPlaybackDelayMs;
    /// Where the text is shown. It is not spoken if that field is gone or inactive by the time the sound is there.
    Ref<TextField> textField;

    /// The speaker fills these in.
    std::string languageCode;
    std::string voiceId;

    std::string ToString() const {
        return fmt::format("text: {}; pitch: {}; rate: {}; extraPausesMs: {}", text, pitch, rate, extraPausesMs);
    }
};

/// A request's sound, ready to be played.
struct SynthesizedSpeech {
    std::shared_ptr<Sound> sound;
    /// A stream adds to it while it plays.
    std::shared_ptr<const SpeechMetadata> metadata;
    /// For a stream, an estimate.
    float lengthInSeconds = 0;
};

}  // namespace Velquor
