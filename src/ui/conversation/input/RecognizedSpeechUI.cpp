/*
 * Runs the bubble of recognised speech from the start of a recording until it hides. A new
 * recording resets it, detected speech fills, sizes and shows it, and the analysis decides whether
 * its indicator offers feedback. Update() then hides it once its time is up, unless focus mode is
 * open; a tap elsewhere can hide it earlier. _shownTime marks it as shown, and together with
 * _isFocused and the analysis flags it decides which taps and timers count.
 */
#include "ui/conversation/input/RecognizedSpeechUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "conversation/ConversationController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSpace.h"
#include "services/AnalyticsManager.h"
#include "services/audio/AudioManager.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/buttons/PointerClickEventHandler.h"
#include "ui/common/gestures/GlobalClickDetector.h"
#include "ui/conversation/indicators/SpeechAnalysisIndicatorUI.h"
#include "ui/conversation/input/CoachFeedbackUI.h"
#include "ui/conversation/input/RecognizedSpeechText.h"
#include "ui/transcript/explorer/TextInteractionManager.h"

namespace Velquor {
namespace {

constexpr const char* MISSING_TEXT = "RecognizedSpeechUI is missing required components";

/// A value that goes from its first to its last as the text grows to a number of characters.
struct ByLength {
    float first;
    float last;
    float characters;

    // A text of 150 characters is shown for 3.5 seconds, halfway from 3 to 4.
    float At(int length) const { return Lerp(first, last, static_cast<float>(length) / characters); }
};

constexpr ByLength SECONDS_SHOWN{3, 4, 300};
constexpr ByLength WRAPPER_HEIGHT{40, 380, 200};
// Falls as the text grows, so that a taller bubble also starts lower: 180 for no text, 140 for 125
// characters.
constexpr ByLength WRAPPER_Y{180, 100, 250};

constexpr float SHOW_DELAY = 0.2f;
constexpr float SHOW_DURATION = 0.4f;
constexpr float HIDE_DURATION = 0.6f;
constexpr float HIDDEN_SCALE = 0.4f;

}  // namespace

VQ_REGISTER(RecognizedSpeechUI);

void RecognizedSpeechUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, recognizedSpeechText, recognizedSpeechTextInteractionManager, wrapper, innerWrapper);
    VQ_REQUIRED(fields, speechAnalysisIndicatorUI, speechAnalysisGetFeedbackButton, textPointerClickEventHandler);
    VQ_REQUIRED(fields, backgroundPointerClickEventHandler, backgroundFadeCanvasGroup, coachFeedbackUi);
    VQ_REQUIRED(fields, buttonWrapperTransform, buttonWrapperInnerTransform, buttonCanvasGroup);
    VQ_REQUIRED(fields, buttonGetFeedback, buttonContinue, buttonCloseFeedback, buttonRetry);
    fields.SetMissingText(MISSING_TEXT);
}

void RecognizedSpeechUI::Created() {
    const Ref<Canvas> canvas = Find<Canvas>();
    _fadeUI = Find<FadeUI>();
    _conversation = FindInParents<ConversationController>();
    // These three are looked up here and are not among the fields that Describe() requires, so
    // they need a check of their own.
    if (!canvas || !_fadeUI || !_conversation) throw std::runtime_error(MISSING_TEXT);

    canvas->SetEnabled(false);
    for (const Ref<CanvasGroup>& group : {backgroundFadeCanvasGroup, buttonCanvasGroup}) {
        group->SetAlpha(0);
        group->SetTakesInput(false);
    }
    ListenToConversation();
    ListenToControls();
}

void RecognizedSpeechUI::ListenToConversation() {
    SpeechDetectionControllerV2& speech = *_conversation->SpeechDetectionController;
    Listen(speech.OnSpeechDetectionStarted, &RecognizedSpeechUI::Reset);
    Listen(speech.OnSpeechDetected, &RecognizedSpeechUI::HandleSpeechDetected);
    Listen(_conversation->OnStartLoadingSpeechAnalysis, &RecognizedSpeechUI::HandleStartLoadingSpeechAnalysis);
    Listen(_conversation->OnFinishSpeechAnalysis,
           [this](const std::optional<GetSpeechAnalysisResponseDto>& analysis, double delayUntil) {
               // The handler takes a pointer, which is null when there is no analysis.
               HandleFinishSpeechAnalysis(analysis ? &*analysis : nullptr, delayUntil);
           });
    Listen(_conversation->OnSpeakInConversationLoadingFailed, [this] { _hasTurnFailed = true; });
    Listen(_conversation->OnConversationEnded, [this] { ++_turn; });
}

void RecognizedSpeechUI::ListenToControls() {
    Listen(textPointerClickEventHandler->OnPointerClickEvent, [this] {
        // A tap during the fade-out or in focus mode must not open focus mode again.
        if (!IsShown() || _isFocused) return;
        OpenFocus();
        GameManager::Instance->AnalyticsManager->TriggerVornRecognizedSpeechClicked();
        GameManager::Instance->AudioManager->PlayButtonClickDefault();
    });
    Listen(backgroundPointerClickEventHandler->OnPointerClickEvent, &RecognizedSpeechUI::DismissByBackdrop);
    Listen(buttonGetFeedback->OnButtonClicked, &RecognizedSpeechUI::ShowFeedback);
    Listen(buttonContinue->OnButtonClicked, &RecognizedSpeechUI::Dismiss);
    Listen(buttonCloseFeedback->OnButtonClicked, &RecognizedSpeechUI::Dismiss);
    Listen(buttonRetry->OnButtonClicked, &RecognizedSpeechUI::Retry);
    Listen(speechAnalysisGetFeedbackButton->OnButtonClicked, &RecognizedSpeechUI::HandleFeedbackButtonClicked);
    Listen(GlobalClickDetector::OnGlobalClick, &RecognizedSpeechUI::HandleGlobalClick);
}

void RecognizedSpeechUI::Update() {
    if (!IsShown() || _isFocused || !_isAnalysisFinished) return;
    const double now = Clock::RealTime();
    // Both times must have passed. A text of 150 characters stays for at least 3.5 seconds, and
    // longer while the analysis runs or the conversation's delay lasts.
    if (now - *_shownTime > _durationToShow && now > _conversation->GetDelayForSpeechAnalysisUntil()) Hide();
}

Task<> RecognizedSpeechUI::HandleSpeechDetected(SpeechToTextResult result) {
    if (result.Type != SpeechToTextType::SpeakInConversation) co_return;
    // Speech without a transcript is never analysed, so the bubble must not wait for that.
    if (!result.Result.SpeechTranscriptUuid) _isAnalysisFinished = true;

    const int length = recognizedSpeechText->SetSegments(result.Result.Segments);
    _durationToShow = SECONDS_SHOWN.At(length);
    _fullHeight = WRAPPER_HEIGHT.At(length);
    // Must come before RestingRoom(), which subtracts this position from the room.
    wrapper->SetAnchoredY(WRAPPER_Y.At(length));
    // For 200 characters the full height is 380 at a Y of 116. In a parent 500 high, with a button
    // 50 high at a Y of 10, 324 remain, so the bubble takes 324 and the words shrink or scroll.
    SetWrapperHeight(std::min(_fullHeight, RestingRoom()));
    co_await Show();
    // Decorate() needs the text laid out, hence the frame in between.
    co_await NextFrame();
    recognizedSpeechText->Decorate();
}

float RecognizedSpeechUI::RestingRoom() const {
    const Object& button = *speechAnalysisIndicatorUI->Self();
    return wrapper->Parent()->Height() - wrapper->AnchoredY() - button.AnchoredY() - button.Height();
}

void RecognizedSpeechUI::SetWrapperHeight(float height) {
    wrapper->SetHeight(height);
    // Fitted after the height is set, because the box is read from the wrapper.
    recognizedSpeechText->FitInto(wrapper->Size());
}

Task<> RecognizedSpeechUI::Show() {
    // A bubble that is still shown takes the new text in place, without delay or animation.
    if (IsShown()) co_return;
    co_await Seconds(SHOW_DELAY);
    _fadeUI->AnimateIn();
    _scaleInOut.Kill();
    innerWrapper->SetLocalScale(HIDDEN_SCALE);
    _scaleInOut = Animate(innerWrapper, Prop::Scale, Vec3(1), SHOW_DURATION).SetEase(Ease::OutCubic);
    // Set after the delay, which thus does not count towards _durationToShow. Until here IsShown()
    // is false and taps are ignored.
    _shownTime = Clock::RealTime();
}

void RecognizedSpeechUI::Hide() {
    if (!IsShown()) return;
    _fadeUI->AnimateOut();
    _scaleInOut.Kill();
    _scaleInOut = Animate(innerWrapper, Prop::Scale, Vec3(HIDDEN_SCALE), HIDE_DURATION).SetEase(Ease::InCubic);
    // Cleared at the start of the fade-out, so that taps no longer count while it fades and a
    // second Hide() does nothing.
    _shownTime.reset();
}

void RecognizedSpeechUI::Reset() {
    Log::Info("RecognizedSpeechUI: Reset");
    if (_isFocused) CloseFocus();
    ++_turn;
    _hasTurnFailed = false;
    _isFeedbackShown = false;
    recognizedSpeechText->Clear();
    recognizedSpeechTextInteractionManager->SetInteractable(false);
    buttonCanvasGroup->SetAlpha(0);
    buttonCanvasGroup->SetTakesInput(false);
    buttonWrapperInnerTransform->SetLocalScale(1);
    OfferButtons(false);
}

void RecognizedSpeechUI::HandleStartLoadingSpeechAnalysis() {
    // Keeps Update() from hiding the bubble until the analysis is finished, however long that
    // takes.
    _isAnalysisFinished = false;
    _hasFeedback = false;
    if (!_isFocused) speechAnalysisIndicatorUI->Show();
}

void RecognizedSpeechUI::HandleFinishSpeechAnalysis(const GetSpeechAnalysisResponseDto* analysis, double delayUntil) {
    // Set for a missing analysis too; otherwise Update() would keep the bubble open.
    _isAnalysisFinished = true;
    _hasFeedback = analysis && analysis->HasFeedback();
    if (analysis) recognizedSpeechTextInteractionManager->Initialize(analysis->PlayerMessageWithTokenInfo);
    if (_hasFeedback) {
        speechAnalysisIndicatorUI->IndicateFeedback(delayUntil);
    } else {
        speechAnalysisIndicatorUI->IndicateNoFeedback();
    }
}

void RecognizedSpeechUI::HandleGlobalClick(Vec2 position) {
    if (!IsShown() || _isFocused || !_hasFeedback) return;
    if (IsOnFeedbackButton(position) || UiSpace::ContainsScreenPoint(*wrapper, position)) return;
    // Asked last, as it acts on the conversation: a tap on the bubble or its button must not skip
    // the delay. When it refuses, the bubble stays.
    if (!_conversation->TrySkipGetFeedbackDelay()) return;

    Hide();
    const PreferencesManager& preferences = *GameManager::Instance->PreferencesManager;
    GameManager::Instance->AnalyticsManager->TriggerSpeechAnalysisFeedbackSkipped(
        preferences.GetSelectedTargetLanguage(), preferences.GetSelectedOriginLanguage());
}

bool RecognizedSpeechUI::IsOnFeedbackButton(Vec2 position) const {
    const Object& button = *speechAnalysisGetFeedbackButton->Self();
    const Insets padding = speechAnalysisGetFeedbackButton->HitPadding();
    // One reach serves all four sides. Paddings of -10, -20, -10 and -20 give 20, so a button of
    // 100 by 40 accepts taps on 140 by 80.
    const float reach = std::abs(std::min({padding.top, padding.right, padding.bottom, padding.left}));
    const Rect area = Rect::FromCorners(button.LocalRect().min - reach, button.LocalRect().Max() + reach);
    const std::optional<Vec2> point = UiSpace::ScreenToLocal(button, position);
    // A position that cannot be brought into the button's space counts as off the button.
    return point && area.Contains(*point);
}

}  // namespace Velquor
