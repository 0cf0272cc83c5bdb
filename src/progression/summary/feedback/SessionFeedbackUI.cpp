/*
 * Walks the learner through three stacked groups: a row of ratings, a text field and a closing
 * message. A chosen rating starts a timed hand-over to the text field, and the confirm button or
 * the field's submit event leads on to the closing group. Two flags, one for the rating and one
 * for the comment, let each step happen once, however often its events fire. Both answers go to
 * SessionSummaryState, which is also given the unfinished text as it is typed.
 */
#include "progression/summary/feedback/SessionFeedbackUI.h"

#include "app/GameManager.h"
#include "conversation/session/SessionSummaryState.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/InputField.h"
#include "onboarding/tutorial/PulsatingHintEffect.h"
#include "progression/summary/feedback/RandomTextSwitcher.h"
#include "progression/summary/feedback/SessionRatingItemUI.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"
#include "services/localization/TextInputLocalizationFixer.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

constexpr int QUESTION_COUNT = 4;
constexpr float SOUND_DELAY = 0.15f;
constexpr float RATING_HOLD_SECONDS = 1;
constexpr float FADE_DURATION = 0.3f;

}  // namespace

VQ_REGISTER(SessionFeedbackUI);

void SessionFeedbackUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, ratingGroup, messageGroup, closingGroup, _sessionRatingItemUis, randomTextSwitcher,
                messageInputField, messageInputFieldTextLocalizationFixer, confirmAnswerButton,
                confirmAnswerButtonPulsatingEffect);
}

void SessionFeedbackUI::Created() {
    SummaryBlockUI::Created();
    // Transparent groups must not take input either, so both settings are derived from the same
    // test and only the rating group starts live.
    for (const Ref<CanvasGroup>& group : {ratingGroup, messageGroup, closingGroup}) {
        group->SetAlpha(group == ratingGroup ? 1 : 0);
        group->SetTakesInput(group == ratingGroup);
    }
    for (const Ref<SessionRatingItemUI>& item : _sessionRatingItemUis) {
        Listen(item->OnRatingSelected, &SessionFeedbackUI::OnRatingSelected);
    }
    Listen(confirmAnswerButton->OnButtonClicked, &SessionFeedbackUI::OnConfirmMessage);
    Listen(messageInputField->OnSubmit, &SessionFeedbackUI::OnMessageInputFieldSubmit);
    // This subscription is kept because OnMessageInputFieldSubmit has to end it and set it up
    // again.
    _messageChanged = Listen(messageInputField->OnValueChanged, &SessionFeedbackUI::OnMessageInputFieldChanged);
    // Called by hand so that the confirm button starts disabled and without its pulse. Nothing is
    // stored yet, as _hasRated is still false.
    OnMessageInputFieldChanged("");
}

void SessionFeedbackUI::FirstFrame() {
    randomTextSwitcher->InitializeFromTable("SessionSummary", "Feedback.MessageQ", QUESTION_COUNT);
}

void SessionFeedbackUI::OnRatingSelected(int rating) {
    // The rating group keeps its input through the hold and the fade-out, so later clicks still
    // arrive here and must be dropped.
    if (std::exchange(_hasRated, true)) return;
    AskForMessage();
    for (const Ref<SessionRatingItemUI>& item : _sessionRatingItemUis) item->SetActive(item->GetRating() == rating);
    GameManager::Instance->SessionSummaryState->SendSessionFeedbackRating(rating);
}

Task<> SessionFeedbackUI::AskForMessage() {
    GameManager::Instance->HapticsManager->TriggerVornRated();
    PlayRatedSoundDelayed();
    co_await Seconds(RATING_HOLD_SECONDS);
    randomTextSwitcher->OnShow();
    CrossFade(ratingGroup, messageGroup);
}

void SessionFeedbackUI::OnMessageInputFieldChanged(const std::string& text) {
    confirmAnswerButton->SetInteractable(!text.empty());
    confirmAnswerButtonPulsatingEffect->SetEnabled(!text.empty());
    // What is typed outlasts a window that closes before it is sent.
    if (_hasRated && !_hasCommented) GameManager::Instance->SessionSummaryState->KeepSessionFeedbackComment(text);
}

void SessionFeedbackUI::OnMessageInputFieldSubmit() {
    // SendTypedMessage can call this at any stage, so it checks for itself that a rating was given
    // and no comment was sent.
    if (!_hasRated || _hasCommented || messageInputField->Text().empty()) return;
    // The fix-up may touch the field, which must not switch the confirm button.
    _messageChanged.End();
    messageInputFieldTextLocalizationFixer->Fix();
    _messageChanged = Listen(messageInputField->OnValueChanged, &SessionFeedbackUI::OnMessageInputFieldChanged);
    OnConfirmMessage();
}

void SessionFeedbackUI::OnConfirmMessage() {
    // Empty text is tested first, so that a confirm without text does not use up the single
    // comment.
    if (messageInputField->Text().empty() || std::exchange(_hasCommented, true)) return;
    GameManager::Instance->SessionSummaryState->SendSessionFeedbackComment(messageInputField->Text());
    PlayRatedSoundDelayed();
    CrossFade(messageGroup, closingGroup);
}

void SessionFeedbackUI::CrossFade(Ref<CanvasGroup> from, Ref<CanvasGroup> to) {
    // Input changes hands between the two fades: with 0.3 seconds each, at 0.3 of 0.6 seconds,
    // when the old group is gone and the new one starts to appear.
    NewSequence()
        .Append(Animate(from, Prop::Alpha, 0, FADE_DURATION).SetEase(Ease::Linear))
        .AppendCallback([from, to] {
            from->SetTakesInput(false);
            to->SetTakesInput(true);
        })
        .Append(Animate(to, Prop::Alpha, 1, FADE_DURATION).SetEase(Ease::Linear));
}

void SessionFeedbackUI::PlayRatedSoundDelayed() {
    After(SOUND_DELAY, [] { GameManager::Instance->AudioManager->PlayVornRated(); });
}

}  // namespace Velquor
