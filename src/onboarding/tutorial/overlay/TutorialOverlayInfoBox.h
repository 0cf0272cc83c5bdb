#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class FadeUI;
class TextField;

/// The message of an overlay tutorial. It sits below and to the right of its target where there is room.
class TutorialOverlayInfoBox : public Component {
public:
    Event<> OnButtonClicked;

    void Initialize(const Object& target, std::string message, std::string buttonLabel);
    void Show();
    void Hide();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void PlaceBeside(const Object& target);

    Ref<Object> canvasRect;
    Ref<TextField> text;
    Ref<TextField> buttonText;
    Ref<ButtonUI> button;
    /// From the canvas's edges, and from the target's position.
    Vec2 margin;
    Vec2 padding;

    Ref<FadeUI> _fadeUI;
};

}  // namespace Velquor
