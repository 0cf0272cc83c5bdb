#pragma once

#include "conversation/choosing/SessionButtonHolderUI.h"
#include "engine/Engine.h"

namespace Velquor {

/// The holder of a home or a back button.
class SessionBackButtonUI : public SessionButtonHolderUI {
public:
    void AnimateIn();
    void AnimateOut();

private:
    bool _isShown = false;
};

}  // namespace Velquor
