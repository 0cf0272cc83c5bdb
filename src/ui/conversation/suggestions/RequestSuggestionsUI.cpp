/*
 * Shows and hides a small panel that opens the suggestions on request. SuggestionsUI raises the
 * event that brings it up, and a button or an upward swipe leads back into
 * SuggestionsUI::ShowSuggestions. Two flags tell a passing absence from a final one: _isActive
 * says whether the panel is up now, while _wasActive says whether it may return by itself. Hide
 * leaves the second one standing and Dismiss clears it.
 */
#include "ui/conversation/suggestions/RequestSuggestionsUI.h"

#include "app/GameManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "services/AnalyticsManager.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/gestures/SwipeDetection.h"
#include "ui/conversation/suggestions/SuggestionsUI.h"

namespace Velquor {
namespace {

constexpr float FADE_IN_SECONDS = 0.25f;
constexpr float FADE_OUT_SECONDS = 0.22f;
constexpr float NO_RESULT_DELAY = 4;
// Longer than the fade-out, so the buttons jump back to their place when the panel can no longer
// be seen.
constexpr float MOVE_UP_SECONDS = 0.4f;
constexpr float MOVE_UP_DISTANCE = 160;
constexpr float MOVE_UP_SCALE = 1.4f;

AnalyticsManager& Analytics() {
    return *GameManager::Instance->AnalyticsManager;
}

}  // namespace

VQ_REGISTER(RequestSuggestionsUI);

void RequestSuggestionsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, showButton, showCustomButton, suggestionsUI, buttonContainer, fadeAlphaGroup, canvas,
                swipeDetection);
}

void RequestSuggestionsUI::Created() {
    canvas->SetEnabled(false);
    fadeAlphaGroup->SetAlpha(0);
    Listen(suggestionsUI->OnShowRequestSuggestions, [this] {
        Show();
        _wasActive = true;
    });
    ListenToControls();
    ListenToConversation();
}

void RequestSuggestionsUI::ListenToControls() {
    Listen(showButton->OnButtonClicked, [this] {
        Analytics().TriggerVornRequestSuggestionsButtonClicked();
        OpenSuggestions(false);
    });
    Listen(showCustomButton->OnButtonClicked, [this] {
        Analytics().TriggerVornRequestSuggestionsCustomButtonClicked();
        OpenSuggestions(true);
    });
    Listen(swipeDetection->OnSwipe, [this](const SwipeDetection::SwipeData& swipe) {
        // Swipes may also arrive while the panel is away, and must not open anything then.
        if (!_isActive || !swipe.IsVertical() || !swipe.IsUp()) return;
        Analytics().TriggerVornRequestSuggestionsSwipedUp();
        OpenSuggestions(false);
    });
}

void RequestSuggestionsUI::ListenToConversation() {
    const Ref<ConversationController> found = FindInParents<ConversationController>();
    if (!found) throw std::runtime_error("RequestSuggestionsUI is missing required references");
    ConversationController& conversation = *found;
    Listen(conversation.OnSpeakInConversationLoadingChanged, [this](bool loading) {
        if (loading) Dismiss();
    });

    SpeechDetectionControllerV2& learner = *conversation.SpeechDetectionController;
    Listen(learner.OnSpeechDetectionStarted, [this] {
        // Hide, not Dismiss: _wasActive has to survive the recording, or the panel could not
        // return when nothing was recognised.
        Hide();
        _isSpeechDetectionActive = true;
    });
    Listen(learner.OnSpeechDetectionStopped, [this] { _isSpeechDetectionActive = false; });
    // The state is tested after the four seconds, not before them, because the learner may have
    // begun another recording or sent a turn in the meantime.
    Listen(learner.OnSpeechNoResult, [this] { After(NO_RESULT_DELAY, [this] { ShowIfStillWanted(); }); });
    // The panel returns here only if the stop of the recording has been reported first, since
    // ShowIfStillWanted refuses while _isSpeechDetectionActive is set.
    Listen(learner.OnSpeechCancelled, &RequestSuggestionsUI::ShowIfStillWanted);
}

void RequestSuggestionsUI::Show() {
    // A repeated call leaves a running fade alone.
    if (std::exchange(_isActive, true)) return;
    canvas->SetEnabled(true);
    // This also drops the completion callback of a running fade-out, which would otherwise switch
    // the canvas off under the returning panel.
    _fade.Kill();
    _fade = Animate(fadeAlphaGroup, Prop::Alpha, 1, FADE_IN_SECONDS).SetEase(Ease::Linear);
}

void RequestSuggestionsUI::Hide() {
    if (!std::exchange(_isActive, false)) return;
    _fade.Kill();
    _fade = Animate(fadeAlphaGroup, Prop::Alpha, 0, FADE_OUT_SECONDS).SetEase(Ease::Linear);
    // The canvas stays on until the fade has ended, or the panel would vanish at once.
    _fade.OnComplete([this] { canvas->SetEnabled(false); });
}

void RequestSuggestionsUI::OpenSuggestions(bool startWithCustom) {
    suggestionsUI->ShowSuggestions(startWithCustom);
    Dismiss();
    MoveUp();
}

void RequestSuggestionsUI::Dismiss() {
    _wasActive = false;
    Hide();
}

void RequestSuggestionsUI::ShowIfStillWanted() {
    if (_wasActive && !_isSpeechDetectionActive) Show();
}

void RequestSuggestionsUI::MoveUp() {
    // Completing puts the buttons back, so that a second tap cannot take a place in mid-air for their own.
    _moveUpSequence.Complete();
    // Place and scale are read before the animation changes them. From a y of 40 the container
    // rises to 200 while it grows to a scale of 1.4, and the callback then restores 40 and the old
    // scale.
    const float y = buttonContainer->AnchoredY();
    const Vec3 scale = buttonContainer->LocalScale();
    const Tween rise = Animate(buttonContainer, Prop::AnchoredY, y + MOVE_UP_DISTANCE, MOVE_UP_SECONDS);
    const Tween growth = Animate(buttonContainer, Prop::Scale, Vec3(MOVE_UP_SCALE), MOVE_UP_SECONDS);
    _moveUpSequence = NewSequence().Append(rise.SetEase(Ease::OutCubic)).Join(growth.SetEase(Ease::OutCubic));
    _moveUpSequence.OnComplete([this, y, scale] {
        buttonContainer->SetAnchoredY(y);
        buttonContainer->SetLocalScale(scale);
    });
}

}  // namespace Velquor
