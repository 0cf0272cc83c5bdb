/*
 * Puts a hover relay on the buttons, sliders and dropdowns found at creation and uses it to pulse
 * controllers. `Hover` and `Exit` take no pointer data, so they wait briefly and then ask the ray
 * interactors themselves. They share a list of interactors: `Hover` adds to it and pulses, and
 * `Exit` removes those no longer on a control.
 */
#include "ui/common/buttons/AddHapticUI.h"

#include <ranges>

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/xr/RayInteractor.h"
#include "ui/common/buttons/HoverEventHandler.h"

namespace Velquor {
namespace {

/// Lets a ray settle before it is asked what it hits.
constexpr float SETTLE_SECONDS = 0.02f;
/// One for each hand.
constexpr int CONTROLLERS = 2;

bool IsOnControl(const Ref<RayInteractor>& interactor) {
    return interactor && interactor->IsOnValidTarget();
}

}  // namespace

VQ_REGISTER(AddHapticUI);

void AddHapticUI::Created() {
    WatchControls<Button>();
    WatchControls<Slider>();
    WatchControls<Dropdown>();
}

template <class Control>
void AddHapticUI::WatchControls() {
    for (const Ref<Control>& control : FindAllInChildren<Control>()) {
        const Ref<Object> object = control->Self();
        // Uses a relay that the object already has, so that it does not get a second one.
        Ref<HoverEventHandler> relay = object->Find<HoverEventHandler>();
        if (!relay) relay = object->Add<HoverEventHandler>();
        Listen(relay->OnPointerEnterEvent, &AddHapticUI::Hover);
        Listen(relay->OnPointerExitEvent, &AddHapticUI::Exit);
    }
}

Task<> AddHapticUI::Hover() {
    co_await Seconds(SETTLE_SECONDS);
    for (const Ref<RayInteractor>& interactor : Scenes::FindAll<RayInteractor>() | std::views::take(CONTROLLERS)) {
        // An interactor that is still listed has had its pulse and gets no other until `Exit`
        // removes it.
        if (!IsOnControl(interactor) || std::ranges::count(_activeInteractors, interactor) > 0) continue;
        _activeInteractors.push_back(interactor);
        interactor->Controller().SendHapticImpulse(0, interactor->hoverHapticIntensity,
                                                   interactor->hoverHapticDuration);
    }
}

Task<> AddHapticUI::Exit() {
    co_await Seconds(SETTLE_SECONDS);
    // The check comes after the wait, so a ray that has reached the next control by then stays
    // listed and does not pulse again. `IsOnControl` is false for an empty reference, which is
    // therefore removed as well.
    std::erase_if(_activeInteractors, std::not_fn(IsOnControl));
}

}  // namespace Velquor
