#pragma once

#include "progression/summary/SummaryBlockUI.h"

namespace Velquor {

class ButtonUI;
class CanvasGroup;
class InputField;
class PulsatingHintEffect;
class RandomTextSwitcher;
class SessionRatingItemUI;
class TextInputLocalizationFixer;

/// Asks for a rating of the session, then for a comment, and then says thanks. Each answer is final and is sent at
/// once.
class SessionFeedbackUI : public SummaryBlockUI {
public:
    void AnimateIn() { FadeIn(); }
    /// For leaving the summary: a comment that was typed and not yet sent is what the learner wrote, and goes too.
    void SendTypedMessage() { OnMessageInputFieldSubmit(); }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    void OnRatingSelected(int rating);
    Task<> AskForMessage();
    void OnMessageInputFieldChanged(const std::string& text);
    void OnMessageInputFieldSubmit();
    void OnConfirmMessage();
    void CrossFade(Ref<CanvasGroup> from, Ref<CanvasGroup> to);
    void PlayRatedSoundDelayed();

    Ref<CanvasGroup> ratingGroup;
    Ref<CanvasGroup> messageGroup;
    Ref<CanvasGroup> closingGroup;
    std::vector<Ref<SessionRatingItemUI>> _sessionRatingItemUis;
    Ref<RandomTextSwitcher> randomTextSwitcher;
    Ref<InputField> messageInputField;
    Ref<TextInputLocalizationFixer> messageInputFieldTextLocalizationFixer;
    Ref<ButtonUI> confirmAnswerButton;
    Ref<PulsatingHintEffect> confirmAnswerButtonPulsatingEffect;

    Subscription _messageChanged;
    bool _hasRated = false;
    bool _hasCommented = false;
};

}  // namespace Velquor
