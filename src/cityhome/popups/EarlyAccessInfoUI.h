#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class ImageFromUrlEnv;
class PopupUI;

/// The notice that a learner confirms once, before the home finishes entering. It needs a `PopupUI` beside it.
class EarlyAccessInfoUI : public Component {
public:
    void Initialize();
    void Show();
    void Hide();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void OnConfirmClicked();

    Ref<ButtonUI> confirmButton;
    Ref<ImageFromUrlEnv> earlyAccessImage;

    Ref<PopupUI> _popupUI;
    bool _confirmButtonClicked = false;
};

}  // namespace Velquor
