/*
 * Loads and unloads sound banks as scenes and environments come and go, and holds sound requests
 * back until the banks they may need have arrived. Init loads the two master banks, which opens
 * the gate for playback; scene events then fill the level and shared slots, and environment events
 * the seasonal one. Play requests wait for the banks, then either fire a one-shot or start an
 * event that is shared between the caller and a list kept here. Update sweeps that list and
 * releases what has stopped.
 */
#include "services/audio/AudioManager.h"

#include "app/GameManager.h"
#include "app/managers/AssetLoadingManager.h"
#include "app/managers/ErrorManager.h"
#include "app/managers/LevelManager.h"
#include "engine/audio/events/SoundBank.h"
#include "services/audio/AudioEvent.h"
#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {
namespace {

// In seconds. A stopped event keeps its sound instance for up to about this long before the sweep
// releases it.
constexpr double MANAGED_AUDIO_EVENT_CHECK_INTERVAL = 0.5;
/// How often a sound that waits for its banks looks again.
constexpr float BANK_WAIT_INTERVAL = 0.1f;
// Compared with a squared length, so it stands for a distance of 0.00001: a position closer to the
// origin than that counts as none.
constexpr float ZERO_LENGTH_SQUARED = 1e-10f;
// Scenes whose names start with this keep the shared level bank loaded.
constexpr std::string_view LEVEL_SCENE_PREFIX = "Level_";

void LogDevices() {
    int index = 0;
    for (const std::string& name : Audio::OutputDevices()) Log::Info("AudioManager: driver {} name: {}", index++, name);
    Log::Info(
        "AudioManager: output: {}, buffer size: {}, buffer count: {}, sample rate: {}, format: {}, num raw speakers: "
        "{}",
        Audio::OutputName(), AudioFormat::BLOCK_FRAMES, AudioFormat::DEVICE_BLOCKS, AudioFormat::SAMPLE_RATE, "Stereo",
        AudioFormat::CHANNELS);
}

}  // namespace

VQ_REGISTER(AudioManager);

void AudioManager::Describe(Fields& fields) {
    // Only this bank is declared as required. An empty sound reference shows up later, when
    // RequireReference throws on its first use.
    VQ_REQUIRED(fields, masterBank);
    VQ_FIELDS(fields, masterStringsBank, spaceBank, levelSharedBank, levelNeighborhoodBank, levelParkBank,
              levelDowntownBank, levelCoffeeShopBank, levelHospitalBank, levelOfficeBank, levelGymBank,
              levelRestaurantBank, levelGroceryStoreBank, seasonalHalloweenBank);
    VQ_FIELDS(fields, clickDefault, clickImportant, clickBack, clickSwitch, swipe, swipeNotPossible, error, hint,
              speechInputNotPossible, speechInputCanceled, speechInputLocked, missionRollRandom, cardReveal,
              levelUnlockPurchase, pointsEarned, pointsEarnedExtra, missionComplete, relationshipProgress,
              relationshipStatusChange, sessionSummaryCheer, scoreIncrease, starEarned, confettiCannon, newHighscore,
              missionLevelProgress, missionLevelUp, streakUpdate, rankPromotion, coinsEarned, coinsIncrease, vornRated,
              levelUnlocked, bookmarkCreated, bookmarkLevelUp, bookmarkMastery, teleportOut, teleportIn, rewind,
              coachMessage, emotionalReactionPositive, emotionalReactionNegative);
    VQ_FIELDS(fields, musicMenu, musicSession, musicSessionSummary);
    VQ_FIELDS(fields, phaseOfDayParam, weatherConditionParam, climateZoneParam, climateSeasonParam, windLevelParam);
    VQ_FIELDS(fields, synthesizedVoiceSpeaking, playerSpeaking, playerIndoors, playerOutdoors, playerTeleporting,
              gameNotInFocus, sessionHasOverlay);
    VQ_FIELDS(fields, vcaDialogue, vcaMusic, vcaAmbience, vcaSFX);
    VQ_FIELDS(fields, defaultSoundSFXVolume, defaultSoundMusicVolume, defaultSoundAmbienceVolume);
}

// Subscribes to the events but loads no master bank; that waits for Init.
void AudioManager::Created() {
    Listen(LevelManager::OnSceneLoaded, &AudioManager::HandleSceneLoaded);
    Listen(LevelManager::OnLoadSceneStarted, &AudioManager::HandleLoadSceneStarted);
    Listen(DynamicEnvironmentController::OnInitialized, &AudioManager::HandleEnvironmentInitialized);
    Listen(DynamicEnvironmentController::OnDestroyed, &AudioManager::HandleEnvironmentDestroyed);
    ListenForStages();
}

void AudioManager::Update() {
    if (Clock::RealTime() - _lastCheckedTime <= MANAGED_AUDIO_EVENT_CHECK_INTERVAL) return;
    _lastCheckedTime = Clock::RealTime();
    CheckActiveAudioEvents();
}

void AudioManager::Init() {
    LogDevices();
    // The task is kept because IsLoadingAssets asks it whether the master banks are still on their
    // way. Before this call nothing is under way, so an earlier one-shot would not wait and would
    // be dropped.
    _masterLoad = LoadMasterBanks();
}

bool AudioManager::IsLoadingAssets() const {
    return !_masterLoad.IsDone() || _levelBank.IsLoading() || _sharedLevelBank.IsLoading();
}

Task<> AudioManager::WaitUntilAssetsLoaded() {
    while (IsLoadingAssets()) co_await RealSeconds(BANK_WAIT_INTERVAL);
}

Task<> AudioManager::LoadMasterBanks() {
    // Either failure ends the task with _isInitialized still false, which keeps playback, mix
    // states and volume controls off.
    if (!co_await LoadBank(masterStringsBank, "master strings bank")) co_return;
    if (!co_await LoadBank(masterBank, "master bank")) co_return;
    // Must be set before the settings are applied, because SetVCAVolume ignores changes while it
    // is false.
    _isInitialized = true;
    InitializeAudioSettings();
}

/// Reports a failure, and gives false for it.
Task<bool> AudioManager::LoadBank(AssetReference reference, std::string description) {
    const Ref<GameManager> game = GameManager::Instance;
    const auto loaded = co_await game->AssetLoadingManager->Load<std::shared_ptr<const SoundBank>>(reference);
    if (loaded.Success) {
        // Reached only after the asset has arrived, so a task stopped during the wait above never
        // registers its bank.
        SoundBanks::Load(loaded.Asset);
    } else {
        Log::Error("AudioManager: failed to load {}", description);
        game->ErrorManager->ThrowNewError({}, "Failed to load audio", false);
    }
    co_return loaded.Success;
}

void AudioManager::StartLoading(BankSlot& slot, const AssetReference& reference, std::string_view kind) {
    // A running load is left alone, even if it is for another bank. Callers that want a different
    // bank unload the slot first.
    if (slot.IsLoading()) return;
    // Set before the load ends, since IsLoaded and Unload look the bank up by this name.
    // Overwriting the name of a loaded bank would lose the means to unload it.
    slot.bankName = reference.Key();
    slot.load = LoadBank(reference, fmt::format("{} {}", kind, reference.ToString()));
}

void AudioManager::BankSlot::Unload(std::string_view description) {
    // Stopped first, so that a late load cannot register its bank after the slot has been cleared.
    load.Stop();
    // False if the bank never arrived, in which case there is only the slot to reset.
    if (IsLoaded()) {
        Log::Info("AudioManager: unloading {}", description);
        SoundBanks::Unload(bankName);
    }
    *this = {};
}

AssetReference AudioManager::SceneBank(const std::string& sceneName) const {
    const std::map<std::string, AssetReference> banks = {
        {LevelManager::SCENE_SPACE, spaceBank},
        {LevelManager::SCENE_NEIGHBORHOOD, levelNeighborhoodBank},
        {LevelManager::SCENE_PARK, levelParkBank},
        {LevelManager::SCENE_DOWNTOWN, levelDowntownBank},
        {LevelManager::SCENE_CAFE, levelCoffeeShopBank},
        {LevelManager::SCENE_HOSPITAL, levelHospitalBank},
        {LevelManager::SCENE_OFFICE, levelOfficeBank},
        {LevelManager::SCENE_GYM, levelGymBank},
        {LevelManager::SCENE_RESTAURANT, levelRestaurantBank},
        {LevelManager::SCENE_GROCERY_STORE, levelGroceryStoreBank},
    };
    // A scene that is not in the table gets an empty reference, which HandleSceneLoaded reads as
    // no bank to load.
    return banks.contains(sceneName) ? banks.at(sceneName) : AssetReference();
}

void AudioManager::HandleSceneLoaded(const std::string& sceneName) {
    // Stores the new scene and compares it with the previous one in a single step. Going from the
    // cafe to the gym unloads the cafe's bank; loading the cafe again keeps it. The unload comes
    // before StartLoading, which reuses the same slot.
    if (std::exchange(_levelBankSceneName, sceneName) != sceneName) _levelBank.Unload("bank " + _levelBank.bankName);
    if (const AssetReference bank = SceneBank(sceneName)) {
        Log::Info("AudioManager: loading bank from asset reference {}", bank.ToString());
        StartLoading(_levelBank, bank, "bank");
    }
    // The shared bank comes on top of the scene's own bank and survives a move from one level to
    // another.
    if (sceneName.starts_with(LEVEL_SCENE_PREFIX)) {
        LoadSharedLevelBank();
    } else {
        UnloadSharedLevelBank();
    }
}

void AudioManager::HandleLoadSceneStarted() {
    for (const auto& event : _activeManagedAudioEvents) {
        // Only asks the event to stop, so it can fade. The list is not changed during the loop;
        // the sweep removes the event later.
        if (event->GetAudioType() == AudioType::Ambience) event->Stop();
    }
}

void AudioManager::LoadSharedLevelBank() {
    // Covers a bank that is already in; one still on its way is caught by StartLoading.
    if (_sharedLevelBank.IsLoaded()) return;
    Log::Info("AudioManager: loading shared level bank {}", levelSharedBank.ToString());
    StartLoading(_sharedLevelBank, levelSharedBank, "shared level bank");
}

void AudioManager::UnloadSharedLevelBank() {
    _sharedLevelBank.Unload("shared level bank " + levelSharedBank.ToString());
}

void AudioManager::HandleEnvironmentInitialized(const EnvironmentInfo& environmentInfo) {
    using Season = VelquorShared::SeasonalEventGameDto;
    const auto count =
        std::ranges::count(environmentInfo.seasonalEvents, std::string_view(Season::HALLOWEEN), &Season::Key);
    // Without a matching event the slot is left as it is. Unloading is the job of
    // HandleEnvironmentDestroyed.
    if (count == 0 || !seasonalHalloweenBank) return;
    // Several matching events still share one bank, so this only warns and goes on.
    if (count > 1) Log::Warning("AudioManager: multiple seasonal banks found for environment");
    if (_seasonalBank.IsLoaded()) return;

    Log::Info("AudioManager: loading seasonal bank from asset reference {}", seasonalHalloweenBank.ToString());
    StartLoading(_seasonalBank, seasonalHalloweenBank, "bank");
}

void AudioManager::HandleEnvironmentDestroyed() {
    _seasonalBank.Unload("seasonal bank " + _seasonalBank.bankName);
}

void AudioManager::RequireReference(const SoundEventReference& eventReference) {
    // Checks only that a reference was filled in, not that a loaded bank has the event.
    if (eventReference.empty()) throw std::invalid_argument("AudioManager is missing required event references");
}

/// Only a sound that is not there yet also waits for the seasonal bank, which may bring it.
Task<> AudioManager::WaitForEvent(SoundEventReference eventReference) {
    RequireReference(eventReference);
    // Level banks count here too, so even a click from the master bank is held back while a
    // scene's bank is loading.
    co_await WaitUntilAssetsLoaded();
    if (!SoundBanks::HasEvent(eventReference)) co_await Settled(_seasonalBank.load);
}

Task<> AudioManager::PlayOneShot(SoundEventReference eventReference, Vec3 position) {
    co_await WaitForEvent(eventReference);
    // After a failed master load the request ends silently.
    if (_isInitialized) SoundBanks::PlayOneShot(eventReference, position);
}

AudioManager::StartingEvent AudioManager::PlayManaged(SoundEventReference eventReference, Vec3 position,
                                                      Environment environmentInfo, AudioType audioType) {
    co_await WaitForEvent(eventReference);
    const auto event = StartManaged(eventReference, environmentInfo, audioType);
    // Nothing is awaited between starting and placing the event, so no other main-thread work
    // comes between the two. For (0, 0, 0) the product is 0, below the limit, and the event stays
    // unplaced.
    if (glm::dot(position, position) >= ZERO_LENGTH_SQUARED) event->Set3D(position);
    co_return event;
}

AudioManager::StartingEvent AudioManager::PlayManagedAttached(SoundEventReference eventReference,
                                                              Ref<Object> attachToTransform,
                                                              Environment environmentInfo, AudioType audioType) {
    co_await WaitForEvent(eventReference);
    const auto event = StartManaged(eventReference, environmentInfo, audioType);
    event->Set3DAttached(attachToTransform);
    // The object may have been destroyed during the wait. The event is still returned, so the
    // caller gets a stopped event and not a null pointer.
    if (!attachToTransform) event->Stop();
    co_return event;
}

std::shared_ptr<AudioEvent> AudioManager::StartManaged(const SoundEventReference& eventReference,
                                                       const Environment& environmentInfo, AudioType audioType) {
    // Gives the caller an event without an instance, whose calls do nothing. It is not listed, as
    // there is nothing to release.
    if (!_isInitialized) return std::make_shared<AudioEvent>(eventReference, nullptr, audioType);
    const auto event = AudioEvent::CreateFromEventRef(eventReference, audioType);
    event->Start();
    if (environmentInfo) {
        event->SetEnvironmentParams(*environmentInfo, phaseOfDayParam, weatherConditionParam, climateZoneParam,
                                    climateSeasonParam, windLevelParam);
    }
    // The list shares ownership, so a caller that drops its pointer does not cut the sound off.
    return _activeManagedAudioEvents.emplace_back(event);
}

void AudioManager::CheckActiveAudioEvents() {
    std::erase_if(_activeManagedAudioEvents, [](const auto& event) {
        if (event->IsPlaying()) return false;
        // Needed besides the erase, because a caller may still hold the event and with it the
        // instance. From here on, Start on that event has no effect.
        event->Release();
        return true;
    });
}

Task<> AudioManager::PlayMusic(SoundEventReference track) {
    // Checked before StopMusic, so an empty track reference leaves the current music playing.
    RequireReference(track);
    StopMusic();
    const int request = _musicRequestCount;
    co_await WaitUntilAssetsLoaded();
    // StopMusic has raised the count, say to 5, and request holds 5. If another request or stop
    // arrives during the wait, the count becomes 6, the numbers differ and this track never
    // starts.
    if (request == _musicRequestCount) _currentMusicEvent = StartManaged(track, std::nullopt, AudioType::Music);
}

void AudioManager::StopMusic() {
    // Raised even if nothing plays, because an earlier request may still be waiting for banks.
    ++_musicRequestCount;
    // The pointer is kept, so IsPlayingMusic can still report the track while it fades.
    if (_currentMusicEvent) _currentMusicEvent->Stop();
}

bool AudioManager::IsPlayingMusic(const SoundEventReference& track) const {
    return _currentMusicEvent && _currentMusicEvent->IsPlaying() && _currentMusicEvent->IsEventReference(track);
}

}  // namespace Velquor
