#pragma once

#include "engine/Engine.h"

namespace Velquor {

class AdminMessageReceivedUI : public Component {
public:
    struct ShowAdminMessageEventArgs {
        std::string AdminMessageUuid;
    };

    static inline Event<ShowAdminMessageEventArgs> OnShowAdminMessage;

    static void TriggerShowAdminMessage(const ShowAdminMessageEventArgs& args) { OnShowAdminMessage.Raise(args); }
};

}  // namespace Velquor
