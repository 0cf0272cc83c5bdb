/*
 * Connects presses to a speech detector made for one language, and passes its results on as this
 * component's own events. Initialize must come first: it creates the detector, wires the relays
 * and only then lets presses through. Meanwhile mission expressions, context entities, suggestions
 * and the character's latest lines each fill a list of their own, and a change to one of them
 * sends the merged phrases to the detector.
 */
#include "speech/recognition/SpeechDetectionController.h"

#include "conversation/ConversationController.h"
#include "conversation/character/CharacterController.h"
#include "engine/device/Device.h"
#include "speech/audio/AudioFixerIOS.h"
#include "speech/synthesis/AzureLanguageMapContainer.h"

namespace Velquor {

VQ_REGISTER(SpeechDetectionController);

void SpeechDetectionController::Describe(Fields& fields) {
    PushToTalkController::Describe(fields);
    VQ_REQUIRED(fields, azureLanguageMap);
}

void SpeechDetectionController::Created() {
    PushToTalkController::Created();
    if (characterController) {
        Listen(characterController->OnCharacterSpeakText, &SpeechDetectionController::HandleCharacterSpeakText);
    }
    if (!conversationController) {
        return Log::Warning(
            "SpeechDetectionController is missing ConversationController, therefore phrase lists aren't used");
    }
    Listen(conversationController->OnMissionUpdated, [this](const ConversationMissionGameInfoDto& mission) {
        UpdatePhraseList(_expressionsPhraseList, mission.RelevantExpressions);
    });
    Listen(conversationController->OnContextEntitiesChanged, [this](const std::set<std::string>& entities) {
        UpdatePhraseList(_contextEntitiesPhraseList, {entities.begin(), entities.end()});
    });
}

void SpeechDetectionController::FixedStep() {
    if (_speechDetector) _speechDetector->FixedStep();
}

// Pausing during a press cancels it, and pausing without one disposes of the recogniser. Resuming
// creates a recogniser only where there is none, so one that outlived the pause is kept.
void SpeechDetectionController::PauseChanged(bool isPaused) {
    if (!_isInitialized) return;
    if (isPaused && IsListening()) {
        InterruptPress(std::nullopt);
    } else if (isPaused) {
        Log::Info("SpeechDetectionController: App pausing, disposing current speech recognizer");
        Detector().DisposeCurrentSpeechRecognizer();
    } else if (!Detector().HasSpeechRecognizer()) {
        Log::Info("SpeechDetectionController: App resuming, creating new speech recognizer");
        Detector().CreateNewSpeechRecognizer();
    }
}

void SpeechDetectionController::Destroyed() {
    if (_speechDetector) _speechDetector->StopMicrophone();
}

// The target is captured by reference, so it has to live as long as the listener; the callers pass
// members of this component. Where the event ends an attempt, the general stop follows it, so the
// outcome is known by then.
template <class... Args>
void SpeechDetectionController::Relay(Event<Args...>& from, Event<Args...>& to, bool endsAttempt) {
    Listen(from, [this, &to, endsAttempt](const Args&... args) {
        to.Raise(args...);
        if (endsAttempt) OnSpeechDetectionStopped.Raise();
    });
}

void SpeechDetectionController::Initialize(const std::string& language) {
    // A language without a mapping and one mapped to an empty code are refused alike.
    const std::string locale = azureLanguageMap->GetAzureLanguageCodeForShortName(language).value_or("");
    if (locale.empty()) {
        throw std::runtime_error("SpeechDetectionController could not find a language mapping for shortname '" +
                                 language + "'");
    }
    _speechDetector = std::make_unique<SpeechDetector>(locale);
    Relay(Detector().OnSpeechDetected, OnSpeechDetected, true);
    Relay(Detector().OnSpeechNotRecognized, OnSpeechNotRecognized, true);
    Relay(Detector().OnSpeechNoResult, OnSpeechNoResult, true);
    // A cancellation follows OnSpeechNoResult, which has already ended the attempt, so ending it
    // here would report the stop twice.
    Relay(Detector().OnSpeechCancelled, OnSpeechCancelled, false);
    Relay(Detector().OnPreliminarySpeechRecognizing, OnPreliminarySpeechRecognizing, false);
    Relay(Detector().OnPreliminarySpeechRecognized, OnPreliminarySpeechRecognized, false);
    AudioAnalyzer = &Detector().AudioAnalyzer;
    // Set last, because presses and pauses use the detector as soon as this is true. If the
    // language is refused, it stays as it was.
    _isInitialized = true;
}

void SpeechDetectionController::StartMicrophone() {
    Detector().StartMicrophone();
    if (Device::IS_IOS) AudioFixerIOS::ConfigureAudio();
}

void SpeechDetectionController::StopMicrophone() {
    Detector().StopMicrophone();
    if (Device::IS_IOS) AudioFixerIOS::ConfigureAudio();
}

void SpeechDetectionController::UpdatePhraseListOnCharacterSpeakText(std::vector<std::string> texts) {
    UpdatePhraseList(_characterResponsesPhraseList, std::move(texts));
}

void SpeechDetectionController::UpdatePhraseListOnSuggestionsShown(std::vector<std::string> texts) {
    UpdatePhraseList(_suggestionsPhraseList, std::move(texts));
}

bool SpeechDetectionController::AllowsChange(PushToTalkChange change, Hand hand) {
    if (change == PushToTalkChange::Stop) return !IsConversationBusy();
    // A detector that still runs from an earlier press also blocks a new one, even when the
    // conversation itself is free.
    const bool isPrevented = IsConversationBusy() || Detector().IsRunning();
    if (isPrevented) OnPushToTalkPrevented.Raise(hand);
    return !isPrevented;
}

void SpeechDetectionController::StartRecording() {
    Detector().StartListening();
}

void SpeechDetectionController::StopRecording(bool cancel) {
    Detector().StopListening(cancel);
}

SpeechDetector& SpeechDetectionController::Detector() const {
    return *Ref(_speechDetector.get());
}

void SpeechDetectionController::HandleCharacterSpeakText(const std::string& text) {
    if (!text.empty()) _characterResponseHistory.push_back(text);
    // Whole lines are taken from the newest back until the limit is reached, and words are counted
    // as spaces plus one. With lines of 10, 9 and 5 words, newest first, the first two make 19 and
    // the third is left out. The newest line is taken however long it is.
    std::vector<std::string> recent;
    int64_t words = 0;
    for (auto line = _characterResponseHistory.rbegin();
         line != _characterResponseHistory.rend() && words < RELEVANT_CHARACTER_RESPONSES_MAX_WORDS; ++line) {
        recent.push_back(*line);
        words += std::ranges::count(*line, ' ') + 1;
    }
    UpdatePhraseListOnCharacterSpeakText(std::move(recent));
}

void SpeechDetectionController::UpdatePhraseList(std::vector<std::string>& part, std::vector<std::string> texts) {
    // Stored before the detector is checked, so a list that comes too early isn't lost: it goes
    // along with the first update after Initialize.
    part = std::move(texts);
    if (!_speechDetector)
        return Log::Warning("SpeechDetectionController: UpdatePhraseList called when speechDetector was null");

    std::vector<std::string> phrases;
    for (const auto* list : {&_expressionsPhraseList, &_contextEntitiesPhraseList, &_suggestionsPhraseList,
                             &_characterResponsesPhraseList}) {
        for (const std::string& phrase : *list) {
            // A phrase found in several lists is sent once, at its first place, so mission
            // expressions stay ahead of the character's lines.
            if (std::ranges::find(phrases, phrase) == phrases.end()) phrases.push_back(phrase);
        }
    }
    _speechDetector->ConfigurePhraseList(std::move(phrases));
}

}  // namespace Velquor
