/*
 * Declares the component through which callers play sounds, steer the mix and change audio
 * settings, all gated by one flag that is set when both master banks are in. Play requests are
 * tasks that wait for banks, while mix states and volume controls do not wait and are ignored
 * until the flag is set. Settings are stored at any time and reach the controls once the master
 * banks have loaded. Scene, environment and stage events drive the bank slots and the indoor or
 * outdoor mix without help from callers. Kept events are owned jointly by the caller and a list
 * here, which is swept at intervals.
 */
#pragma once

// The app's one way to sound: banks, interface sounds, music, kept events, mix states and the learner's settings.
// It sits on the game manager's object and is for the main thread.
//
//   audio->PlayButtonClickDefault();
//   audio->PlayMenuMusic();
//   auto fountain = co_await audio->PlayManaged(event, position, environment, AudioManager::AudioType::Ambience);
//
// Whatever is asked for while banks load plays when they have arrived. Without the master banks nothing plays.

#include "engine/Engine.h"
#include "engine/audio/events/SoundBanks.h"

namespace Velquor {

// Declared and not included, because AudioEvent.h itself includes this header for AudioType.
class AudioEvent;
// A file that calls PlayManaged or PlayManagedAttached needs the full type, since an optional
// cannot hold an incomplete one.
struct EnvironmentInfo;

// Banks, sounds, parameter names and control paths are fields that Describe lists. A new interface
// sound needs its field, an entry there and a Play method.
class AudioManager : public Component {
public:
    // The type matters when a scene load starts: Ambience events are stopped then, and the others
    // play on.
    VQ_MEMBER_ENUM(AudioType, Undefined, Music, Ambience, SFX);
    // Chooses which of the two mix states, playerIndoors or playerOutdoors, is on.
    VQ_MEMBER_ENUM(EnvironmentType, Outdoor, Indoor);

    using Environment = std::optional<EnvironmentInfo>;
    using StartingEvent = Task<std::shared_ptr<AudioEvent>>;

    // These texts are the keys that the two events below carry, and the names under which volume
    // changes are logged.
    static constexpr const char* SETTING_TYPE_MUSIC = "music";
    static constexpr const char* SETTING_TYPE_AMBIENCE = "ambience";
    static constexpr const char* SETTING_TYPE_SFX = "sfx";

    /// The text is one of the three setting types.
    static inline Event<std::string, bool> OnSettingEnabledChanged;
    // Carries the volume as it was passed in or taken from the default; the limit to 0 to 1 is
    // applied on the way to the control.
    static inline Event<std::string, float> OnSettingVolumeChanged;

    /// Begins to load the master banks.
    void Init();
    // The intro borrows the shared level bank and its slot, so loading a scene without the level
    // prefix unloads it again.
    void LoadIntroBank() { LoadSharedLevelBank(); }
    void UnloadIntroBank() { UnloadSharedLevelBank(); }
    /// A seasonal bank does not count.
    bool IsLoadingAssets() const;
    // Looks again every 0.1 seconds and returns at once if nothing is loading. It also ends after
    // a failed load, so its end does not promise that sound is available.
    Task<> WaitUntilAssetsLoaded();

    // Gives no handle, so the sound cannot be stopped or moved afterwards. The reference is taken
    // by value because the task outlives the call. Unlike in PlayManaged, a zero position is
    // passed on as a position.
    Task<> PlayOneShot(SoundEventReference eventReference, Vec3 position = {});
    // Here and in the methods below the task is dropped; the request goes on by itself and plays
    // once the banks are in.
    void PlayButtonClickDefault(Vec3 position = {}) { PlayOneShot(clickDefault, position); }
    void PlayButtonClickImportant(Vec3 position = {}) { PlayOneShot(clickImportant, position); }
    void PlayButtonClickBack(Vec3 position = {}) { PlayOneShot(clickBack, position); }
    void PlaySwitch(Vec3 position = {}) { PlayOneShot(clickSwitch, position); }
    void PlaySwipe(Vec3 position = {}) { PlayOneShot(swipe, position); }
    void PlaySwipeNotPossible(Vec3 position = {}) { PlayOneShot(swipeNotPossible, position); }
    void PlayError(Vec3 position = {}) { PlayOneShot(error, position); }
    void PlayHint(Vec3 position = {}) { PlayOneShot(hint, position); }
    void PlaySpeechInputNotPossible(Vec3 position = {}) { PlayOneShot(speechInputNotPossible, position); }
    void PlaySpeechInputCanceled(Vec3 position = {}) { PlayOneShot(speechInputCanceled, position); }
    void PlaySpeechInputLocked(Vec3 position = {}) { PlayOneShot(speechInputLocked, position); }
    // Plays missionRollRandom; there is no separate redraw sound.
    void PlayMissionRedraw(Vec3 position = {}) { PlayOneShot(missionRollRandom, position); }
    void PlayCardReveal(Vec3 position = {}) { PlayOneShot(cardReveal, position); }
    void PlayLevelUnlockPurchase(Vec3 position = {}) { PlayOneShot(levelUnlockPurchase, position); }
    void PlayPointsEarned(Vec3 position = {}) { PlayOneShot(pointsEarned, position); }
    void PlayPointsEarnedExtra(Vec3 position = {}) { PlayOneShot(pointsEarnedExtra, position); }
    void PlayMissionComplete(Vec3 position = {}) { PlayOneShot(missionComplete, position); }
    void PlayRelationshipProgress(Vec3 position = {}) { PlayOneShot(relationshipProgress, position); }
    void PlayRelationshipStatusChange(Vec3 position = {}) { PlayOneShot(relationshipStatusChange, position); }
    void PlaySessionSummaryCheer(Vec3 position = {}) { PlayOneShot(sessionSummaryCheer, position); }
    void PlayScoreIncrease(Vec3 position = {}) { PlayOneShot(scoreIncrease, position); }
    void PlayStarEarned(Vec3 position = {}) { PlayOneShot(starEarned, position); }
    void PlayConfettiCannon(Vec3 position = {}) { PlayOneShot(confettiCannon, position); }
    void PlayNewHighscore(Vec3 position = {}) { PlayOneShot(newHighscore, position); }
    void PlayMissionLevelProgress(Vec3 position = {}) { PlayOneShot(missionLevelProgress, position); }
    void PlayMissionLevelUp(Vec3 position = {}) { PlayOneShot(missionLevelUp, position); }
    void PlayStreakUpdate(Vec3 position = {}) { PlayOneShot(streakUpdate, position); }
    void PlayRankPromotion(Vec3 position = {}) { PlayOneShot(rankPromotion, position); }
    void PlayCoinsEarned(Vec3 position = {}) { PlayOneShot(coinsEarned, position); }
    void PlayCoinsIncrease(Vec3 position = {}) { PlayOneShot(coinsIncrease, position); }
    void PlayVornRated(Vec3 position = {}) { PlayOneShot(vornRated, position); }
    // Shares its sound with PlayVornRated, so a change to that field is heard in both places.
    void PlayAppRated(Vec3 position = {}) { PlayOneShot(vornRated, position); }
    void PlayLevelUnlocked(Vec3 position = {}) { PlayOneShot(levelUnlocked, position); }
    void PlayBookmarkCreated(Vec3 position = {}) { PlayOneShot(bookmarkCreated, position); }
    void PlayBookmarkLevelUp(Vec3 position = {}) { PlayOneShot(bookmarkLevelUp, position); }
    void PlayBookmarkMastery(Vec3 position = {}) { PlayOneShot(bookmarkMastery, position); }
    void PlayTeleportOut(Vec3 position = {}) { PlayOneShot(teleportOut, position); }
    void PlayTeleportIn(Vec3 position = {}) { PlayOneShot(teleportIn, position); }
    void PlayRewind(Vec3 position = {}) { PlayOneShot(rewind, position); }
    void PlayCoachMessage(Vec3 position = {}) { PlayOneShot(coachMessage, position); }
    void PlayEmotionalReactionPositive(Vec3 position = {}) { PlayOneShot(emotionalReactionPositive, position); }
    void PlayEmotionalReactionNegative(Vec3 position = {}) { PlayOneShot(emotionalReactionNegative, position); }

    /// Starts an event that the caller can stop and steer. At the zero vector it has no place. Stopping the task
    /// before it is done keeps the event from starting.
    StartingEvent PlayManaged(SoundEventReference eventReference, Vec3 position, Environment environmentInfo,
                              AudioType audioType);
    // Stays with the object and takes no position. If the object is gone by the time the banks are
    // in, the returned event has already been told to stop.
    StartingEvent PlayManagedAttached(SoundEventReference eventReference, Ref<Object> attachToTransform,
                                      Environment environmentInfo, AudioType audioType);

    /// Of several requests for music during a bank load, `StopMusic` included, the latest wins.
    Task<> PlayMenuMusic() { return PlayMusic(musicMenu); }
    // The task is done when the track has started or a newer request has overtaken it, not when
    // the track ends.
    Task<> PlaySessionMusic() { return PlayMusic(musicSession); }
    Task<> PlaySessionSummaryMusic() { return PlayMusic(musicSessionSummary); }
    void StopMusic();
    /// Still true while the track fades out.
    bool IsPlayingMenuMusic() const { return IsPlayingMusic(musicMenu); }
    // False while the track still waits for banks, unless an earlier run of the same track is
    // fading out.
    bool IsPlayingSessionMusic() const { return IsPlayingMusic(musicSession); }
    bool IsPlayingSessionSummaryMusic() const { return IsPlayingMusic(musicSessionSummary); }

    /// The rest of the mix is ducked while any synthesizer is active.
    void SetSpeechSynthesizerActive(const std::string& synthesizerId, bool active);
    // A plain switch, not a count: one call with false ends it however many calls with true came
    // before. A request made before the master banks are in is not remembered.
    void SetPlayerSpeaking(bool active) { SetMixState(playerSpeaking, active); }
    // Logs only when the state really changes, so repeated calls are quiet.
    void SetPlayerTeleporting(bool active);
    void SetGameNotInFocus(bool active) { SetMixState(gameNotInFocus, active); }
    void SetSessionHasOverlay(bool active) { SetMixState(sessionHasOverlay, active); }
    /// Still true while the mix fades back.
    bool HasSessionOverlay() const;
    // A way in for callers beside the stage events that the class follows itself. Naming the
    // current environment again changes nothing.
    void HandleEnvironmentChange(EnvironmentType environmentType) { SetPlayerEnvironment(environmentType); }

    bool IsSettingMusicEnabled() const { return IsSettingEnabled(MUSIC); }
    bool IsSettingSfxEnabled() const { return IsSettingEnabled(SFX); }
    bool IsSettingAmbienceEnabled() const { return IsSettingEnabled(AMBIENCE); }
    // Reads the stored preference and not the control: with a stored volume of 0.4 and the switch
    // off, this gives 0.4 while the control stands at 0.
    float GetSettingMusicVolume() const { return GetSettingVolume(MUSIC); }
    float GetSettingSfxVolume() const { return GetSettingVolume(SFX); }
    float GetSettingAmbienceVolume() const { return GetSettingVolume(AMBIENCE); }
    /// Switching off keeps the stored volume. Switching on with a stored volume of 0 restores a default.
    void SetSettingMusicEnabled(bool on) { SetSettingEnabled(MUSIC, on); }
    void SetSettingSfxEnabled(bool on) { SetSettingEnabled(SFX, on); }
    void SetSettingAmbienceEnabled(bool on) { SetSettingEnabled(AMBIENCE, on); }
    /// A volume is heard at once, also while its switch is off.
    void SetSettingMusicVolume(float volume) { SetSettingVolume(MUSIC, volume); }
    void SetSettingSfxVolume(float volume) { SetSettingVolume(SFX, volume); }
    void SetSettingAmbienceVolume(float volume) { SetSettingVolume(AMBIENCE, volume); }

    /// The volume controls themselves. Before the master banks are in, they read 0 and ignore changes.
    void SetVCAVolumeMusic(float volume) { SetLoggedVolume(SETTING_TYPE_MUSIC, vcaMusic, volume); }
    // Stores nothing and raises no event, so the next change to the matching setting overrides it.
    void SetVCAVolumeSFX(float volume) { SetLoggedVolume(SETTING_TYPE_SFX, vcaSFX, volume); }
    void SetVCAVolumeAmbience(float volume) { SetLoggedVolume(SETTING_TYPE_AMBIENCE, vcaAmbience, volume); }
    // Dialogue has a control but no setting, so nothing restores its volume when the master banks
    // arrive.
    void SetVCAVolumeDialogue(float volume) { SetLoggedVolume("dialogue", vcaDialogue, volume); }
    // Takes any control path and, unlike the four methods above, writes no log line.
    void SetVCAVolume(const std::string& vcaPath, float volume);
    float GetVCAVolumeMusic() const { return GetVCAVolume(vcaMusic); }
    float GetVCAVolumeSFX() const { return GetVCAVolume(vcaSFX); }
    float GetVCAVolumeAmbience() const { return GetVCAVolume(vcaAmbience); }
    float GetVCAVolumeDialogue() const { return GetVCAVolume(vcaDialogue); }
    float GetVCAVolume(const std::string& vcaPath) const;

private:
    // Only named here; AudioManagerMix.cpp defines it next to the three constants, which need the
    // complete type.
    struct Setting;
    static const Setting MUSIC;
    static const Setting SFX;
    static const Setting AMBIENCE;

    /// A place for one bank at a time.
    struct BankSlot {
        // The key of the bank that was last asked for, set when its load begins.
        std::string bankName;
        // A task that was never started counts as done, which is what lets an empty slot begin a
        // load.
        Task<> load;

        // Also false after a load that failed, so the slot can be used for another try.
        bool IsLoading() const { return !load.IsDone(); }
        // Asks the bank registry and not the task, so a failed load does not pass for a loaded
        // bank.
        bool IsLoaded() const { return SoundBanks::IsLoaded(bankName); }
        /// A load that is under way is given up.
        void Unload(std::string_view description);
    };

    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;

    Task<> LoadMasterBanks();
    // Both parameters are taken by value: the coroutine outlives the call, and StartLoading passes
    // it a temporary string.
    Task<bool> LoadBank(AssetReference reference, std::string description);
    void StartLoading(BankSlot& slot, const AssetReference& reference, std::string_view kind);
    AssetReference SceneBank(const std::string& sceneName) const;
    void HandleSceneLoaded(const std::string& sceneName);
    void HandleLoadSceneStarted();
    void LoadSharedLevelBank();
    void UnloadSharedLevelBank();
    void HandleEnvironmentInitialized(const EnvironmentInfo& environmentInfo);
    void HandleEnvironmentDestroyed();

    Task<> WaitForEvent(SoundEventReference eventReference);
    // Not a coroutine, so references are enough: both are used up before it returns. Callers do
    // the waiting first.
    std::shared_ptr<AudioEvent> StartManaged(const SoundEventReference& eventReference,
                                             const Environment& environmentInfo, AudioType audioType);
    void CheckActiveAudioEvents();
    Task<> PlayMusic(SoundEventReference track);
    bool IsPlayingMusic(const SoundEventReference& track) const;

    void ListenForStages();
    // False means no change, which covers missing master banks as well as a state that is already
    // as asked.
    bool SetMixState(const SoundEventReference& mixState, bool active);
    void SetPlayerEnvironment(EnvironmentType environment);
    void InitializeAudioSettings();
    bool IsSettingEnabled(const Setting& setting) const;
    float GetSettingVolume(const Setting& setting) const;
    void SetSettingEnabled(const Setting& setting, bool on);
    void SetSettingVolume(const Setting& setting, float volume);
    void SetLoggedVolume(std::string_view name, const std::string& vcaPath, float volume);
    static void RequireReference(const SoundEventReference& eventReference);

    // Holds back all sound until it is loaded.
    AssetReference masterBank;
    // Loaded ahead of masterBank; if it fails, the master bank is not tried.
    AssetReference masterStringsBank;
    // This bank and the level banks, except the shared one, are matched to their scenes in
    // SceneBank.
    AssetReference spaceBank;
    AssetReference levelSharedBank;
    AssetReference levelNeighborhoodBank;
    AssetReference levelParkBank;
    AssetReference levelDowntownBank;
    AssetReference levelCoffeeShopBank;
    AssetReference levelHospitalBank;
    AssetReference levelOfficeBank;
    AssetReference levelGymBank;
    AssetReference levelRestaurantBank;
    AssetReference levelGroceryStoreBank;
    // May be left empty, and then no seasonal bank is loaded.
    AssetReference seasonalHalloweenBank;

    SoundEventReference clickDefault;
    SoundEventReference clickImportant;
    SoundEventReference clickBack;
    SoundEventReference clickSwitch;
    SoundEventReference swipe;
    SoundEventReference swipeNotPossible;
    SoundEventReference error;
    SoundEventReference hint;
    SoundEventReference speechInputNotPossible;
    SoundEventReference speechInputCanceled;
    SoundEventReference speechInputLocked;
    SoundEventReference missionRollRandom;
    SoundEventReference cardReveal;
    SoundEventReference levelUnlockPurchase;
    SoundEventReference pointsEarned;
    SoundEventReference pointsEarnedExtra;
    SoundEventReference missionComplete;
    SoundEventReference relationshipProgress;
    SoundEventReference relationshipStatusChange;
    SoundEventReference sessionSummaryCheer;
    SoundEventReference scoreIncrease;
    SoundEventReference starEarned;
    SoundEventReference confettiCannon;
    SoundEventReference newHighscore;
    SoundEventReference missionLevelProgress;
    SoundEventReference missionLevelUp;
    SoundEventReference streakUpdate;
    SoundEventReference rankPromotion;
    SoundEventReference coinsEarned;
    SoundEventReference coinsIncrease;
    SoundEventReference vornRated;
    SoundEventReference levelUnlocked;
    SoundEventReference bookmarkCreated;
    SoundEventReference bookmarkLevelUp;
    SoundEventReference bookmarkMastery;
    SoundEventReference teleportOut;
    SoundEventReference teleportIn;
    SoundEventReference rewind;
    SoundEventReference coachMessage;
    SoundEventReference emotionalReactionPositive;
    SoundEventReference emotionalReactionNegative;

    // The three tracks take turns: asking for one stops whichever is playing.
    SoundEventReference musicMenu;
    SoundEventReference musicSession;
    SoundEventReference musicSessionSummary;

    // Names of event parameters. These five are filled from the environment passed along when a
    // kept event starts.
    std::string phaseOfDayParam;
    std::string weatherConditionParam;
    std::string climateZoneParam;
    std::string climateSeasonParam;
    std::string windLevelParam;

    // From here on the references are mix states: events that SetMixState starts and stops and
    // keeps for reuse, not sounds to be fired once.
    SoundEventReference synthesizedVoiceSpeaking;
    SoundEventReference playerSpeaking;
    // This and playerOutdoors must both be filled in, since every change of environment checks the
    // pair.
    SoundEventReference playerIndoors;
    SoundEventReference playerOutdoors;
    SoundEventReference playerTeleporting;
    SoundEventReference gameNotInFocus;
    SoundEventReference sessionHasOverlay;

    // Paths by which SoundBanks finds the volume controls.
    std::string vcaDialogue;
    std::string vcaMusic;
    std::string vcaAmbience;
    std::string vcaSFX;
    // The defaults apply when a setting is switched on with a stored volume of 0. A default of 0
    // would leave it silent.
    float defaultSoundSFXVolume = 0.66f;
    float defaultSoundMusicVolume = 0.66f;
    float defaultSoundAmbienceVolume = 0.33f;

    // Set once both master banks are in, and not cleared afterwards.
    bool _isInitialized = false;
    Task<> _masterLoad;
    BankSlot _levelBank;
    // Updated for every loaded scene, also for one without a bank, so that leaving it and coming
    // back counts as a change.
    std::string _levelBankSceneName;
    BankSlot _sharedLevelBank;
    // Follows the environment's lifetime and not the scene's, and is left out of IsLoadingAssets.
    BankSlot _seasonalBank;
    // Music is listed here as well, so the sweep also releases a finished track that
    // _currentMusicEvent still points to.
    std::vector<std::shared_ptr<AudioEvent>> _activeManagedAudioEvents;
    // Real time in seconds, at the last sweep.
    double _lastCheckedTime = 0;
    // Kept after a stop; once released, the event simply reports that it is not playing.
    std::shared_ptr<AudioEvent> _currentMusicEvent;
    // Goes up with every music request and every stop. A waiting request compares it with its own
    // number to see whether it is still the latest.
    int _musicRequestCount = 0;
    // Holds ids and not a count, so a synthesizer that reports itself active twice needs to report
    // inactive only once.
    std::set<std::string> _activeSpeechSynthesizers;
    // One instance per state, made on first use and then reused.
    std::map<SoundEventReference, std::shared_ptr<SoundInstance>> _mixStates;
    // Outdoor is assumed at the start without starting a mix state; the first switch to Indoor
    // starts one.
    EnvironmentType _currentEnvironment = EnvironmentType::Outdoor;
};

}  // namespace Velquor
