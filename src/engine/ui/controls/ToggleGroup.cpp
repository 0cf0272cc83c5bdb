/*
 * Keeps a list of toggles that have joined and finds those that are on by asking them, so it
 * stores no selection of its own. `Toggle` calls `Join` before it asks for the active toggle or
 * has the others switched off.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include "engine/ui/controls/Toggle.h"

namespace Velquor {

VQ_REGISTER(ToggleGroup);

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const std::vector<Ref<Toggle>> toggles = TogglesThatAreOn();
    return toggles.empty() ? nullptr : toggles.front();
}

void ToggleGroup::Describe(Fields& fields) {
    VQ_FIELDS(fields, allowNone);
}

void ToggleGroup::Join(Ref<Toggle> toggle) {
    std::erase(_toggles, nullptr);
    if (std::ranges::count(_toggles, toggle) == 0) _toggles.push_back(toggle);
}

void ToggleGroup::SwitchOffOthers(const Toggle& kept, bool notifies) {
    // Walks a separate list, because listeners may make toggles join while the others are being
    // switched off.
    for (const Ref<Toggle>& toggle : TogglesThatAreOn()) {
        if (toggle && toggle.Get() != &kept) notifies ? toggle->SetOn(false) : toggle->SetOnWithoutNotify(false);
    }
}

std::vector<Ref<Toggle>> ToggleGroup::TogglesThatAreOn() const {
    std::vector<Ref<Toggle>> toggles;
    for (const Ref<Toggle>& toggle : _toggles) {
        // A toggle that moved to another group stays in the list, but no longer counts here.
        if (toggle && toggle->Group().Get() == this && toggle->IsOn()) toggles.push_back(toggle);
    }
    return toggles;
}

}  // namespace Velquor
