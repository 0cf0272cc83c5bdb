#pragma once

#include "progression/streaks/StreakPopupUI.h"

namespace Velquor {

/// A scrolling page with no data of its own, which can stand in place of `StreakDetailsUI`.
class StreakPageUI : public StreakPopupUI {
public:
    static inline Event<bool> OnShownChanged;

    StreakPageUI() : StreakPopupUI(OnShownChanged) {}

private:
    void Describe(Fields& fields) override;
    void FirstFrame() override { scrollContent->SetAnchoredY(0); }

    Ref<Object> scrollContent;
};

}  // namespace Velquor
