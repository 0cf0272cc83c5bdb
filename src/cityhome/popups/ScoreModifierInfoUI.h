#pragma once

#include "cityhome/popups/ExplanationPopupUI.h"

namespace Velquor {

/// Explains score modifiers.
class ScoreModifierInfoUI : public ExplanationPopupUI {
public:
    static inline Event<bool> OnShownChanged;

    ScoreModifierInfoUI() : ExplanationPopupUI(OnShownChanged) {}

private:
    void Describe(Fields& fields) override;
    void Created() override { Connect(scoreModifierOpenButton, modifierInfoContainerRect); }

    Ref<ButtonUI> scoreModifierOpenButton;
    Ref<Object> modifierInfoContainerRect;
    /// The authored content, which must be there.
    Ref<Object> scoreModifierInformation;
};

}  // namespace Velquor
