#pragma once

#include "engine/Engine.h"

namespace Velquor {

class TextField;

/// One level in the difficulty popup's tab bar. It needs a `ButtonUI` beside it.
class DifficultySelectorButtonUI : public Component {
public:
    static inline Event<int> OnDifficultySelectorButtonClicked;

    /// Clicks count from here on.
    void Initialize(int index);
    /// A locked button shakes instead of being selected.
    void SetSelected(bool selected, bool animate);
    void SetLocked(bool locked);
    void ShowUnlockProgress(int collected, int needed);
    void HideUnlockProgress() { SetUnlockProgressActive(false); }

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void ShakeIcon();
    void SetUnlockProgressActive(bool active);

    Ref<Object> icon;
    Ref<Object> lockedVisuals;
    /// Its parent is shown and hidden with it.
    Ref<TextField> unlockText;
    /// Rises from the bottom of its parent.
    Ref<Object> lockFillRect;

    std::optional<int> _index;
    bool _locked = false;
    Vec3 _iconRestPosition;
    Tween _scale;
    Sequence _shake;
};

}  // namespace Velquor
