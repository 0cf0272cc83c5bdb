/*
 * Builds an invite link from the template, the parameters and the app's URL scheme, and hands it
 * to the receiver. A missing template is answered with a failure instead.
 */
#include "platform/InviteLinks.h"

#include "engine/core/Strings.h"
#include "engine/flow/Waits.h"

namespace Velquor::InviteLinks {
namespace {

constexpr std::string_view ADDRESS = "https://invite.velquor.example";

}  // namespace

Task<> Generate(Attribution::Parameters parameters, Ref<InviteLinkReceiver> receiver) {
    co_await NextFrame();
    // The receiver can be gone after the frame's wait.
    if (!receiver) co_return;
    const std::string& templateId = Attribution::InviteLinkTemplateId();
    if (templateId.empty()) co_return receiver->OnInviteLinkFailed("No invite link template is set");

    std::vector<std::string> query;
    for (const auto& [name, value] : parameters) {
        query.push_back(Strings::EscapeUrl(name) + "=" + Strings::EscapeUrl(value));
    }
    const std::string& scheme = Attribution::UrlScheme();
    const std::string address = scheme.empty() ? std::string(ADDRESS) : scheme + ":/";
    receiver->OnInviteLinkGenerated(
        fmt::format("{}/{}?{}", address, Strings::EscapeUrl(templateId), Strings::Join(query, "&")));
}

}  // namespace Velquor::InviteLinks
