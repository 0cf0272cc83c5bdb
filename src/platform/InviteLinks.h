#pragma once

// Personal links that invite someone to the app. `Attribution::OpenLink` reads back what one carries. Main thread.
//
//   class InvitePanel : public Component, public InviteLinkReceiver { ... };
//   InviteLinks::Generate({{"deep_link_value", "friend_invite"}}, this);

#include "engine/flow/Task.h"
#include "platform/Attribution.h"

namespace Velquor {

class InviteLinkReceiver {
public:
    virtual ~InviteLinkReceiver() = default;

    virtual void OnInviteLinkGenerated(const std::string& link) = 0;
    virtual void OnInviteLinkFailed(const std::string& error) = 0;
    /// A link to the app's page in a store. Linux has no store, so it never comes there.
    virtual void OnStoreLinkGenerated(const std::string& link) = 0;
};

namespace InviteLinks {

/// The receiver gets its answer in a later frame, if it still exists.
Task<> Generate(Attribution::Parameters parameters, Ref<InviteLinkReceiver> receiver);

}  // namespace InviteLinks
}  // namespace Velquor
