#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Toggle;

/// Lets at most one of its toggles be on. The old one reports "off" before the new one reports "on".
class ToggleGroup : public Component {
public:
    /// Whether the toggle that is on may be switched off.
    bool AllowsNone() const { return allowNone; }
    void SetAllowsNone(bool value) { allowNone = value; }
    Ref<Toggle> ActiveToggle() const;

private:
    friend class Toggle;

    void Describe(Fields& fields) override;

    void Join(Ref<Toggle> toggle);
    void SwitchOffOthers(const Toggle& kept, bool notifies);
    std::vector<Ref<Toggle>> TogglesThatAreOn() const;

    bool allowNone = false;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Velquor
