/*
 * Answers HTTP calls for speech: it hands text to the synthesizer and recordings to the
 * recogniser, and builds the replies from what they return. All synthesis ends in `Say`, which
 * checks the voice and the limits before any sound is made. `Speak` and `SpeakStreamed` reach it
 * through `Packets`, which adds encoding and character times; `Synthesize` reaches it with what
 * `Ssml::Parse` found. Positions in a text are UTF-16 units throughout, and times stay in whole
 * milliseconds until a reply is filled in.
 */
#include "server/speech/SpeechEndpoints.h"

#include "engine/core/Base64.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf16.h"
#include "server/speech/Espeak.h"
#include "server/speech/Ssml.h"

namespace Velquor::Server {
namespace {

// In UTF-16 units, so a character outside the basic plane counts as two.
constexpr int LONGEST_TEXT = 1000;
constexpr int LONGEST_TOTAL_PAUSE_MS = 120'000;
constexpr size_t MOST_PHRASES = 100;
constexpr size_t LONGEST_PHRASE_BYTES = 300;
// Measured on the body, where Base64 spends four characters on three bytes: at most 3 MiB of sound
// fit.
constexpr size_t LARGEST_RECOGNITION_BODY = 4 * 1024 * 1024;
/// The app cuts times to whole milliseconds and wants no two alike, which one step apart cannot promise in floats.
constexpr int SHORTEST_CHARACTER_MS = 2;
// Must stay exactly one UTF-16 unit long: `PaddedAlignment` shifts indexes by one for it, and
// `WithoutPads` cuts one entry from each end.
constexpr const char* PAD = " ";

int64_t Ticks(int ms) {
    return ms * TimeSpan::TICKS_PER_MILLISECOND;
}

// Keys each pause by the end of the word before it. With 300 ms, "Hi, you" first gives {2: 300, 7:
// 300}, and the entry at 7 is then dropped, so that no pause follows the last word. A length of
// zero or less gives no pauses.
Pauses PausesBetweenWords(const std::string& text, int lengthMs) {
    Pauses pauses;
    if (lengthMs <= 0) return pauses;
    for (const Token& token : Tokenizer::Split(text)) {
        if (token.IsSpoken()) pauses[token.end] = lengthMs;
    }
    if (!pauses.empty()) pauses.erase(pauses.rbegin()->first);
    return pauses;
}

/// A token's characters share its time evenly, and white space takes what lies between tokens.
TimestampedTranscript PaddedAlignment(const std::string& text, const Utterance& utterance) {
    const std::u16string units = Utf16::FromUtf8(PAD + text + PAD);
    std::vector<int> startsMs(units.size());
    for (const TimedToken& token : utterance.tokens) {
        // The end is included on purpose: the unit after the token receives the token's end time.
        // If another token starts right there, its own start overwrites this. The trailing pad
        // keeps the index in range for a token that ends the text.
        for (int index = token.start; index <= token.end; ++index) {
            // Multiplying before dividing keeps the precision. A token at 4 to 7 that sounds from
            // 600 to 900 ms gives 600, 700 and 800 to its characters and 900 to the unit after it.
            // The division relies on tokens that are not empty.
            const int elapsedMs = (token.endMs - token.startMs) * (index - token.start) / (token.end - token.start);
            startsMs[index + 1] = token.startMs + elapsedMs;
        }
    }
    // One entry more than there are units, because each unit ends where the next one starts.
    startsMs.push_back(utterance.audio.DurationMs());
    // Pushes starts later until they are far enough apart. This also fills the units that no token
    // has touched, which are still 0: 500, 0, 0 becomes 500, 502, 504.
    for (size_t index = 1; index + 1 < startsMs.size(); ++index) {
        startsMs[index] = std::max(startsMs[index], startsMs[index - 1] + SHORTEST_CHARACTER_MS);
    }
    // The first pass may have pushed starts past the end of the sound, so this one pulls them back
    // from the last entry, which stays fixed. With an end of 1000, starts of 999 and 1001 become
    // 996 and 998.
    for (size_t index = startsMs.size() - 1; --index > 0;) {
        startsMs[index] = std::min(startsMs[index], startsMs[index + 1] - SHORTEST_CHARACTER_MS);
    }

    TimestampedTranscript alignment;
    for (size_t index = 0; index < units.size(); ++index) {
        alignment.characters.push_back(Utf16::ToUtf8(units.substr(index, 1)));
        alignment.character_start_times_seconds.push_back(static_cast<float>(startsMs[index]) / 1000);
        alignment.character_end_times_seconds.push_back(static_cast<float>(startsMs[index + 1]) / 1000);
    }
    return alignment;
}

// Needs at least two entries in each list, which the two pads provide even for an empty text.
TimestampedTranscript WithoutPads(const TimestampedTranscript& padded) {
    const auto inner = [](const auto& list) { return std::vector(list.begin() + 1, list.end() - 1); };
    return {inner(padded.characters), inner(padded.character_start_times_seconds),
            inner(padded.character_end_times_seconds)};
}

}  // namespace

// The router receives `this` and the address of `_cloudKey`, so the object must stay in place for
// as long as calls can arrive.
SpeechEndpoints::SpeechEndpoints(Router& router, const Synthesizer& synthesizer, Recognizer& recognizer,
                                 WaitingLine& recognitions, WaitingLine& syntheses, std::string cloudKey)
    : _synthesizer(synthesizer), _recognizer(recognizer), _cloudKey(std::move(cloudKey)) {
    const RouteOptions BACKEND{.isConcurrent = true, .line = &syntheses};
    router.Post("/text-to-speech/v2/with-timestamps", this, &SpeechEndpoints::Speak, BACKEND);
    router.Post("/text-to-speech/v2/stream/with-timestamps", this, &SpeechEndpoints::SpeakStreamed, BACKEND);

    // The key is checked before a call takes a place in its line.
    RouteOptions cloud{
        .needsAccount = false, .isConcurrent = true, .key = &_cloudKey, .keyHeader = CloudSpeech::KEY_HEADER};
    // `cloud` is changed between the registrations, so their order matters. This route is
    // registered while no line is set, and the body type set for synthesis has to be put back to
    // JSON before the recognition route.
    router.Get(CloudSpeech::CONNECT_PATH, this, &SpeechEndpoints::Connect, cloud);
    cloud.line = &syntheses;
    cloud.bodyType = CloudSpeech::SYNTHESIS_TYPE;
    router.Post(CloudSpeech::SYNTHESIS_PATH, this, &SpeechEndpoints::Synthesize, cloud);
    cloud.line = &recognitions;
    cloud.bodyType = RouteOptions::JSON;
    cloud.largestBody = LARGEST_RECOGNITION_BODY;
    router.Post(CloudSpeech::RECOGNITION_PATH, this, &SpeechEndpoints::Recognize, cloud);
}

TextToSpeechResponse SpeechEndpoints::Speak(const Request&, const TextToSpeechDto& body) {
    _recognizer.PrepareSoon();
    return TextToSpeechResponse::Merge(Packets(body)).value();
}

Response SpeechEndpoints::SpeakStreamed(const Request&, const TextToSpeechDto& body) {
    _recognizer.PrepareSoon();
    Response response{.contentType = "application/x-ndjson"};
    // One JSON object a line. The packets are all made before the first line is written, so a
    // failure in `Packets` leaves no half-written body.
    for (const TextToSpeechResponse& packet : Packets(body)) response.body += ToJson(packet) + '\n';
    return response;
}

Response SpeechEndpoints::Connect(const Request& request) {
    Espeak::Start();
    // Speech is about to be used: the recogniser readies itself meanwhile.
    _recognizer.PrepareSoon();
    return {.body = "{}"};
}

CloudSynthesisResponseDto SpeechEndpoints::Synthesize(const Request& request) {
    _recognizer.PrepareSoon();
    const Ssml ssml = Ssml::Parse(request.body);
    const Utterance utterance = Say(ssml.text, ssml.voice, ssml.pauses);

    using Kind = SpeechBoundaryDto::Kind;
    // Resampling leaves the token times valid, as they are in milliseconds and not in samples.
    CloudSynthesisResponseDto reply{
        Base64::Encode(utterance.audio.Resampled(CloudSpeech::SYNTHESIS_SAMPLE_RATE).ToPcm())};
    for (const TimedToken& token : utterance.tokens) {
        // Offsets refer to the text that `Ssml::Parse` extracted, not to the document with its
        // tags. A word at 4 to 7 is reported with offset 4 and length 3.
        reply.Boundaries.push_back({.AudioOffset = Ticks(token.startMs),
                                    .Duration = Ticks(token.endMs - token.startMs),
                                    .BoundaryType = token.IsSpoken() ? Kind::Word : Kind::Punctuation,
                                    .Text = token.text,
                                    .TextOffset = token.start,
                                    .WordLength = token.end - token.start});
    }
    return reply;
}

CloudRecognitionResponseDto SpeechEndpoints::Recognize(const Request& request, const CloudRecognitionDto& body) {
    // Only the language part of the key matters here: "en-US" gives "en", and the missing timbre
    // is not checked.
    const std::string language = Voice::FromKey(body.Language).language;
    if (!Espeak::Speaks(language)) throw HttpError::BadRequest("The language is not supported.");
    const auto pcm = Base64::DecodeToString(body.AudioBase64);
    if (!pcm) throw HttpError::BadRequest("The sound is not Base64.");
    const Audio audio = Audio::FromPcm(*pcm, CloudSpeech::RECOGNITION_SAMPLE_RATE);
    if (audio.DurationMs() > CloudSpeech::LONGEST_RECORDING_SECONDS * 1000) {
        throw HttpError(413, "REQUEST_TOO_LARGE", "The recording is too long.");
    }

    std::vector<ExpectedLine> lines;
    for (const std::string& phrase : body.Phrases) {
        // Phrases that are too long or too many are passed over without failing the call. A phrase
        // that is skipped for its length does not use up one of the places.
        if (phrase.size() <= LONGEST_PHRASE_BYTES && lines.size() < MOST_PHRASES) lines.push_back({phrase, language});
    }
    const Recognition heard = _recognizer.Recognize(audio, lines, language == "en");
    if (heard.outcome == Recognition::Outcome::NothingHeard) return {CloudRecognitionResponseDto::STATUS_SILENCE};

    // The joined words fill three forms of the single candidate, and the text as heard fills the
    // last.
    const std::string words = Strings::Join(Tokenizer::Words(heard.text), " ");
    return {.RecognitionStatus = CloudRecognitionResponseDto::STATUS_SUCCESS,
            .DisplayText = heard.text,
            .Offset = Ticks(heard.startMs),
            .Duration = Ticks(heard.durationMs),
            .NBest = {{heard.confidence, words, words, words, heard.text}}};
}

/// The first packet carries the whole timing: the app trims the ends of every timing that it gets.
std::vector<TextToSpeechResponse> SpeechEndpoints::Packets(const TextToSpeechDto& body) const {
    if (body.Codec != AudioCodec::Opus && body.Codec != AudioCodec::Pcm) throw HttpError::BadRequest("Unknown codec.");
    Voice voice = Voice::FromKey(body.VoiceId);
    // Zero or less means that no rate was asked for, and the factor from `FromKey` stays.
    if (body.VoiceRate > 0) voice.rate = body.VoiceRate;
    const Utterance utterance = Say(body.Text, voice, PausesBetweenWords(body.Text, body.ExtraPausesMs));

    // PCM is brought to this rate as well, so both codecs report the same one.
    const Audio audio = utterance.audio.Resampled(Audio::OPUS_RATE);
    std::vector<TextToSpeechResponse> packets;
    for (const std::string& piece : body.Codec == AudioCodec::Opus ? audio.ToOggOpus() : std::vector{audio.ToPcm()}) {
        packets.push_back({Base64::Encode(piece), body.Codec, audio.sampleRate});
    }
    // Needs at least one packet: PCM gives exactly one, and `ToOggOpus` must not return an empty
    // list. The padded timing comes first, since the other is cut from it.
    packets.front().normalized_alignment = PaddedAlignment(body.Text, utterance);
    packets.front().alignment = WithoutPads(*packets.front().normalized_alignment);
    return packets;
}

// The voice has to be checked here because `Synthesizer::Speak` looks up its timbre without a
// fallback.
Utterance SpeechEndpoints::Say(const std::string& text, const Voice& voice, const Pauses& pauses) const {
    if (!voice.Exists()) throw HttpError::NotFound("The voice is unknown.");
    // 64 bits, since the lengths come from the caller and two of 1,500,000,000 ms would overflow
    // an `int`.
    int64_t totalPauseMs = 0;
    for (const auto& [position, lengthMs] : pauses) totalPauseMs += lengthMs;
    // Either limit is enough to refuse, and reaching one exactly is still allowed. A hundred words
    // with 1500 ms between them make 99 pauses, or 148,500 ms, which is too much.
    if (Utf16::Length(text) > LONGEST_TEXT || totalPauseMs > LONGEST_TOTAL_PAUSE_MS) {
        throw HttpError::BadRequest("The text is too long.");
    }
    return _synthesizer.Speak(text, voice, pauses);
}

}  // namespace Velquor::Server
