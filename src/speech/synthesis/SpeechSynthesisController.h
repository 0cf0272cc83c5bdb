#pragma once

// The voice of one speaker. It speaks what is queued, one utterance at a time and in order. Main thread.
//
//   controller->InitializeVoiceAzure("es", "es-ES", "es-ES-Amber");
//   _reading = controller->QueueSpeech({.text = "¡Hola!"});
//   Listen(controller->OnSpeechPlaybackFinished, [this](UtteranceId id) { if (id == _reading) Reset(); });
//   co_await controller->WhenFinished(_reading);                  or wait for it
//
// Whatever goes wrong, each utterance raises `OnSpeechSynthesisFinished` and then `OnSpeechPlaybackFinished` exactly
// once, and never inside `QueueSpeech`. A destroyed speaker falls silent without any event.
//
// templates/speech/ has ready-made speakers, most with a voice controller that does the initialising.

#include <deque>

#include "engine/audio/Audio.h"
#include "speech/synthesis/SpeechRequest.h"
#include "speech/synthesis/SpeechTagSettings.h"

namespace Velquor {

class AzureVoiceSpeechSynthesizer;
class SpeechChannel;

class SpeechSynthesisController : public Component {
public:
    /// Chooses the bus. Only the conversation's character may be `Character`, or other speech moves its mouth.
    VQ_MEMBER_ENUM(SpeechType, Character, ReadAloud, Coach);

    static constexpr float PLAYBACK_START_TIMEOUT_SEC = 2;

    // In the order in which an utterance raises them. A handler may leave out the argument.
    Event<UtteranceId> OnSpeechSynthesisQueued;
    /// Its turn has come.
    Event<UtteranceId> OnSpeechSynthesisStarted;
    Event<AudioBus> OnMiddlewareChannelGroupPlaybackStarted;
    /// Not for an utterance that failed or was skipped.
    Event<SpeechPlaybackInfo> OnSpeechPlaybackStarted;
    Event<UtteranceId> OnSpeechSynthesisFinished;
    Event<WordSpeakInfo> OnSpeechSpeakWord;
    /// At a sentence's first word, and at the mark that ends it.
    Event<TalkingInfo> OnSpeechTalkingStarted;
    Event<TalkingInfo> OnSpeechTalkingPaused;
    /// A stream has paused to wait for more sound. These always come in pairs.
    Event<> OnSpeechBufferingStarted;
    Event<> OnSpeechBufferingEnded;
    Event<UtteranceId> OnSpeechPlaybackCancelled;
    /// `IsSpeaking` is still true inside it.
    Event<UtteranceId> OnSpeechPlaybackFinished;

    /// Where the voice comes from.
    Ref<Object> middlewareSoundSource;

    SpeechSynthesisController();
    ~SpeechSynthesisController() override;

    void InitializeVoiceAzure(std::string languageCode, std::string cloudLanguage, std::string voiceName);
    void InitializeVoiceElevenLabs(std::string languageCode, std::string voiceId);
    void SetPhraseTags(std::vector<SpeechTagPhrases> phraseTags) { _phraseTags = std::move(phraseTags); }

    UtteranceId QueueSpeech(SpeechRequest request);
    /// Fades out the utterance that is being heard. One that is queued or still being synthesised plays all the same.
    void StopSpeaking();
    /// Fades out this utterance while it is heard, or drops it before it is. It finishes all the same, without
    /// playback.
    void Cancel(UtteranceId id);

    /// From `QueueSpeech` until the queue has run empty.
    bool IsSpeaking() const { return _isSpeaking; }
    bool IsSynthesizing() const { return _isSynthesizing; }
    /// How much of the latest utterance has been played.
    float GetCurrentPlaybackFraction() const { return _currentPlaybackFraction; }
    /// The one whose turn it is, or `None`.
    UtteranceId CurrentUtterance() const;
    /// Whether that utterance is queued here and has not finished.
    bool IsPending(UtteranceId id) const;
    Task<> WhenFinished(UtteranceId id);

    /// The console's "DSP" command comes here. The voice decides on pitch shifting, so it changes nothing.
    void ForceEnablePitchShifter() {}

private:
    struct Utterance;

    void Describe(Fields& fields) override;
    void Destroyed() override;

    Task<> SpeakQueue();
    Utterance& Current() const { return *_speechQueue.front(); }
    Task<> SpeakCurrent();
    Task<std::optional<SynthesizedSpeech>> Synthesize();
    void StartPlayback(const SynthesizedSpeech& speech);
    Task<> FollowPlayback(SynthesizedSpeech speech);
    Task<> GiveUpPlayback();
    void FinishSynthesis();
    void FinishUtterance();
    void NotifySpeechBufferingChange(bool isBuffering);
    void ReportListening(const Utterance& utterance) const;
    void SetAudible(bool isAudible) const;
    std::string GetMiddlewareChannelGroupPath(VoiceProvider provider) const;

    SpeechType speechType = SpeechType::Character;
    std::string _middlewareChannelBase = "bus:/Dialogue/";
    std::string _middlewareChannelProviderAzure = "Azure/";
    std::string _middlewareChannelProviderElevenLabs = "ElevenLabs/";
    std::string _middlewareChannelCharacter = "Character";
    std::string _middlewareChannelReadAloud = "ReadAloud";
    std::string _middlewareChannelCoach = "Coach";

    std::string _speechSynthesizerUuid;
    std::string _languageCode;
    VoiceProvider _voiceProvider = VoiceProvider::Azure;
    std::string _elevenLabsVoiceId;
    std::vector<SpeechTagPhrases> _phraseTags;
    std::unique_ptr<AzureVoiceSpeechSynthesizer> _azureVoiceSpeechSynthesizer;

    /// The current utterance stays at the front until it has finished.
    std::deque<std::unique_ptr<Utterance>> _speechQueue;
    std::unique_ptr<SpeechChannel> _channel;
    float _currentPlaybackFraction = 0;
    /// When a stream of this speaker was last paused or resumed to wait for more.
    double _lastBufferSwitchTime = 0;
    bool _isSpeaking = false;
    bool _isSynthesizing = false;
    bool _isBuffering = false;
    bool _isCancelling = false;
};

}  // namespace Velquor
