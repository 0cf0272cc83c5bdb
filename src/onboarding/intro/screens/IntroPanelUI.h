#pragma once

#include "engine/Engine.h"

namespace Velquor {

class FadeUI;

/// A part of the intro's interface that starts hidden. Its object has a `Canvas` and a `FadeUI`.
class IntroPanelUI : public Component {
public:
    void Show();
    void Hide();
    bool IsShown() const;

protected:
    void Created() override;

private:
    /// Runs before a hidden panel fades in. False keeps it hidden.
    virtual bool PrepareToShow() { return true; }

    Ref<FadeUI> _fadeUi;
};

}  // namespace Velquor
