#pragma once

#include "engine/Engine.h"

namespace Velquor {

class AttributionManager : public Component {
public:
    struct DeepLinkInfo {
        bool IsFriendInvite() const { return false; }
        std::optional<std::string> GetInviteUuid() const { return {}; }
    };

    std::optional<DeepLinkInfo> deepLinkInfo;

    void Initialize() {}
};

}  // namespace Velquor
