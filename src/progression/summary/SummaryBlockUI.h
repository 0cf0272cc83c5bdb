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
    /// What follows the class name in the error that stops a block without its `FadeUI`.
    virtual std::string_view MissingFadeUiText() const { return " is missing required components"; }
    /// False when the block is shown already.
    bool FadeIn();

    Ref<FadeUI> _fadeUi;
};

}  // namespace Velquor
