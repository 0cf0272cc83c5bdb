#pragma once

#include "engine/ui/layout/Layout.h"

namespace Velquor {

/// A component that sizes its object, or places its children, in the layout pass.
class LayoutController : public Component {
public:
    /// Applies the controllers that are waiting, parents first.
    static void ApplyPending();
    static int64_t AppliedCount();

    /// Forgets what was measured, and waits for the next pass.
    virtual void Invalidate() { RequestApply(); }

protected:
    void Enabled() override { Layout::MarkDirty(*Self()); }
    void Disabled() override { Layout::MarkDirty(*Self()); }
    void RectChanged() override { RequestApply(); }
    void ParentChanged() override { Layout::MarkDirty(*Self()); }

    void RequestApply();
    /// True when a layout on the parent decides this object's size and place.
    bool IsPlacedByParent() const;
    /// Gives the object the size of its content on one axis.
    void FitToContent(int axis);

private:
    virtual void Apply() = 0;

    bool _isPending = false;
};

}  // namespace Velquor
