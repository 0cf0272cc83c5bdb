/*
 * Checks the audio manager by what can be heard: tests play tones or authored events, record the
 * output and compare peaks or loudness, and otherwise ask which banks are loaded and which events
 * run. The fixture creates the manager but leaves its start to each test, so settings, broken
 * assets or music requests can come before it or during loading. Scenes, seasons and weather reach
 * it through the game's static events. Fades take time, so most measurements run the clock first.
 */
#include "services/audio/AudioManager.h"

#include "app/managers/ErrorManager.h"
#include "app/managers/LevelManager.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/SampledSound.h"
#include "engine/audio/events/SoundBank.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/AudioFixture.h"
#include "support/Tones.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace Tones;

class AudioManagerTest : public AudioFixture {
protected:
    /// Plays a steady tone at half of full scale, so that the output shows the bus's gain.
    static AudioChannel PlayTone(std::string_view bus, double frequency = 400) {
        const auto tone = std::make_shared<SampledSound>(Sine(frequency, 1), AudioFormat::SAMPLE_RATE);
        return Audio::Play(tone, AudioBus::Get(bus), {.loop = true});
    }

    /// What a bus makes of a tone once fades have ended, as a factor.
    float GainOf(std::string_view bus, double frequency = 400) {
        // Lets fades begun by earlier calls end; measured sooner, the gain would be a value on its
        // way.
        RunFor(1.5);
        const AudioChannel tone = PlayTone(bus, frequency);
        const AudioRecorder recorder;
        RunFor(0.2);
        tone.Stop();
        // The slice leaves out the tone's first 0.1 s. The tone peaks at 0.5, so doubling gives
        // the gain: a peak of 0.375 means 0.75. The recorder hears the whole output, so nothing
        // else may be playing.
        return Peak(Slice(recorder.Mono(), 0.1, 0.15)) * 2;
    }

    // The average over the whole output, which suits music and wind, whose level varies. It is
    // exactly 0 only if there was silence throughout.
    float Loudness(double seconds) {
        const AudioRecorder recorder;
        RunFor(seconds);
        return Rms(recorder.Mono());
    }

    // Filters a sorted list of candidates, so the result has a fixed order and can be compared
    // with ElementsAre.
    static std::vector<std::string> LoadedSceneBanks() {
        std::vector<std::string> banks = {"level-gym", "level-park", "level-shared", "seasonal-halloween"};
        std::erase_if(banks, std::not_fn(SoundBanks::IsLoaded));
        return banks;
    }
};

TEST_F(AudioManagerTest, SwitchesAndVolumesReachTheOutput) {
    // Set before the start, so this also shows that starting keeps a stored switch instead of
    // turning effects on.
    audio->SetSettingSfxEnabled(false);
    Start();
    EXPECT_NEAR(GainOf("bus:/Music"), 0.75f, 0.001f);
    EXPECT_NEAR(GainOf("bus:/Ambience/Outside"), 0.5f, 0.001f);
    EXPECT_EQ(GainOf("bus:/Effects"), 0);

    audio->SetSettingSfxVolume(0.4f);
    EXPECT_NEAR(GainOf("bus:/Effects"), 0.4f, 0.001f) << "a volume applies while its switch is off";
    // The output stops at full gain, while the setting keeps the 7 it was given.
    audio->SetSettingAmbienceVolume(7);
    EXPECT_NEAR(GainOf("bus:/Ambience/Inside"), 1, 0.001f);
    EXPECT_EQ(audio->GetSettingAmbienceVolume(), 7);

    audio->SetSettingMusicVolume(0.3f);
    audio->SetSettingMusicEnabled(false);
    EXPECT_EQ(GainOf("bus:/Music"), 0);
    audio->SetSettingMusicEnabled(true);
    EXPECT_NEAR(GainOf("bus:/Music"), 0.3f, 0.001f);

    audio->SetSettingMusicVolume(0);
    std::vector<std::pair<std::string, float>> announced;
    Listen(AudioManager::OnSettingVolumeChanged, [&](auto key, float volume) { announced.emplace_back(key, volume); });
    // Switching music on at volume 0 would leave it silent, so the volume is raised to 0.66 and
    // announced once for listeners such as a slider.
    audio->SetSettingMusicEnabled(true);
    EXPECT_NEAR(GainOf("bus:/Music"), 0.66f, 0.001f);
    EXPECT_THAT(announced, ElementsAre(std::pair("music", 0.66f)));
}

TEST_F(AudioManagerTest, MusicDucksUntilTheLastSpeakerHasFinished) {
    Start();
    // Asks for the music anew, gives it 2 s to settle at its level and then measures for another 2
    // s.
    const auto musicLoudness = [&] {
        audio->PlayMenuMusic();
        RunFor(2);
        return Loudness(2);
    };
    const float unducked = musicLoudness();
    // The later checks divide by this value, so it has to be clearly above silence.
    EXPECT_GT(unducked, 0.01f);

    audio->SetSpeechSynthesizerActive("character", true);
    // Speakers are kept by name, not counted: one "false" ends the character's speech though it
    // was switched on twice. The music still stays at 0.35, because the coach is speaking.
    audio->SetSpeechSynthesizerActive("character", true);
    audio->SetSpeechSynthesizerActive("coach", true);
    audio->SetSpeechSynthesizerActive("character", false);
    EXPECT_NEAR(musicLoudness() / unducked, 0.35f, 0.01f);
    audio->SetSpeechSynthesizerActive("coach", false);
    EXPECT_NEAR(musicLoudness() / unducked, 1, 0.02f);

    // With the music stopped, the tone alone is heard, and it shows that speech does not duck its
    // own bus.
    audio->StopMusic();
    audio->SetSpeechSynthesizerActive("coach", true);
    EXPECT_NEAR(GainOf("bus:/Dialogue/Azure/Coach"), 1, 0.001f);
}

TEST_F(AudioManagerTest, AMixStateSwitchedOnDuringItsFadeOutStaysOn) {
    Start();
    EXPECT_FALSE(audio->HasSessionOverlay());
    audio->SetSessionHasOverlay(true);
    RunFor(1);
    audio->SetSessionHasOverlay(false);
    RunFor(0.1);
    // A state that is fading out still counts as on.
    EXPECT_TRUE(audio->HasSessionOverlay());
    audio->SetSessionHasOverlay(true);
    RunFor(2);
    // Two seconds outlast the interrupted fade, so its end must not switch off the state that was
    // asked for again.
    EXPECT_TRUE(audio->HasSessionOverlay());
    audio->SetSessionHasOverlay(false);
    RunFor(1);

    using enum AudioManager::EnvironmentType;
    // Outdoors is the starting point and needs no mix state of its own.
    audio->HandleEnvironmentChange(Outdoor);
    EXPECT_THAT(SoundBanks::RunningEvents(), IsEmpty());
    // Each change comes 0.4 s after the last. Whatever fades overlap, the final Indoor has to win,
    // leaving one snapshot and not two.
    for (const auto environment : {Indoor, Outdoor, Indoor}) {
        audio->HandleEnvironmentChange(environment);
        RunFor(0.4);
    }
    EXPECT_LT(GainOf("bus:/Ambience/Outside", 4000), 0.02f);
    EXPECT_THAT(SoundBanks::RunningEvents(), ElementsAre("snapshot:/PlayerIndoors"));
}

TEST_F(AudioManagerTest, TheLatestMusicRequestDuringABankLoadWins) {
    // Not awaited, so both requests arrive while banks are loading. Only the later one may start
    // once they are there.
    audio->Init();
    audio->PlayMenuMusic();
    audio->PlaySessionMusic();
    RunFor(0.3);
    EXPECT_THAT(SoundBanks::RunningEvents(), ElementsAre("event:/Music/Session"));

    audio->StopMusic();
    // Stopping begins a fade, and until that ends the session music still counts as playing.
    EXPECT_TRUE(audio->IsPlayingSessionMusic());
    LevelManager::OnSceneLoaded.Raise("Level_Park");
    // Makes sure that the next two calls fall into a load. There the stop is the latest request
    // and cancels the menu music that was waiting.
    ASSERT_TRUE(audio->IsLoadingAssets());
    audio->PlayMenuMusic();
    audio->StopMusic();
    RunFor(3);
    EXPECT_THAT(SoundBanks::RunningEvents(), IsEmpty());
    EXPECT_FALSE(audio->IsPlayingSessionMusic());
}

TEST_F(AudioManagerTest, BanksFollowScenesAndSeasons) {
    Start();
    EnterScene("Level_Gym");
    EnterScene("Level_Park");
    // Entering the same scene twice must neither unload its bank nor load it again in a way that
    // leaves the list different.
    EnterScene("Level_Park");
    EXPECT_THAT(LoadedSceneBanks(), ElementsAre("level-park", "level-shared"));

    EnvironmentInfo halloween;
    halloween.seasonalEvents = {{.Key = "halloween"}};
    DynamicEnvironmentController::OnInitialized.Raise(halloween);
    // The season alone loads nothing; its bank comes with the first event played from it, the owl.
    EXPECT_FALSE(audio->IsLoadingAssets());
    const auto owl = Await(audio->PlayManaged("event:/Ambience/Owl", {}, halloween, AudioManager::AudioType::Ambience));
    EXPECT_TRUE(owl->IsPlaying());

    DynamicEnvironmentController::OnDestroyed.Raise(halloween);
    // Not awaited, so the change to CityHome overtakes the load for the gym, whose banks must not
    // remain.
    LevelManager::OnSceneLoaded.Raise("Level_Gym");
    EnterScene("CityHome");
    EXPECT_THAT(LoadedSceneBanks(), IsEmpty());
    // A level without a bank of its own still gets the shared one.
    EnterScene("Level_Unknown");
    EXPECT_THAT(LoadedSceneBanks(), ElementsAre("level-shared"));
}

TEST_F(AudioManagerTest, AmbienceTakesTheWeatherAndStopsWithTheScene) {
    Start();
    audio->LoadIntroBank();
    // Each call plays its own wind and ends it by leaving the scene, so the calls do not mix, in
    // whichever order the comparison makes them.
    const auto windAt = [&](VelquorShared::WindSpeed level) {
        EnvironmentInfo environment;
        environment.weatherInfo.WindLevel = level;
        const auto wind =
            Await(audio->PlayManaged("event:/Weather/Wind", {}, environment, AudioManager::AudioType::Ambience));
        RunFor(2);
        const float loudness = Loudness(8);
        LevelManager::OnLoadSceneStarted.Raise("CityHome");
        RunFor(2.5);
        wind->Start();
        EXPECT_FALSE(wind->IsPlaying()) << "a released event ignores calls";
        return loudness;
    };
    EXPECT_GT(windAt(VelquorShared::WindSpeed::Strong), 4 * windAt(VelquorShared::WindSpeed::Calm));
}

TEST_F(AudioManagerTest, WithoutTheMasterBankTheLearnerIsToldAndNothingPlays) {
    // The elements are never closed, so parsing the bank fails.
    WriteAsset("audio/banks/master.xml", "<SoundBank><events>");
    ExpectError("AudioManager: failed to load master bank");
    Start();
    EXPECT_THAT(ErrorManager::errors,
                ElementsAre(testing::Field(&ErrorManager::ErrorWrapper::Message, "Failed to load audio")));
    audio->PlayButtonClickDefault();
    audio->PlayMenuMusic();
    audio->SetPlayerSpeaking(true);
    EXPECT_EQ(Loudness(0.5), 0);
    EXPECT_EQ(audio->GetVCAVolumeMusic(), 0);
    // An empty path is a mistake by the caller and throws, unlike the calls above, which do
    // nothing when the bank is missing.
    EXPECT_THROW(Await(audio->PlayOneShot("")), std::invalid_argument);
}

TEST_F(AudioManagerTest, EveryAuthoredEventIsHeardAndNoneIsLoud) {
    Start();
    for (const std::string& file : AssetFiles::List("audio/banks", ".xml")) {
        const auto bank = SoundBank::LoadAsset(std::filesystem::path(file).stem().string());
        SoundBanks::Load(bank);
        for (const SoundEventDefinition& event : bank->events) {
            // Events with a mix are left out, since the measurement below is of an event's own
            // sound.
            if (!event.mix.empty()) continue;
            const auto instance = SoundBanks::Create(event.path);
            instance->Start();
            const AudioRecorder recorder;
            RunFor(1.5);
            EXPECT_THAT(Peak(recorder.Samples()), testing::AllOf(testing::Gt(0.002f), testing::Lt(0.5f))) << event.path;
            instance->Stop();
            // Waits for the event's fade to end, so that the next recording holds a single event.
            RunUntil([] { return SoundBanks::RunningEvents().empty(); });
            RunFrames(2);
        }
    }
}

TEST_F(AudioManagerTest, EveryEventThatATemplateOrSceneNamesExists) {
    for (const std::string& file : AssetFiles::List("audio/banks", ".xml")) {
        SoundBanks::Load(SoundBank::LoadAsset(std::filesystem::path(file).stem().string()));
    }
    int count = 0;
    // A std::function, because the check calls itself for the children and a plain lambda has no
    // name to do that by.
    const std::function<void(const XmlElement&)> check = [&](const XmlElement& element) {
        for (const auto& [name, value] : element.attributes) {
            if (!value.starts_with("event:/") && !value.starts_with("snapshot:/")) continue;
            EXPECT_TRUE(SoundBanks::HasEvent(value)) << element.location << ": " << value;
            ++count;
        }
        std::ranges::for_each(element.children, check);
    };
    for (const char* folder : {"templates", "scenes"}) {
        for (const std::string& file : AssetFiles::List(folder, ".xml")) check(XmlElement::Load(file));
    }
    // Guards against a walk that finds no names, which would pass without checking anything.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace Velquor
