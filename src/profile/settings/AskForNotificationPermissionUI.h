#pragma once

#include "engine/Engine.h"

namespace Velquor {

class BellSwingEffectUI;
class ButtonUI;
class PopupUI;

/// The city home's request to allow notifications. It counts and dates each showing, so that the next comes later.
class AskForNotificationPermissionUI : public Component {
public:
    void Show();
    void Hide();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Task<> Confirm();
    void MaybeLaterAndHide();

    Ref<ButtonUI> closeButton;
    Ref<ButtonUI> confirmButton;
    Ref<ButtonUI> maybeLaterButton;
    Ref<BellSwingEffectUI> bellSwingEffectUI;

    Ref<PopupUI> _popupUI;
};

}  // namespace Velquor
