/*
 * Plays whole lines through the character and assistant voices and checks what was heard against
 * the events raised on the way. A test starts a speaker template, initializes the voice controller
 * found on it and lets it speak; the fixture's listeners gather word times and playback details,
 * and the recorder keeps the sound. Event times and recorded samples can be compared only when
 * both count from the start of playback. The profile's advanced voice flag decides between the
 * cloud voice and the backend voice.
 */
#include "app/managers/InfoManager.h"
#include "app/managers/ProfileManager.h"
#include "engine/animation/face/LipSync.h"
#include "speech/audio/LipSyncAudioBridge.h"
#include "speech/synthesis/AssistantVoiceController.h"
#include "speech/synthesis/AzureLanguageMapContainer.h"
#include "speech/synthesis/CharacterVoiceController.h"
#include "speech/synthesis/SpeakerTest.h"
#include "speech/synthesis/VoiceHelper.h"

namespace Velquor {
namespace {

using namespace Tones;
using testing::ElementsAre;

const VoiceProviderGameDto CLOUD{VoiceProvider::Azure, "es-ES-Amber", 1, 1};
const VoiceProviderGameDto BACKEND{VoiceProvider::ElevenLabs, "es-ES-Ash", 1, 0.9f};
// Token ranges are half open and count characters, not UTF-8 bytes: `Sí` is 0 to 2 although it
// takes three bytes. Three of the six tokens are punctuation, so three word events are expected.
const TextWithTokenInfoGameDto LINE{
    .Text = "Sí. ¿Quieres pan?",
    .Tokens = {
        {"Sí", 0, 2}, {".", 2, 3, true}, {"¿", 4, 5, true}, {"Quieres", 5, 12}, {"pan", 13, 16}, {"?", 16, 17, true}}};

class VoiceControllersTest : public SpeakerTest {
protected:
    // Runs after the base constructor has set the loopback address and before `Start` brings up
    // the managers.
    VoiceControllersTest() { UseLocalServer(); }

    // Puts a fresh profile in place of the current one, so whatever a test set in the profile
    // before this call is lost.
    static void UseAdvancedVoice() { Game().ProfileManager->Profile.emplace().IsUsingAdvancedVoice = true; }

    /// When a word begins after a silence, in the recording and counted like `wordTimes`.
    double OnsetAfter(double seconds) const {
        // `seconds` must lie within the recording. Samples up to 0.01 count as silence, and when
        // nothing louder follows, the result is the length of the recording. The search has to
        // begin in silence, or it returns its own starting point.
        const std::vector<float> samples = recorder.Mono();
        const auto from = samples.begin() + static_cast<int>(seconds * AudioFormat::SAMPLE_RATE);
        const auto onset = std::find_if(from, samples.end(), [](float sample) { return std::abs(sample) > 0.01f; });
        return static_cast<double>(onset - samples.begin()) / AudioFormat::SAMPLE_RATE;
    }
};

TEST_F(VoiceControllersTest, ACharacterSpeaksInTimeAndMovesItsMouthWithEveryKindOfVoice) {
    Start("speech/CharacterVoice");
    SignIn();
    const auto voice = speaker->Find<CharacterVoiceController>();
    const auto bridge = speaker->Find<LipSyncAudioBridge>();
    const auto mouth = Object::Create("Body")->Add<LipSync>();
    bridge->Initialize(mouth);

    std::vector<std::string> talking;
    // Clearing at the moment playback starts makes sample 0 match `startTime`, which is what lets
    // `OnsetAfter` be compared with `wordTimes`.
    Listen(speaker->OnSpeechPlaybackStarted, [this] { recorder.Clear(); });
    Listen(speaker->OnSpeechTalkingPaused, [&] { talking.emplace_back("pause"); });
    Listen(speaker->OnSpeechTalkingStarted, [&](const TalkingInfo& info) {
        // Throws when a sentence has no tag; both sentences of `LINE` must have one.
        talking.push_back(fmt::format("{} {}", info.Type, info.TagTimings.value().at(0).first));
    });

    // The second and third passes speak the same line with the same settings, so the third finds
    // its audio in the cache.
    for (const std::string_view kind : {"cloud", "streamed", "cached and slow"}) {
        SCOPED_TRACE(kind);
        if (kind != "cloud") UseAdvancedVoice();
        voice->Initialize("es", {.AzureVoice = CLOUD, .ElevenLabsVoice = BACKEND}, bridge);
        // This test does not go through `Speak`, so it must empty the lists itself; otherwise the
        // second pass would see six word times instead of three.
        talking.clear();
        wordTimes.clear();
        voice->SpeakText(LINE, 1, 0.85f);
        float widest = 0;
        ASSERT_TRUE(RunUntil([&] {
            // The mouth is sampled while waiting, since by the end of the line it is closing
            // again.
            widest = std::max(widest, mouth->Openness());
            return !voice->IsSpeaking();
        }));

        EXPECT_EQ(playback.VoiceProvider, kind == "cloud" ? VoiceProvider::Azure : VoiceProvider::ElevenLabs);
        EXPECT_THAT(talking, ElementsAre("DEFAULT Yes", "pause", "QUESTION Question", "pause"));
        ASSERT_EQ(wordTimes.size(), 3);
        EXPECT_NEAR(wordTimes[0], OnsetAfter(0), 0.05);
        // The search starts a little before the event so that an early onset is found too. For an
        // event at 1.00 s it starts at 0.85 s and accepts an onset from 0.95 to 1.05 s. The pause
        // between the sentences provides the silence it needs.
        EXPECT_NEAR(wordTimes[1], OnsetAfter(wordTimes[1] - 0.15), 0.05);
        EXPECT_GT(widest, 0.5f);
        RunFor(0.5);
        EXPECT_LT(mouth->Openness(), 0.05f);
    }
    // Counted over all three passes, so neither the cloud voice nor the first backend pass may hit
    // the cache.
    EXPECT_EQ(CountInLog("Found audio in cache"), 1);
    EXPECT_TRUE(shownErrors.empty());
}

TEST_F(VoiceControllersTest, ACharacterWithoutABackendVoiceFallsBackAndSaysSo) {
    Start("speech/ReadAloudVoice");
    const auto voice = speaker->Find<CharacterVoiceController>();
    voice->Initialize("es", {.AzureVoice = CLOUD});
    // Without the advanced voice, a missing backend voice is no reason to tell the user anything.
    EXPECT_TRUE(InfoManager::infos.empty());

    UseAdvancedVoice();
    voice->Initialize("es", {.AzureVoice = CLOUD});
    EXPECT_EQ(InfoManager::infos.size(), 1);
    // The rate must come from the voice in use after the fallback.
    EXPECT_EQ(voice->GetRate(), CLOUD.VoiceRate);
    EXPECT_EQ(VoiceHelper::CloudLanguageOf("es"), "es");
}

TEST_F(VoiceControllersTest, TheAssistantReadsEveryLanguageAndRepeatsSlower) {
    Start("speech/AssistantVoice");
    SignIn();
    const auto assistant = speaker->Find<AssistantVoiceController>();
    for (const auto& [language, text] :
         {std::pair("en", "Good morning"), {"es", "Buenos días"}, {"ar", "صباح الخير"}}) {
        // A language missing from the map makes `value()` throw below, which ends the test.
        const auto locale = DataAsset::Load<AzureLanguageMapContainer>()->GetAzureLanguageCodeForShortName(language);
        assistant->Initialize(language, {.AzureVoice = {VoiceProvider::Azure, locale.value() + "-Guide", 1, 1}});
        words.clear();
        Await(speaker->WhenFinished(assistant->SpeakText(text)));
        // Kept now because the next playback overwrites `playback`.
        const float normalLength = playback.LengthInSeconds;
        Await(speaker->WhenFinished(assistant->SpeakText(text, 0.6f)));
        // At rate 0.6 a reading of 1 s would take about 1.67 s; asking for more than 1.2 s leaves
        // room for parts that do not stretch evenly.
        EXPECT_GT(playback.LengthInSeconds, normalLength * 1.2f) << language;
        // Two words in each text, read twice, with the list cleared once per language.
        EXPECT_EQ(words.size(), 4) << language;
    }
}

}  // namespace
}  // namespace Velquor
