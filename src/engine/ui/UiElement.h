#pragma once

// The interface is the tree of objects below a `Canvas`. Nothing is registered or cached: drawing and hit-testing walk
// that tree, parents first and siblings in order, and ask each `UiElement` what it changes for those below it.
// docs/interface.md lists the components. Main thread only.

#include "engine/Engine.h"
#include "engine/ui/draw/UiClip.h"

namespace Velquor {

/// What an object inherits on the walk. Canvas space is screen pixels on an overlay, and the canvas's own units in the
/// world.
struct UiState {
    Mat4 worldToCanvas{1};
    /// Moves the picture in canvas space, but not the area that takes hits.
    Mat4 effect{1};
    Color tint = Color::White();
    UiClip clip;
    /// Everything that the nearest mask hides.
    UiClip outsideMask;
    int sortingOrder = 0;
    bool isVisible = true;
    bool takesHits = true;
};

class UiElement : public Component {
public:
    /// Changes the state of this object and those below it. Called whether or not the component is enabled.
    virtual void Affect(UiState& state) const {}
    /// The same for those below it alone.
    virtual void AffectChildren(UiState& state) const {}
};

VQ_TWEEN_PROPERTY(Alpha, Alpha, SetAlpha)

}  // namespace Velquor
