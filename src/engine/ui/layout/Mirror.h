#pragma once

#include "engine/ui/layout/Layout.h"

namespace Velquor {

/// Under right-to-left, moves an anchored object to the other side of its parent.
class Mirror : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;

    void FollowDirection();

    bool place = true;
    /// Also turns the picture round, as an arrow needs.
    bool flip = false;
    /// A field, so that a copy of a mirrored object knows that it is.
    bool _isMirrored = false;
};

}  // namespace Velquor
