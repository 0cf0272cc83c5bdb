/*
 * Turns an invite id from the backend into a personal link and hands that link to the platform's
 * share sheet or to the clipboard. A caller first awaits the id, then passes it on to ask for the
 * link, which arrives through the receiver and not as a return value. The functions keep no state
 * between calls, so the caller holds on to the link until it is shared.
 */
#include "profile/invite/InviteFriendsHelper.h"

#include "app/GameManager.h"
#include "app/managers/ErrorManager.h"
#include "app/managers/InfoManager.h"
#include "app/managers/MultiplatformManager.h"
#include "app/util/Utils.h"
#include "backend/BuildConfig.h"
#include "backend/NetworkManager.h"
#include "platform/ShareSheet.h"
#include "services/localization/Localizor.h"

namespace Velquor::InviteFriendsHelper {
namespace {

constexpr float NOTICE_SECONDS = 3;

}  // namespace

// Whatever id a successful reply holds is passed on unchecked, so callers test for an empty id as
// well as for none.
Task<std::optional<std::string>> RequestInviteFriendsId() {
    const auto response = co_await GameManager::Instance->NetworkManager->GetFriendInvite({}).Start();
    if (response.HasError()) co_return std::nullopt;
    co_return response.Body.InviteId;
}

void RequestInviteFriendsLink(const std::string& inviteId, Ref<InviteLinkReceiver> callbackReceiver) {
    // In the editor none of the receiver's callbacks runs, so a caller that shows a spinner has to
    // handle that case before it calls.
    if (MultiplatformManager::IsEditor) {
        Log::Warning("InviteFriendsHelper: RequestInviteFriendsLink is not supported in editor mode.");
        return;
    }
    try {
        const Attribution::Parameters parameters{{DEEP_LINK_VALUE, FRIEND_INVITE}, {DEEP_LINK_SUB1, inviteId}};
        Log::Info("InviteFriendsHelper: Requesting invite link for inviteId: {}", inviteId);
        InviteLinks::Generate(parameters, std::move(callbackReceiver));
    } catch (const std::exception& error) {
        Log::Error("InviteFriendsHelper: Error requesting invite link: {}", error.what());
    }
}

std::string GetFallbackInviteLink() {
    return DataAsset::Load<BuildConfig>()->GetFallbackInviteLink();
}

Task<> HandleShareInviteClicked(std::string inviteUrl) {
    // Here the bare link is copied, without the translated text that surrounds it on the share
    // sheet.
    if (!MultiplatformManager::IsIOS() && !MultiplatformManager::IsAndroid()) {
        Utils::CopyToClipboard(inviteUrl);
        GameManager::Instance->InfoManager->ShowNewInfo(
            "Sharing is not supported on this platform, copied to clipboard instead", NOTICE_SECONDS, false);
        co_return;
    }
    const std::string title = co_await Localizor::GetText("CityHome", "InviteFriends.Share.Title");
    const std::string text = co_await Localizor::GetText("CityHome", "InviteFriends.Share.Text", {{"url", inviteUrl}});
    try {
        ShareSheet::Share(text, title);
    } catch (const std::exception& error) {
        const std::string message = fmt::format("Error sharing invite link: {}", error.what());
        Log::Error("{}", message);
        GameManager::Instance->ErrorManager->ThrowNewError({}, message);
    }
}

}  // namespace Velquor::InviteFriendsHelper
