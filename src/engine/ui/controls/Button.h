/*
 * A selectable that answers clicks in two ways: through actions among its described fields, and
 * through listeners from code.
 */
#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Velquor {

class Button : public Selectable, public ClickListener {
public:
    Event<> OnClick;

    Button() { pressScale = 0.97f; }

    void PointerClicked(const PointerEvent& event) override;

protected:
    void Describe(Fields& fields) override;

private:
    ActionList onClick;
};

}  // namespace Velquor
