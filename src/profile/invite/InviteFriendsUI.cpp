/*
 * Shows the invite popup, obtains the link for it and lets the user share or copy that link.
 * Either of two static events opens it, and opening prepares the content before it shows the
 * popup. A link that isn't there yet is requested through InviteFriendsHelper and comes back
 * through the InviteLinkReceiver callbacks, where it is stored, put into the field and the loading
 * state ended. The link and the two flags about it outlive hiding, so that a later opening can use
 * them.
 */
#include "profile/invite/InviteFriendsUI.h"

#include "app/GameManager.h"
#include "app/managers/ErrorManager.h"
#include "app/managers/InfoManager.h"
#include "app/managers/MultiplatformManager.h"
#include "app/util/Utils.h"
#include "cityhome/CityHomeState.h"
#include "engine/ui/controls/InputField.h"
#include "profile/invite/InviteFriendsHelper.h"
#include "progression/leagues/OpenInviteFriendsButtonUI.h"
#include "services/AnalyticsManager.h"
#include "services/localization/Localizor.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {
namespace {

constexpr float NOTICE_SECONDS = 3;

}  // namespace

VQ_REGISTER(InviteFriendsUI);

void InviteFriendsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, closeButton, loadingContentUI, shareButton);
    VQ_FIELDS(fields, copyButton, linkInputField);
    fields.SetMissingText("InviteFriendsUI is missing required references");
}

void InviteFriendsUI::Created() {
    _popupUI = Find<PopupUI>();
    // The popup is found at run time and isn't among the described fields, so its absence has to
    // be caught here, before the listeners below use it.
    if (!_popupUI) throw std::runtime_error("InviteFriendsUI cannot find required references");
    Listen(closeButton->OnButtonClicked, &InviteFriendsUI::Hide);
    Listen(shareButton->OnButtonClicked, &InviteFriendsUI::OnShareButtonClicked);
    // The copy button and the link field are optional in Describe, so their uses are guarded by a
    // check.
    if (copyButton) Listen(copyButton->OnButtonClicked, &InviteFriendsUI::OnCopyButtonClicked);
    Listen(_popupUI->OnBackgroundClicked, &InviteFriendsUI::Hide);
    Listen(CityHomeState::OnShowInviteFriends, &InviteFriendsUI::HandleShowInviteFriends);
    Listen(OpenInviteFriendsButtonUI::OnOpenInviteFriendsClicked, &InviteFriendsUI::HandleShowInviteFriends);
}

void InviteFriendsUI::HandleShowInviteFriends() {
    Initialize();
    Show();
}

void InviteFriendsUI::Initialize() {
    // With a stored link and no request pending, the popup skips the backend. After a failed first
    // request both flags are false, so the condition holds and the link is requested again.
    if (!_linkGenerated || _waitingForLink) {
        loadingContentUI->SetLoadingInstant(true);
        RequestInviteLink();
        return;
    }
    ShowLink();
    loadingContentUI->SetLoadingInstant(false);
}

void InviteFriendsUI::Show() {
    // An event that comes while the popup is open still runs Initialize, but this guard keeps the
    // opening from being reported twice.
    if (_isShown) return;
    _popupUI->Show();
    _isShown = true;
    GameManager::Instance->AnalyticsManager->TriggerInviteFriendsOpened();
}

void InviteFriendsUI::Hide() {
    if (!_isShown) return;
    _popupUI->Hide();
    _isShown = false;
    GameManager::Instance->AnalyticsManager->TriggerInviteFriendsClosed();
}

Task<> InviteFriendsUI::RequestInviteLink() {
    if (MultiplatformManager::IsEditor) {
        GameManager::Instance->InfoManager->ShowNewInfo("Invite links not supported on this platform.", NOTICE_SECONDS,
                                                        false);
        // No callback comes in the editor, so this branch does the work of OnInviteLinkGenerated
        // itself, with the fallback link in place of a personal one.
        _inviteUrl = InviteFriendsHelper::GetFallbackInviteLink();
        _linkGenerated = true;
        _waitingForLink = false;
        ShowLink();
        loadingContentUI->SetLoading(false);
        co_return;
    }
    // Until a callback or a missing id clears this flag, Initialize shows the spinner and not a
    // stored link.
    _waitingForLink = true;
    const std::optional<std::string> inviteId = co_await InviteFriendsHelper::RequestInviteFriendsId();
    if (!inviteId || inviteId->empty()) {
        _waitingForLink = false;
        co_return;
    }
    InviteFriendsHelper::RequestInviteFriendsLink(*inviteId, this);
}

void InviteFriendsUI::OnInviteLinkGenerated(const std::string& link) {
    Log::Info("InviteFriendsUI: Invite link generated: {}", link);
    _inviteUrl = link;
    _linkGenerated = true;
    _waitingForLink = false;
    ShowLink();
    loadingContentUI->SetLoading(false);
}

void InviteFriendsUI::OnInviteLinkFailed(const std::string& error) {
    Log::Error("InviteFriendsUI: {}", error);
    GameManager::Instance->ErrorManager->ThrowNewError({}, error);
    // The loading state stays on; only the wait ends.
    _waitingForLink = false;
}

// The popup offers the personal invite link only, so a store link is logged and changes no state.
void InviteFriendsUI::OnStoreLinkGenerated(const std::string& link) {
    Log::Info("InviteFriendsUI: Store link generated: {}", link);
}

void InviteFriendsUI::ShowLink() {
    // The text is set by code and isn't an edit by the user, so no change notification is raised.
    if (linkInputField) linkInputField->SetTextWithoutNotify(_inviteUrl);
}

Task<> InviteFriendsUI::OnShareButtonClicked() {
    co_await InviteFriendsHelper::HandleShareInviteClicked(_inviteUrl);
    // Sent once the helper has finished, also where it copied the link because the platform has no
    // share sheet.
    GameManager::Instance->AnalyticsManager->TriggerInviteFriendsShareClicked();
}

void InviteFriendsUI::OnCopyButtonClicked() {
    Utils::CopyToClipboard(_inviteUrl);
    GameManager::Instance->InfoManager->ShowNewInfo(Localizor::Text("CityHome", "InviteFriends.Copy.Confirmation"),
                                                    NOTICE_SECONDS, true);
    GameManager::Instance->AnalyticsManager->TriggerInviteFriendsCopyLinkClicked();
}

}  // namespace Velquor
