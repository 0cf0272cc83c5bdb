#pragma once

#include "engine/render/Roster.h"
#include "engine/xr/Xr.h"

namespace Velquor {

/// Gives its object the local pose of the headset or of a controller, before the pointer events of each frame.
class TrackedPose : public Component {
public:
    XrNode node = XrNode::Head;

    void Follow();

private:
    void Describe(Fields& fields) override;
    void Enabled() override;
    void Disabled() override { _roster.Leave(); }

    Roster<TrackedPose> _roster;
};

}  // namespace Velquor
