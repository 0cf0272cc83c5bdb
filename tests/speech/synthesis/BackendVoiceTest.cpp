/*
 * Plays a known line through a speaker against a loopback server and compares the recorded sound
 * and the word events with what the line decodes to. The fixture offers the same packets on two
 * routes, merged into one reply or streamed as one JSON record per chunk. Holding the stream back
 * or breaking it off provokes buffering, stalls and late packets. A second reading shows whether
 * the reply was cached, since a cached line sends no further request.
 */
#include <atomic>
#include <thread>

#include "app/managers/PreferencesManager.h"
#include "engine/audio/SampledSound.h"
#include "engine/core/Files.h"
#include "records/Records.h"
#include "speech/audio/CustomDSP.h"
#include "speech/audio/JitterBuffer.h"
#include "speech/audio/LipSyncAudioBridge.h"
#include "speech/audio/OpusStreamDecoder.h"
#include "speech/synthesis/ElevenLabsSpeechPlayback.h"
#include "speech/synthesis/SpeakerTest.h"
#include "support/OpusTools.h"

namespace Velquor {
namespace {

using namespace Tones;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* WHOLE_PATH = "/text-to-speech/v2/with-timestamps";
constexpr const char* STREAM_PATH = "/text-to-speech/v2/stream/with-timestamps";
constexpr int RATE = AudioFormat::SAMPLE_RATE;
constexpr double WORD_SECONDS = 0.75;

/// Four words, each a tone of its own, so that nothing can be dropped or doubled unnoticed.
struct Line {
    SpeechRequest request{.text = "a b c d"};
    std::vector<float> decoded;
    /// Each holds about half a second.
    std::vector<TextToSpeechResponse> packets;

    // Builds three seconds of tones, encodes them once and cuts the file into packets. The word
    // timing travels with the first packet only.
    Line() {
        request.textWithTokenInfo = {.Text = request.text,
                                     .Tokens = {{"a", 0, 1}, {"b", 2, 3}, {"c", 4, 5}, {"d", 6, 7}}};
        std::vector<float> samples;
        for (const double frequency : {200, 240, 280, 320}) {
            std::ranges::copy(Sine(frequency, WORD_SECONDS), std::back_inserter(samples));
        }
        // Constant bitrate keeps bytes in step with time, so packets of equal size last about
        // equally long.
        const auto file = OpusTools::Encode(samples, RATE, 1, "--hard-cbr --padding 0 --max-delay 100");
        // Opus is lossy, so the reference is the decoded file and not the sine waves. Only that
        // allows a tolerance as small as 1e-4.
        decoded = OpusStreamDecoder(RATE).Decode(file);

        // The + 1 keeps a remainder from becoming a seventh packet: 6000 bytes give five pieces of
        // 1001 and a last one of 995.
        const size_t pieceSize = file.size() / 6 + 1;
        for (size_t start = 0; start < file.size(); start += pieceSize) {
            const auto piece = std::span(file).subspan(start, std::min(pieceSize, file.size() - start));
            packets.push_back({Base64::Encode(piece), AudioCodec::Opus, 44100});
        }
        TimestampedTranscript& timing = packets.front().normalized_alignment.emplace();
        // Starting at -1 gives the leading space no time: it runs from 0 to 0. Each later
        // character lasts 0.375 seconds, which puts "b" at 0.75 and the end at 3. The start must
        // be pushed first, because pushing the end advances index.
        for (int index = -1; const char character : " " + request.text + " ") {
            timing.characters.emplace_back(1, character);
            timing.character_start_times_seconds.push_back(std::max(index, 0) * WORD_SECONDS / 2);
            timing.character_end_times_seconds.push_back(++index * WORD_SECONDS / 2);
        }
    }
};

LoopbackServer::Reply Whole(const std::vector<TextToSpeechResponse>& packets) {
    return {.body = ToJson(TextToSpeechResponse::Merge(packets).value())};
}

LoopbackServer::Reply Streamed(const std::vector<TextToSpeechResponse>& packets) {
    LoopbackServer::Reply reply;
    for (const TextToSpeechResponse& packet : packets) reply.chunks.push_back(ToJson(packet) + '\n');
    return reply;
}

class BackendVoiceTest : public SpeakerTest {
protected:
    BackendVoiceTest() {
        loopback.On(WHOLE_PATH, Whole(line.packets));
        loopback.On(STREAM_PATH, Streamed(line.packets));
        Start("speech/CharacterVoice");
        speaker->InitializeVoiceElevenLabs("es", "es-ES-Amber");
    }
    // Lets go of a reply that still waits in beforeChunk, for instance when a failed assertion has
    // left the test early.
    ~BackendVoiceTest() override { Release(); }

    static void SetStreaming(bool isOn) { Game().PreferencesManager->SetStreamNewVoices(isOn); }

    /// The next stream stops after that many packets, until `Release`.
    void HoldStream(size_t packetsSent = 2) {
        LoopbackServer::Reply held = Streamed(line.packets);
        // The handler holds its own share of the flag, so it may outlast the fixture. With
        // packetsSent at 2, chunks 0 and 1 go out and the wait comes before chunk 2.
        held.beforeChunk = [isReleased = _isReleased, packetsSent](size_t index) {
            if (index == packetsSent) isReleased->wait(false);
            return true;
        };
        // The first request gets the held reply, the second a full one. Waiting for outside work
        // is off meanwhile, as the held stream does not end before Release.
        loopback.OnEach(STREAM_PATH, {held, Streamed(line.packets)});
        waitsForOutsideWork = false;
    }
    void Release() {
        *_isReleased = true;
        // The flag is set before the waiters are woken, because wait(false) checks it again and
        // would sleep on. It stays true, so a later HoldStream in the same test would not hold.
        _isReleased->notify_all();
        waitsForOutsideWork = true;
    }

    void ExpectTheWholeLine() {
        EXPECT_THAT(events, Played());
        const std::vector<float> heard = Heard();
        ASSERT_GT(heard.size(), line.decoded.size());
        EXPECT_LT(MaxDifference(heard, line.decoded), 1e-4f);
        EXPECT_EQ(Peak(Signal(heard).subspan(line.decoded.size())), 0);
        ExpectWordsEvery(WORD_SECONDS);
    }
    /// Both after the start event and in what the speakers played.
    void ExpectWordsEvery(double seconds) {
        ASSERT_EQ(words.size(), 4);
        const std::vector<double> heardTimes = WordTimesInHeard();
        for (int index = 0; index < 4; ++index) {
            EXPECT_EQ(words[index].StartIndex, 2 * index);
            EXPECT_NEAR(wordTimes[index], index * seconds, 0.05);
            EXPECT_NEAR(heardTimes[index], index * seconds, 0.05) << "word " << index;
        }
    }

    const Line line;

private:
    std::shared_ptr<std::atomic<bool>> _isReleased = std::make_shared<std::atomic<bool>>(false);
};

TEST_F(BackendVoiceTest, AWholeLineIsHeardExactlyAndSoIsItsReplayFromTheCache) {
    SetStreaming(false);
    for (int reading = 0; reading < 2; ++reading) {
        Speak(line.request);
        ExpectTheWholeLine();
        EXPECT_EQ(playback.LengthInSeconds, 4);
    }
    EXPECT_EQ(loopback.Requests(WHOLE_PATH).size(), 1);
    EXPECT_THAT(loopback.Requests(LISTEN_PATH).at(0).body, HasSubstr(R"("LanguageCode":"es")"));
}

TEST_F(BackendVoiceTest, ASlowWholeLineIsStretchedAtItsOwnPitchAndSoIsItsReplay) {
    SetStreaming(false);
    SpeechRequest slow = line.request;
    slow.extraRateModifier = 0.85f;
    for (int reading = 0; reading < 2; ++reading) {
        Speak(slow);
        EXPECT_THAT(events, Played());
        EXPECT_NEAR(SoundingSeconds(Heard()), 3 / 0.85, 0.03);
        // Stretched, the first tone runs from 0 to 0.88 seconds and the last from 2.65 to 3.53, so
        // both windows lie inside a single tone. Merely playing slower would lower 200 Hz to 170.
        EXPECT_NEAR(Pitch(Slice(Heard(), 0.1, 0.8)), 200, 1);
        EXPECT_NEAR(Pitch(Slice(Heard(), 2.7, 3.5)), 320, 1);
        EXPECT_NEAR(playback.LengthInSeconds, 4 / 0.85, 0.01);
        ExpectWordsEvery(WORD_SECONDS / 0.85);
    }
    EXPECT_EQ(loopback.Requests(WHOLE_PATH).size(), 1);
}

TEST_F(BackendVoiceTest, AStreamPlaysAtFullSpeedAndItsReplayIsStretchedAtItsOwnPitch) {
    SpeechRequest slow = line.request;
    slow.extraRateModifier = 0.85f;
    // What has been learned is shared by all speakers, also by those of earlier tests in this process.
    const float startup = JitterBuffer::StartupBufferSeconds();
    // Nothing is cached yet, so this reading streams, and the 0.85 is not applied:
    // ExpectTheWholeLine still wants words 0.75 seconds apart.
    Speak(slow);
    ExpectTheWholeLine();
    EXPECT_FALSE(FromJson<ListenToVocabularyDto>(loopback.Requests(LISTEN_PATH).at(0).body)->LanguageCode);
    // A stream that plays through shortens the startup buffer for later ones; one that had to
    // pause lengthens it, by 1.78 in the late chunks test.
    EXPECT_NEAR(JitterBuffer::StartupBufferSeconds(), startup * 0.76, 1e-4);

    Speak(slow);
    EXPECT_NEAR(SoundingSeconds(Heard()), 3 / 0.85, 0.03);
    EXPECT_NEAR(Pitch(Slice(Heard(), 0.1, 0.8)), 200, 1);
    EXPECT_NEAR(Pitch(Slice(Heard(), 2.7, 3.5)), 320, 1);
    EXPECT_NEAR(playback.LengthInSeconds, 4 / 0.85, 0.01);
    ExpectWordsEvery(WORD_SECONDS / 0.85);

    Speak(line.request);
    ExpectTheWholeLine();
    EXPECT_EQ(loopback.Requests(STREAM_PATH).size(), 1);
}

TEST_F(BackendVoiceTest, TheWordsFollowThePlainTimingWhenTheNormalisedOneIsEmpty) {
    std::vector<TextToSpeechResponse> packets = line.packets;
    // The exchange leaves an empty transcript behind, not a missing one, so checking whether the
    // field is set would not be enough.
    packets.front().alignment = std::exchange(packets.front().normalized_alignment, TimestampedTranscript());
    loopback.On(STREAM_PATH, Streamed(packets));
    // The second reading comes from the cache, whole.
    for (int reading = 0; reading < 2; ++reading) {
        Speak(line.request);
        ExpectTheWholeLine();
    }
    EXPECT_EQ(loopback.Requests(STREAM_PATH).size(), 1);
}

// Two buffers stand for two streams of one speaker and share lastSwitch. Both are empty and want
// to pause; the first may, while the second, asking at the same moment, has to wait until
// JB_MIN_DWELL_SEC has passed.
TEST_F(BackendVoiceTest, ASpeakersNextStreamWaitsOutTheLeastTimeBetweenSwitches) {
    JitterBuffer earlier(RATE);
    JitterBuffer next(RATE);
    double lastSwitch = 0;
    RunFor(1);
    earlier.CheckBuffer({}, lastSwitch);
    ASSERT_TRUE(earlier.IsPausedByBuffer());

    next.CheckBuffer({}, lastSwitch);
    EXPECT_FALSE(next.IsPausedByBuffer());
    RunFor(JitterBuffer::JB_MIN_DWELL_SEC + 0.05);
    next.CheckBuffer({}, lastSwitch);
    EXPECT_TRUE(next.IsPausedByBuffer());
}

TEST_F(BackendVoiceTest, LateChunksMakeOneCleanPauseAndLoseNothing) {
    // Two packets hold about one of the three seconds, so the line runs dry in the middle and
    // stays paused until Release.
    HoldStream();
    const float startup = JitterBuffer::StartupBufferSeconds();
    const UtteranceId id = speaker->QueueSpeech(line.request);
    ASSERT_TRUE(WaitForEvent("buffering"));
    RunFor(3);
    Release();
    Await(speaker->WhenFinished(id));
    EXPECT_THAT(events, ElementsAre("started", "synthesised", "buffering", "refilled", "finished"));
    EXPECT_NEAR(JitterBuffer::StartupBufferSeconds(), startup * 1.78, 1e-4);
    ASSERT_EQ(words.size(), 4);
    const std::vector<double> heardTimes = WordTimesInHeard();
    for (int index = 0; index < 4; ++index) EXPECT_NEAR(heardTimes[index], index * WORD_SECONDS, 0.05) << index;

    std::vector<float> heard = Heard();
    // The pause is the first full second of zeros. Its length is rounded down to whole blocks, so
    // 10.5 blocks of silence lose 10 and the odd zeros stay with the sound. Without the cut, the
    // samples after it would be compared with the wrong ones.
    const auto pause = std::ranges::search_n(heard, RATE, 0.0f).begin();
    const auto silence = std::find_if(pause, heard.end(), [](float sample) { return sample != 0; }) - pause;
    heard.erase(pause, pause + silence / AudioFormat::BLOCK_FRAMES * AudioFormat::BLOCK_FRAMES);
    // Only the block that fades out before the pause and the one that fades in after it differ.
    int faded = 0;
    for (size_t index = 0; index < line.decoded.size(); ++index) {
        faded += std::abs(heard.at(index) - line.decoded[index]) > 1e-4f;
    }
    EXPECT_LE(faded, 2 * AudioFormat::BLOCK_FRAMES);
}

TEST_F(BackendVoiceTest, AStalledStreamEndsByItself) {
    ExpectError("The stream has stalled");
    HoldStream();
    Speak(line.request);
    EXPECT_THAT(events, ElementsAre("started", "synthesised", "buffering", "refilled", "finished"));

    Release();
    // Hearing the full line here shows that the cut one was not kept in the cache.
    Speak(line.request);
    ExpectTheWholeLine();
}

TEST_F(BackendVoiceTest, AStreamThatNeverBeginsEndsByItself) {
    ExpectError("The stream has stalled");
    ExpectError("Synthesize result is null");
    // At 0 the reply is held before its first chunk, so there is nothing to play and the line
    // fails instead of finishing early.
    HoldStream(0);
    const double startTime = Clock::RealTime();
    Speak(line.request);
    EXPECT_THAT(events, Failed());
    EXPECT_NEAR(Clock::RealTime() - startTime, ElevenLabsSpeechPlayback::STALL_TIMEOUT_SECONDS, 0.5);

    Release();
    Speak(line.request);
    ExpectTheWholeLine();
}

TEST_F(BackendVoiceTest, LatePacketsOfAStoppedStreamDoNotReachTheNextLine) {
    HoldStream();
    const UtteranceId stopped = speaker->QueueSpeech(line.request);
    ASSERT_TRUE(WaitForEvent("buffering"));
    speaker->StopSpeaking();
    Await(speaker->WhenFinished(stopped));
    EXPECT_THAT(events, ElementsAre("started", "synthesised", "buffering", "cancelled", "refilled", "finished"));

    // The held packets are let go only once the next line has started playing, the moment at which
    // they could get mixed into it.
    Listen(speaker->OnSpeechPlaybackStarted, [this] { Release(); });
    Speak(line.request);
    ExpectTheWholeLine();
}

TEST_F(BackendVoiceTest, AStreamThatBreaksOffPlaysWhatCameAndIsNotCached) {
    ExpectError("NetworkManager | OnError");
    ExpectError("DownloadHandlerStreamedAudioJson failed");
    LoopbackServer::Reply broken = Streamed(line.packets);
    // Returning false breaks the reply off before chunk 3. Three packets of half a second make
    // about 1.5 seconds, within the range checked below.
    broken.beforeChunk = [](size_t index) { return index < 3; };
    loopback.OnEach(STREAM_PATH, {broken, Streamed(line.packets)});
    Speak(line.request);
    EXPECT_THAT(events, Played());
    EXPECT_NEAR(SoundingSeconds(Heard()), 1.4, 0.15);

    Speak(line.request);
    ExpectTheWholeLine();
}

TEST_F(BackendVoiceTest, ABadReplyEndsThatLineOnceAndIsNotCached) {
    for (const char* error :
         {"NetworkManager | OnError", "Text To Speech request failed", "[VoiceRequester]",
          "DownloadHandlerStreamedAudioJson", "Cannot play sound at 0 Hz", "Synthesize result is null"}) {
        ExpectError(error);
    }
    const std::string sound = PcmBase64(Sine(200, 0.1));
    const std::vector<TextToSpeechResponse> badRecords{
        {"not Base64!", AudioCodec::Opus, RATE},
        {sound, AudioCodec::Opus, RATE},
        {Base64::Encode(OpusTools::Encode(Sine(200, 0.1), RATE, 6)), AudioCodec::Opus, RATE},
        {sound, AudioCodec{2}, RATE},
        {sound, AudioCodec::Pcm, 0},
        {"", AudioCodec::Pcm, RATE},
    };
    std::vector<LoopbackServer::Reply> replies{{.status = 400}, {.status = 500}, {.body = ""}};
    for (const TextToSpeechResponse& record : badRecords) replies.push_back({.body = ToJson(record) + '\n'});

    for (const char* path : {WHOLE_PATH, STREAM_PATH}) {
        SetStreaming(path == STREAM_PATH);
        SpeechRequest request = line.request;
        // The text is part of the cache key. Using the path as text keeps the good line stored for
        // the first route from answering the second.
        request.text = path;
        for (const LoopbackServer::Reply& reply : replies) {
            loopback.On(path, reply);
            Speak(request);
            EXPECT_THAT(events, Failed()) << path << " " << reply.body.substr(0, 40);
            EXPECT_FALSE(speaker->IsSpeaking() || speaker->IsSynthesizing());
        }
        loopback.On(path, path == STREAM_PATH ? Streamed(line.packets) : Whole(line.packets));
        // The same request has just failed nine times; it could not succeed now if one of those
        // replies had been cached.
        Speak(request);
        ExpectTheWholeLine();
    }
    EXPECT_TRUE(loopback.Requests("/speech/synthesis").empty());
}

TEST_F(BackendVoiceTest, QueuedLinesTakeTurnsEachWithItsOwnTokensAndName) {
    SpeechRequest second{.text = "x",
                         .textWithTokenInfo = TextWithTokenInfoGameDto{.Text = "x", .Tokens = {{"x", 0, 1}}}};
    second.onFinished = [this] { events.emplace_back("callback"); };
    second.initialPlaybackDelayMs = 600;
    std::vector<UtteranceId> finished;
    Listen(speaker->OnSpeechPlaybackFinished, [&](UtteranceId id) { finished.push_back(id); });

    const std::vector ids{speaker->QueueSpeech(line.request), speaker->QueueSpeech(second)};
    ASSERT_TRUE(WaitForEvent("finished"));
    const double turnTime = Clock::UnscaledTime();
    EXPECT_EQ(speaker->CurrentUtterance(), ids[1]);
    Await(speaker->WhenFinished(ids[1]));

    EXPECT_THAT(events,
                ElementsAre("started", "synthesised", "finished", "started", "synthesised", "callback", "finished"));
    EXPECT_EQ(finished, ids);
    EXPECT_NEAR(startTime - turnTime, 0.3, 0.02);
    EXPECT_LT(MaxDifference(Heard(), line.decoded), 1e-4f);
    // The server sends the sound and timing of "a b c d" for both lines. The second still reports
    // just "x", because its words come from its own tokens.
    ASSERT_EQ(words.size(), 5);
    EXPECT_EQ(words[3].Utterance, ids[0]);
    EXPECT_EQ(words[4].Utterance, ids[1]);
    EXPECT_EQ(words[4].Text, "x");
}

TEST_F(BackendVoiceTest, StoppingFadesOutOnceAndOnlyAMostlyHeardLineIsReported) {
    for (const auto [fraction, reports] : {std::pair(0.3f, 0), {0.65f, 1}}) {
        events.clear();
        const UtteranceId id = speaker->QueueSpeech(line.request);
        // This stop comes before the line has begun and must leave it alone; it adds no second
        // "cancelled" to the list.
        speaker->StopSpeaking();
        RunUntil([&] { return speaker->GetCurrentPlaybackFraction() >= fraction; });
        // From here on the recording holds only the fade of 0.35 seconds, which the second stop
        // must neither restart nor prolong.
        recorder.Clear();
        speaker->StopSpeaking();
        speaker->StopSpeaking();
        Await(speaker->WhenFinished(id));
        RunFor(0.1);

        EXPECT_THAT(events, ElementsAre("started", "synthesised", "cancelled", "finished"));
        EXPECT_NEAR(SoundingSeconds(recorder.Mono()), 0.35, 0.03);
        EXPECT_LT(Peak(Slice(recorder.Mono(), 0.34, 0.36)), 0.3f);
        // The count adds up over both rounds: stopping at 0.3 sends nothing, stopping at 0.65
        // sends the single report.
        EXPECT_EQ(loopback.Requests(LISTEN_PATH).size(), reports);
    }
}

TEST_F(BackendVoiceTest, ADestroyedSpeakerFallsSilentAndGivesTheMusicBack) {
    const auto music = std::make_shared<SampledSound>(Sine(1000, 20, 0.1f), RATE);
    Audio::Play(music, AudioBus::Get("bus:/Music"));
    const auto level = [this] {
        recorder.Clear();
        RunFor(0.1);
        return Rms(recorder.Mono());
    };
    RunFor(0.5);
    const float musicAlone = level();

    speaker->QueueSpeech(line.request);
    speaker->QueueSpeech({.text = "Still queued"});
    // The tones fill 3 of the 4 seconds reported, a fraction of 0.75. Past 0.8 the line is silent
    // but not over, so the level shows the lowered music alone.
    RunUntil([&] { return speaker->GetCurrentPlaybackFraction() > 0.8f; });
    EXPECT_LT(level(), musicAlone / 2);
    // The fraction falls back when the second line takes its turn, so the speaker is destroyed
    // during that line. Only the first may report "finished".
    RunUntil([&] { return speaker->GetCurrentPlaybackFraction() < 0.1f; });
    RunFrames(5);
    speaker->Self()->Destroy();
    RunFor(2);
    EXPECT_NEAR(level(), musicAlone, musicAlone / 100);
    EXPECT_EQ(std::ranges::count(events, "finished"), 1);
}

TEST_F(BackendVoiceTest, ADeviceStretchesAndMetersWhileTheMainThreadSteers) {
    const auto output = folder.Path() / "speakers.raw";
    // SDL's disk driver writes the sound to a file instead of a device. The variables have to be
    // set before UseDevices, or they come too late to choose it.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    Audio::UseDevices();
    const auto bridge = speaker->Find<LipSyncAudioBridge>();
    speaker->Find<CustomDSP>()->Initialize(speaker, bridge);

    SpeechRequest slow = line.request;
    slow.extraRateModifier = 0.85f;
    float peak = 0;
    // With four words to a line, 4 and 8 are reached at a line's last word and 10 in the middle of
    // the third, where the speaker is destroyed. The first reading streams at full speed; the
    // replays are stretched.
    for (const size_t wordCount : {4, 8, 10}) {
        speaker->QueueSpeech(slow);
        // The device runs in real time, hence the short sleeps. The loop also ends if the speaker
        // stops early, which the assertion after it catches.
        while (speaker->IsSpeaking() && words.size() < wordCount) {
            RunFrames();
            peak = std::max(peak, bridge->GetExternalAnalysis());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_GE(words.size(), wordCount);
    }
    speaker->Self()->Destroy();
    RunFrames(2);

    EXPECT_NEAR(peak, 0.5f, 0.1f);
    const std::string bytes = Files::Read(output).value();
    EXPECT_GT(Peak({reinterpret_cast<const float*>(bytes.data()), bytes.size() / sizeof(float)}), 0.4f);
}

}  // namespace
}  // namespace Velquor
