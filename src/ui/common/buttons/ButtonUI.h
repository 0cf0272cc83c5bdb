#pragma once

#include "engine/ui/controls/Button.h"

namespace Velquor {

class HoverEventHandler;

/// The button of every screen: it clicks audibly and names itself to its listeners. See docs/kit.md for its templates.
///
///   Listen(confirmButton->OnButtonClicked, &Panel::Confirm);
class ButtonUI : public Button {
public:
    VQ_MEMBER_ENUM(ButtonType, Default, Important, Muted, Back, Switch);

    static inline Event<Ref<ButtonUI>> OnAnyButtonClicked;
    /// These two need a hover relay. A button that is destroyed under the pointer counts as left.
    static inline Event<Ref<ButtonUI>> OnAnyButtonHoverEnter;
    static inline Event<Ref<ButtonUI>> OnAnyButtonHoverExit;

    Event<Ref<ButtonUI>> OnButtonClicked;
    /// These two heed the button's own interactable flag, but not that of a group around it.
    Event<Ref<ButtonUI>> OnButtonDown;
    Event<Ref<ButtonUI>> OnButtonUp;

    ButtonType buttonType = ButtonType::Default;

    /// The sound and the haptic of a click.
    static void PlayClickFeedback(ButtonType type);

    void PointerDown(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event) override;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Destroyed() override;

    void HandleOnClick();
    void HandlePointerEnter();
    void HandlePointerExit();
    Task<> DeselectButtonAfterDelay();

    Ref<HoverEventHandler> hoverEventHandler;

    bool _isHovered = false;
};

}  // namespace Velquor
