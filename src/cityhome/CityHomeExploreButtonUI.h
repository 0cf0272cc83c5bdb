#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class CanvasGroup;
class Graphic;

/// One of the two buttons that switch the home tab's content. It can be tapped in either look.
class CityHomeExploreButtonUI : public Component {
public:
    Event<Ref<ButtonUI>> OnClicked;

    void SetActive(bool isActive);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<CanvasGroup> alphaGroup;
    Ref<Graphic> icon;
    Ref<Graphic> line;
    Color activeColor;
    Color inactiveColorIcon;
    Color inactiveColorLine;
    float inactiveAlpha = 0.8f;
};

}  // namespace Velquor
