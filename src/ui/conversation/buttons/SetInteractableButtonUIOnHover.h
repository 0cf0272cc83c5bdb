#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ConversationButtonUI;

/// Lets some buttons react only while the pointer is over this object, which needs a `HoverEventHandler`.
class SetInteractableButtonUIOnHover : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override { SetHovered(false); }

    void SetHovered(bool isHovered);

    std::vector<Ref<ConversationButtonUI>> targetButtonUIs;
};

}  // namespace Velquor
