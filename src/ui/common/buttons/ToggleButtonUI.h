#pragma once

#include "engine/ui/controls/Toggle.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

/// A toggle that clicks like a `ButtonUI`, also when code sets it with notification.
class ToggleButtonUI : public Toggle {
public:
    using ToogleType = ButtonUI::ButtonType;

    Event<Ref<ToggleButtonUI>, bool> OnToggleValueChanged;
    Event<Ref<ToggleButtonUI>> OnToggleDown;
    Event<Ref<ToggleButtonUI>> OnToggleUp;

    ToogleType buttonType = ToogleType::Default;

    void PointerDown(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event) override;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandleOnValueChanged(bool value);
    Task<> DeselectButtonAfterDelay();

    /// A toggle has no hover look of its own; the relay is there for those who follow the pointer.
    Ref<HoverEventHandler> hoverEventHandler;
};

}  // namespace Velquor
