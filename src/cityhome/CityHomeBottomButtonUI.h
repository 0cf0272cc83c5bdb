#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;

/// One tab of the bottom bar. The active one cannot be tapped.
class CityHomeBottomButtonUI : public Component {
public:
    Event<> OnClick;

    void SetActive(bool isActive);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<ButtonUI> button;
    Ref<Object> containerInactive;
    Ref<Object> containerActive;
};

}  // namespace Velquor
