/*
 * Loads one message from the team by its id and shows it in a popup whose height follows the
 * texts. Show starts Initialize, which fetches the message, lets SetupContentForMessage fill in
 * and measure the blocks, and then marks the message as read. These steps are spread over several
 * frames, so each load carries a number taken from _load; once Hide or a newer load has raised the
 * counter, the older one stops at its next check. The loaded message stays in _adminMessageDto for
 * the e-mail reply.
 */
#include "profile/feedback/AdminMessageReceivedUI.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/text/TextField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "services/AnalyticsManager.h"
#include "services/NotificationManager.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextLocalizationFixer.h"
#include "services/localization/TimeHelper.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/images/PlayerProfileImage.h"
#include "ui/common/layout/TextSizer.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {
namespace {

constexpr float HEIGHT_ANIMATION_SECONDS = 0.25f;
constexpr float MINIMUM_LOADING_SECONDS = 0.5f;

/// An address stays as it is, but nothing in it can start a query, a fragment or a header.
std::string EncodeAddress(std::string_view address) {
    std::string encoded;
    for (const char c : address) {
        // The percent sign is encoded too, so an escape already in the address stays literal text:
        // "a%3Fb" becomes "a%253Fb", and "a b?c" becomes "a%20b%3Fc".
        if (c == '?' || c == '&' || c == '#' || c == '%' || c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            encoded += c;
        }
    }
    return encoded;
}

}  // namespace

VQ_REGISTER(AdminMessageReceivedUI);

std::string AdminMessageReceivedUI::BuildReplyLink(const AdminMessageGameDto& message) {
    const std::string body =
        "Hello " + message.AdminUserName + ", \n\n In response to: \"" + message.Message + "\"\n\n";
    // The subject and body go through the full URL escape, since the message text may hold quotes,
    // line breaks and ampersands that would otherwise break up the query.
    return "mailto:" + EncodeAddress(message.AdminEmail) + "?subject=" + Strings::EscapeUrl("RE: Feedback") +
           "&body=" + Strings::EscapeUrl(body);
}

void AdminMessageReceivedUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, contentWrapper, loadingContentUI, contentLayoutGroup, contentScrollRect, contentScrollbar,
                feedbackWrapper, feedbackLabel, feedbackLabelLocalizationFixer, feedbackText, feedbackTextSizer,
                feedbackTextLocalizationFixer, feedbackRatingImage, adminMessageWrapper, adminMessageLabel,
                adminMessageLabelLocalizationFixer, adminMessageText, adminMessageTextSizer,
                adminMessageTextLocalizationFixer, adminMessageProfileImage, enableNotificationsWrapper,
                enableNotificationsButton, iconRatingNegative, iconRatingNeutral, iconRatingPositive, closeButton,
                confirmButton, maybeLaterButton);
}

void AdminMessageReceivedUI::Created() {
    _popupUI = Require<PopupUI>();
    Listen(closeButton->OnButtonClicked, &AdminMessageReceivedUI::Hide);
    Listen(_popupUI->OnBackgroundClicked, &AdminMessageReceivedUI::Hide);
    _isShown = false;
    Listen(confirmButton->OnButtonClicked, &AdminMessageReceivedUI::OpenEmailApp);
    Listen(maybeLaterButton->OnButtonClicked, &AdminMessageReceivedUI::Hide);
    Listen(enableNotificationsButton->OnButtonClicked, &AdminMessageReceivedUI::EnableNotifications);
    Listen(OnShowAdminMessage, &AdminMessageReceivedUI::Show);
}

void AdminMessageReceivedUI::Show(const ShowAdminMessageEventArgs& args) {
    // While the popup is open, a request for another message is dropped, not queued.
    if (_isShown) return;
    Initialize(args);
    _popupUI->Show();
    _isShown = true;
    GameManager::Instance->AnalyticsManager->TriggerAdminMessageOpened();
}

void AdminMessageReceivedUI::Hide() {
    if (!_isShown) return;
    // Raising the counter makes a load that is still waiting for the network or a frame give up
    // instead of filling a closed popup.
    ++_load;
    _popupUI->Hide();
    _isShown = false;
    GameManager::Instance->AnalyticsManager->TriggerAdminMessageClosed();
}

void AdminMessageReceivedUI::SetModalHeight(float targetHeight, bool animate) {
    // The running animation has to stop first, or two of them would drive the same height. Without
    // animation the duration is 0.
    _animateHeightSequence.Kill();
    _animateHeightSequence = Animate(contentWrapper, Prop::Height, targetHeight, animate ? HEIGHT_ANIMATION_SECONDS : 0)
                                 .SetEase(Ease::OutCubic);
}

bool AdminMessageReceivedUI::ShouldShowEnableNotificationsButton() const {
    const NotificationManager& notifications = *GameManager::Instance->NotificationManager;
    // The button is offered only if permission is missing and the system can still be asked for
    // it.
    return !notifications.HasNotificationPermission() && notifications.CanRequestNotificationPermission();
}

// The arguments are taken by value because the coroutine lives on after Show has returned and its
// reference may be gone.
Task<> AdminMessageReceivedUI::Initialize(ShowAdminMessageEventArgs args) {
    const int load = ++_load;
    // Clearing the previous message keeps OpenEmailApp from replying to it while the new one
    // loads.
    _adminMessageDto.reset();
    SetModalHeight(ModalHeightLoading, false);
    loadingContentUI->SetLoadingInstant(true);

    auto call = GameManager::Instance->NetworkManager->GetAdminMessage({.AdminMessageUuid = args.AdminMessageUuid});
    // The wait lasts at least half a second even if the reply is faster, so the loader does not
    // merely flash up.
    const auto response = co_await WithMinimumDelay(call.Start(), MINIMUM_LOADING_SECONDS);
    // This check comes before the failure branch, so that an outdated load can't close a popup
    // that a newer one is using.
    if (load != _load) co_return;
    // A failed call and a reply without a message id are treated alike: the popup closes without
    // an error text.
    if (!response.IsSuccess() || response.Body.AdminMessage.Uuid.empty()) co_return Hide();

    _adminMessageDto = response.Body.AdminMessage;
    if (!co_await SetupContentForMessage(*_adminMessageDto, load)) co_return;
    loadingContentUI->SetLoading(false);
    // The message counts as read only after its content has been set up for a popup that is still
    // open. A load that was dropped earlier leaves it unread.
    GameManager::Instance->NetworkManager->MarkAdminMessageAsRead({.AdminMessageUuid = _adminMessageDto->Uuid}).Start();
}

Task<bool> AdminMessageReceivedUI::SetupContentForMessage(AdminMessageGameDto message, int load) {
    // The fixed parts come to 80 + 180 + 95 = 355; each visible block below adds its own height.
    float height = HeaderHeight + ActionButtonsHeight + ModalHeightExtra;

    // The comment decides on the whole block: without one, a rating or date is not shown either.
    const bool hasFeedback = message.SessionFeedbackComment && !message.SessionFeedbackComment->empty();
    feedbackWrapper->SetActive(hasFeedback);
    if (hasFeedback) {
        const Sprite icon = GetEmojiForRating(message.SessionFeedbackRating);
        // A missing or unknown rating yields an empty sprite, which hides the image but leaves the
        // comment in place.
        feedbackRatingImage->Self()->SetActive(static_cast<bool>(icon));
        if (icon) feedbackRatingImage->SetSprite(icon);

        feedbackLabel->Self()->SetActive(message.SessionFeedbackCreatedAt.has_value());
        if (message.SessionFeedbackCreatedAt) {
            const std::string date = TimeHelper::FormatDateToSpecificShortForm(
                message.SessionFeedbackCreatedAt->Date(), TimeHelper::GetCurrentTime(),
                TimeHelper::GetCurrentCultureInfo(), true);
            feedbackLabel->SetText(
                co_await Localizor::GetText("Feedback", "admin_message.your_feedback", {{"date", date}}));
            feedbackLabelLocalizationFixer->Fix();
        }

        feedbackText->SetText(*message.SessionFeedbackComment);
        feedbackTextLocalizationFixer->Fix();
        feedbackTextSizer->RefreshImmediately();
        // The text height is read one frame after the refresh, and the popup may be closed within
        // that frame, hence the check that follows.
        co_await NextFrame();
        if (load != _load) co_return false;
        // The default wrapper height already includes one default text height, so that is taken
        // off again. A text 100 high gives 100 + 120 - 44 = 176.
        const float blockHeight =
            feedbackTextSizer->GetTextRect()->Height() + FeedbackWrapperDefaultHeight - TextDefaultHeight;
        feedbackWrapper->SetHeight(blockHeight);
        height += blockHeight;
    }

    adminMessageLabel->SetText(
        co_await Localizor::GetText("Feedback", hasFeedback ? "admin_message.reply_from" : "admin_message.message_from",
                                    {{"adminName", message.AdminUserName}}));
    adminMessageLabelLocalizationFixer->Fix();
    adminMessageProfileImage->Initialize(message.AdminProfilePicture);

    adminMessageText->SetText(message.Message);
    adminMessageTextLocalizationFixer->Fix();
    adminMessageTextSizer->RefreshImmediately();
    co_await NextFrame();
    if (load != _load) co_return false;
    const float replyHeight =
        adminMessageTextSizer->GetTextRect()->Height() + AdminMessageWrapperDefaultHeight - TextDefaultHeight;
    adminMessageWrapper->SetHeight(replyHeight);
    height += replyHeight;

    Layout::Rebuild(*contentLayoutGroup);

    const bool askForNotifications = ShouldShowEnableNotificationsButton();
    enableNotificationsWrapper->SetActive(askForNotifications);
    if (askForNotifications) height += enableNotificationsWrapper->Height() + ModalHeightExtraNotification;

    // The comparison uses the height before clamping. With feedback text 300 high and a reply 144
    // high, the sum is 355 + 376 + 220 = 951, so the popup stops at 900 and the content scrolls.
    const bool scrolls = height > ModalHeightMax;
    contentScrollRect->SetEnabled(scrolls);
    contentScrollRect->SetVertical(scrolls);
    contentScrollbar->Self()->SetActive(scrolls);

    SetModalHeight(std::clamp(height, ModalHeightLoading, ModalHeightMax), true);
    co_return true;
}

Sprite AdminMessageReceivedUI::GetEmojiForRating(std::optional<int> rating) const {
    if (!rating) return {};
    switch (*rating) {
        case 1: return iconRatingPositive;
        case 0: return iconRatingNeutral;
        case -1: return iconRatingNegative;
        default: return {};
    }
}

void AdminMessageReceivedUI::OpenEmailApp() {
    // Until a message has arrived there is nobody to reply to, and the click has no effect.
    if (!_adminMessageDto) return;
    GameManager::Instance->AnalyticsManager->TriggerAdminMessageReplyByEmailClicked();
    Device::OpenUrl(BuildReplyLink(*_adminMessageDto));
}

Task<> AdminMessageReceivedUI::EnableNotifications() {
    co_await GameManager::Instance->NotificationManager->RequestNotificationPermission();
    co_await NextFrame();
    // The condition is evaluated anew, so the block disappears once permission is granted or can
    // no longer be requested.
    enableNotificationsWrapper->SetActive(ShouldShowEnableNotificationsButton());
}

}  // namespace Velquor
