#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Asks for the invite popup when the button on its object is clicked.
class OpenInviteFriendsButtonUI : public Component {
public:
    static inline Event<> OnOpenInviteFriendsClicked;

private:
    void Created() override;
};

}  // namespace Velquor
