#pragma once

#include "engine/Engine.h"

namespace Velquor {

class FadeUI;

/// A part of the summary that the `FadeUI` beside it shows and hides. It is authored hidden.
class SummaryBlockUI : public Component {
public:
    /// Both do nothing while the block is hidden.
    void AnimateOut();
    void HideInstant();

    bool IsShown() const;

protected:
    void Created() override;
    /// False when the block is shown already.
    bool FadeIn();

    Ref<FadeUI> _fadeUi;
};

}  // namespace Velquor
