#pragma once

// Personal invite links: an invite id from the backend, a link from the attribution service that carries it, and the
// share sheet or the clipboard. The invite popup and the feedback request's invite mode use it. Main thread.
//
//   const std::optional<std::string> id = co_await InviteFriendsHelper::RequestInviteFriendsId();
//   if (id && !id->empty()) InviteFriendsHelper::RequestInviteFriendsLink(*id, this);   answers through the receiver
//
// A link carries "deep_link_value" = "friend_invite" and "deep_link_sub1" = the invite id.

#include "engine/Engine.h"
#include "platform/InviteLinks.h"

namespace Velquor::InviteFriendsHelper {

constexpr const char* DEEP_LINK_VALUE = "deep_link_value";
constexpr const char* DEEP_LINK_SUB1 = "deep_link_sub1";
constexpr const char* FRIEND_INVITE = "friend_invite";

/// None when the call fails. The API client shows its notice.
Task<std::optional<std::string>> RequestInviteFriendsId();
/// The receiver gets one of its callbacks later, except in the editor or when asking throws.
void RequestInviteFriendsLink(const std::string& inviteId, Ref<InviteLinkReceiver> callbackReceiver);
/// The build's setting.
std::string GetFallbackInviteLink();
/// Shares a text that holds the link; where the platform has no share sheet, copies the link instead.
Task<> HandleShareInviteClicked(std::string inviteUrl);

}  // namespace Velquor::InviteFriendsHelper
