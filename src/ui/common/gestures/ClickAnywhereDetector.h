#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Reports the release of any pointer button, wherever it happens.
class ClickAnywhereDetector : public Component {
public:
    struct ClickEventArgs {
        /// Seconds since the last press.
        float Duration = 0;
    };

    Event<ClickEventArgs> OnClickAnywhere;

private:
    void Update() override;

    double _mouseDownTime = 0;
};

}  // namespace Velquor
