/*
 * Opens a character's message, loads it and readies its voice. A click on the notification clears
 * what the last message left, shows the popup in its loading state and starts Load, which fills
 * the parts, reports an unread message as read and starts PrepareVoice. The stored message is
 * empty while loading and after closing, and both the voice setup and the start button depend on
 * it.
 */
#include "cityhome/popups/NotificationCharacterMessageUI.h"

#include "backend/NetworkManager.h"
#include "cityhome/popups/NotificationCharacterMessageTextUI.h"
#include "cityhome/popups/ReadNotificationCharacterMessageButtonUI.h"
#include "conversation/choosing/CharacterInfoUI.h"
#include "services/AnalyticsManager.h"
#include "speech/synthesis/CharacterVoiceController.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/animation/PulsatingEffect.h"
#include "ui/common/badges/places/LevelInfoUI.h"
#include "ui/common/badges/places/MissionInfoUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"
#include "ui/conversation/response/TranslateTextButtonUI.h"

namespace Velquor {
namespace {

constexpr int VOICE_DELAY_MS = 300;
// Counted from the end of the voice delay, so the pulse starts at least 300 + 25 = 325 ms after
// PrepareVoice begins.
constexpr int PULSE_DELAY_MS = 25;

}  // namespace

VQ_REGISTER(NotificationCharacterMessageUI);

void NotificationCharacterMessageUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, closeButton, loadingContentUI, scrollContent, characterVoiceController, characterInfoUI,
                messageTextUI, readMessageButtonUI, translateMessageButtonUI, levelInfoUI, missionInfoUI,
                startVornButton, startVornButtonPulsateEffect);
}

void NotificationCharacterMessageUI::Created() {
    // The popup beside it counts as one of its parts.
    _popupUI = Find<PopupUI>();
    if (!_popupUI) throw std::runtime_error("NotificationCharacterMessageUI is missing required references");
    Listen(_popupUI->OnBackgroundClicked, &NotificationCharacterMessageUI::Hide);
    Listen(closeButton->OnButtonClicked, &NotificationCharacterMessageUI::Hide);
    Listen(startVornButton->OnButtonClicked, &NotificationCharacterMessageUI::OnStartVornButtonClicked);
    Listen(CityHomeState::OnViewNotificationCharacterMessageClicked,
           &NotificationCharacterMessageUI::HandleViewNotificationCharacterMessageClicked);
}

void NotificationCharacterMessageUI::FirstFrame() {
    loadingContentUI->SetLoadingInstant(true);
    // Only the first opening starts at the top; later ones keep where the learner scrolled to.
    scrollContent->SetAnchoredY(0);
}

void NotificationCharacterMessageUI::HandleViewNotificationCharacterMessageClicked(
    const CityHomeState::ViewNotificationEventArgs& args) {
    // Also stops a load still under way, so a late reply for an earlier message cannot fill the
    // popup opened for this one.
    ForgetMessage();
    // Hide leaves this task running, so it has to be stopped here. PrepareVoice checks only that
    // some message is present, and could otherwise set up the earlier message's voice for the new
    // one.
    _preparingVoice.Stop();
    loadingContentUI->SetLoadingInstant(true);
    startVornButtonPulsateEffect->StopPulsating();
    startVornButtonPulsateEffect->ResetScale();
    // Has to come before Load, which closes the popup on an error through Hide, and Hide does
    // nothing while the popup is not shown.
    Show();
    _loading = Load(args);
}

// The arguments are taken by value because the coroutine outlives the event that carried them;
// `uuid` refers to this copy and stays valid across the wait.
Task<> NotificationCharacterMessageUI::Load(CityHomeState::ViewNotificationEventArgs args) {
    const std::string& uuid = args.NotificationCharacterMessageUuid;
    const auto response =
        co_await GameManager::Instance->NetworkManager->GetNotificationCharacterMessage({uuid}).Start();
    // Ends without a log entry or a call to Hide, unlike the other errors below.
    if (response.HasUnauthorizedError()) co_return;
    if (response.HasError()) {
        Log::Error("Failed to get notification character message: {}", *response.ErrorMessage);
        co_return Hide();
    }
    const NotificationCharacterMessageGameDto& message = response.Body;
    Initialize(message);
    if (!message.IsRead)
        GameManager::Instance->CityHomeState->HandleCharacterMessageRead(uuid, args.ClickedOnSystemNotification);

    _preparingVoice = PrepareVoice(message);
}

Task<> NotificationCharacterMessageUI::PrepareVoice(NotificationCharacterMessageGameDto message) {
    co_await RealMilliseconds(VOICE_DELAY_MS);
    // Closing the popup during the delay empties the message; the voice is then left alone and the
    // read button stays off.
    if (_notificationCharacterMessage) {
        // The voice comes first, since initializing the button with a message lets it take clicks.
        characterVoiceController->Initialize(message.TargetLanguage.ShortName, message.CharacterVoiceV2);
        readMessageButtonUI->Initialize(message);
    }
    co_await RealMilliseconds(PULSE_DELAY_MS);
    startVornButtonPulsateEffect->StartPulsating();
}

void NotificationCharacterMessageUI::Initialize(const NotificationCharacterMessageGameDto& message) {
    _notificationCharacterMessage = message;
    _startVornButtonClicked = false;
    loadingContentUI->SetLoading(false);
    characterInfoUI->Initialize(message.CharacterRelationship);
    messageTextUI->SetText(message.Message);
    levelInfoUI->Initialize(message.Level);
    missionInfoUI->Initialize(message.Mission);
}

void NotificationCharacterMessageUI::Show() {
    if (_popupUI->IsShown()) return;
    _popupUI->Show();
    GameManager::Instance->AnalyticsManager->TriggerNotificationCharacterMessageOpened();
}

void NotificationCharacterMessageUI::Hide() {
    if (!_popupUI->IsShown()) return;
    _popupUI->Hide();
    // Stops loading and speech, and sets the count of readings back to zero so that the next
    // message starts at full speed.
    Reset();
    GameManager::Instance->AnalyticsManager->TriggerNotificationCharacterMessageClosed();
}

void NotificationCharacterMessageUI::Reset() {
    readMessageButtonUI->Reset();
    if (translateMessageButtonUI->IsActive()) translateMessageButtonUI->SetActive(false);
    ForgetMessage();
}

// Returns to the state without a message, both before a new load and on closing. The read button
// is switched off by giving it no message.
void NotificationCharacterMessageUI::ForgetMessage() {
    _loading.Stop();
    _notificationCharacterMessage.reset();
    readMessageButtonUI->Initialize(std::nullopt);
    characterVoiceController->StopSpeaking();
}

void NotificationCharacterMessageUI::OnStartVornButtonClicked() {
    const auto& message = _notificationCharacterMessage;
    // A click before the message has loaded stops at the first test and leaves the flag unset, so
    // a later click still counts. After that, one click per loaded message gets through.
    if (!message || std::exchange(_startVornButtonClicked, true)) return;
    GameManager::Instance->CityHomeState->HandleStartVornFromNotificationCharacterMessageClicked(
        message->Level.Id, message->CharacterRelationship.CharacterUuid, message->Uuid);
}

}  // namespace Velquor
