#pragma once

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Base64.h"
#include "records/wire/Wire.h"
#include "speech/synthesis/SpeechSynthesisController.h"
#include "support/LoopbackServer.h"
#include "support/Tones.h"
#include "support/app/AppTest.h"

namespace Velquor {

/// A speaker whose backend and cloud service are a loopback server, unless the test starts the real one first.
class SpeakerTest : public AppTest {
protected:
    static constexpr const char* LISTEN_PATH = "/conversation/listenToVocabulary";

    SpeakerTest() {
        options.server = loopback.Url();
        loopback.On(LISTEN_PATH, {.body = "{}"});
    }

    void Start(std::string_view templateName) {
        StartManagers();
        speaker = Instantiate(templateName)->Find<SpeechSynthesisController>();
        Listen(speaker->OnSpeechPlaybackStarted, [this](const SpeechPlaybackInfo& info) {
            events.emplace_back("started");
            playback = info;
            startTime = Clock::UnscaledTime();
        });
        Note(speaker->OnSpeechSynthesisFinished, "synthesised");
        Note(speaker->OnSpeechBufferingStarted, "buffering");
        Note(speaker->OnSpeechBufferingEnded, "refilled");
        Note(speaker->OnSpeechPlaybackCancelled, "cancelled");
        Note(speaker->OnSpeechPlaybackFinished, "finished");
        Listen(speaker->OnSpeechSpeakWord, [this](const WordSpeakInfo& word) {
            words.push_back(word);
            wordTimes.push_back(Clock::UnscaledTime() - startTime);
            wordFrames.push_back(recorder.Samples().size() / 2);
        });
    }

    /// Speaks to the end, and forgets what came before.
    void Speak(SpeechRequest request) {
        events.clear();
        words.clear();
        wordTimes.clear();
        wordFrames.clear();
        recorder.Clear();
        Await(speaker->WhenFinished(speaker->QueueSpeech(std::move(request))));
        RunFrames(2);
    }

    bool WaitForEvent(std::string_view name) {
        return RunUntil([&] { return std::ranges::count(events, name) > 0; });
    }

    /// The speakers' output without the silence before it.
    std::vector<float> Heard() const {
        std::vector<float> samples = recorder.Mono();
        samples.erase(samples.begin(), std::ranges::find_if(samples, [](float sample) { return sample != 0; }));
        return samples;
    }

    /// When each word event came, in seconds of what had been heard by then, without the silence before the sound
    /// and without silences of at least `pauseSeconds` within it.
    std::vector<double> WordTimesInHeard(double pauseSeconds = 1) const {
        const std::vector<float> output = recorder.Mono();
        const auto pause = static_cast<size_t>(pauseSeconds * AudioFormat::SAMPLE_RATE);
        std::vector<double> times;
        for (const size_t frame : wordFrames) {
            size_t heard = 0;
            size_t silence = 0;
            bool hasBegun = false;
            for (size_t index = 0; index < std::min(frame, output.size()); ++index) {
                if (output[index] == 0) {
                    silence += hasBegun;
                    continue;
                }
                if (silence < pause) heard += silence;
                silence = 0;
                hasBegun = true;
                ++heard;
            }
            if (silence < pause) heard += silence;
            times.push_back(static_cast<double>(heard) / AudioFormat::SAMPLE_RATE);
        }
        return times;
    }

    static std::string PcmBase64(Tones::Signal samples) {
        std::vector<uint8_t> bytes;
        for (const float sample : samples) {
            const auto value = static_cast<uint16_t>(std::lround(sample * 32767));
            bytes.insert(bytes.end(), {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)});
        }
        return Base64::Encode(bytes);
    }

    static auto Played() { return testing::ElementsAre("started", "synthesised", "finished"); }
    static auto Failed() { return testing::ElementsAre("synthesised", "finished"); }

    LoopbackServer loopback;
    AudioRecorder recorder;
    Ref<SpeechSynthesisController> speaker;
    std::vector<std::string> events;
    SpeechPlaybackInfo playback;
    double startTime = 0;
    std::vector<WordSpeakInfo> words;
    /// In seconds since the sound started.
    std::vector<double> wordTimes;
    /// How many frames the speakers had played by each word.
    std::vector<size_t> wordFrames;

private:
    template <class... Args>
    void Note(Event<Args...>& event, const char* name) {
        Listen(event, [this, name] { events.emplace_back(name); });
    }
};

}  // namespace Velquor
