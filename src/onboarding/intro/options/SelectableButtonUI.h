#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class Graphic;

/// An option that can be marked as chosen. The screen that owns it decides what a click means.
class SelectableButtonUI : public Component {
public:
    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected);

protected:
    void Describe(Fields& fields) override;
    void Created() override;

private:
    virtual void HandleButtonClicked() = 0;

    Ref<ButtonUI> button;
    Ref<Graphic> outline;
    /// Optional. It slides from its anchor to its authored position.
    Ref<Graphic> checkIcon;

    bool _isSelected = false;
    Vec2 _originalCheckIconPosition{0};
};

}  // namespace Velquor
