// Focus mode, with the coach's feedback and the retry.

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "backend/NetworkManager.h"
#include "conversation/ConversationController.h"
#include "engine/ui/CanvasGroup.h"
#include "services/AnalyticsManager.h"
#include "services/audio/AudioManager.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/conversation/indicators/SpeechAnalysisIndicatorUI.h"
#include "ui/conversation/input/CoachFeedbackUI.h"
#include "ui/conversation/input/RecognizedSpeechText.h"
#include "ui/conversation/input/RecognizedSpeechUI.h"
#include "ui/transcript/explorer/TextInteractionManager.h"

namespace Velquor {
namespace {

/// Between the bubble, the coach's panel and the row of buttons.
constexpr float GAP = 40;
// This scale goes on innerWrapper, while ScaledHeight measures wrapper, so the positions computed
// below do not count the enlargement.
constexpr float FOCUSED_SCALE = 1.2f;
constexpr float BACKDROP_ALPHA = 0.9f;
constexpr float BUTTON_HIDDEN_SCALE = 0.8f;
// This scales the row as a whole, on top of each button's own scale. A button at 0.8 in a row at
// 0.6 is drawn at 0.48.
constexpr float ROW_LEAVING_SCALE = 0.6f;
constexpr float ROW_RETURNING_SCALE = 0.9f;

constexpr float GROW_DURATION = 0.5f;
constexpr float MOVE_DURATION = 0.4f;
constexpr float FADE_DURATION = 0.3f;
constexpr float ROW_LEAVE_DURATION = 0.2f;
/// The bubble makes room in this time, and the coach's panel appears after it.
constexpr float COACH_DELAY = 0.6f;
constexpr float RETRY_POLL_SECONDS = 0.25f;

// Counts the object's own scale but not that of its parents or children: a height of 200 at a y
// scale of 1.2 gives 240.
float ScaledHeight(const Object& object) {
    return object.Height() * object.LocalScale().y;
}

}  // namespace

// Centres the bubble and places the row of buttons beneath it. In a view 1000 high, a bubble of
// 300 goes to y = 350, and a row of 100 to 350 - 100 - 40 = 210. The height is restored first,
// because y is computed from it.
void RecognizedSpeechUI::OpenFocus() {
    speechAnalysisIndicatorUI->Hide();
    if (wrapper->Height() < _fullHeight) {
        SetWrapperHeight(_fullHeight);
        Redecorate();
    }
    const float y = (Self()->Height() - ScaledHeight(*wrapper)) / 2;
    RestartFocusSequence();
    AddToFocusSequence(0, Animate(innerWrapper, Prop::Scale, Vec3(FOCUSED_SCALE), GROW_DURATION), Ease::OutCubic);
    AddToFocusSequence(0, Animate(wrapper, Prop::AnchoredY, y, MOVE_DURATION), Ease::OutCubic);
    AddToFocusSequence(0, Animate(backgroundFadeCanvasGroup, Prop::Alpha, BACKDROP_ALPHA, FADE_DURATION), Ease::Linear);

    buttonWrapperTransform->SetAnchoredY(y - ScaledHeight(*buttonWrapperTransform) - GAP);
    // The buttons start to appear at 0.5 s, when the bubble has finished growing, and are complete
    // at 0.8 s. They take input from the start, since SetFocused below does not wait for the
    // sequence.
    AddToFocusSequence(GROW_DURATION, Animate(buttonCanvasGroup, Prop::Alpha, 1, FADE_DURATION), Ease::Linear);
    for (const Ref<ButtonUI>& button : {buttonGetFeedback, buttonContinue, buttonRetry}) {
        button->Self()->SetLocalScale(BUTTON_HIDDEN_SCALE);
        AddToFocusSequence(GROW_DURATION, Animate(button->Self(), Prop::Scale, Vec3(1), FADE_DURATION), Ease::OutCubic);
    }
    SetFocused(true);
}

// OpenFocus does not await this task, so the focus animation is set up at once and the text is
// decorated a frame after the height change.
Task<> RecognizedSpeechUI::Redecorate() {
    co_await NextFrame();
    recognizedSpeechText->Decorate();
}

// Runs the closing animation on the same sequence as the opening one, so closing halfway through
// the opening continues from the scales and alpha reached by then.
void RecognizedSpeechUI::CloseFocus() {
    RestartFocusSequence();
    AddToFocusSequence(0, Animate(innerWrapper, Prop::Scale, Vec3(1), FADE_DURATION), Ease::InCubic);
    AddToFocusSequence(0, Animate(backgroundFadeCanvasGroup, Prop::Alpha, 0, FADE_DURATION), Ease::Linear);
    for (const Ref<ButtonUI>& button : {buttonGetFeedback, buttonContinue, buttonRetry}) {
        const Tween shrink = Animate(button->Self(), Prop::Scale, Vec3(BUTTON_HIDDEN_SCALE), FADE_DURATION);
        AddToFocusSequence(0, shrink, Ease::InCubic);
    }
    if (recognizedSpeechTextInteractionManager->HasSelection())
        recognizedSpeechTextInteractionManager->ClearSelection();
    coachFeedbackUi->Hide();
    Hide();
    SetFocused(false);
}

// The result tells the caller whether there was a focus to close. The analytics event and the
// backdrop's click sound thus occur once per closing, even if the call is repeated.
bool RecognizedSpeechUI::Dismiss() {
    if (!_isFocused) return false;
    CloseFocus();
    GameManager::Instance->AnalyticsManager->TriggerVornRecognizedSpeechDismissed();
    return true;
}

void RecognizedSpeechUI::DismissByBackdrop() {
    if (Dismiss()) GameManager::Instance->AudioManager->PlayButtonClickDefault();
}

void RecognizedSpeechUI::SetFocused(bool focused) {
    // The back entry changes only with the state, so repeated calls with the same value do not
    // stack up entries. The back action takes the same path as a tap on the backdrop.
    if (focused != _isFocused)
        _backEntry = focused ? BackStack::Push([this] { DismissByBackdrop(); }) : BackStack::Entry();
    backgroundFadeCanvasGroup->SetTakesInput(focused);
    buttonCanvasGroup->SetTakesInput(focused);
    recognizedSpeechTextInteractionManager->SetInteractable(focused);
    // Set before the event is raised, so that listeners who ask see the new state.
    _isFocused = focused;
    OnFocusRecognizedSpeechChanged.Raise(focused);
}

void RecognizedSpeechUI::RestartFocusSequence() {
    _focusSequence.Kill();
    _focusSequence = NewSequence();
}

// The time is counted in seconds from the start of the sequence, not from the previous tween, so
// tweens with the same time run together.
void RecognizedSpeechUI::AddToFocusSequence(float time, const Tween& tween, Ease ease) {
    _focusSequence.Insert(time, tween.SetEase(ease));
}

// The retry button is left alone here because it belongs to both sets.
void RecognizedSpeechUI::OfferButtons(bool afterFeedback) {
    buttonGetFeedback->Self()->SetActive(!afterFeedback);
    buttonContinue->Self()->SetActive(!afterFeedback);
    buttonCloseFeedback->Self()->SetActive(afterFeedback);
}

void RecognizedSpeechUI::HandleFeedbackButtonClicked() {
    if (!IsShown()) return;
    const PreferencesManager& preferences = *GameManager::Instance->PreferencesManager;
    GameManager::Instance->AnalyticsManager->TriggerSpeechAnalysisFeedbackClicked(
        preferences.GetSelectedTargetLanguage(), preferences.GetSelectedOriginLanguage(), _hasFeedback);
    // ShowFeedback does nothing outside focus mode, so focus has to be opened first when the
    // button is pressed on the unfocused bubble.
    if (!_isFocused) OpenFocus();
    ShowFeedback();
}

void RecognizedSpeechUI::ShowFeedback() {
    // The flag is set only if focus is open, because the exchange is not reached otherwise. A
    // refused call therefore does not block a later one.
    if (!_isFocused || std::exchange(_isFeedbackShown, true)) return;
    const Ref<Object> panel = coachFeedbackUi->GetContainerRectTransform();
    // FitToText may have shortened the panel for an earlier comment, so its height is restored
    // before it is measured.
    coachFeedbackUi->RestoreHeight();
    // Centres the panel and the bubble above it as one block. With a view of 1000, a panel of 300
    // and a bubble of 200, panelY is (1000 - 300 - 40 - 200) / 2 = 230 and bubbleY is 570. The
    // bubble then ends at 770, which leaves 230 above as well.
    const float panelY = (Self()->Height() - ScaledHeight(*panel) - GAP - ScaledHeight(*wrapper)) / 2;
    const float bubbleY = panelY + ScaledHeight(*panel) + GAP;
    panel->SetAnchoredY(panelY);

    RestartFocusSequence();
    AddToFocusSequence(0, Animate(wrapper, Prop::AnchoredY, bubbleY, COACH_DELAY), Ease::InOutCubic);
    AddToFocusSequence(0,
                       Animate(buttonWrapperInnerTransform, Prop::Scale, Vec3(ROW_LEAVING_SCALE), ROW_LEAVE_DURATION),
                       Ease::InCubic);
    AddToFocusSequence(0, Animate(buttonCanvasGroup, Prop::Alpha, 0, ROW_LEAVE_DURATION), Ease::Linear);
    // Repeated from OpenFocus, whose sequence has just been killed if the feedback button opened
    // the focus.
    AddToFocusSequence(0, Animate(backgroundFadeCanvasGroup, Prop::Alpha, BACKDROP_ALPHA, FADE_DURATION), Ease::Linear);
    buttonCanvasGroup->SetTakesInput(false);
    LoadCoachFeedback(panelY - GAP - buttonWrapperTransform->Height());
}

// Waits for the player's message to get its id, then asks for the coach's comment on it. The turn
// is remembered at the start, and each wait is followed by a check, so an answer for an earlier
// turn or a closed focus is dropped.
Task<> RecognizedSpeechUI::LoadCoachFeedback(float buttonRowY) {
    const auto isWanted = [this, turn = _turn] { return _isFocused && _turn == turn; };
    while (!_conversation->GetLatestPlayerMessageUuid()) {
        co_await Seconds(COACH_DELAY);
        if (!isWanted()) co_return;
        ShowCoachLoading();
    }

    const auto call = GameManager::Instance->NetworkManager->GetCoachInputFeedback(
        {*_conversation->GetCurrentConversationUuid(), *_conversation->GetLatestPlayerMessageUuid()});
    // The request starts before the delay, so the two overlap. A reply after 0.4 s is shown at 0.6
    // s, and one after 2 s is shown at 2 s.
    const auto request = call.Start();
    co_await Seconds(COACH_DELAY);
    if (!isWanted()) co_return;
    ShowCoachLoading();
    const auto response = co_await request;
    if (response.IsSuccess() && isWanted()) ShowCoachFeedback(response.Body.Text, buttonRowY);
}

void RecognizedSpeechUI::ShowCoachLoading() {
    coachFeedbackUi->SetLoading(true);
    coachFeedbackUi->Show();
}

void RecognizedSpeechUI::ShowCoachFeedback(const std::string& text, float buttonRowY) {
    coachFeedbackUi->SetText(text);
    coachFeedbackUi->SetLoading(false);
    // The buttons follow the panel's lower edge up below a short comment.
    buttonRowY += coachFeedbackUi->FitToText();
    coachFeedbackUi->PlayCoachHintAudio();
    GameManager::Instance->AnalyticsManager->TriggerCoachInputFeedbackReceived();

    OfferButtons(true);
    // OpenFocus shrinks this button to 0.8, and ShowFeedback may have killed the tween that would
    // bring it back.
    buttonRetry->Self()->SetLocalScale(1);
    buttonWrapperTransform->SetAnchoredY(buttonRowY);
    buttonCanvasGroup->SetTakesInput(true);
    // Completing puts the bubble in its final place. The restart alone would kill the tweens and
    // leave it wherever it had got to.
    _focusSequence.Complete();
    RestartFocusSequence();
    buttonWrapperInnerTransform->SetLocalScale(ROW_RETURNING_SCALE);
    AddToFocusSequence(0, Animate(buttonWrapperInnerTransform, Prop::Scale, Vec3(1), FADE_DURATION), Ease::OutCubic);
    AddToFocusSequence(0, Animate(buttonCanvasGroup, Prop::Alpha, 1, FADE_DURATION), Ease::Linear);
}

Task<> RecognizedSpeechUI::Retry() {
    // Before focus mode closes, which would release the reply.
    _conversation->DiscardUnprocessedSpeakInConversationResponse();
    Dismiss();
    GameManager::Instance->AudioManager->PlayRewind();

    // Read after Dismiss, so a change of turn during the closing does not count as a new turn.
    const int turn = _turn;
    // With an id already present the retry goes out at once. Otherwise this looks again every 0.25
    // s, and gives up when the turn fails or another one begins.
    while (!_conversation->GetLatestPlayerMessageUuid()) {
        co_await Seconds(RETRY_POLL_SECONDS);
        if (_hasTurnFailed || _turn != turn) co_return;
    }
    _conversation->RetryResponse();
}

}  // namespace Velquor
