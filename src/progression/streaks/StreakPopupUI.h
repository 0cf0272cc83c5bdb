#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class PopupUI;

/// A popup that opens from the home's streak badge and from the summary's streak strip. A scene holds only one.
class StreakPopupUI : public Component {
public:
    void Show();
    void Hide();

protected:
    explicit StreakPopupUI(Event<bool>& onShownChanged) : _onShownChanged(onShownChanged) {}

    void Describe(Fields& fields) override;
    void Created() override;
    /// The error that stops the popup when its object has no `PopupUI`.
    virtual std::string MissingPopupText() const { return TypeName() + " cannot find required components"; }

private:
    virtual void Shown() {}

    Ref<ButtonUI> closeButton;

    Event<bool>& _onShownChanged;
    Ref<PopupUI> _popupUI;
};

}  // namespace Velquor
