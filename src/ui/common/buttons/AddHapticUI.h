#pragma once

#include "engine/Engine.h"

namespace Velquor {

class RayInteractor;

/// Pulses a controller when its ray comes onto a control of this panel, but not on the way from one control straight
/// to the next. Controls that are added later are left out.
class AddHapticUI : public Component {
private:
    void Created() override;

    template <class Control>
    void WatchControls();
    Task<> Hover();
    Task<> Exit();

    /// Those that have been on a control ever since their last pulse.
    std::vector<Ref<RayInteractor>> _activeInteractors;
};

}  // namespace Velquor
