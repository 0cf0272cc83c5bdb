#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Toggle;

/// Lets another control flip a toggle, such as the label beside it, through the action "Toggle".
class ToggleClickExtension : public Component {
public:
    void Toggle();
    bool RunAction(std::string_view action, std::string_view value) override;

private:
    void Describe(Fields& fields) override;

    Ref<Velquor::Toggle> toggle;
};

}  // namespace Velquor
