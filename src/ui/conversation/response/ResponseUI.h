#pragma once

// The panel that shows the character's latest line. It lies below a conversation and follows it by itself: the text is
// written as soon as the character is told to speak, the panel comes after the delay that the learner chose, and its
// two buttons a little later. Template: conversation/replies/Reply. Times are real time; main thread.

#include "conversation/ConversationController.h"
#include "ui/conversation/response/StudyTextPanelUI.h"

namespace Velquor {

class FadeUI;
class TextLocalizationFixer;

class ResponseUI : public StudyTextPanelUI {
public:
    static constexpr float TIME_UNTIL_SHOW_TRANSLATION = 1;

    Event<bool> OnResponseUIVisibilityChanged;
    /// Each time the two buttons come in. It is never raised with false.
    Event<bool> OnTranslateButtonVisibilityChanged;

private:
    using SpeechInfo = CharacterController::CharacterSpeechInfo;

    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;
    void ReportTranslation(bool active) const override;

    /// Sets the line's height for the screen's present shape.
    void FitToScreen();
    void ListenToConversation();
    void ListenToSpeakers();
    void HandleConversationStarted();
    Task<> HandleRetryResponse(ConversationController::OnRetryResponseEventArgs args);
    void HandleCharacterSpeakText(const std::string& text);
    void HandleCharacterStartSpeaking(const SpeechInfo& info);
    void HandleCharacterFinishSpeaking(const SpeechInfo& info);

    float GetSpokenSeconds() const;
    float GetTimeUntilShowBasedOnPlayerSkill() const;
    float GetTimeUntilShowContextButtons() const;

    void RequestShow() { _requestResponseUIStartedTime = Clock::RealTime(); }
    void ShowAndHideContextButtons();
    void ShowContextButtons();
    void Hide();

    Ref<TextLocalizationFixer> responseText;
    /// Sits a little lower on a tall screen.
    Ref<Object> wrapper;
    /// The wrapper's height on other screens.
    float _wrapperY = 0;
    std::optional<bool> _fitsTallScreen;

    Ref<ConversationController> _conversation;
    Ref<FadeUI> _fadeUi;
    bool _isShown = false;
    ResponseTimingOption _responseTiming = ResponseTimingOption::Immediate;
    TranslationBehaviorOption _translationBehavior = TranslationBehaviorOption::OnRequest;
    /// Never a repeat.
    std::optional<SpeechInfo> _latestSpeechInfo;
    /// The first is set while the panel waits to be shown, and the second while its buttons do.
    std::optional<double> _requestResponseUIStartedTime;
    std::optional<double> _showedResponseUITime;
    bool _isPlayerTalking = false;
    bool _isCharacterTalking = false;
    bool _isRecognizedSpeechFocused = false;
};

}  // namespace Velquor
