/*
 * Speaks queued requests one at a time through a single loop, SpeakQueue, which QueueSpeech starts
 * and which ends when the queue is empty. For each utterance it waits for the sound, opens a
 * channel, follows that channel frame by frame and then takes the utterance off the front. A
 * backend sound is requested at queueing time, while a cloud sound is requested only when the
 * utterance's turn comes. The front of the queue and the channel are the state that everything
 * shares: without a channel, Cancel can only mark an utterance, and the loop notices the mark
 * later.
 */
#include "speech/synthesis/SpeechSynthesisController.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "backend/NetworkManager.h"
#include "conversation/ConversationManager.h"
#include "engine/core/Guid.h"
#include "engine/core/Strings.h"
#include "engine/text/TextField.h"
#include "platform/ErrorReporting.h"
#include "services/audio/AudioManager.h"
#include "speech/synthesis/AzureVoiceSpeechSynthesizer.h"
#include "speech/synthesis/CharacterVoiceController.h"
#include "speech/synthesis/ElevenLabsSpeechPlayback.h"
#include "speech/synthesis/SpeechChannel.h"
#include "speech/synthesis/SpeechPlaybackAnalyzer.h"

namespace Velquor {
namespace {

/// From here on, the learner counts as having listened to the text.
constexpr float LISTENED_FRACTION = 0.7f;

// The counter is shared by all speakers in the process, so an id from one speaker never matches an
// utterance of another. The first id is 1.
UtteranceId NextUtteranceId() {
    static int64_t count = 0;
    return UtteranceId{++count};
}

// A factor of 1 gives 0 and 0.5 gives -50. The cast drops any remaining fraction toward zero.
int SignedPercent(float factor) {
    // Rounded to a float before the subtraction, so that 1.3 gives 30 and not 29.
    const float percent = factor * 100;
    return static_cast<int>(percent - 100);
}

// A request that never named a field has an empty handle and has lost nothing. Only a field that
// was set and has since gone or become inactive counts.
bool HasLostItsTextField(const SpeechRequest& request) {
    const bool hadField = request.textField.Handle() != LifeHandle{};
    return hadField && !(request.textField && request.textField->Self()->IsActive());
}

}  // namespace

// The queue holds these by pointer, so references to an utterance stay valid while others are
// added behind it.
struct SpeechSynthesisController::Utterance {
    UtteranceId id;
    SpeechRequest request;
    VoiceProvider provider;
    /// A backend voice's sound is fetched from the moment that it is queued.
    std::optional<ElevenLabsSpeechPlayback> backend;
    Task<std::optional<SynthesizedSpeech>> synthesis;
    // Read by SpeakCurrent before synthesis and again before playback. An utterance marked here
    // keeps its place in the queue.
    bool isCancelled = false;
    bool isSynthesisAnnounced = false;
};

VQ_REGISTER(SpeechSynthesisController);

SpeechSynthesisController::SpeechSynthesisController()
    : _speechSynthesizerUuid(Guid::New()),
      _azureVoiceSpeechSynthesizer(std::make_unique<AzureVoiceSpeechSynthesizer>()) {}

// The flows must be gone before the tasks that they wait for are abandoned, or they would resume.
SpeechSynthesisController::~SpeechSynthesisController() {
    EndLifetime();
}

void SpeechSynthesisController::Describe(Fields& fields) {
    VQ_FIELDS(fields, speechType, middlewareSoundSource, _middlewareChannelBase, _middlewareChannelProviderAzure,
              _middlewareChannelProviderElevenLabs, _middlewareChannelCharacter, _middlewareChannelReadAloud,
              _middlewareChannelCoach);
}

// The flows go first because FollowPlayback uses the channel in each frame. SpeakQueue can then no
// longer report the end of speech to the audio manager, so that is done here.
void SpeechSynthesisController::Destroyed() {
    StopFlows();
    _channel.reset();
    if (_isSpeaking) SetAudible(false);
}

// The language code and provider are copied into each utterance as it is queued, but the cloud
// voice lives in the one synthesizer, which is asked only when an utterance's turn comes.
void SpeechSynthesisController::InitializeVoiceAzure(std::string languageCode, std::string cloudLanguage,
                                                     std::string voiceName) {
    _languageCode = std::move(languageCode);
    _voiceProvider = VoiceProvider::Azure;
    _azureVoiceSpeechSynthesizer->Initialize(std::move(cloudLanguage), std::move(voiceName));
}

void SpeechSynthesisController::InitializeVoiceElevenLabs(std::string languageCode, std::string voiceId) {
    _languageCode = std::move(languageCode);
    _voiceProvider = VoiceProvider::ElevenLabs;
    _elevenLabsVoiceId = std::move(voiceId);
}

// The queued event goes out before the utterance is added, so IsPending is still false for this id
// inside its handlers.
UtteranceId SpeechSynthesisController::QueueSpeech(SpeechRequest request) {
    const UtteranceId id = NextUtteranceId();
    OnSpeechSynthesisQueued.Raise(id);
    Log::Info("SpeechController - Enqueue speechRequest: {}", request.ToString());
    request.languageCode = _languageCode;
    request.voiceId = _elevenLabsVoiceId;

    auto utterance = std::make_unique<Utterance>(id, std::move(request), _voiceProvider);
    if (_voiceProvider == VoiceProvider::ElevenLabs) {
        // Halved before the backend playback is built from the request: 400 ms becomes 200 ms.
        if (auto& delayMs = utterance->request.initialPlaybackDelayMs) *delayMs /= 2;
        const bool mayStream = GameManager::Instance->PreferencesManager->GetStreamNewVoices();
        // Language, voice and delay must already be set in the stored request at this point. The
        // fetch can overlap the playback of earlier utterances.
        utterance->synthesis = utterance->backend.emplace(utterance->request).Fetch(mayStream);
    }
    _speechQueue.push_back(std::move(utterance));
    // A running loop finds the new utterance by itself. Starting a second one would make two flows
    // work on the same front element.
    if (!_isSpeaking) SpeakQueue();
    return id;
}

void SpeechSynthesisController::StopSpeaking() {
    if (!_channel || !_channel->IsActive() || _channel->IsStopping() || _isCancelling) return;
    // Listeners hear of it before the fade begins; one that stops the speaker again changes nothing.
    _isCancelling = true;
    OnSpeechPlaybackCancelled.Raise(Current().id);
    _isCancelling = false;
    // Checked again because a listener may have led to Destroyed, which drops the channel. After
    // the fade, FollowPlayback sees the channel go inactive and the utterance finishes in the
    // usual way.
    if (_channel) _channel->FadeOutAndStop();
}

// An unknown or finished id is ignored. A marked utterance still waits for its turn, so its
// finishing events keep their order in the queue.
void SpeechSynthesisController::Cancel(UtteranceId id) {
    const auto found = std::ranges::find_if(_speechQueue, [id](const auto& utterance) { return utterance->id == id; });
    if (found == _speechQueue.end()) return;
    if (found == _speechQueue.begin() && _channel) return StopSpeaking();
    (*found)->isCancelled = true;
}

UtteranceId SpeechSynthesisController::CurrentUtterance() const {
    return _speechQueue.empty() ? UtteranceId::None : Current().id;
}

bool SpeechSynthesisController::IsPending(UtteranceId id) const {
    return std::ranges::any_of(_speechQueue, [id](const auto& utterance) { return utterance->id == id; });
}

// Returns at once for an id that is not queued here. The wait ends once FinishUtterance has
// removed the utterance.
Task<> SpeechSynthesisController::WhenFinished(UtteranceId id) {
    if (IsPending(id)) co_await Until([this, id] { return !IsPending(id); });
}

Task<> SpeechSynthesisController::SpeakQueue() {
    _isSpeaking = true;
    while (!_speechQueue.empty()) {
        _isSynthesizing = true;
        // Reset for each utterance, so that one which never plays is not reported as listened to
        // on the strength of the one before.
        _currentPlaybackFraction = 0;
        OnSpeechSynthesisStarted.Raise(Current().id);
        co_await Settled(SpeakCurrent());
        // Covers the paths on which SpeakCurrent ended before it announced the end of synthesis.
        FinishSynthesis();
        FinishUtterance();
    }
    _isSpeaking = false;
    SetAudible(false);
}

// The delay runs alongside the synthesis instead of after it. With a delay of 500 ms, a sound that
// is ready after 300 ms starts at about 500 ms, and one that takes 700 ms starts at about 700 ms.
Task<> SpeechSynthesisController::SpeakCurrent() {
    const Utterance& utterance = Current();
    // Even without a delay this lasts into the next frame, by when the caller knows which utterance is theirs.
    const Task<> delay = RealMilliseconds(utterance.request.initialPlaybackDelayMs.value_or(0));
    if (utterance.isCancelled) co_return;
    const auto speech = co_await Synthesize();
    co_await delay;

    // Until StartPlayback there is no channel, so a Cancel during the synthesis or the delay shows
    // only in this flag.
    if (utterance.isCancelled) {
        Log::Info("SpeechController - Cancelled before it was heard");
        co_return;
    }
    if (!speech) {
        Log::Error("SpeechController {} {} Synthesize result is null", utterance.backend ? "–" : "-",
                   utterance.provider);
        co_return;
    }
    // The sound is there: nothing is being synthesised any more by the time that its playback is announced.
    _isSynthesizing = false;
    if (HasLostItsTextField(utterance.request)) {
        Log::Info("SpeechController - Textfield is not active anymore; not playing next audio");
    } else {
        StartPlayback(*speech);
    }
    // Comes after StartPlayback so that listeners hear of the playback's start before the end of
    // synthesis.
    FinishSynthesis();
    co_await (_channel && _channel->IsActive() ? FollowPlayback(*speech) : GiveUpPlayback());
}

// A backend utterance already has its task from QueueSpeech, so only a cloud one is started here.
// An exception from either becomes an empty result, which SpeakCurrent logs and skips.
Task<std::optional<SynthesizedSpeech>> SpeechSynthesisController::Synthesize() {
    Utterance& utterance = Current();
    if (!utterance.backend) {
        const SpeechRequest& request = utterance.request;
        // A rate of 1.2 becomes 20. Slow rates are held at the minimum, and there is no upper
        // limit here.
        const int rate = std::max(CharacterVoiceController::MIN_VOICE_RATE, SignedPercent(request.rate));
        utterance.synthesis = _azureVoiceSpeechSynthesizer->Synthesize(request.text, SignedPercent(request.pitch), rate,
                                                                       request.extraPausesMs);
    }
    try {
        co_return co_await utterance.synthesis;
    } catch (const std::exception& error) {
        Log::Error("[SpeechController] Exception in {} async callback: {}", utterance.provider, error.what());
        co_return std::nullopt;
    }
}

void SpeechSynthesisController::StartPlayback(const SynthesizedSpeech& speech) {
    const Utterance& utterance = Current();
    const AudioBus bus = AudioBus::Get(GetMiddlewareChannelGroupPath(utterance.provider));
    // Read once, as playback begins. Without a source the channel gets no position.
    const auto position = middlewareSoundSource ? std::optional(middlewareSoundSource->Position()) : std::nullopt;
    _channel = std::make_unique<SpeechChannel>(speech, bus, position);
    if (_channel->IsActive()) {
        Log::Info("[Speech] playSound result=OK, busValid=True, channelValid=True, lenMs={}", speech.sound->LengthMs());
        OnMiddlewareChannelGroupPlaybackStarted.Raise(bus);
    }

    Log::Info("SpeechController - {} Synthesize finished; lengthSeconds: {}", utterance.provider,
              speech.lengthInSeconds);
    SetAudible(true);
    OnSpeechPlaybackStarted.Raise(
        {utterance.provider, speech.metadata->Text, speech.lengthInSeconds, utterance.request.textField, utterance.id});
}

// Takes the speech by value, so that its shared pointers keep the sound and the growing metadata
// alive until the loop ends.
Task<> SpeechSynthesisController::FollowPlayback(SynthesizedSpeech speech) {
    Utterance& utterance = Current();
    SpeechPlaybackAnalyzer analyzer(utterance.request.languageCode, speech.metadata, _phraseTags);
    Listen(analyzer.OnSpeakWord, [this, id = utterance.id](const WordSpeakInfo& word) {
        OnSpeechSpeakWord.Raise({word.Text, word.StartIndex, word.DurationMs, id});
    });
    Listen(analyzer.OnTalkingStarted, [this](const TalkingInfo& info) { OnSpeechTalkingStarted.Raise(info); });
    Listen(analyzer.OnTalkingPaused, [this](const TalkingInfo& info) { OnSpeechTalkingPaused.Raise(info); });

    // When Update ends the playback, the rest of the body still runs once, which takes the final
    // fraction and gives the analyzer a last position.
    while (_channel->IsActive()) {
        co_await NextFrame();
        _channel->Update();
        _currentPlaybackFraction = _channel->Fraction();
        if (utterance.backend)
            NotifySpeechBufferingChange(utterance.backend->CheckBuffer(_channel->Channel(), _lastBufferSwitchTime));
        Guarded([&] { analyzer.DoAnalysisForPlaybackTime(_channel->PositionMs()); });
    }
}

// The utterance keeps its turn during the wait, and the next one follows only afterwards. The
// reported time reads "2.000s".
Task<> SpeechSynthesisController::GiveUpPlayback() {
    co_await RealSeconds(PLAYBACK_START_TIMEOUT_SEC);
    Log::Error("[Speech] Playback never started");
    ErrorReporting::CaptureMessage(
        fmt::format("[Speech] Playback never started after {:.3f}s (playing=False, paused=False, channelValid=False)",
                    PLAYBACK_START_TIMEOUT_SEC),
        BreadcrumbLevel::Error);
}

// The exchange returns the old flag, so only the first call for an utterance raises the event.
void SpeechSynthesisController::FinishSynthesis() {
    _isSynthesizing = false;
    if (!std::exchange(Current().isSynthesisAnnounced, true)) OnSpeechSynthesisFinished.Raise(Current().id);
}

// Ending the buffering here closes a pair that the stream left open. The utterance is moved out
// before the pop, so it outlives the callbacks, and inside them CurrentUtterance already names the
// next one. The loop is still marked as speaking, so a handler may queue more without starting a
// second loop.
void SpeechSynthesisController::FinishUtterance() {
    _channel.reset();
    NotifySpeechBufferingChange(false);
    const std::unique_ptr<Utterance> utterance = std::move(_speechQueue.front());
    _speechQueue.pop_front();

    if (utterance->request.onFinished) Guarded(utterance->request.onFinished);
    OnSpeechPlaybackFinished.Raise(utterance->id);
    if (speechType != SpeechType::Coach && _currentPlaybackFraction >= LISTENED_FRACTION) ReportListening(*utterance);
}

// Called in each frame of a backend voice, but raises an event only when the state changes.
void SpeechSynthesisController::NotifySpeechBufferingChange(bool isBuffering) {
    if (std::exchange(_isBuffering, isBuffering) == isBuffering) return;
    (isBuffering ? OnSpeechBufferingStarted : OnSpeechBufferingEnded).Raise();
}

void SpeechSynthesisController::ReportListening(const Utterance& utterance) const {
    const Ref<GameManager> game = GameManager::Instance;
    if (!game) return;
    ListenToVocabularyDto report{.Text = utterance.request.text};
    // The language is left out only for a streamed backend voice.
    if (!utterance.backend || !utterance.backend->IsStreamed()) report.LanguageCode = utterance.request.languageCode;
    if (game->ConversationManager) {
        const std::optional<std::string> conversation = game->ConversationManager->GetActiveConversationUuid();
        if (!Strings::IsNullOrEmpty(conversation)) report.ConversationUuid = conversation;
    }
    // The reply is not awaited, so the next utterance is not held up.
    game->NetworkManager->ListenToVocabulary(report).Start();
}

void SpeechSynthesisController::SetAudible(bool isAudible) const {
    const Ref<GameManager> game = GameManager::Instance;
    if (game && game->AudioManager) game->AudioManager->SetSpeechSynthesizerActive(_speechSynthesizerUuid, isAudible);
}

// With the default names, Azure and ReadAloud give "bus:/Dialogue/Azure/ReadAloud". The array must
// keep the order of the SpeechType values, which index it.
std::string SpeechSynthesisController::GetMiddlewareChannelGroupPath(VoiceProvider provider) const {
    const std::array types{&_middlewareChannelCharacter, &_middlewareChannelReadAloud, &_middlewareChannelCoach};
    const bool isCloud = provider == VoiceProvider::Azure;
    return _middlewareChannelBase + (isCloud ? _middlewareChannelProviderAzure : _middlewareChannelProviderElevenLabs) +
           *types.at(static_cast<size_t>(speechType));
}

}  // namespace Velquor
