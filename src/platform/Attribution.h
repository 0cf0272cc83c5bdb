#pragma once

// The attribution service: where installs come from, links into the app, and invitations. Its Linux form writes the
// journal "attribution", and `OpenLink` stands for the system handing a link to the app. Main thread.

#include <map>

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/flow/Event.h"

namespace Velquor {

VQ_ENUM(DeepLinkStatus, Found, NotFound, Error);

struct DeepLinkResult {
    DeepLinkStatus status{};
    /// The link was followed before the app was installed.
    bool isDeferred = false;
    Json parameters;
    std::string error;
};

namespace Attribution {

using Parameters = std::map<std::string, std::string>;

struct Options {
    std::string developerKey;
    std::string inviteLinkTemplateId;
    /// The build's own scheme, which an invite link opens the app with. Without one, a link is a web address.
    std::string urlScheme;
    bool debugLog = false;
};

inline Event<DeepLinkResult> OnDeepLink;

void Start(Options options);
/// These two are empty until the service is started.
const std::string& InviteLinkTemplateId();
const std::string& UrlScheme();
/// Empty for nobody.
void SetCustomerUserId(std::string_view userId);
void SendEvent(std::string_view name, const Parameters& parameters);

/// The link's query is its parameters.
void OpenLink(std::string_view link, bool isDeferred = false);

}  // namespace Attribution
}  // namespace Velquor
