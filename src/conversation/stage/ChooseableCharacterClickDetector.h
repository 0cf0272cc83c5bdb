#pragma once

#include "engine/Engine.h"
#include "engine/input/PointerEvents.h"

namespace Velquor {

/// Reports clicks on the collider of its object.
class ChooseableCharacterClickDetector : public Component, public ClickListener {
public:
    Event<> OnClick;

private:
    void PointerClicked(const PointerEvent&) override { OnClick.Raise(); }
};

}  // namespace Velquor
