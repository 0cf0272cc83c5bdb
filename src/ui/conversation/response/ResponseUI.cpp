/*
 * Conversation and speech events write the text, set flags and note times, and `Update` compares
 * those times with the clock to bring in first the panel and then its buttons. `RequestShow`
 * starts the first wait, `ShowAndHideContextButtons` ends it and starts the second, and
 * `ShowContextButtons` ends that. An empty time means that nothing is waiting. The learner's
 * speech, or focus on the recognized speech, holds both steps back.
 */
#include "ui/conversation/response/ResponseUI.h"

#include "app/GameManager.h"
#include "app/managers/MultiplatformManager.h"
#include "services/AnalyticsManager.h"
#include "services/localization/TextLocalizationFixer.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "speech/synthesis/SpeechSynthesisController.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/conversation/input/RecognizedSpeechUI.h"
#include "ui/conversation/response/SpeechTextVisualizerUI.h"
#include "ui/conversation/response/TranslateTextConversationButtonUI.h"

namespace Velquor {
namespace {

constexpr float TALL_SCREEN_DROP = 30;
constexpr float RETRY_DELAY = 0.6f;
constexpr float MEDIUM_DELAY = 1;
constexpr float LONG_DELAY = 2;

// False when nothing is waiting. A wait of 0 seconds is over at the first check.
bool HasWaited(std::optional<double> since, float seconds) {
    return since && Clock::RealTime() - *since >= seconds;
}

}  // namespace

VQ_REGISTER(ResponseUI);

void ResponseUI::Describe(Fields& fields) {
    StudyTextPanelUI::Describe(fields);
    VQ_REQUIRED(fields, responseText, wrapper);
}

void ResponseUI::Created() {
    // The interface of the other kind of device is switched off before this, and must not answer the conversation.
    if (!Self()->IsActive()) return;
    StudyTextPanelUI::Created();
    _fadeUi = Find<FadeUI>();
    if (!_fadeUi) throw std::runtime_error("ResponseUI could not find required components");
    _conversation = FindInParents<ConversationController>();
    if (!_conversation) throw std::runtime_error("ResponseUI is missing required references");
    // Has to be read before the first `FitToScreen`, which works out the position from it; read
    // later, it could already contain the drop for tall screens.
    _wrapperY = wrapper->AnchoredY();
    FitToScreen();

    if (const auto visualizer = responseText->Find<SpeechTextVisualizerUI>())
        visualizer->InitializeWithController(_conversation->CharacterController->GetSpeechSynthesisController());
    ListenToConversation();
    ListenToSpeakers();
}

void ResponseUI::ListenToConversation() {
    Listen(_conversation->OnConversationStarted, &ResponseUI::HandleConversationStarted);
    // The start of loading also cancels a panel that is still waiting, or `Update` would show the
    // old line during the learner's turn. The end of loading changes nothing here.
    Listen(_conversation->OnSpeakInConversationLoadingChanged, [this](bool loading) {
        if (!loading) return;
        _requestResponseUIStartedTime.reset();
        Hide();
    });
    // After a failure there is no new line, so the panel is asked for again with the text it still
    // has.
    Listen(_conversation->OnSpeakInConversationLoadingFailed, &ResponseUI::RequestShow);
    Listen(_conversation->OnRetryResponse, &ResponseUI::HandleRetryResponse);
    Listen(_conversation->OnConversationEnded, [this] {
        _requestResponseUIStartedTime.reset();
        Hide();
    });
    Listen(RecognizedSpeechUI::OnFocusRecognizedSpeechChanged,
           [this](bool focused) { _isRecognizedSpeechFocused = focused; });
}

void ResponseUI::ListenToSpeakers() {
    CharacterController& character = *_conversation->CharacterController;
    Listen(character.OnCharacterSpeakText, &ResponseUI::HandleCharacterSpeakText);
    Listen(character.OnCharacterStartSpeaking, &ResponseUI::HandleCharacterStartSpeaking);
    Listen(character.OnCharacterFinishSpeaking, &ResponseUI::HandleCharacterFinishSpeaking);
    // A line that is cut short never finishes.
    Listen(character.GetSpeechSynthesisController()->OnSpeechPlaybackCancelled,
           [this] { _isCharacterTalking = false; });

    SpeechDetectionControllerV2& learner = *_conversation->SpeechDetectionController;
    Listen(learner.OnSpeechDetectionStarted, [this] { _isPlayerTalking = true; });
    Listen(learner.OnSpeechDetectionStopped, [this] {
        // Restarts the wait if the panel is still due, so the delay counts from the moment the
        // learner stops talking. Without this a wait that ran out meanwhile would show the panel
        // at once.
        if (_requestResponseUIStartedTime) RequestShow();
        _isPlayerTalking = false;
    });
}

// The two steps cannot fall in the same frame: showing the panel sets the second time to now, and
// the buttons wait for at least a second after it. They also wait until the character is silent.
void ResponseUI::Update() {
    FitToScreen();
    if (_isPlayerTalking || _isRecognizedSpeechFocused) return;
    if (HasWaited(_requestResponseUIStartedTime, GetTimeUntilShowBasedOnPlayerSkill())) ShowAndHideContextButtons();
    if (_isShown && !_isCharacterTalking && HasWaited(_showedResponseUITime, GetTimeUntilShowContextButtons()))
        ShowContextButtons();
}

void ResponseUI::FitToScreen() {
    // The window may change shape at any time.
    const bool isTall = GameManager::Instance->MultiplatformManager->IsScreenTall();
    // The optional is empty at first, so the first call places the wrapper on either kind of
    // screen. Later calls do nothing until the shape changes. The drop is taken from the stored
    // height, so 100 becomes 70 on a tall screen and 100 again afterwards, without adding up.
    if (std::exchange(_fitsTallScreen, isTall) == isTall) return;
    wrapper->SetAnchoredY(_wrapperY - (isTall ? TALL_SCREEN_DROP : 0));
}

void ResponseUI::HandleConversationStarted() {
    // Throws if the conversation has started without a context.
    const ConversationContextGameInfoDto& context = _conversation->GetLatestContext().value();
    _responseTiming = context.ResponseTiming;
    _translationBehavior = context.TranslationBehavior;
    Log::Info("ResponseUI: Conversation started, response timing: {}, translation behavior: {}", _responseTiming,
              _translationBehavior);
}

// The arguments are taken by value because the coroutine goes on after the event has returned. The
// panel comes straight after the pause, without the delay for the learner's skill.
Task<> ResponseUI::HandleRetryResponse(ConversationController::OnRetryResponseEventArgs args) {
    Hide();
    co_await Seconds(RETRY_DELAY);
    if (!args.LastCharacterResponse) co_return;
    HandleCharacterSpeakText(args.LastCharacterResponse->Text);
    ShowAndHideContextButtons();
}

void ResponseUI::HandleCharacterSpeakText(const std::string& text) {
    responseText->SetText(text);
    // The token info comes from the conversation's latest line and not from `text`, and is left
    // alone if there is no such line.
    if (const auto& line = _conversation->GetLatestCharacterResponse()) SetTokenInfo(line->TextWithTokenInfo);
}

// A repeat sets the talking flag, which holds the buttons back, but it neither asks for the panel
// nor replaces the stored line.
void ResponseUI::HandleCharacterStartSpeaking(const SpeechInfo& info) {
    _isCharacterTalking = true;
    if (info.IsRepeating) return;
    _latestSpeechInfo = info;
    RequestShow();
}

// Normally the start has stored the same text, so nothing more happens here. A line that finishes
// without having started differs from the stored one, and the panel is then asked for now. It is
// not asked for if it is shown or already waiting.
void ResponseUI::HandleCharacterFinishSpeaking(const SpeechInfo& info) {
    _isCharacterTalking = false;
    // A line that could not be played is still worth reading.
    const bool isUnseen = !_latestSpeechInfo || _latestSpeechInfo->Text != info.Text;
    if (_isShown || _requestResponseUIStartedTime || info.IsRepeating || !isUnseen) return;
    _latestSpeechInfo = info;
    RequestShow();
}

// A line without playback info counts as 0 seconds, which leaves just the fixed part of the
// delays.
float ResponseUI::GetSpokenSeconds() const {
    if (!_latestSpeechInfo || !_latestSpeechInfo->PlaybackInfo) return 0;
    return _latestSpeechInfo->PlaybackInfo->LengthInSeconds;
}

// Counted from the request, which for a spoken line is made when the speech starts, so its length
// is part of the wait. A line of 3.5 seconds gives 0 for immediate, 4.5 for medium, 5.5 for long
// and 3.5 for other settings.
float ResponseUI::GetTimeUntilShowBasedOnPlayerSkill() const {
    switch (_responseTiming) {
        case ResponseTimingOption::Immediate: return 0;
        case ResponseTimingOption::MediumDelay: return GetSpokenSeconds() + MEDIUM_DELAY;
        case ResponseTimingOption::LongDelay: return GetSpokenSeconds() + LONG_DELAY;
        default: return GetSpokenSeconds();
    }
}

// Counted from the showing of the panel. With immediate timing the line is still being spoken
// then, so its length is added: 3.5 seconds give 4.5. With the other timings the wait is 1 second.
float ResponseUI::GetTimeUntilShowContextButtons() const {
    const bool showsWhileSpoken = _responseTiming == ResponseTimingOption::Immediate;
    return (showsWhileSpoken ? GetSpokenSeconds() : 0) + TIME_UNTIL_SHOW_TRANSLATION;
}

// Clears the request, or `Update` would come here again in the next frame. If the panel is already
// shown, the buttons go and their wait starts afresh, but there is no second fade and no event.
void ResponseUI::ShowAndHideContextButtons() {
    SetContextButtonsShown(false);
    _requestResponseUIStartedTime.reset();
    _showedResponseUITime = Clock::RealTime();
    if (std::exchange(_isShown, true)) return;
    _fadeUi->AnimateIn();
    OnResponseUIVisibilityChanged.Raise(true);
}

void ResponseUI::ShowContextButtons() {
    // Cleared first so that the buttons come in once for each showing.
    _showedResponseUITime.reset();
    AnimateContextButtonsIn([this] { OnTranslateButtonVisibilityChanged.Raise(true); });
    if (_translationBehavior == TranslationBehaviorOption::Always) translateButtonUI->EnableTranslation();
}

// Does nothing if the panel is already hidden, so listeners get no second event. A waiting request
// is left in place; callers that don't want the panel back clear it themselves.
void ResponseUI::Hide() {
    if (!std::exchange(_isShown, false)) return;
    _fadeUi->AnimateOut();
    AnimateContextButtonsOut();
    OnResponseUIVisibilityChanged.Raise(false);
    ClearSelection();
}

void ResponseUI::ReportTranslation(bool active) const {
    AnalyticsManager& analytics = *GameManager::Instance->AnalyticsManager;
    active ? analytics.TriggerVornResponseTranslationOn() : analytics.TriggerVornResponseTranslationOff();
}

}  // namespace Velquor
