/*
 * Joins a generated body to the voice, and keeps face, gaze and gestures in step with speech.
 * `Created` subscribes to the speech events, while `Initialize` fills in the body's components
 * that the handlers use, so it has to run before anything is spoken or played. `SpeakText` stores
 * each line under its utterance id; the playback events then update it, and take it out when it
 * finishes or is cancelled. Speaking, waving and the learner's own speech share one focus flag and
 * time stamp, from which an endless loop works out how far the attention has wandered.
 */
#include "conversation/character/CharacterController.h"

#include "conversation/character/CharacterGenerator.h"
#include "conversation/character/CharacterVoiceSpatialSource.h"
#include "conversation/character/animation/CharacterAnimatorV2.h"
#include "engine/animation/face/EyeGaze.h"
#include "engine/animation/face/FacialExpressions.h"
#include "engine/animation/face/LipSync.h"
#include "engine/core/Random.h"
#include "records/conversation/Conversation.h"
#include "speech/audio/LipSyncAudioBridge.h"
#include "speech/synthesis/CharacterVoiceController.h"

namespace Velquor {
namespace {

struct Interval {
    float min;
    float max;

    float Draw() const { return Random::Range(min, max); }
};

struct Expression {
    const char* name;
    Interval seconds;
    Interval strength;

    // Length and strength are drawn anew at each play, so a repeated expression varies.
    void PlayOn(FacialExpressions& face) const { face.Play(name, seconds.Draw(), strength.Draw()); }
};

constexpr Expression RAISED_EYEBROWS{"Brows Up", {1.4f, 2.5f}, {0.75f, 1}};
// The three smiles play the same expression and differ only in how long and how strong they are.
constexpr Expression SMILE{"Smile", {2, 4}, {0.7f, 0.9f}};
constexpr Expression PLEASED_SMILE{"Smile", {4, 6}, {0.85f, 1}};
constexpr Expression DELIGHTED_SMILE{"Smile", {6, 8}, {0.95f, 1}};

constexpr Interval FOCUS_DELAY{0, 0.8f};
constexpr Interval WAVE_HEIGHT{-1, 1};
constexpr Interval WAVE_SPEED{0.8f, 1.2f};
constexpr Interval WAVE_AMPLITUDE{0.8f, 1};
constexpr Interval WAVE_SECONDS{1.2f, 2.2f};

Expression SmileDuringWave(float waveSeconds) {
    // For a wave of 2 seconds the smile lasts 2 to 6, so it does not end before the wave's time is
    // up.
    return {"Smile", {waveSeconds, 3 * waveSeconds}, {0.75f, 1}};
}

}  // namespace

VQ_REGISTER(CharacterController);

void CharacterController::Created() {
    // Checked once here, because the later methods use the results of these lookups without
    // testing them.
    if (!GetCharacterGenerator() || !GetCharacterVoiceController() || !Find<LipSyncAudioBridge>()) {
        throw std::runtime_error("CharacterController could not find required components");
    }
    const Ref<SpeechSynthesisController> speech = GetSpeechSynthesisController();
    Listen(speech->OnSpeechTalkingStarted,
           [this](const TalkingInfo& info) { _characterAnimator->StartSentence(info); });
    Listen(speech->OnSpeechTalkingPaused, [this] { _characterAnimator->StopSentence(); });
    Listen(speech->OnSpeechPlaybackStarted, &CharacterController::HandlePlaybackStarted);
    Listen(speech->OnSpeechPlaybackCancelled, &CharacterController::HandlePlaybackCancelled);
    Listen(speech->OnSpeechPlaybackFinished, &CharacterController::HandlePlaybackFinished);
}

void CharacterController::Initialize(const std::string& languageCode, const CharacterGameDto& characterDto) {
    _character = GetCharacterGenerator()->Generate(characterDto);
    _lipSync = _character->Find<LipSync>();
    _characterAnimator = _character->Find<CharacterAnimatorV2>();
    _characterEyes = _character->Find<EyeGaze>();
    _characterExpressionPlayer = _character->Find<FacialExpressions>();
    _character->SetLayerRecursively(Layers::Index("ForegroundCharacter"));

    _characterAnimator->Initialize(this);
    _characterAnimator->PlayRandomIdleAnimation(0, 0);
    // Set before the loop below starts, since its first pass already measures the time since this
    // stamp.
    _lastFocusedAt = Clock::RealTime();
    // Not awaited, because the loop never ends. It uses the animator and the eyes, so both must be
    // set by now.
    UpdateAnimationsAccordingToTimeSinceFocus();

    const auto source = _character->FindInChildren<CharacterVoiceSpatialSource>();
    if (!source) throw std::runtime_error("CharacterController: Could not find CharacterVoiceSpatialSource");
    const auto bridge = Find<LipSyncAudioBridge>();
    bridge->Initialize(_lipSync);
    GetCharacterVoiceController()->Initialize(languageCode, characterDto.CharacterVoiceV2, bridge, source->Self());
}

Ref<SpeechSynthesisController> CharacterController::GetSpeechSynthesisController() const {
    return GetCharacterVoiceController()->GetSpeechSynthesisController();
}

Ref<CharacterVoiceController> CharacterController::GetCharacterVoiceController() const {
    return Find<CharacterVoiceController>();
}

Ref<CharacterGenerator> CharacterController::GetCharacterGenerator() const {
    return Find<CharacterGenerator>();
}

UtteranceId CharacterController::SpeakText(const TextWithTokenInfoGameDto& textWithTokenInfo, bool isRepeating,
                                           float rateModifier, std::optional<float> extraRateModifier,
                                           std::optional<int> initialPlaybackDelayMs) {
    const UtteranceId utterance = GetCharacterVoiceController()->SpeakText(textWithTokenInfo, rateModifier,
                                                                           extraRateModifier, initialPlaybackDelayMs);
    // Until playback starts, the info holds little more than the id. A line that finishes without
    // having started still hands this to its listeners.
    _lines[utterance] = {textWithTokenInfo.Text, isRepeating, SpeechPlaybackInfo{.Utterance = utterance}};
    OnCharacterSpeakText.Raise(textWithTokenInfo.Text);
    // Attention turns to the learner when the line is queued, not when it is heard. The task is
    // not awaited, so the id is returned without the gaze delay.
    FocusOnTargetStart();
    return utterance;
}

void CharacterController::StopSpeaking() {
    GetCharacterVoiceController()->StopSpeaking();
}

bool CharacterController::IsSpeaking() const {
    return GetCharacterVoiceController()->IsSpeaking();
}

void CharacterController::HandlePlaybackStarted(const SpeechPlaybackInfo& info) {
    CharacterSpeechInfo& line = _lines[info.Utterance];
    line.PlaybackInfo = info;
    // Listeners get a copy, so one that stops the speech, and so has the entry erased, does not
    // pull the data from under the others.
    OnCharacterStartSpeaking.Raise(CharacterSpeechInfo(line));
    _characterAnimator->TriggerStartSpeaking(info.LengthInSeconds);
    // Clearing the flag as it is read gives one wave for one line, however often it was requested
    // before.
    if (std::exchange(_waveWithNextSpeak, false)) Wave();
}

void CharacterController::HandlePlaybackCancelled(UtteranceId utterance) {
    _lines.erase(utterance);
    _characterAnimator->TriggerCancelSpeaking();
}

void CharacterController::HandlePlaybackFinished(UtteranceId utterance) {
    // Takes the line out and keeps it for the event below. A cancelled line has already been
    // erased, so nothing comes back and no finish is announced.
    const auto line = _lines.extract(utterance);
    if (!line) return;
    FocusOnTargetEnd();
    _characterAnimator->TriggerStopSpeaking();
    OnCharacterFinishSpeaking.Raise(line.mapped());
}

Task<> CharacterController::Wave() {
    FocusOnTargetStart();
    const float side = Random::Value() > 0.5f ? -1 : 1;
    _characterAnimator->StartWaveAnimation(WAVE_HEIGHT.Draw(), WAVE_SPEED.Draw(), side * WAVE_AMPLITUDE.Draw());
    const float seconds = WAVE_SECONDS.Draw();
    SmileDuringWave(seconds).PlayOn(*_characterExpressionPlayer);

    co_await Seconds(seconds);
    // Tested again, as the reference may have changed during the wait.
    if (_characterAnimator) _characterAnimator->StopWaveAnimation();
    // If a line is still being spoken, the focus stays on, and `HandlePlaybackFinished` ends it.
    if (!IsSpeaking()) FocusOnTargetEnd();
}

void CharacterController::RaiseEyebrows() {
    RAISED_EYEBROWS.PlayOn(*_characterExpressionPlayer);
}

void CharacterController::Smile() {
    SMILE.PlayOn(*_characterExpressionPlayer);
}

void CharacterController::ReactToSpeak(const ReactToSpeakResponseDto& reactToSpeakDto) {
    // A score of 0 or less leaves the face alone, 1 gives the shorter smile, and anything higher
    // the longer, stronger one.
    if (reactToSpeakDto.AffectionScore <= 0) return;
    (reactToSpeakDto.AffectionScore == 1 ? PLEASED_SMILE : DELIGHTED_SMILE).PlayOn(*_characterExpressionPlayer);
}

void CharacterController::SetThinking(bool isThinking) {
    _characterAnimator->SetThinking(isThinking);
}

void CharacterController::LookAtTransform(Ref<Object> target) {
    _characterEyes->target = target;
}

Task<> CharacterController::FocusOnTargetStart() {
    // Set before the wait, so that the update loop stops lowering the affinity at once. Only the
    // switch to using it is put off, by up to 0.8 seconds.
    _isFocusedOnTarget = true;
    _characterEyes->affinity = FOCUS_OFF_AFFINITY_MAX;
    _characterAnimator->SetUseLongWaitIdles(false);
    co_await Seconds(FOCUS_DELAY.Draw());
    _characterEyes->useAffinity = true;
}

void CharacterController::FocusOnTargetEnd() {
    // Wandering is counted from the end of the focus, however long the focus lasted.
    _lastFocusedAt = Clock::RealTime();
    _isFocusedOnTarget = false;
}

Task<> CharacterController::UpdateAnimationsAccordingToTimeSinceFocus() {
    while (true) {
        if (_isFocusedOnTarget) {
            _characterAnimator->SetUseLongWaitIdles(false);
        } else {
            // 5 seconds after the focus ends, boredom is 0.25 and affinity 0.8. After 10 seconds
            // they are 0.5 and 0.6, which is under the threshold of 0.7, so the long-wait idles
            // begin. The threshold itself is reached at 7.5 seconds, but is noticed only at the
            // next pass.
            const float boredom = static_cast<float>(Clock::RealTime() - _lastFocusedAt) / FOCUS_OFF_AFFINITY_MAX_TIME;
            const float affinity = Lerp(FOCUS_OFF_AFFINITY_MAX, FOCUS_OFF_AFFINITY_MIN, boredom);
            _characterEyes->affinity = affinity;
            // Repeating this at each pass does no harm, since the animator acts only when the
            // value changes.
            if (affinity <= FOCUS_OFF_AFFINITY_IDLE_CHANGE_THRESHOLD) _characterAnimator->SetUseLongWaitIdles(true);
        }
        co_await Seconds(FOCUS_OFF_AFFINITY_UPDATE_INTERVAL);
    }
}

}  // namespace Velquor
