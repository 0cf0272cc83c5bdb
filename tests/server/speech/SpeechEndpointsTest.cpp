/*
 * Drives the speech routes through the router and judges the returned sound by its samples, so
 * timings are checked against audio and not only against other fields of the reply. One route
 * family takes JSON and returns Opus with character times, whole or as a stream of records. The
 * other takes SSML or recordings under a key header and returns PCM or recognition results. Opus
 * replies are decoded by the external opusdec program, while PCM replies are read directly. Peak
 * then tells speech from silence within a stretch of either.
 */
#include "server/speech/SpeechEndpoints.h"

#include "engine/core/Base64.h"
#include "engine/core/Files.h"
#include "engine/core/Utf16.h"
#include "server/RouterFixture.h"
#include "support/TemporaryFolder.h"

namespace Velquor::Server {
namespace {

constexpr const char* WHOLE = "/text-to-speech/v2/with-timestamps";
constexpr const char* STREAMED = "/text-to-speech/v2/stream/with-timestamps";
// Samples are 16-bit, so this is about 3% of full scale.
constexpr int AUDIBLE = 1000;

// The range is half-open and its ends are cut to whole milliseconds. An empty range gives 0, which
// would satisfy a check for silence without looking at any sample. Samples widen to int before
// abs, so -32768 gives 32768 and does not overflow.
int Peak(const Audio& audio, double fromMs, double toMs) {
    int peak = 0;
    for (size_t index = audio.SampleAt(static_cast<int>(fromMs)); index < audio.SampleAt(static_cast<int>(toMs));
         ++index) {
        peak = std::max(peak, std::abs(audio.samples.at(index)));
    }
    return peak;
}

// Needs opusdec on the PATH. The raw output has no header to tell its rate, so the rate is
// supplied here.
Audio DecodeWithOpusdec(const std::string& base64) {
    const TemporaryFolder folder;
    Files::WriteAtomically(folder / "voice.opus", Base64::DecodeToString(base64).value());
    EXPECT_EQ(
        std::system(fmt::format("cd '{}' && opusdec --quiet voice.opus voice.raw", folder.Path().c_str()).c_str()), 0);
    return Audio::FromPcm(Files::Read(folder / "voice.raw").value(), Audio::OPUS_RATE);
}

// The text goes in unescaped, which lets callers pass break elements but obliges them to write an
// ampersand as an entity.
std::string SsmlOf(const std::string& text, const std::string& voice = "en-US-Ash", int rate = 0) {
    return fmt::format(
        "\n <speak version='1.0'>\n <voice name='{}'>\n <prosody rate='{}%' pitch='10%'>\n   {}\n "
        "</prosody></voice></speak>",
        voice, rate, text);
}

class ServerSpeech : public RouterFixture {
protected:
    Response Cloud(const char* path, const std::string& body, const char* key = "key") {
        // The string_view makes this a comparison of characters; two plain pointers would be
        // compared by address.
        const char* type =
            path == std::string_view(CloudSpeech::SYNTHESIS_PATH) ? CloudSpeech::SYNTHESIS_TYPE : RouteOptions::JSON;
        return Send({.path = path, .headers = {{"x-speech-key", key}, {"content-type", type}}, .body = body});
    }
    CloudSynthesisResponseDto Synthesize(const std::string& ssml) {
        return Read<CloudSynthesisResponseDto>(Cloud(CloudSpeech::SYNTHESIS_PATH, ssml));
    }
    static Audio AudioOf(const CloudSynthesisResponseDto& reply) {
        return Audio::FromPcm(Base64::DecodeToString(reply.AudioBase64).value(), CloudSpeech::SYNTHESIS_SAMPLE_RATE);
    }

    // Must stay above the endpoints, which are constructed from it, as members are initialised in
    // order of declaration.
    WaitingLine syntheses{8, 5};
    SpeechEndpoints endpoints{router, synthesizer, recognizer, recognitions, syntheses, "key"};
};

TEST_F(ServerSpeech, TimingsLieWhereTheWordsAre) {
    const TextToSpeechDto requests[] = {
        {"Hello! I'm at the top of the hill, and you?", "en", "en-US-Amber", AudioCodec::Opus, 1},
        {"¡Hola! 😀 ¿Quieres un café, por favor?", "es", "es-ES-Oak", AudioCodec::Opus, 0.7f, 150},
        {"مرحبا! اسمي ليلى. كيف حالك؟", "ar", "ar-EG-Ivy", AudioCodec::Opus, 1.2f},
    };
    for (const TextToSpeechDto& request : requests) {
        SCOPED_TRACE(request.Text);
        const auto reply = Call<TextToSpeechResponse>(WHOLE, request);
        const Audio audio = DecodeWithOpusdec(reply.audio_base64);
        const auto& [characters, starts, ends] = reply.normalized_alignment.value();
        // Entries are counted in UTF-16 units, so the emoji takes two, and a space is added at
        // each end: "Hi" would have four.
        ASSERT_EQ(std::ssize(characters), Utf16::Length(request.Text) + 2);
        EXPECT_NEAR(ends.back() * 1000, audio.DurationMs(), 2);
        // Each start is at least a millisecond after the one before, so no two characters share a
        // moment.
        for (size_t index = 1; index < starts.size(); ++index) EXPECT_GE(starts[index] - starts[index - 1], 0.001f);
        // A peak at full scale would mean that the sound is clipped.
        EXPECT_LT(Peak(audio, 0, audio.DurationMs()), INT16_MAX);

        for (const Token& token : Tokenizer::Split(request.Text)) {
            // The leading space shifts every index by one. A first word "Hello" covers 0 to 5, end
            // excluded, so it starts at starts[1] and ends at ends[5], the end of its last letter.
            const double startMs = starts[token.start + 1] * 1000;
            const double endMs = ends[token.end] * 1000;
            if (token.IsSpoken()) {
                EXPECT_GT(Peak(audio, startMs, endMs), 3 * AUDIBLE) << token.text;
            } else if (token.text == "!" || token.text == "," || token.text == ".") {
                EXPECT_GT(endMs - startMs, 60) << token.text;
                // Neighbouring sound may reach into the edges, so 10 ms are left out at each side;
                // the check above guarantees that over 40 ms remain to be measured.
                EXPECT_LT(Peak(audio, startMs + 10, endMs - 10), AUDIBLE) << token.text;
            }
        }
    }
}

TEST_F(ServerSpeech, AStreamCarriesItsWholeTimingInTheFirstRecord) {
    const TextToSpeechDto request{"The station is near the park. Do you want to walk?", "en", "en-US-Ash",
                                  AudioCodec::Opus, 1};
    const std::string body = Post(STREAMED, request).body;
    ASSERT_TRUE(body.ends_with('\n'));
    std::vector<TextToSpeechResponse> packets;
    // The body ends with a newline, which would otherwise yield an empty last piece that is no
    // record.
    for (const std::string& line : Strings::Split(body, "\n", Strings::EmptyPieces::Drop)) {
        packets.push_back(FromJson<TextToSpeechResponse>(line).value());
        EXPECT_EQ(packets.back().normalized_alignment.has_value(), packets.size() == 1);
    }
    ASSERT_GT(packets.size(), 1u);
    const TimestampedTranscript& timing = *packets.front().normalized_alignment;
    EXPECT_EQ(Strings::Join(timing.characters, ""), " " + request.Text + " ");
    // The records are merged before decoding, and the timing in the first must span the sound of
    // them all.
    EXPECT_NEAR(DecodeWithOpusdec(TextToSpeechResponse::Merge(packets)->audio_base64).DurationMs(),
                timing.character_end_times_seconds.back() * 1000, 2);
}

TEST_F(ServerSpeech, CloudSynthesisHonoursBreaksAndRate) {
    const auto reply = Synthesize(SsmlOf("Hi<break time='600ms' />you &amp; me."));
    std::vector<std::string> boundaries;
    for (const auto& boundary : reply.Boundaries) {
        boundaries.push_back(
            fmt::format("{} {} {}", EnumName(boundary.BoundaryType), boundary.Text, boundary.TextOffset));
    }
    // Offsets count the text as read, not the markup: "Hi" fills 0 and 1, the break counts as one
    // place, so "you" is at 3, and the escaped ampersand is a single character at 7.
    ASSERT_THAT(boundaries,
                testing::ElementsAre("Word Hi 0", "Word you 3", "Punctuation & 7", "Word me 9", "Punctuation . 11"));
    const double youMs = TimeSpan::FromTicks(reply.Boundaries[1].AudioOffset).TotalMilliseconds();
    // The window lies inside the 600 ms break that ends where "you" begins, and every sample there
    // must be exactly zero.
    EXPECT_EQ(Peak(AudioOf(reply), youMs - 590, youMs - 5), 0);
    EXPECT_GT(Peak(AudioOf(reply), youMs, youMs + 100), AUDIBLE);

    const auto lengthAt = [&](int rate) {
        return AudioOf(Synthesize(SsmlOf("Good morning to you", "en-US-Ash", rate))).DurationMs();
    };
    // At 65% of the speed the speech would last about 1.54 times as long, so 1.25 leaves room for
    // parts that do not stretch evenly.
    EXPECT_GT(lengthAt(-35), 1.25 * lengthAt(0));
    for (const char* wordless : {"", "?!", "<break time='5ms'/>"})
        EXPECT_GT(AudioOf(Synthesize(SsmlOf(wordless))).DurationMs(), 0);
}

TEST_F(ServerSpeech, CloudRecognitionTellsAPhraseFromOtherSpeechAndFromSilence) {
    const auto recognize = [&](const Audio& audio) {
        const std::string pcm = audio.Resampled(CloudSpeech::RECOGNITION_SAMPLE_RATE).ToPcm();
        // The empty phrase in the middle must neither match nor hide the one after it.
        const CloudRecognitionDto request{"es-ES", {"Muy difícil.", "", "Me gusta mucho."}, Base64::Encode(pcm)};
        return Read<CloudRecognitionResponseDto>(Cloud(CloudSpeech::RECOGNITION_PATH, ToJson(request)));
    };
    const auto phrase = recognize(synthesizer.Speak("Me gusta mucho", {"es", "Ash"}, {{0, 1000}}).audio);
    // The reply carries the phrase as listed, full stop included, though it was spoken without
    // one.
    EXPECT_EQ(phrase.DisplayText, "Me gusta mucho.");
    EXPECT_GT(phrase.NBest.at(0).Confidence, 0.6f);
    EXPECT_NEAR(TimeSpan::FromTicks(phrase.Offset).TotalSeconds(), 1.05, 0.1);

    const auto other = recognize(synthesizer.Speak("Ayer llovió en toda la sierra", {"es", "Ash"}).audio);
    EXPECT_EQ(other.DisplayText, "");
    // Speech that matches no phrase still gets a candidate, but with an empty text and a
    // confidence on the other side of 0.6.
    EXPECT_LE(other.NBest.at(0).Confidence, 0.6f);
    // One second of zero samples.
    EXPECT_EQ(recognize({16000, std::vector<int16_t>(16000)}).RecognitionStatus,
              CloudRecognitionResponseDto::STATUS_SILENCE);
}

TEST_F(ServerSpeech, BadRequestsAreRefused) {
    using namespace CloudSpeech;
    EXPECT_EQ(Cloud(SYNTHESIS_PATH, SsmlOf("Hi"), "wrong").status, 403);
    EXPECT_EQ(Cloud(SYNTHESIS_PATH, "<speak>").status, 400);
    EXPECT_EQ(Cloud(SYNTHESIS_PATH, SsmlOf("Hi", "en-US-../../x")).status, 404);
    // Such a length parses as a number but is far beyond what an integer count of milliseconds or
    // samples can hold.
    EXPECT_EQ(Cloud(SYNTHESIS_PATH, SsmlOf("<break time='1e30ms'/>")).status, 400);
    EXPECT_EQ(Cloud(SYNTHESIS_PATH, SsmlOf(std::string(2000, 'a'))).status, 400);
    EXPECT_EQ(Cloud(RECOGNITION_PATH, ToJson(CloudRecognitionDto{"en-US", {}, "*"})).status, 400);
    EXPECT_EQ(Cloud(RECOGNITION_PATH, ToJson(CloudRecognitionDto{"x"})).status, 400);
    EXPECT_EQ(Post(WHOLE, TextToSpeechDto{"a b c", "en", "en-US-Ash", AudioCodec::Opus, 1, INT32_MAX}).status, 400);
    // Cleared last, because the request above must get past the sign-in to be refused with 400.
    token = "";
    EXPECT_EQ(Post(WHOLE, TextToSpeechDto{"Hi", "en", "en-US-Ash"}).status, 401);
}

}  // namespace
}  // namespace Velquor::Server
